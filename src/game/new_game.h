#pragma once
// Wiping the state and building the starting world; also the first step of loading a save.

#include "core/game.h"

#include <optional>
#include <string>
#include <string_view>

namespace xl {

constexpr int kCompanyNameMaxLength = 10;

// Empties every table and every saved value. Program-wide settings that are not part of a saved
// game (sound) survive.
void ClearAllState(GameState& state);
// Builds the starting world into the empty tables ClearAllState left.
void NewGameSetup(Game& game);

// The mode window's two choices. Beginner mode explains itself and opens the guide at once, before
// the company is named; cancelling the name window afterwards keeps that stage.
void StartNormalMode(Game& game);
void StartBeginnerMode(Game& game);

// Why the name window cannot accept this company name, as the message to show; nullopt when it can.
std::optional<std::string> companyNameProblem(std::string_view name);

// The whole new-game confirmation after the company name was accepted: wipe, build, hire the first
// employee and enter the loop. beginner selects the beginner mode (GameState.beginnerStage 1 and up).
void StartNewGame(Game& game, const std::string& companyName, bool beginner);

} // namespace xl
