/*
 * Builds the skill panel in two passes. The first collects every skill the person has at level 1
 * or above, in catalogue order. The second fills the person's slots from that list and pads the
 * remaining slots with empty lines.
 */
#include "office/skill_lines.h"

#include <algorithm>

namespace xl {

std::vector<SkillLine> skillLines(const GameState& s, const StaffMember& p) {
    std::vector<SkillLine> learned;
    for (int k = 0; k < s.skills.count && k < static_cast<int>(p.skillLevel.size()); ++k) {
        const int level = p.skillLevel[static_cast<std::size_t>(k)];
        if (level >= 1) learned.push_back({s.skills[k].name + "Lv." + std::to_string(level), k});
    }
    std::vector<SkillLine> lines;
    // The number of slots is capped at kSkillSlotsPerPerson, and learned skills beyond it are
    // dropped: three learned skills with two slots show only the first two.
    for (int i = 0; i < std::min(p.skillSlots, kSkillSlotsPerPerson); ++i)
        lines.push_back(i < static_cast<int>(learned.size()) ? learned[static_cast<std::size_t>(i)]
                                                             : SkillLine{"无", -1});
    return lines;
}

} // namespace xl
