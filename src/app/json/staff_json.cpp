#include "app/json/table_json.h"
#include "app/state_json.h"

namespace xl {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StaffMember, name, portrait, employed, rosterSlot, salary)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Secretary, name, portrait)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SecretarySettings, autoRaise, restAt, returnAt)

void addStaffJson(nlohmann::json& j, const GameState& s) {
    j["StaffMember"] = tableJson(s.people);
    j["Secretary"] = tableJson(s.secretaries);
    j["SecretarySettings"] = s.secretarySettings;
}

} // namespace xl
