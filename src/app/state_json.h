#pragma once

#include "core/game_state.h"

#include <nlohmann/json.hpp>

namespace xl {

// The whole state with the game's own field names, for the headless runner and for regression diffs:
// the records' field lists (core/transfer.h) walked by the dump's visitor (app/json/json_visitor.h).
nlohmann::json stateToJson(const GameState& state);
// Only what a save file carries: the values io.transient names are left out.
nlohmann::json savedStateToJson(const GameState& state);

} // namespace xl
