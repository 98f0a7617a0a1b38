#pragma once

#include "core/game.h"

namespace xl {

// Per-frame incidents: warnings, magazine visits, disasters, poaching attempts and the sales tick.
void RunPeriodicRoutine(Game& game);

} // namespace xl
