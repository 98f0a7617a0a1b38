#pragma once

#include "core/game_state.h"

#include <nlohmann/json.hpp>

namespace xl {

// The whole state with the game's own field names, for the headless runner and for regression diffs.
nlohmann::json stateToJson(const GameState& state);

// Each subsystem adds its own tables (src/app/json/<subsystem>_json.cpp).
void addCoreJson(nlohmann::json& j, const GameState& s);
void addWorldJson(nlohmann::json& j, const GameState& s);
void addStaffJson(nlohmann::json& j, const GameState& s);
void addDevJson(nlohmann::json& j, const GameState& s);
void addOfficeJson(nlohmann::json& j, const GameState& s);

} // namespace xl
