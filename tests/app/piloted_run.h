#pragma once
// The headless runner's loop in a test: a new game, the pilot hiring up to a team, then its moves
// before every frame. The policy tests start from one and set up the state their case needs.

#include "app/autopilot.h"
#include "core/clock.h"
#include "core/main_loop.h"
#include "game/new_game.h"
#include "game/step_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace xl {

struct PilotedRun {
    AutoPilot pilot;
    ManualClock clock;
    std::unique_ptr<Game> game;

    PilotedRun(std::uint64_t seed, int staff) {
        game = std::make_unique<Game>(pilot, clock, seed);
        pilot.attach(game.get());
        StartNewGame(*game, "测试", false);
        if (staff > 0) pilot.hireUpTo(*game, staff);
    }
    GameState& s() { return game->state; }
    void frame() {
        clock.now += kFrameMs;
        pilot.play(*game);
        ASSERT_EQ(stepFrame(*game), FrameResult::Continue);
    }
    void weeks(int n) {
        for (int f = 0; f < n * framesPerWeek(game->state); ++f) frame();
    }
    template <class F> bool playUntil(F done, int frames) {
        for (int f = 0; f < frames && !done(); ++f) frame();
        return done();
    }
};

} // namespace xl
