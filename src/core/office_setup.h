#pragma once

#include "core/game.h"

namespace xl {

// Registers the office scene of a new game: walker table, seats and every scene sprite, in the
// order the draw list depends on. Called by new-game setup after the secretaries.
void RegisterOfficeScene(Game& game);

} // namespace xl
