#pragma once
// The life of the consoles on the market, moved on once a week: makers announce new consoles when the
// company has grown, announced consoles launch 24 weeks later, old ones end their sale, and every
// console's installed base grows for its first weeks.

#include "core/game.h"

namespace xl {

// Announces at most one console: the first, in index order, whose launch rule holds this week.
void AnnounceConsoles(Game& game);

// What the game shows when a console goes on sale; GameState.launchedHardware names it.
using ConsoleLaunchWindow = void (*)(Game& game, int console);
// Counts down the launch and end-of-sale countdowns of every console, with their lines.
void CountDownConsoles(Game& game, ConsoleLaunchWindow launchWindow);

// One week of growth for every console with growth weeks left, announced ones included.
void GrowInstalledBases(GameState& state);

} // namespace xl
