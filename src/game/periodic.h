#pragma once

#include "core/game.h"

namespace xl {

// Where the poaching timer stops counting: far past the quiet time at any speed, and far inside what
// a save file holds, however long a company stays without anybody to poach.
constexpr int kPoachTimerCeiling = 100'000'000;

// Per-frame incidents: warnings, magazine visits, disasters, poaching attempts and the sales tick.
void RunPeriodicRoutine(Game& game);

// The rare incidents once their dice have fallen.
// A magazine covers the project of room r: the scene, then up to 20 points of fame.
void MagazineCovers(Game& game, int room);
// A rival company goes for one of the employees: the negotiation over GameState.candidatePicked.
void RivalTriesToPoach(Game& game);
// A virus destroys the project of room r, unless the backup device saves it.
void VirusStrikes(Game& game, int room);

} // namespace xl
