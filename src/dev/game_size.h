#pragma once
// A game's size: how much each work unit makes it grow on its console. How a size is written
// (capacityText) follows from the console alone: world/hardware_rules.h.

#include "core/game.h"

namespace xl {

// Work-unit kind of the growth that is no work unit: a game that suddenly needs room for its pictures.
constexpr int kImageSpaceGrowth = 99;

// How much bigger the same work makes a game on this console.
double sizeFactor(const GameState& state, int console);

// Grows the game of the room by one unit of the kind (0..5; 6, debugging, adds nothing;
// kImageSpaceGrowth adds 20 × the size factor) and returns the growth, which is also remembered in
// GameState.lastCapacityGain.
double growGameSize(Game& game, int room, int kind);

} // namespace xl
