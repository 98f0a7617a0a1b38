#pragma once
// The skill panel every window that shows a person shares: one line per skill slot, the learned
// skills first in catalogue order, "无" for a slot still free.

#include "core/game_state.h"

#include <string>
#include <vector>

namespace xl {

struct SkillLine {
    std::string text;
    int skill = -1; // −1: an empty slot
};

std::vector<SkillLine> skillLines(const GameState& state, const StaffMember& person);

} // namespace xl
