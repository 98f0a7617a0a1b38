#pragma once
// Wiping the state and building the starting world; also the first step of loading a save.

#include "core/game.h"

#include <string>

namespace xl {

void ClearAllState(GameState& state);
void NewGameSetup(Game& game);

// The whole new-game confirmation after the company name was accepted: wipe, build, and enter the
// loop. beginner selects the beginner mode (GameState.beginnerStage 0 and up).
void StartNewGame(Game& game, const std::string& companyName, bool beginner);

} // namespace xl
