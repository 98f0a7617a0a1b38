/*
 * Dumps the office walkers, each as an object holding only its state.
 */
#include "app/json/table_json.h"
#include "app/state_json.h"

namespace xl {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Walker, state)

void addOfficeJson(nlohmann::json& j, const GameState& s) {
    j["Walker"] = tableJson(s.walkers);
}

} // namespace xl
