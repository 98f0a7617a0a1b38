/*
 * Dumps the company's titles and the rival titles as arrays of rows, together with the rivals'
 * ranking order and two loose market values. The tables go through tableJson, so only rows up to
 * each table's count are written.
 */
#include "app/json/table_json.h"
#include "app/state_json.h"

#include <vector>

namespace xl {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameTitle, name, kind, source, sequelNumber, seriesName, hasSequel,
                                   console, targetAge, genre, theme, fun, originality, music, graphics, bugs,
                                   capacity, mediaTier, fame, magazineCovered, adCount, appeal, bonusFlag,
                                   price, unitsSold, stock, weeklySales, popularity, salesActive, status,
                                   releaseDate, releaseYear, chartEntry, milestone, recallState,
                                   recallCountdown, hallOfFame, award, spare166, spare186, spare189)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RivalTitle, name, sales, maker, platform, salesCurveA, salesCurveB,
                                   reserve)

void addDevJson(nlohmann::json& j, const GameState& s) {
    j["GameTitle"] = tableJson(s.titles);
    j["RivalTitle"] = tableJson(s.rivalTitles);
    const auto& order = s.rivalTitles.rankOrder;
    // The ranking order is cut at the rival count, like the table itself, so its length matches
    // the "RivalTitle" array; count must stay within rankOrder's length for this copy.
    j["RivalTitleRankOrder"] = std::vector<int>(order.begin(), order.begin() + s.rivalTitles.count);
    // Only the block week of the rival market is dumped, wrapped in its own object.
    j["RivalMarket"] = {{"blockWeek", s.rivalMarket.blockWeek}};
    j["chartOrderReset"] = s.chartOrderReset;
}

} // namespace xl
