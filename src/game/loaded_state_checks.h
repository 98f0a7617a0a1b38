#pragma once
// What a state read from a save file must hold before the game may run on it. The file's reader
// already checks that every value is of its field's kind and that the counts fit their tables; these
// are the values the rules use to reach into other tables and fixed layouts (an employee's seat, a
// roster slot, a sprite's place in the draw list), which a damaged or made-up file could point
// anywhere.

#include "core/game_state.h"

#include <optional>
#include <string>

namespace xl {

// nullopt when the game can run on the state, else the first value that would break it.
std::optional<std::string> loadedStateProblem(const GameState& state);

} // namespace xl
