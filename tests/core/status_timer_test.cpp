/*
 * Checks statusTimerTick. Each call advances the notice ticker and the status icon animation in
 * GameState, drawing on an Rng, and reports what to show. lookTowardPointer picks the icon frame
 * that faces a pointer position.
 */
#include "core/status_timer.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

TEST(StatusTimer, NoticeShowsOnTheFirstTickAndHidesAfterTwoPointFourSeconds) {
    GameState s;
    Rng rng(1);
    s.statusTicker = 0;
    s.statusText = "提示";
    s.iconAnimFrame = 1; // keep the icon busy so only the notice is looked at
    EXPECT_EQ(statusTimerTick(s, rng, {}).notice, StatusTick::Notice::Show);
    // With the ticker at 0, tick 1 shows the notice, ticks 2 to 24 change nothing, and tick 25
    // hides it; the 24 ticks between show and hide make up the 2.4 seconds.
    for (int t = 2; t < 25; ++t) EXPECT_EQ(statusTimerTick(s, rng, {}).notice, StatusTick::Notice::Unchanged);
    EXPECT_EQ(statusTimerTick(s, rng, {}).notice, StatusTick::Notice::Hide);
    // Hiding sets the ticker to -1 and clears the text, so later ticks stay Unchanged until a new
    // notice restarts the ticker.
    EXPECT_EQ(s.statusTicker, -1);
    EXPECT_EQ(s.statusText, "");
    EXPECT_EQ(statusTimerTick(s, rng, {}).notice, StatusTick::Notice::Unchanged);
}

TEST(StatusTimer, EveryAnimationEndsOnTheRestingFrame) {
    for (int anim = 0; anim < 5; ++anim) {
        GameState s;
        Rng rng(1);
        s.iconAnimState = anim;
        s.iconAnimFrame = 1;
        int last = -1, ticks = 0;
        // The 400-tick bound makes an animation that never returns to frame 0 fail instead of
        // hanging the test.
        while (s.iconAnimFrame != 0 && ticks < 400) {
            const StatusTick t = statusTimerTick(s, rng, {});
            // iconFrame is negative on ticks that change no frame, so only real frames are kept.
            if (t.iconFrame >= 0) last = t.iconFrame;
            ++ticks;
        }
        EXPECT_EQ(last, kIconRestFrame) << "animation " << anim;
        EXPECT_LT(ticks, 400) << "animation " << anim << " never ends";
    }
}

TEST(StatusTimer, AnimationsStartRarely) {
    GameState s;
    Rng rng(5);
    int starts = 0;
    for (int i = 0; i < 15000; ++i) {
        const bool idle = s.iconAnimFrame == 0;
        statusTimerTick(s, rng, {});
        // A start counts when an idle icon at frame 0 leaves it within one tick; 15,000 ticks with
        // seed 5 must give 21 to 399 starts.
        if (idle && s.iconAnimFrame != 0) ++starts;
    }
    EXPECT_GT(starts, 20);
    EXPECT_LT(starts, 400);
}

struct LookCase {
    int px, py, frame;
};

TEST(StatusTimer, IconLooksTowardThePointer) {
    // With the icon at (100,100), a pointer on it gives 0, up 10, down 9, left 5, right 6, and the
    // diagonals 12, 11, 13 and 14. A pointer 70 pixels right still gives 0 while 76 pixels gives
    // 6, so near points count as centred.
    const LookCase cases[] = {{100, 100, 0},  {100, 0, 10},  {100, 300, 9}, {0, 100, 5},
                              {300, 100, 6},  {0, 0, 12},    {300, 0, 11},  {0, 300, 13},
                              {300, 300, 14}, {170, 100, 0}, {176, 100, 6}};
    for (const LookCase& c : cases)
        EXPECT_EQ(lookTowardPointer({100, 100, c.px, c.py}), c.frame) << c.px << "," << c.py;
}

} // namespace
} // namespace xl
