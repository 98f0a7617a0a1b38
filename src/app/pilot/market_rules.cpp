// The market. Milestone windows are read and closed. With --verbose the pilot writes one line on
// standard error when a year has ended: the funds, the titles the company released that year and
// the best seller of the chart.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "core/money_text.h"
#include "dev/market_list.h"
#include "dev/sales.h"

#include <cstdio>

namespace xl {

namespace {

void yearlySummary(Game& game, AutoPilot& pilot) {
    const GameState& s = game.state;
    const GameCalendar& cal = s.calendar;
    // The first frame after the weekly step that opened January.
    if (!pilot.verbose || cal.weekTick != 0 || cal.month != 1 || cal.week != 1 || cal.year < 2) return;
    const int year = cal.year - 1;
    int released = 0;
    for (const GameTitle& t : s.titles) released += t.releaseYear == year && t.status == 2;
    std::string best = "none";
    if (const std::vector<int> top = chartTop(s, 1); !top.empty()) {
        const RivalTitle& e = s.rivalTitles[top.front()];
        best = e.name + " (" + marketEntryMaker(s, top.front()) + ", " + MoneyText(e.sales, kMoneyComma) +
               " copies)";
    }
    std::fprintf(stderr, "[year %d] funds %s yen, %d titles released, best seller %s\n", year,
                 MoneyText(s.company.funds, kMoneyComma).c_str(), released, best.c_str());
}

} // namespace

void addMarketRules(PilotRules& rules) {
    rules.answer(WindowId::Sale, [](Game&, AutoPilot& pilot, const Request& r) {
        if (pilot.verbose) std::fprintf(stderr, "[%s] %s\n", r.caption.c_str(), r.text.c_str());
        return Answer::yes();
    });
    rules.moves.push_back(yearlySummary);
}

} // namespace xl
