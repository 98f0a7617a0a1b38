/*
 * Keeps the market list behind the chart and the company's titles table in step. Rival entries are
 * appended with their sales curves, and an own title gets a paired market entry marked with
 * kOwnTitleMaker. Every successful append sets chartOrderReset so the chart order is rebuilt, and
 * a full table refuses with −1.
 */
#include "dev/market_list.h"

#include "world/catalogues.h"
#include "world/hardware_rules.h"

#include <utility>

namespace xl {

int AddRivalTitle(GameState& state, std::string name, double copiesSold, int maker, int console,
                  double curveB, double curveA) {
    RivalTitleTable& market = state.rivalTitles;
    // When the list is full nothing is appended and chartOrderReset is left as it was.
    if (market.count >= market.capacity()) return -1;
    // The curve parameters arrive B before A; the starting titles pass strength as curveB and
    // popularity as curveA.
    market.append(RivalTitle{.name = std::move(name),
                             .sales = copiesSold,
                             .maker = maker,
                             .platform = console,
                             .salesCurveA = curveA,
                             .salesCurveB = curveB,
                             .reserve = 0});
    state.chartOrderReset = 1;
    return market.count - 1;
}

void registerStartingChartTitles(GameState& state) {
    for (const ChartRow& r : startingChartTitles())
        AddRivalTitle(state, r.name, r.copiesSold, r.maker, r.console, r.strength, r.popularity);
}

int registerGameTitle(GameState& state, GameTitle title) {
    // Both tables are checked before either grows, so a title never exists without its market
    // entry.
    if (state.titles.count >= state.titles.capacity()) return -1;
    if (state.rivalTitles.count >= state.rivalTitles.capacity()) return -1;
    RivalTitle entry;
    entry.name = title.name;
    entry.maker = kOwnTitleMaker;
    // The entry's index is taken before the append, so it equals the slot the entry lands in.
    title.chartEntry = state.rivalTitles.count;
    state.rivalTitles.append(std::move(entry));
    state.titles.append(std::move(title));
    state.chartOrderReset = 1;
    return state.titles.count - 1;
}

std::string marketEntryMaker(const GameState& state, int entry) {
    const RivalTitle& e = state.rivalTitles[entry];
    // An own entry shows the company's name in place of a maker from makerName.
    if (isOwnEntry(e)) return state.company.companyName;
    return makerName(e.maker);
}

} // namespace xl
