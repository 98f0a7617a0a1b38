#include "app/state_json.h"

namespace xl {

void addDevJson(nlohmann::json&, const GameState&) {}

} // namespace xl
