#include "app/state_json.h"

namespace xl {

void addWorldJson(nlohmann::json&, const GameState&) {}

} // namespace xl
