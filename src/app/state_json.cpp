/*
 * Each dump starts from an empty JSON object, hands it to a JsonVisitor and lets transfer walk the
 * state into it; the saved dump differs only by passing true to the visitor.
 */
#include "app/state_json.h"

#include "app/json/json_visitor.h"

namespace xl {

nlohmann::json stateToJson(const GameState& state) {
    nlohmann::json j = nlohmann::json::object();
    JsonVisitor visitor(j, j);
    transfer(visitor, state);
    return j;
}

nlohmann::json savedStateToJson(const GameState& state) {
    nlohmann::json j = nlohmann::json::object();
    JsonVisitor visitor(j, j, true);
    transfer(visitor, state);
    return j;
}

} // namespace xl
