#pragma once
// Loading a saved game: a world built beside the running one (ClearAllState, NewGameSetup), the file
// read over it and checked, and only then swapped in; then the game's windows come back as they
// stood and the loop starts. A file that cannot be read leaves the running game exactly as it was.

#include "core/game.h"
#include "core/ui.h"
#include "world/save_file.h"
#include "world/save_slots.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace xl {

// The whole load from a file's bytes: nullopt once the game runs on the loaded state, else why the
// file was refused (the running game is untouched then).
std::optional<std::string> LoadGameBytes(Game& game, std::string_view bytes);
// The same from a file; a file too large to be a save is refused before it is read.
std::optional<std::string> LoadGameFile(Game& game, const std::filesystem::path& file);

// The player's load: on a refused file the warning box says so and play goes on.
bool LoadGame(Game& game, const std::filesystem::path& file);

// fGMGameLoad's rules: the saved games to choose from. With none, the window has nothing to load.
class LoadWindowModel : public WindowModel {
public:
    explicit LoadWindowModel(Game& game) : slots_(game, SaveSlotList::Kind::Load) {}
    SaveSlotList& slotList() { return slots_; }
    const SaveSlotList& slotList() const { return slots_; }
    bool empty() const { return slots_.rows().empty(); }

private:
    SaveSlotList slots_;
};

// The load window from the menu or the icon. Once the player has chosen, the window closes and the
// chosen slot is loaded; true when a game was loaded.
bool OpenLoadWindow(Game& game);

} // namespace xl
