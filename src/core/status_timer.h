#pragma once
// The main window's 100 ms status timer: how long a notice stays, and the little animations of the
// window icon. Kept here so the timing rules are testable without a window.

#include "core/game_state.h"
#include "core/rng.h"

namespace xl {

struct PointerView {
    int cornerX = 0; // the window's top-left corner, in screen pixels, plus the icon's inset
    int cornerY = 0;
    int pointerX = 0;
    int pointerY = 0;
};

struct StatusTick {
    enum class Notice { Unchanged, Show, Hide } notice = Notice::Unchanged;
    int iconFrame = -1; // window-icon frame to show, −1 = leave it
};

// The resting frame of the window icon between animations.
constexpr int kIconRestFrame = 3;

// One tick. The animation's random start uses its own generator: the icon must not disturb the
// sequence the game's rules draw from.
StatusTick statusTimerTick(GameState& state, Rng& cosmetic, const PointerView& pointer);

// The frame of the "looking at the pointer" animation.
int lookTowardPointer(const PointerView& p);

} // namespace xl
