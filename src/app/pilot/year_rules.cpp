// The year's two shows. The pilot
// - sits through the award show: it lets the host talk, watches each announcement until the winner
//   stands and clicks it away; with --verbose it prints each category's winner;
// - exhibits at each Gamedex, in this order while the fees leave 200,000,000 円 in the funds: every
//   room developing a game, then the released title with the most copies sold among those still on
//   sale (the newest on a tie); with nothing it can afford it cancels. With --verbose it prints the
//   show's visitors and the fame gained.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "core/timed_window.h"
#include "dev/award_show.h"
#include "dev/trade_show.h"

#include <cstdio>

namespace xl {

namespace {

constexpr int kShowTickLimit = 10'000;
constexpr double kGamedexReserve = 200'000'000;

bool canAffordOneMore(const GameState& s, const GamedexSelectWindow& w) {
    return s.company.funds - (w.count() + 1) * kGamedexFee >= kGamedexReserve;
}

// The released title on sale with the most copies sold, −1 for none; rows are newest first.
int bestSellingRow(const GameState& s, const GamedexSelectWindow& w) {
    int best = -1;
    for (int row = 0; row < static_cast<int>(w.titles().size()); ++row) {
        const GameTitle& t = s.titles[w.titles()[static_cast<std::size_t>(row)].title];
        if (t.salesActive != 1) continue;
        if (best < 0 || t.unitsSold > s.titles[w.titles()[static_cast<std::size_t>(best)].title].unitsSold)
            best = row;
    }
    return best;
}

Answer chooseExhibits(Game& game, AutoPilot&, GamedexSelectWindow& w) {
    const GameState& s = game.state;
    for (int r = 0; r < static_cast<int>(w.rooms().size()); ++r)
        if (w.rooms()[static_cast<std::size_t>(r)].enabled && canAffordOneMore(s, w)) w.clickRoom(r);
    if (const int row = bestSellingRow(s, w); row >= 0 && canAffordOneMore(s, w)) w.clickTitle(row);
    if (w.count() == 0 || w.refusal() != GamedexRefusal::None) {
        w.cancel();
        return Answer{};
    }
    return Answer{.accepted = w.exhibit()};
}

Answer watchGamedex(Game& game, AutoPilot& pilot, GamedexShowWindow& w) {
    runTicks(w, kShowTickLimit);
    if (pilot.verbose)
        std::fprintf(stderr, "[Gamedex] year %d month %d: %.0f visitors, fame +%g for %d exhibits\n",
                     game.state.calendar.year, game.state.calendar.month, w.visitors(), w.gain(),
                     static_cast<int>(w.exhibits().size()));
    return Answer::yes();
}

Answer watchAnnouncement(Game&, AutoPilot&, AwardAnnouncementWindow& w) {
    runTicks(w, kShowTickLimit);
    w.click();
    return Answer::yes();
}

Answer sitThroughAwards(Game& game, AutoPilot& pilot, AwardShowWindow& w) {
    runTicks(w, kShowTickLimit);
    if (pilot.verbose)
        for (const AwardBoardRow& row : w.board())
            std::fprintf(stderr, "[全日本游戏评选] year %d %s: %s (%s)\n", game.state.calendar.year,
                         row.name.c_str(), row.title.c_str(), row.company.c_str());
    return Answer::yes();
}

} // namespace

void addYearRules(PilotRules& rules) {
    rules.answerWith<AwardShowWindow>(WindowId::AwardShow, sitThroughAwards);
    rules.answerWith<AwardAnnouncementWindow>(WindowId::AwardCategory, watchAnnouncement);
    rules.answerWith<GamedexSelectWindow>(WindowId::GamedexSelect, chooseExhibits);
    rules.answerWith<GamedexShowWindow>(WindowId::GamedexShow, watchGamedex);
}

} // namespace xl
