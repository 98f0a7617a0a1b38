#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "app/state_json.h"
#include "core/beginner_stage.h"
#include "core/event_scene.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "office/office_walk.h"
#include "piloted_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace xl {
namespace {

struct HeadlessRun {
    AutoPilot pilot;
    ManualClock clock;
    std::unique_ptr<Game> game;

    HeadlessRun(std::uint64_t seed, int weeks) {
        game = std::make_unique<Game>(pilot, clock, seed);
        StartNewGame(*game, "测试", false);
        for (int f = 0; f < weeks * framesPerWeek(game->state); ++f) {
            clock.now += kFrameMs;
            if (stepFrame(*game) == FrameResult::GameEnded) break;
        }
    }
};

TEST(Headless, ThePilotStartsAProjectAndItsDevelopersMakeItGrow) {
    PilotedRun run(9, 6);
    const GameState& s = run.game->state;
    const double funds = s.company.funds;
    run.weeks(1);
    const DevRoom& room = s.devRooms[0];
    ASSERT_EQ(room.state, 1);
    EXPECT_EQ(room.workTotal, s.hardware[0].devWork + s.targetAges[0].devWork);
    EXPECT_LT(s.company.funds, funds);
    int seated = 0;
    for (int seat = 6; seat <= 11; ++seat) seated += s.seats[static_cast<std::size_t>(seat)].occupant >= 0;
    EXPECT_EQ(seated, 6) << "every employee works at a desk of the busy room";
    const DevRoom week1 = room;
    run.weeks(1);
    EXPECT_GT(room.workDone, week1.workDone);
    EXPECT_GT(room.fun + room.originality + room.graphics + room.music,
              week1.fun + week1.originality + week1.graphics + week1.music);
    EXPECT_GT(room.capacity, week1.capacity);
    EXPECT_EQ(s.devRooms[1].state, 0) << "nobody is left for the second room";
}

// The pilot levels a developer up as soon as it can, and takes one at stress 90 to the lounge (here
// with no rest order of the secretary's) until its stress is down to 20.
TEST(Headless, ThePilotLevelsUpAndRestsItsDevelopers) {
    PilotedRun run(9, 6);
    run.weeks(1);
    GameState& s = run.game->state;
    const int slot = s.seats[6].occupant;
    ASSERT_GE(slot, 0);
    StaffMember& p = s.people[s.company.roster[static_cast<std::size_t>(slot)]];
    const int level = p.level;
    const double fee = p.contractFee;
    p.experience = p.expToNext;
    run.weeks(1);
    EXPECT_EQ(p.level, level + 1);
    EXPECT_EQ(p.contractFee, std::floor(fee * 1.5));

    s.secretarySettings.restAt = 0;
    p.stress = 90;
    const Walker& w = s.walkers[slot];
    int frames = 0;
    while (w.state != kWalkerResting && frames++ < 1000) run.frame();
    ASSERT_EQ(w.state, kWalkerResting);
    while (p.stress > 20 && frames++ < 2000) {
        run.frame();
        ASSERT_TRUE(w.seat >= 18) << "left in the lounge at stress " << p.stress;
    }
    for (int f = 0; f < 200 && w.sitSeat == 0; ++f) run.frame();
    EXPECT_TRUE(w.sitSeat >= 6 && w.sitSeat <= 17) << "back at a desk";
}

TEST(Headless, SameSeedReplaysTheSameGame) {
    HeadlessRun a(21, 30), b(21, 30);
    EXPECT_EQ(stateToJson(a.game->state), stateToJson(b.game->state));
    PilotedRun c(21, 6), d(21, 6);
    c.weeks(30);
    d.weeks(30);
    EXPECT_EQ(stateToJson(c.game->state), stateToJson(d.game->state));
    EXPECT_EQ(c.game->state.devRooms[0].state, 1);
}

TEST(Headless, ThePilotReleasesItsFirstGameAndKeepsTheReviews) {
    PilotedRun run(1, 6);
    const GameState& s = run.game->state;
    for (int week = 0; week < 40 && s.titles.count == 0; ++week) run.weeks(1);
    ASSERT_GE(s.titles.count, 1) << "a game released within 40 weeks";
    const GameTitle& t = s.titles[0];
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(t.price, 5800);
    // A hit may sell its first shipment out within the week: what was made is sold or still in stock.
    EXPECT_GE(t.stock + t.unitsSold, 100);
    EXPECT_GE(t.theme, 0);
    EXPECT_GE(t.genre, 0);
    EXPECT_EQ(s.rivalTitles[t.chartEntry].name, t.name);
    ASSERT_EQ(run.pilot.reviews.size(), 1u);
    const AutoPilot::ReviewSeen& review = run.pilot.reviews[0];
    EXPECT_EQ(review.title, 0);
    int total = 0;
    for (const int score : review.scores) {
        EXPECT_GE(score, 1);
        EXPECT_LE(score, 10);
        total += score;
    }
    EXPECT_EQ(t.hallOfFame, total >= 32 ? 1 : 0);

    // Once its stock has run out the pilot makes more, one production a week.
    run.game->state.titles[0].stock = 0;
    run.game->state.company.releasedThisWeek = 0;
    run.pilot.play(*run.game);
    EXPECT_GT(t.stock, 0);
    EXPECT_EQ(s.company.releasedThisWeek, 1);
}

TEST(Headless, SameSeedReleasesTheSameGameWithTheSameReviews) {
    PilotedRun a(4, 6), b(4, 6);
    a.weeks(40);
    b.weeks(40);
    EXPECT_EQ(stateToJson(a.game->state), stateToJson(b.game->state));
    ASSERT_EQ(a.pilot.reviews.size(), b.pilot.reviews.size());
    for (std::size_t k = 0; k < a.pilot.reviews.size(); ++k)
        EXPECT_EQ(a.pilot.reviews[k].scores, b.pilot.reviews[k].scores);
}

// A beginner game played by the pilot alone: it does what the guide asks, in the guide's order, and
// reads every stage's text once. A normal game leaves the guide alone.
TEST(Headless, ThePilotFollowsTheBeginnerGuideToItsEnd) {
    for (const std::uint64_t seed : {1u, 4u}) {
        for (const bool beginner : {true, false}) {
            AutoPilot pilot;
            ManualClock clock;
            Game game(pilot, clock, seed);
            pilot.attach(&game);
            if (beginner) StartBeginnerMode(game);
            StartNewGame(game, "测试", beginner);
            const GameState& s = game.state;
            int employedAtStart = 0;
            double reshipped = 0;
            for (int f = 0; f < 48 * framesPerWeek(s) && s.beginnerStage != kGuideDone; ++f) {
                clock.now += kFrameMs;
                const double stock = s.titles.count > 0 ? s.titles[0].stock : 0;
                pilot.play(game);
                if (s.beginnerStage == kGuideDone) reshipped = s.titles[0].stock - stock;
                ASSERT_EQ(stepFrame(game), FrameResult::Continue);
                if (employedAtStart == 0 && s.devRooms[0].state != 0)
                    for (const StaffMember& p : s.people) employedAtStart += p.employed;
            }
            if (!beginner) {
                EXPECT_EQ(s.beginnerStage, kNormalGame);
                EXPECT_TRUE(pilot.guideStagesRead.empty());
                continue;
            }
            ASSERT_EQ(s.beginnerStage, kGuideDone) << "seed " << seed << ": within the first year";
            EXPECT_EQ(employedAtStart, 4) << "the team is hired before the first room starts";
            // Every stage once and in order; only shipping from the desk may be skipped.
            std::vector<int> expected;
            for (int stage = kGuideCompanyName; stage <= kGuideDone; ++stage) expected.push_back(stage);
            if (std::find(pilot.guideStagesRead.begin(), pilot.guideStagesRead.end(), kGuideShipFromDesk) ==
                pilot.guideStagesRead.end())
                std::erase(expected, kGuideShipFromDesk);
            EXPECT_EQ(pilot.guideStagesRead, expected) << "seed " << seed;
            ASSERT_EQ(s.titles.count, 1);
            EXPECT_EQ(s.titles[0].status, 2);
            EXPECT_GE(reshipped, 100) << "the guide's last step is a reshipment of the first game";
        }
    }
}

// Which licence the pilot buys on a fresh market (ＭＳＧ 15万台, ＦＧ 30万台 for 200,000,000 円,
// ＧａｍｅＢｙ 10万台 for 50,000,000 円): with ＭＳＧ gone it keeps 50,000,000 円, with ＭＳＧ still
// licensed 300,000,000 円 and wants more consoles in use than ＭＳＧ has.
struct LicenceChoice {
    bool msgOnSale;
    double funds;
    int bought; // console index, −1 none
};

TEST(Headless, ThePilotBuysTheLicenceItCanAffordWithTheMostConsolesInUse) {
    constexpr int kFg = 2;
    constexpr int kGameBy = 4;
    const LicenceChoice cases[] = {
        {false, 250'000'000, kFg}, {false, 250'000'000 - 1, kGameBy}, {false, 100'000'000 - 1, -1},
        {true, 500'000'000, kFg},  {true, 500'000'000 - 1, -1},
    };
    for (const LicenceChoice& c : cases) {
        PilotedRun run(9, 0);
        GameState& s = run.game->state;
        // Without staff no project starts, so the licence is the only thing the pilot pays for.
        LeaveCompany(*run.game, 0);
        if (!c.msgOnSale) {
            s.hardware[0].status = 2;
            s.hardware[0].licensed = 0;
        }
        s.company.funds = c.funds;
        run.pilot.play(*run.game);
        const double fee = c.bought < 0 ? 0 : s.hardware[c.bought].licenceFee;
        EXPECT_EQ(s.company.funds, c.funds - fee) << c.funds << (c.msgOnSale ? " with ＭＳＧ" : "");
        for (int h = 1; h < s.hardware.count; ++h)
            EXPECT_EQ(s.hardware[h].licensed, h == c.bought ? 1 : 0) << s.hardware[h].name << " " << c.funds;
    }
}

// ＭＳＧ, the only console licensed at the start, ends its sale after a few years; the pilot buys the
// licence of a console still on sale and its projects go on, so releases go on.
TEST(Headless, ThePilotKeepsReleasingAfterTheFirstConsolesSaleEnds) {
    PilotedRun run(1, 8);
    const GameState& s = run.game->state;
    constexpr int kMsg = 0;
    for (int week = 0; week < 8 * 48 && s.hardware[kMsg].status != 2; ++week) run.weeks(1);
    ASSERT_EQ(s.hardware[kMsg].status, 2) << "ＭＳＧ's sale ends within eight years";
    const int released = s.titles.count;
    run.weeks(48);
    // A project begun on ＭＳＧ before the end may still come out; the ones after it cannot.
    int onOtherConsoles = 0;
    for (int t = released; t < s.titles.count; ++t) onOtherConsoles += s.titles[t].console != kMsg;
    EXPECT_GE(onOtherConsoles, 1) << "a year later the company has released games on other consoles";
}

// The runner's --staff is a team the pilot keeps: someone who leaves is replaced in the next week
// while the money allows, and not while it does not.
TEST(Headless, ThePilotReplacesAnEmployeeWhoLeft) {
    for (const double funds : {450'000'000.0, 150'000'000.0}) {
        PilotedRun run(3, 4);
        run.pilot.keepStaff = 4;
        GameState& s = run.game->state;
        auto employed = [&] {
            int n = 0;
            for (const StaffMember& p : s.people) n += p.employed;
            return n;
        };
        ASSERT_EQ(employed(), 4);
        LeaveCompany(*run.game, 1);
        s.company.funds = funds;
        run.weeks(1);
        run.frame();
        EXPECT_EQ(employed(), funds > 200'000'000 ? 4 : 3) << funds;
    }
}

TEST(Headless, CalendarStaysValidForTwoYears) {
    HeadlessRun r(5, 0);
    for (int f = 0; f < 96 * 200; ++f) {
        stepFrame(*r.game);
        const GameCalendar& c = r.game->state.calendar;
        ASSERT_GE(c.week, 1);
        ASSERT_LE(c.week, 4);
        ASSERT_GE(c.month, 1);
        ASSERT_LE(c.month, 12);
    }
    EXPECT_EQ(r.game->state.calendar.year, 3);
    EXPECT_EQ(r.game->state.calendar.month, 4);
}

// A broken room is repaired only while the funds keep a reserve of 50,000,000 afterwards; below it
// the pilot declines at once instead of asking for a repair it cannot pay for again and again.
TEST(Headless, ThePilotRepairsABrokenRoomOnlyWhenItKeepsItsReserve) {
    const std::pair<double, bool> cases[] = {{60'000'000, true}, {59'999'999, false}, {5'000'000, false}};
    for (const auto& [funds, repaired] : cases) {
        PilotedRun run(3, 2);
        GameState& s = run.game->state;
        s.company.funds = funds;
        s.incidentRoom = 1;
        const std::uint64_t questions = run.pilot.questions;
        startScene(*run.game, kSceneBreakdown);
        EXPECT_EQ(run.pilot.questions, questions + 1) << funds;
        EXPECT_EQ(s.company.funds, repaired ? funds - 10'000'000 : funds) << funds;
        EXPECT_EQ(s.devRooms[1].outOfService, repaired ? 0 : 1) << funds;
    }
}

TEST(Headless, ASecondPolicyForOneWindowIsRefused) {
    PilotRules rules;
    addDevRules(rules);
    EXPECT_THROW(addDevRules(rules), std::logic_error);
}

TEST(Headless, DumpUsesTheGamesFieldNames) {
    HeadlessRun r(1, 1);
    const nlohmann::json j = stateToJson(r.game->state);
    EXPECT_EQ(j.at("CompanyState").at("companyName"), "测试");
    EXPECT_EQ(j.at("GameCalendar").at("week"), 2);
    EXPECT_TRUE(j.at("GameState").contains("moneyFormat"));
}

} // namespace
} // namespace xl
