/*
 * Dumps the staff, the secretaries with their settings, and a group of loose staff-screen values.
 * Staff members get a hand-written to_json so that their skill levels can be trimmed; secretaries
 * and settings use the library's field macro. Only to_json is defined for StaffMember here, so
 * this path writes staff but does not read them back.
 */
#include "app/json/table_json.h"
#include "app/state_json.h"

namespace xl {

// Skill levels are listed only up to the last learned skill; the table has room for 65.
void to_json(nlohmann::json& j, const StaffMember& p) {
    // Trailing zero levels are dropped: levels {2, 0, 1, 0, 0, …} give learned = 3 and the list
    // [2, 0, 1]; a member with no skill at all gets an empty list.
    std::size_t learned = p.skillLevel.size();
    while (learned > 0 && p.skillLevel[learned - 1] == 0) --learned;
    // Keys are written by hand here, so a new StaffMember field shows up in the dump only after it
    // is added to this list.
    j = {{"name", p.name},
         {"portrait", p.portrait},
         {"fun", p.fun},
         {"originality", p.originality},
         {"graphics", p.graphics},
         {"music", p.music},
         {"accuracy", p.accuracy},
         {"devSpeed", p.devSpeed},
         {"talent", p.talent},
         {"level", p.level},
         {"experience", p.experience},
         {"expToNext", p.expToNext},
         {"contractFee", p.contractFee},
         {"salary", p.salary},
         {"baseSalary", p.baseSalary},
         {"stress", p.stress},
         {"employed", p.employed},
         {"rosterSlot", p.rosterSlot},
         {"growth", p.growth},
         {"skillSlots", p.skillSlots},
         {"skillLevel", std::vector<int>(p.skillLevel.begin(), p.skillLevel.begin() + learned)},
         {"headhuntTarget", p.headhuntTarget},
         {"tiredNoticeShown", p.tiredNoticeShown},
         {"skillListScratch", p.skillListScratch}};
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Secretary, name, grade, hireCost, salary, portrait, description)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SecretarySettings, autoRaise, restAt, returnAt)

void addStaffJson(nlohmann::json& j, const GameState& s) {
    j["StaffMember"] = tableJson(s.people);
    j["Secretary"] = tableJson(s.secretaries);
    j["SecretarySettings"] = s.secretarySettings;
    // Loose staff values with no struct of their own are grouped under "Staff".
    j["Staff"] = {{"schoolGradFirst", s.schoolGradFirst},
                  {"schoolGradLast", s.schoolGradLast},
                  {"registeringHeadhuntTargets", s.registeringHeadhuntTargets},
                  {"staffListRefresh", s.staffListRefresh},
                  {"selectedPerson", s.selectedPerson},
                  {"skillCountScratch", s.skillCountScratch}};
}

} // namespace xl
