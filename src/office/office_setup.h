#pragma once

#include "core/game.h"

namespace xl {

// Registers the office scene of a new game: walker table, seats and every scene sprite, in the
// order the draw list depends on. Called by new-game setup after the secretaries.
void RegisterOfficeScene(Game& game);

// Shows the figure of the current secretary at her desk (new game, a change of secretary).
void setSecretarySprite(GameState& state, int secretary);

// How many office figures a new game has: the most employees the company can ever hold at once.
constexpr int kOfficeFigures = 23;

} // namespace xl
