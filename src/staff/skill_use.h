#pragma once
// Using a learned skill from the tool window (使用) while the employee sits in a development room with
// a project, for experience. Stress relief acts at once on the user; a speed burst makes its user work
// without pause for a while; every other skill charges at the desk and then acts on the project (the
// desk side is dev/skill_charge.h).

#include "core/game.h"

namespace xl {

// "use the skill 【…】?"
inline constexpr Question kAskUseSkill{"staff.useSkill"};
inline constexpr const char* kUseAtDeskLine = "请使用开发室的座位。";
inline constexpr const char* kRoomOutOfOrderLine = "目前开发室出现故障，无法使用。";

// How long a speed burst lasts at skill level 1, 2, 3: 50, 100, 150 frames.
constexpr int speedBurstFrames(int level) {
    return 50 * level;
}
// The share of stress relief removes at level 1 and 2, in percent; level 3 removes it all.
constexpr int stressReliefPercent(int level) {
    return level == 1 ? 50 : 80;
}

enum class SkillUseResult { Used, NoSkill, NotAtDesk, RoomIdle, NoExperience, OutOfOrder, InUse, Declined };

// Every refusal is a line of the secretary and spends nothing; a skill that is used costs its
// experience for the person's level in it.
SkillUseResult UseSkill(Game& game, int person, int skill);

} // namespace xl
