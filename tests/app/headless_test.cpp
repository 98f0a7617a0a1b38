#include "app/autopilot.h"
#include "app/state_json.h"
#include "game/new_game.h"
#include "game/step_frame.h"

#include <gtest/gtest.h>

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

TEST(Headless, SameSeedReplaysTheSameGame) {
    HeadlessRun a(21, 30), b(21, 30);
    EXPECT_EQ(stateToJson(a.game->state), stateToJson(b.game->state));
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

TEST(Headless, DumpUsesTheGamesFieldNames) {
    HeadlessRun r(1, 1);
    const nlohmann::json j = stateToJson(r.game->state);
    EXPECT_EQ(j.at("CompanyState").at("companyName"), "测试");
    EXPECT_EQ(j.at("GameCalendar").at("week"), 2);
    EXPECT_TRUE(j.at("GameState").contains("moneyFormat"));
}

} // namespace
} // namespace xl
