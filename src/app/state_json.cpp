#include "app/state_json.h"

namespace xl {

nlohmann::json stateToJson(const GameState& state) {
    nlohmann::json j = nlohmann::json::object();
    addCoreJson(j, state);
    addWorldJson(j, state);
    addStaffJson(j, state);
    addDevJson(j, state);
    addOfficeJson(j, state);
    return j;
}

} // namespace xl
