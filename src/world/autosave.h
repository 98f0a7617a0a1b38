#pragma once
// The autosave: when the player turns it on, the game saves itself at the start of every game month
// into files of its own beside the save slots — never into one of the player's slots. The newest is
// AutoSave1.QX2, the two before it AutoSave2 and AutoSave3; older ones are dropped.

#include "core/game_state.h"
#include "core/paths.h"
#include "core/rng.h"

#include <filesystem>
#include <optional>
#include <string>

namespace xl {

inline constexpr int kAutosaveFiles = 3;
// The load window's row of the newest autosave stands for this slot, one past the player's.
inline constexpr int kAutosaveSlot = 100;
inline constexpr const char* kAutosaveFailedLine = "自动保存失败了。";

// "AutoSave" + n + ".QX2", n = 1 (newest) … kAutosaveFiles; 0 names the file being written.
std::string autosaveFileName(int n);
// True for the names autosaveFileName gives, whatever their case.
bool isAutosaveFileName(const std::string& name);

// Writes the state as the newest autosave and shifts the older ones down, dropping the oldest. The
// new file is complete on disk before any older one moves, so a program killed at any point leaves
// every autosave it had readable. nullopt on success, else the reason.
std::optional<std::string> writeAutosave(const Paths& paths, const GameState& state, const Rng& rng);
// The newest autosave in the folders the game reads from, if there is one.
std::optional<std::filesystem::path> newestAutosave(const Paths& paths);

} // namespace xl
