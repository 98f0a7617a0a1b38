/*
 * Spends a person's experience on a skill from a development desk. UseSkill checks in turn that
 * the figure sits at a desk of an active room, has the experience, the room works and no other
 * timed skill runs, then asks for confirmation before paying. Stress relief acts at once. A speed
 * burst sets the walker's timer, which SpeedSkillTick counts down, and any other kind leaves its
 * charge ticks in that timer.
 */
#include "staff/skill_use.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "office/office_layout.h"

namespace xl {

namespace {

void relieveStress(Game& game, StaffMember& p, int level) {
    // At the top level, stress is cleared outright instead of being reduced by a percentage.
    if (level >= kMaxSkillLevel) {
        SecretarySays(game, p.name + "的压力减少到0了！！");
        p.stress = 0;
        return;
    }
    const int percent = stressReliefPercent(level);
    const double old = p.stress;
    // Example: stress 80 with 50 percent relief gives 80 - 40 = 40.
    const int relieved = Int(old - old * percent / 100);
    SecretarySays(game, p.name + "的压力" + std::to_string(percent) + "%，从" + std::to_string(Int(old)) +
                            "变为" + std::to_string(relieved) + "变成了");
    p.stress = relieved;
}

} // namespace

SkillUseResult UseSkill(Game& game, int person, int skill) {
    GameState& s = game.state;
    if (person < 0 || person >= s.people.count || skill < 0 || skill >= s.skills.count)
        return SkillUseResult::NoSkill;
    StaffMember& p = s.people[person];
    const int level = p.skillLevel[static_cast<std::size_t>(skill)];
    const int slot = p.rosterSlot;
    if (p.employed != 1 || level < 1 || level > kMaxSkillLevel || slot < 0 || slot >= s.walkers.count)
        return SkillUseResult::NoSkill;
    Walker& w = s.walkers[slot];
    const Skill& k = s.skills[skill];

    const int r = office::deskRoom(w.sitSeat);
    if (r < 0) {
        SecretarySays(game, kUseAtDeskLine);
        return SkillUseResult::NotAtDesk;
    }
    const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    if (room.state == kRoomIdle) {
        SecretarySays(game, "第" + std::to_string(r + 1) + "开发室没有进行开发。");
        return SkillUseResult::RoomIdle;
    }
    const int cost = k.useCost[static_cast<std::size_t>(level)];
    if (p.experience < cost) {
        SecretarySays(game, p.name + "的经验值不足。");
        return SkillUseResult::NoExperience;
    }
    if (room.outOfService != 0) {
        SecretarySays(game, kRoomOutOfOrderLine);
        return SkillUseResult::OutOfOrder;
    }
    // One skill at a time: a second one would overwrite the charge or the burst already paid for.
    if (k.effectKind != kEffectStressRelief && w.skillActive == 1) {
        SecretarySays(game, p.name + "正在使用技能，请等技能结束后再使用。");
        return SkillUseResult::InUse;
    }
    // Nothing has been paid yet, so a refusal changes nothing.
    if (!AskYesNo(game, kAskUseSkill, "【" + k.name + "】技能使用吗？")) return SkillUseResult::Declined;

    p.experience -= cost;
    switch (k.effectKind) {
    case kEffectStressRelief:
        relieveStress(game, p, level);
        break;
    case kEffectSpeed:
        SecretarySays(game, "短时间内" + p.name + "的开发速度得到提升。");
        w.skillTimer = speedBurstFrames(level);
        w.skillActive = 1;
        // skillId lets SpeedSkillTick confirm that the active skill is a speed burst before
        // counting down.
        w.skillId = skill;
        break;
    default:
        // The figure's charge may still be counting a great unit's points: the skill's charge waits in
        // the timer a speed burst would use until the desk is free to charge it.
        w.skillTimer = k.chargeTicks[static_cast<std::size_t>(level)];
        w.skillActive = 1;
        w.skillId = skill;
        break;
    }
    return SkillUseResult::Used;
}

} // namespace xl
