// The racecourse: the field and its odds, betting with + and −, the race's three stages, the result
// and the payout, and the window running race after race.

#include "amuse/race_card.h"
#include "amuse/race_run.h"
#include "amuse/racecourse.h"
#include "game/window_openers.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace xl {
namespace race_test {

using test::newTestGame;

// ---------------------------------------------------------------------------------------------------
// The field and the odds

TEST(RaceOdds, PayoutsAreTheBetTimesTheOddsAsShown) {
    struct Case {
        double odds;
        const char* shown;
        double bet, returned;
    };
    // The shown odds are rounded to one decimal, and payouts use the shown figure. For example,
    // 3.9375 becomes 3.9, so 99,900 × 3.9 = 389,610, and 4.9875 becomes 5.0, so 200 pays 1,000. A
    // zero bet returns 0.
    const Case cases[] = {
        {2.1, "2.1", 1'000, 2'100},
        {2.1 * 4.5 / 2.4, "3.9", 100, 390}, // 3.9375 is paid at 3.9
        {2.1 * 4.5 / 2.4, "3.9", 99'900, 389'610},
        {11, "11.0", 300, 3'300},
        {47.7 * 28.6 / 2.4, "568.4", 100, 56'840}, // 568.425
        {2.1 * 5.7 / 2.4, "5.0", 200, 1'000},      // 4.9875 rounds up
        {47.7, "47.7", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(oddsText(c.odds), c.shown) << c.odds;
        EXPECT_EQ(betReturn(c.bet, c.odds), c.returned) << c.odds << " × " << c.bet;
    }
}

TEST(RaceOdds, RanksShareTheWorseRankOnTiesAndSetTheWinOdds) {
    struct Case {
        PerLane<double> scores;
        PerLane<int> ranks;
    };
    // Ties take the worse, larger rank. In the second case the two 12s are first and second, so
    // both get rank 1. The three 3s fill ranks 5 to 7, so all get 7. An all-equal field gets 7
    // everywhere.
    const Case cases[] = {
        {{8, 7, 6, 5, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {{10, 12, 12, 9, 11, 3, 3, 3}, {3, 1, 1, 4, 2, 7, 7, 7}},
        {{5, 5, 5, 5, 5, 5, 5, 5}, {7, 7, 7, 7, 7, 7, 7, 7}},
        {{20.23, 20.22, 18, 18, 1, 2, 3, 4}, {0, 1, 3, 3, 7, 6, 5, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(forecastRanks(c.scores), c.ranks);

    // The win odds and the forecast mark depend only on the rank. Only the top four ranks get
    // their own mark.
    const double odds[] = {2.1, 4.5, 5.7, 7.5, 8.9, 11, 28.6, 47.7};
    const char* const marks[] = {"◎", "○", "△", "▲", "·", "·", "·", "·"};
    for (int rank = 0; rank < kRaceLanes; ++rank) {
        EXPECT_EQ(winOddsForRank(rank), odds[rank]) << rank;
        EXPECT_EQ(forecastMark(rank), marks[rank]) << rank;
    }
}

TEST(RaceField, EightDistinctHorsesAndJockeysWithOddsFromTheFirstForecaster) {
    auto t = newTestGame(3);
    const WorldTables& w = t->s();
    for (int race = 0; race < 300; ++race) {
        RaceCard card;
        drawRaceField(w, t->game->rng, card);
        // Within one field, no horse and no jockey appears twice.
        EXPECT_EQ(std::set<int>(card.horse.begin(), card.horse.end()).size(), 8u);
        EXPECT_EQ(std::set<int>(card.jockey.begin(), card.jockey.end()).size(), 8u);
        for (int lane = 0; lane < kRaceLanes; ++lane) {
            ASSERT_GE(card.horse[lane], 0);
            ASSERT_LT(card.horse[lane], w.raceHorses.count);
            ASSERT_LT(card.jockey[lane], w.jockeys.count);
            const double rating = w.raceHorses[card.horse[lane]].rating;
            for (int f = 0; f < kForecasters; ++f) {
                // Each forecaster's score is the horse's rating plus a whole 0, 1 or 2.
                const double extra = card.forecastScore[lane][f] - rating;
                EXPECT_NEAR(extra, std::round(extra), 1e-9);
                EXPECT_GE(std::round(extra), 0);
                EXPECT_LE(std::round(extra), 2);
            }
            // Win odds follow only the first forecaster's rank.
            EXPECT_EQ(card.winOdds[lane], winOddsForRank(card.forecastRank[lane][0]));
            // The weight change is never zero, and its size is 1 to 8.
            EXPECT_GE(std::abs(card.weightChange[lane]), 1);
            EXPECT_LE(std::abs(card.weightChange[lane]), 8);
            for (int second = 0; second < kRaceLanes; ++second)
                if (second != lane) {
                    // Exacta odds are the two win odds multiplied and divided by 2.4. For example,
                    // 2.1 × 4.5 / 2.4 = 3.9375.
                    EXPECT_DOUBLE_EQ(card.exactaOdds[lane][second],
                                     card.winOdds[lane] * card.winOdds[second] / 2.4);
                }
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// The race

// A card whose horses run at the given speeds from the start, under the given script.
RaceCard runPinnedRace(const PerLane<double>& speeds, int script) {
    // A fixed seed, because raceTick still draws from rng even with the speeds pinned.
    Rng rng(1);
    RaceCard card;
    // The speeds are set directly, bypassing drawRaceField and startRace, so a hand-worked order
    // holds.
    card.speed = speeds;
    card.position.fill(kStartPosition);
    // The 2,000-tick cap ends the loop if a race never finishes.
    while (!raceOver(card) && card.tick < 2'000) {
        raceTick(rng, card);
        // This overwrites the script right after the close-up tick, so the rest of the race
        // follows the given one.
        if (card.tick == kCloseUpTick) card.script = script;
    }
    return card;
}

TEST(RaceRun, PinnedFieldsFinishInTheOrderWorkedOutByHand) {
    struct Case {
        PerLane<double> speeds;
        int script;
        PerLane<int> numbersInOrder;
        int lastTick;
    };
    const PerLane<double> even = {20, 20, 20, 20, 20, 20, 20, 20};
    const PerLane<double> mixed = {14, 22, 9, 17, 25, 12, 19, 15};
    const Case cases[] = {
        {even, 0, {5, 2, 3, 4, 8, 6, 1, 7}, 405},
        {even, 1, {4, 1, 3, 6, 7, 2, 8, 5}, 404},
        {mixed, 0, {5, 2, 4, 8, 6, 3, 1, 7}, 408},
        {mixed, 1, {4, 2, 7, 1, 6, 3, 5, 8}, 391},
    };
    for (const Case& c : cases) {
        const RaceCard card = runPinnedRace(c.speeds, c.script);
        PerLane<int> numbers{};
        // finishOrder holds lane indices. Adding 1 gives the horse numbers shown.
        for (int k = 0; k < kRaceLanes; ++k) numbers[k] = card.finishOrder[k] + 1;
        EXPECT_EQ(numbers, c.numbersInOrder) << "script " << c.script;
        EXPECT_EQ(card.tick, c.lastTick) << "script " << c.script;
    }
}

TEST(RaceRun, StagesChangeAtTheirTicksAndTheStretchStartsFromTheGaps) {
    Rng rng(5);
    RaceCard card;
    // Lane 7 is faster than the other seven.
    card.speed = {18, 18, 18, 18, 18, 18, 18, 24};
    card.position.fill(kStartPosition);
    // Ticks stop one short of the close-up, so the stage is still 0.
    for (int k = 0; k < kCloseUpTick - 1; ++k) raceTick(rng, card);
    EXPECT_EQ(card.stage, 0);
    // With speed 18 this comes to 40 + 44 × 13 = 612.
    EXPECT_DOUBLE_EQ(card.position[0], 40 + 44 * (7 + 18.0 / 3));
    // The close-up tick moves to stage 1 and leaves a script of 0 or 1.
    raceTick(rng, card);
    EXPECT_EQ(card.stage, 1);
    EXPECT_TRUE(card.script == 0 || card.script == 1);
    while (card.tick < kFinalStretchTick) raceTick(rng, card);
    EXPECT_EQ(card.stage, 2);
    EXPECT_EQ(card.scroll, kStretchScroll);
    // At the stretch, course takes each lane's position, and the smallest of them is 0.
    EXPECT_EQ(*std::min_element(card.course.begin(), card.course.end()), 0) << "the leader starts at 0";
    for (int lane = 0; lane < kRaceLanes; ++lane) EXPECT_EQ(card.course[lane], card.position[lane]);
    // The camera pans until the goal post has come to x = 210, then stands.
    int panned = 0;
    // The race ending also stops the loop, so a race that finished mid-pan cannot hang it.
    while (cameraPanning(card) && !raceOver(card)) {
        raceTick(rng, card);
        ++panned;
    }
    // (700 + 1010) / 10 = 171 ticks of panning.
    EXPECT_EQ(panned, (700 + 1010) / 10);
    EXPECT_GE(goalPostX(card), kCameraStopX);
}

TEST(RaceRun, TickTwoNinetyGetsBothWindowsAndTheWindowsEdgesHold) {
    struct Case {
        int tick, lane, script;
        double gain; // at speed 60
    };
    // Gains at speed 60 across the window edges. Tick 64 gives nothing and 65 gives −12. Tick 290
    // adds both windows, 60 / 9 + 15 for lane 0, while 291 gets only the 15. After 360 a lane gets
    // ±10, even at tick 5000.
    const Case cases[] = {
        {64, 0, 0, 0},        {65, 0, 0, -12},  {80, 0, 1, 12},
        {81, 0, 0, 0},        {130, 7, 1, 24},  {199, 0, 0, 0},
        {200, 3, 1, 12},      {230, 6, 0, 12},  {290, 0, 0, 60.0 / 9 + 15},
        {290, 2, 1, -6 + 15}, {291, 0, 0, 15},  {330, 1, 1, 15},
        {361, 3, 0, -10},     {5000, 6, 1, 10},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(raceGain(c.tick, c.lane, c.script, 60), c.gain) << c.tick << " lane " << c.lane;
}

TEST(RaceRun, EveryRaceFinishesWithEveryLaneInOnce) {
    auto t = newTestGame(11);
    int longest = 0;
    // 3,000 seeded fields, each drawn and started as in play.
    for (std::uint64_t seed = 1; seed <= 3'000; ++seed) {
        Rng rng(seed);
        RaceCard card;
        drawRaceField(t->s(), rng, card);
        startRace(t->s(), rng, card);
        while (!raceOver(card) && card.tick < 5'000) raceTick(rng, card);
        ASSERT_TRUE(raceOver(card)) << "seed " << seed;
        longest = std::max(longest, card.tick);
        PerLane<int> order = card.finishOrder;
        std::sort(order.begin(), order.end());
        // Sorted, the finish order is exactly 0 to 7, so every lane finished once.
        EXPECT_EQ(order, (PerLane<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "seed " << seed;
    }
    // Across all seeds, every race ends before tick 600.
    EXPECT_LT(longest, 600);
}

// ---------------------------------------------------------------------------------------------------
// Betting and the window

struct Racecourse {
    // Funds are set before the window is built, because the window's cash starts from the funds.
    explicit Racecourse(double funds = 450'000'000, std::uint64_t seed = 7) : t(newTestGame(seed)) {
        t->s().company.funds = funds;
        window = std::make_unique<RacecourseWindow>(*t->game);
    }
    std::unique_ptr<test::TestGame> t;
    std::unique_ptr<RacecourseWindow> window;
    RacecourseWindow& w() { return *window; }
    double funds() { return t->s().company.funds; }
    // A click is a press and then a release. Holding a button is driven by ticks instead.
    void click(int row, int direction, int times = 1) {
        for (int k = 0; k < times; ++k) {
            w().press(row, direction);
            w().release();
        }
    }
    // The race and its result to the next race's betting.
    void runRace() {
        // start pays the bets. The ticks then run the race and the result up to the next race's
        // betting.
        w().start();
        runTicks(w(), 100'000);
    }
};

TEST(RaceBetting, PlusAndMinusMoveYenBetweenTheCashAndTheBet) {
    struct Case {
        const char* what;
        double funds, startBet;
        int direction, clicks;
        double bet, cash;
    };
    // Bets move in steps of 100. A row tops out at 99,900. + refuses when cash is 0 or less, but
    // may go below 0 once: 250 → 150 → 50 → −50, and the last two clicks do nothing.
    const Case cases[] = {
        {"+ takes 100 from the cash", 10'000, 0, +1, 3, 300, 9'700},
        {"− gives it back", 10'000, 500, -1, 2, 300, 9'700},
        {"− stops at 0", 10'000, 100, -1, 3, 0, 10'000},
        {"+ at 99,900 changes nothing", 10'000'000, 99'900, +1, 1, 99'900, 10'000'000 - 99'900},
        {"+ with no funds does nothing", 0, 0, +1, 2, 0, 0},
        {"+ with funds below 0 does nothing", -5'000, 0, +1, 1, 0, -5'000},
        {"+ may take the cash below 0 by less than 100", 250, 0, +1, 5, 300, -50},
    };
    for (const Case& c : cases) {
        Racecourse r(c.funds);
        // startBet / 100 clicks build the starting bet before the clicks under test.
        r.click(2, +1, static_cast<int>(c.startBet / 100));
        r.click(2, c.direction, c.clicks);
        EXPECT_EQ(r.w().rowBet(2), c.bet) << c.what;
        EXPECT_EQ(r.w().cash(), c.cash) << c.what;
        // Before the start, only the window's cash moves.
        EXPECT_EQ(r.funds(), c.funds) << c.what << ": nothing is paid before the start";
    }
}

TEST(RaceBetting, AHeldButtonRepeatsOnTheClockAndAClickCountsOnce) {
    Racecourse r;
    r.w().press(0, +1);
    // A held press is not yet settled.
    EXPECT_FALSE(r.w().settled());
    // Each tick while held adds one step, and the release adds none, so five ticks make 500.
    for (int k = 0; k < 5; ++k) r.w().tick();
    r.w().release();
    EXPECT_EQ(r.w().rowBet(0), 500) << "five ticks held, no extra step on release";
    r.click(0, +1);
    EXPECT_EQ(r.w().rowBet(0), 600);
    EXPECT_TRUE(r.w().settled());
    // While betting, the window ticks every 100 ms.
    EXPECT_EQ(r.w().periodMs(), 100);
}

TEST(RaceBetting, ExactaRowsBetOnTheirOwnPairAndTabsShowTheirFirstHorse) {
    Racecourse r;
    // The exacta page has 7 rows, pairing the chosen first horse with each of the others.
    r.w().showPage(RacecourseWindow::BetPage::Exacta);
    EXPECT_EQ(r.w().rowCount(), 7);
    EXPECT_EQ(r.w().rowCaption(0), "1-2");
    EXPECT_EQ(r.w().rowCaption(6), "1-8");
    // With first horse 1, row 1 is 1-3, and four clicks put 400 on it.
    r.click(1, +1, 4); // 1-3
    // Choosing index 4, horse 5, renumbers the rows and skips the horse itself, so row 3 is 5-4
    // and row 4 is 5-6.
    r.w().selectExactaFirst(4);
    EXPECT_EQ(r.w().rowCaption(3), "5-4");
    EXPECT_EQ(r.w().rowCaption(4), "5-6");
    // Row 1 is now 5-3, which carries no bet.
    EXPECT_EQ(r.w().rowBet(1), 0);
    r.click(4, +1, 2); // 5-6
    EXPECT_EQ(r.w().rowOdds(4), r.w().card().exactaOdds[4][5]);
    // Exacta bets are kept by [first][second] lane index, whichever tab is showing.
    EXPECT_EQ(r.w().card().exactaBet[0][2], 400);
    EXPECT_EQ(r.w().card().exactaBet[4][5], 200);
    // Both pairs come out of the cash together: 400 + 200 = 600.
    EXPECT_EQ(r.w().cash(), 450'000'000 - 600);
    r.w().selectExactaFirst(0);
    EXPECT_EQ(r.w().rowBet(1), 400);
    r.w().showPage(RacecourseWindow::BetPage::Win);
    EXPECT_EQ(r.w().rowCaption(7), "8");
    EXPECT_EQ(r.w().rowBet(0), 0) << "a pair's bet is not a win bet";
}

TEST(RaceBetting, BetsRemovedBeforeTheStartCostNothing) {
    // A removed bet costs nothing whether the player then leaves or starts the race.
    for (const bool leave : {true, false}) {
        Racecourse r(1'000'000);
        r.click(3, +1, 7);
        r.w().showPage(RacecourseWindow::BetPage::Exacta);
        r.click(0, +1, 2);
        r.click(0, -1, 2);
        r.w().showPage(RacecourseWindow::BetPage::Win);
        r.click(3, -1, 7);
        if (leave) {
            r.w().leave();
            EXPECT_TRUE(r.w().closed());
        } else {
            r.w().start();
        }
        EXPECT_EQ(r.funds(), 1'000'000) << (leave ? "left" : "started");
    }
}

TEST(RaceWindow, TheStartPaysEveryBetAndLocksTheButtonsUntilTheNextRace) {
    Racecourse r(1'000'000);
    // 500 on horse 1 to win plus 300 on an exacta row, so 800 is taken at the start.
    r.click(0, +1, 5);
    r.w().showPage(RacecourseWindow::BetPage::Exacta);
    r.click(2, +1, 3);
    r.w().start();
    EXPECT_EQ(r.funds(), 1'000'000 - 800);
    EXPECT_EQ(r.w().phase(), RacecourseWindow::Phase::Racing);
    // Racing switches the tick period from 100 ms to kTickMs.
    EXPECT_EQ(r.w().periodMs(), RacecourseWindow::kTickMs);
    EXPECT_FALSE(r.w().canStart());
    EXPECT_FALSE(r.w().canLeave());
    EXPECT_FALSE(r.w().canRaise(0));
    EXPECT_FALSE(r.w().canLower(2));
    // Leaving is ignored while the race runs.
    r.w().leave();
    EXPECT_FALSE(r.w().closed());
    // Clicks during the race leave the bet at 500.
    r.click(0, +1, 3);
    EXPECT_EQ(r.w().card().winBet[0], 500);
    while (r.w().phase() == RacecourseWindow::Phase::Racing) r.w().tick();
    // The result panel fills one item every ten ticks, and the next race comes at tick 100.
    EXPECT_EQ(r.w().itemsShown(), 0);
    for (int k = 1; k <= 99; ++k) {
        r.w().tick();
        // One item per ten ticks, capped at 6: tick 59 shows 5, and tick 60 shows 6.
        EXPECT_EQ(r.w().itemsShown(), std::min(6, k / 10)) << k;
    }
    EXPECT_FALSE(r.w().canLeave());
    // Tick 100 of the result brings the next race, which unlocks start and leave.
    r.w().tick();
    EXPECT_TRUE(r.w().canStart());
    EXPECT_TRUE(r.w().canLeave());
}

TEST(RaceWindow, ANewFieldEveryRaceNumberedOneToTwelveAndRoundAgain) {
    Racecourse r;
    // Race number 11, so the next three races are 12, 1 and 2.
    r.t->s().raceNumber = 11;
    const double before = r.funds();
    RaceCard last = r.w().card();
    for (const int expected : {12, 1, 2}) {
        r.runRace();
        EXPECT_EQ(r.w().raceNumber(), expected);
        // Each race draws a new field.
        EXPECT_NE(r.w().card().horse, last.horse);
        EXPECT_EQ(r.w().page(), RacecourseWindow::BetPage::Win);
        // A new race clears every bet, resets the finish count, and goes back to the win page.
        EXPECT_EQ(r.w().card().winBet, PerLane<double>{});
        EXPECT_EQ(r.w().card().finishedCount, 0);
        last = r.w().card();
    }
    EXPECT_EQ(r.funds(), before) << "races without bets cost nothing";
    EXPECT_EQ(r.w().cash(), before);
}

TEST(RaceWindow, AWinningBetIsPaidThroughTheResultWindow) {
    // 100 on every horse to win: exactly one wins, and the pairs of the winner with every other.
    Racecourse r(1'000'000);
    // 100 on each of the 8 horses, 800 in all.
    for (int lane = 0; lane < kRaceLanes; ++lane) r.click(lane, +1, 1);
    r.w().showPage(RacecourseWindow::BetPage::Exacta);
    // 8 first horses × 7 rows × 200 each = 56 × 200 = 11,200.
    for (int first = 0; first < kRaceLanes; ++first) {
        r.w().selectExactaFirst(first);
        for (int row = 0; row < RacecourseWindow::kExactaRows; ++row) r.click(row, +1, 2);
    }
    r.w().start();
    EXPECT_EQ(r.funds(), 1'000'000 - 800 - 56 * 200);
    while (r.w().phase() == RacecourseWindow::Phase::Racing) r.w().tick();
    const RaceCard card = r.w().card();
    const int winner = raceWinner(card), second = raceSecond(card);
    EXPECT_EQ(r.w().winnerText(), std::to_string(winner + 1));
    EXPECT_EQ(r.w().pairText(), std::to_string(winner + 1) + "-" + std::to_string(second + 1));
    // Expected payouts use betReturn, so they match the shown-odds rounding.
    const double win = betReturn(100, card.winOdds[winner]);
    const double pair = betReturn(200, card.exactaOdds[winner][second]);
    std::vector<std::string> lines;
    // The payout window's reply collects its lines, checks the total and answers yes.
    r.t->ui.replyWith<RacePayoutWindow>(WindowId::RacePayout, [&](RacePayoutWindow& payout) {
        for (const RacePayoutWindow::Line& l : payout.lines()) lines.push_back(RacePayoutWindow::text(l));
        EXPECT_EQ(payout.total(), win + pair);
        return Answer::yes();
    });
    runTicks(r.w(), 1'000);
    // Only two lines: the winner's win bet and the winner-second pair. No other bet pays.
    ASSERT_EQ(lines.size(), 2u);
    // The text is compared only up to " × ", because the odds depend on the drawn field.
    EXPECT_EQ(lines[0].substr(0, lines[0].find(" × ")), "单胜  100");
    EXPECT_EQ(lines[1].substr(0, lines[1].find(" × ")), "连胜  200");
    // The yes answer credits both payouts to the funds.
    EXPECT_EQ(r.funds(), 1'000'000 - 800 - 56 * 200 + win + pair);
    EXPECT_EQ(r.w().cash(), r.funds()) << "the next race bets from the funds as they are now";
}

TEST(RaceWindow, ResultWindowLinesAndNoWindowWithoutAWinningBet) {
    RaceCard card;
    card.winOdds = {2.1, 4.5, 5.7, 7.5, 8.9, 11, 28.6, 47.7};
    // 11 × 2.1 / 2.4 = 9.625, shown as 9.6.
    card.exactaOdds[5][0] = 11 * 2.1 / 2.4; // 9.625
    card.finishOrder = {5, 0, 1, 2, 3, 4, 6, 7};
    card.finishedCount = 8;
    card.winBet[5] = 1'200;
    card.exactaBet[5][0] = 3'000;
    card.exactaBet[0][5] = 5'000; // the wrong way round
    RacePayoutWindow payout(card);
    ASSERT_EQ(payout.lines().size(), 2u);
    // 1,200 × 11 = 13,200.
    EXPECT_EQ(RacePayoutWindow::text(payout.lines()[0]), "单胜  1,200 × 11 = 13,200円");
    // The pair pays at the shown 9.6: 3,000 × 9.6 = 28,800. The 5,000 on 0-5 pays nothing.
    EXPECT_EQ(RacePayoutWindow::text(payout.lines()[1]), "连胜  3,000 × 9.6 = 28,800円");
    // 13,200 + 28,800 = 42,000.
    EXPECT_EQ(payout.total(), 42'000);

    // A single 100 on horse 1 to win, so whether a payout window appears depends on that one
    // horse.
    Racecourse r(1'000'000);
    r.click(0, +1, 1);
    r.w().start();
    while (r.w().phase() == RacecourseWindow::Phase::Racing) r.w().tick();
    const bool won = raceWinner(r.w().card()) == 0;
    runTicks(r.w(), 1'000);
    // The payout window is requested only when lane 0 won.
    EXPECT_EQ(r.t->ui.requestsFor(WindowId::RacePayout).size(), won ? 1u : 0u);
}

TEST(RaceWindow, ThePlayerOpensItWithTheFundsAndLeavingRaisesTheMainWindow) {
    auto t = newTestGame(9);
    t->s().company.funds = 5'000;
    t->s().raiseMainWindow = 0;
    // The reply checks the opening state, bets 100 without starting, and leaves.
    t->ui.replyWith<RacecourseWindow>(WindowId::Racecourse, [](RacecourseWindow& w) {
        // The window's cash starts at the company's funds.
        EXPECT_EQ(w.cash(), 5'000);
        EXPECT_EQ(w.raceNumber(), 1);
        w.press(0, +1);
        w.release();
        w.leave();
        return Answer{};
    });
    PlayerOpens(*t->game, WindowId::Racecourse);
    EXPECT_EQ(t->ui.requestsFor(WindowId::Racecourse).size(), 1u);
    // A bet placed but never started is not paid, so the funds stay at 5,000.
    EXPECT_EQ(t->s().company.funds, 5'000);
    // Leaving the racecourse asks for the main window to be raised.
    EXPECT_EQ(t->s().raiseMainWindow, 1);
    // Game time is running again after the racecourse closes.
    EXPECT_TRUE(t->s().running);
}

} // namespace race_test
} // namespace xl
