/*
 * Runs one status-timer tick. A notice counter shows the text on the first tick and clears it on
 * the 25th. The window icon then either stays idle or plays one of five keyframed animations
 * chosen by a cosmetic draw. Counters live in GameState, so each call resumes where the previous
 * one stopped.
 */
#include "core/status_timer.h"

#include <cstdlib>
#include <utility>

namespace xl {

namespace {

// A keyframe: at this tick the icon switches to this frame and holds it until the next key.
struct Key {
    int tick;
    int frame;
};

// Tick → frame of each animation; the last key ends it.
const std::vector<Key> kAnimations[5] = {
    {{1, 4}, {2, 2}, {10, 1}, {11, 0}, {34, 1}, {35, 2}, {42, 4}, {44, 3}},
    {{1, 0},
     {8, 1},
     {9, 2},
     {16, 1},
     {17, 0},
     {38, 1},
     {39, 2},
     {40, 1},
     {41, 0},
     {42, 1},
     {43, 2},
     {46, 4},
     {47, 3},
     {52, 3}},
    {{1, 4},
     {2, 0},
     {18, 1},
     {26, 0},
     {29, 5},
     {30, 0},
     {31, 6},
     {32, 1},
     {33, 0},
     {37, 2},
     {39, 0},
     {46, 1},
     {47, 2},
     {48, 4},
     {49, 3},
     {52, 3}},
    {{1, 4},
     {2, 2},
     {3, 1},
     {4, 0},
     {13, 1},
     {14, 2},
     {15, 8},
     {16, 7},
     {26, 8},
     {27, 2},
     {28, 1},
     {29, 0},
     {34, 1},
     {35, 2},
     {36, 4},
     {40, 3}},
    {{1, 4}, {2, 2}, {3, 1}, {4, 0}, {204, 1}, {205, 2}, {206, 4}, {210, 3}},
};

} // namespace

int lookTowardPointer(const PointerView& p) {
    const int L = p.cornerX, T = p.cornerY, px = p.pointerX, py = p.pointerY;
    int frame = 0;
    if (std::abs(px - L) <= 75 || std::abs(py - T) <= 75) frame = 0;
    const bool above = py<T - 75, below = py> T + 75, left = px<L - 75, right = px> L + 75;
    if (above) frame = 10;
    if (below) frame = 9;
    if (left) frame = 5;
    if (right) frame = 6;
    // The pointer counts as off to a side only when it is more than 75 pixels from the corner.
    // Diagonals are tested last so they override single directions; 100 px left and 100 px above
    // gives 12.
    if (above && left) frame = 12;
    if (above && right) frame = 11;
    if (below && left) frame = 13;
    if (below && right) frame = 14;
    return frame;
}

StatusTick statusTimerTick(GameState& s, Rng& cosmetic, const PointerView& pointer) {
    StatusTick out;
    if (s.statusTicker >= 0) {
        s.statusTicker += 1;
        // Tick 1 shows the notice. At 25, about 2.5 s at 100 ms a tick, it hides, and the counter
        // parks at -1 until something sets it back to 0 or above.
        if (s.statusTicker == 1) out.notice = StatusTick::Notice::Show;
        if (s.statusTicker >= 25) {
            out.notice = StatusTick::Notice::Hide;
            s.statusText.clear();
            s.statusTicker = -1;
        }
    }

    if (s.iconAnimFrame == 0) {
        // A draw of 0..149 starts animation n only when n is 4 or less, so an idle icon starts one
        // on about 5 ticks in 150.
        const int n = cosmetic.below(150);
        if (n > 4) return out;
        s.iconAnimState = n;
        s.iconAnimFrame = 1;
    }
    const std::vector<Key>& keys = kAnimations[s.iconAnimState];
    const int tick = s.iconAnimFrame;
    // Animation 4 follows the pointer from tick 5 to 150, but a key at the same tick still
    // overrides it.
    if (s.iconAnimState == 4 && tick >= 5 && tick <= 150) out.iconFrame = lookTowardPointer(pointer);
    for (const Key& k : keys)
        if (k.tick == tick) out.iconFrame = k.frame;
    // Reaching the last key's tick shows the resting frame and returns to idle; animation 0, for
    // example, ends at tick 44.
    if (tick >= keys.back().tick) {
        out.iconFrame = kIconRestFrame;
        s.iconAnimFrame = 0;
    } else {
        s.iconAnimFrame += 1;
    }
    return out;
}

} // namespace xl
