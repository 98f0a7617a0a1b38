#pragma once
// Wiping the state and building the starting world; also the first step of loading a save.

#include "core/game.h"

#include <memory>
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

// A game built beside the running one, so that the running game stays whole until the new one is
// complete (a failed build, or a load the file refuses, leaves it as it was). The detached game shares
// the port, the clock and the paths, starts from an empty state (ClearAllState, the sound setting
// kept) and draws from a copy of the running generator; AdoptGame swaps its state in whole and takes
// over the generator, so the draws are exactly those the running game would have made.
std::unique_ptr<Game> DetachedGame(Game& running);
void AdoptGame(Game& running, Game& built);

// The mode window's two choices. Beginner mode explains itself and opens the guide at once, before
// the company is named; normal mode closes a guide that is still open.
void StartNormalMode(Game& game);
void StartBeginnerMode(Game& game);
// The name window was cancelled after a mode was chosen: the running game keeps the mode it had
// (stageBefore, its GameState.beginnerStage before the mode window), and with it its guide or none.
// Otherwise a cancel would turn a normal game into a beginner game that can no longer be saved.
void CancelNewGame(Game& game, int stageBefore);

// Why the name window cannot accept this company name, as the message to show; nullopt when it can.
std::optional<std::string> companyNameProblem(std::string_view name);

// The whole new-game confirmation after the company name was accepted: wipe, build, hire the first
// employee and enter the loop. beginner selects the beginner mode (GameState.beginnerStage 1 and up).
void StartNewGame(Game& game, const std::string& companyName, bool beginner);

} // namespace xl
