/*
 * Lets the player spend a person's experience to start training a skill. LearnSkillWindow lists,
 * in catalogue order, each skill whose next level the company owns. Before paying and calling
 * startTraining, learn checks in order that the figure sits at a workstation, is not already
 * training, has the experience and has a free skill slot. hasRoomForSkill counts held skills other
 * than the requested one against skillSlots, and figureOf finds an employed person's walker
 * through its roster slot.
 */
#include "staff/skill_learning.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "office/office_layout.h"
#include "office/office_tool_window.h"

namespace xl {

namespace {

// The figure of an employed person, nullptr for anyone else.
Walker* figureOf(GameState& s, int person) {
    if (person < 0 || person >= s.people.count || s.people[person].employed != 1) return nullptr;
    const int slot = s.people[person].rosterSlot;
    if (slot < 0 || slot >= s.walkers.count || s.walkers[slot].state == kWalkerFree) return nullptr;
    return &s.walkers[slot];
}

// The requested skill is left out so that raising its level needs no new slot: with 2 slots and
// skills 0 and 3 held, skill 3 counts 1 and fits, while skill 5 counts 2 and does not.
int skillsHeldBesides(const StaffMember& p, int count, int skill) {
    int held = 0;
    for (int k = 0; k < count; ++k)
        if (k != skill && p.skillLevel[static_cast<std::size_t>(k)] >= 1) ++held;
    return held;
}

} // namespace

bool hasRoomForSkill(const GameState& s, int person, int skill) {
    if (person < 0 || person >= s.people.count) return false;
    const StaffMember& p = s.people[person];
    return skillsHeldBesides(p, s.skills.count, skill) < p.skillSlots;
}

void startTraining(Walker& w, int skill) {
    w.trainingSkill = skill;
    w.trainingPoints = 0;
    w.trainTick = 0;
    // Zeroing points and tick drops any progress left from a previous training.
    w.activity = kActivityTraining;
}

LearnSkillWindow::LearnSkillWindow(Game& game, int person) : game_(game) {
    const GameState& s = game.state;
    if (person < 0 || person >= s.people.count) return;
    person_ = person;
    const StaffMember& p = s.people[person];
    // Bounded by both the catalogue and the person's level array, so neither is read past its end.
    for (int k = 0; k < s.skills.count && k < static_cast<int>(p.skillLevel.size()); ++k) {
        const Skill& skill = s.skills[k];
        const int level = p.skillLevel[static_cast<std::size_t>(k)];
        // A person can only learn up to the level the company owns: with owned 2, a person at
        // level 1 gets a Lv.2 row and one at level 2 gets none.
        if (level >= kMaxSkillLevel || skill.owned <= level) continue;
        const auto next = static_cast<std::size_t>(level + 1);
        rows_.push_back({k, level + 1, skill.name + "Lv." + std::to_string(level + 1),
                         std::to_string(skill.trainingNeed[next]) + "学时",
                         std::to_string(skill.learnCost[next]) + "点"});
    }
    if (!rows_.empty()) selected_ = 0;
}

void LearnSkillWindow::selectRow(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size())) selected_ = row;
}

std::string LearnSkillWindow::description() const {
    if (selected_ < 0) return kNoSkillBoughtText;
    return game_.state.skills[rows_[static_cast<std::size_t>(selected_)].skill].description;
}

std::string LearnSkillWindow::personLine() const {
    return person_ >= 0 ? game_.state.people[person_].name + "现在的经验值" : "";
}

std::string LearnSkillWindow::experience() const {
    return person_ >= 0 ? std::to_string(IntL(game_.state.people[person_].experience)) : "";
}

LearnSkillWindow::Outcome LearnSkillWindow::learn() {
    if (selected_ < 0 || person_ < 0) return Outcome::NoChoice;
    GameState& s = game_.state;
    StaffMember& p = s.people[person_];
    Walker* w = figureOf(s, person_);
    // The window opens only at a workstation and time stands still while it is open; a figure that
    // is elsewhere all the same trains nowhere, and nothing is paid for it.
    if (!w || !office::isWorkstation(w->sitSeat)) {
        SecretarySays(game_, kLearnAtWorkstationLine);
        return Outcome::NotAtWorkstation;
    }
    // Starting again would throw away the experience already paid for the skill in training.
    if (w->activity == kActivityTraining) {
        SecretarySays(game_, p.name + "正在学习技能，学会之前不能学习别的技能。");
        return Outcome::AlreadyTraining;
    }
    // The cost is indexed by the level to learn, the same index the row's hours and cost texts
    // used.
    const Row& row = rows_[static_cast<std::size_t>(selected_)];
    const int cost = s.skills[row.skill].learnCost[static_cast<std::size_t>(row.level)];
    if (p.experience < cost) {
        SecretarySays(game_, kNoExperienceLine);
        return Outcome::NoExperience;
    }
    // Experience is taken only here; every earlier return leaves it unchanged.
    if (hasRoomForSkill(s, person_, row.skill)) {
        p.experience -= cost;
        startTraining(*w, row.skill);
        return Outcome::Training;
    }
    if (p.skillSlots == 0) {
        SecretarySays(game_, p.name + "无法再学习技能了。");
        return Outcome::NoSlots;
    }
    SecretarySays(game_, p.name + "最多只能学" + std::to_string(p.skillSlots) + "个技能。");
    return Outcome::SlotsFull;
}

void OpenLearnSkill(Game& game, int person) {
    if (!learnSkillAllowed(game, person)) return;
    LearnSkillWindow window(game, person);
    Ask(game, Request{.window = WindowId::LearnSkill, .caption = "学习技能", .model = &window});
}

} // namespace xl
