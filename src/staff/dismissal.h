#pragma once

#include "core/game.h"

namespace xl {

inline constexpr Question kAskDismiss{"staff.dismiss"};

// 解雇社员 on the tool window's staff page, for the figure in roster slot `slot`: the secretary asks
// twice, and on yes the employee says goodbye and leaves. Nothing is refunded. True when dismissed.
bool dismissEmployee(Game& game, int slot);

} // namespace xl
