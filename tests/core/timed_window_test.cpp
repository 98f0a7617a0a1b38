/*
 * Checks that runTicks ticks a Countdown window until it settles or the limit runs out, whichever
 * comes first, and that it returns the number of ticks it gave.
 */
#include "core/timed_window.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

// A window that settles after a number of ticks, or never (−1).
struct Countdown {
    static constexpr int kTickMs = 50;
    int left = 0;
    int ticked = 0;
    void tick() {
        ++ticked;
        if (left > 0) --left;
    }
    bool settled() const { return left == 0; }
};

TEST(RunTicks, StopsWhenTheWindowSettlesOrAtTheLimit) {
    struct Case {
        int settlesAfter, limit, ran;
    };
    // For example, {-1, 25, 25}: a negative left is never decremented and never reaches 0, so all
    // 25 ticks run. {5, 0, 0}: a limit of zero gives no tick at all.
    for (const Case c : {Case{3, 10, 3}, Case{0, 10, 0}, Case{-1, 25, 25}, Case{10, 10, 10}, Case{5, 0, 0}}) {
        Countdown w{.left = c.settlesAfter};
        EXPECT_EQ(runTicks(w, c.limit), c.ran) << c.settlesAfter << " / " << c.limit;
        EXPECT_EQ(w.ticked, c.ran) << "a settled window gets no further tick";
    }
}

} // namespace
} // namespace xl
