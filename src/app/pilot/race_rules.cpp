// The racecourse. The pilot goes to the races only when the runner asks for them (--races N): the
// racecourse is reached through the club, which the pilot does not build. In the racecourse it runs
// the races it was asked for, and for each one:
// - bets 1,000 円 to win on the first forecaster's favourite (the best rank, the lower number on a
//   tie), ten presses of + while the cash lets it, nothing on pairs;
// - starts the race and watches it and the result to the end;
// - notes what a win bet on each of the first forecaster's ranks returned, for the runner's report.
// Then it leaves. The result window is taken with 接收.

#include "amuse/race_card.h"
#include "amuse/racecourse.h"
#include "app/autopilot.h"
#include "app/pilot/pilot.h"

namespace xl {

namespace {

constexpr int kPresses = 10;
// A race and its result take a few hundred ticks; this only guards against a race that never ends.
constexpr int kRaceTickLimit = 100'000;

int favourite(const RaceCard& card) {
    int best = 0;
    for (int lane = 1; lane < kRaceLanes; ++lane)
        if (card.forecastRank[lane][0] < card.forecastRank[best][0]) best = lane;
    return best;
}

void noteReturns(const RaceCard& card, AutoPilot::RaceBook& book) {
    const int winner = raceWinner(card);
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        const auto rank = static_cast<std::size_t>(card.forecastRank[lane][0]);
        book.stakes[rank] += kBetStep;
        if (lane == winner) book.returns[rank] += betReturn(kBetStep, card.winOdds[lane]);
    }
    ++book.races;
}

Answer goRacing(Game&, AutoPilot& pilot, RacecourseWindow& window) {
    while (pilot.racesToRun > 0 && window.canStart()) {
        window.showPage(RacecourseWindow::BetPage::Win);
        const int lane = favourite(window.card());
        for (int k = 0; k < kPresses && window.canRaise(lane); ++k) {
            window.press(lane, +1);
            window.release();
        }
        window.start();
        // The race runs to its end; the card is cleared once the next race is prepared.
        while (window.phase() == RacecourseWindow::Phase::Racing) window.tick();
        noteReturns(window.card(), pilot.raceBook);
        runTicks(window, kRaceTickLimit);
        --pilot.racesToRun;
    }
    window.leave();
    return Answer{};
}

} // namespace

void addRaceRules(PilotRules& rules) {
    rules.answerWith<RacecourseWindow>(WindowId::Racecourse, goRacing);
    rules.answerWith<RacePayoutWindow>(WindowId::RacePayout,
                                       [](Game&, AutoPilot&, RacePayoutWindow&) { return Answer::yes(); });
}

} // namespace xl
