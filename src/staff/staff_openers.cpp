/*
 * Registers the openers for the staff windows in one WindowOpeners table; the staff list is added
 * as a child, the rest as lambdas. Each lambda gets the game and a person index, which only the
 * level-up and skill-learning openers use. Level-up answers yes only when the level was actually
 * raised; the learning window always gives an empty answer.
 */
#include "staff/staff_openers.h"

#include "staff/headhunting.h"
#include "staff/hiring.h"
#include "staff/levels.h"
#include "staff/secretary.h"
#include "staff/skill_learning.h"

namespace xl {

void addStaffOpeners(WindowOpeners& openers) {
    openers.addChild(WindowId::StaffList);
    openers.add(WindowId::Hiring, [](Game& game, int) { return OpenHiringWindow(game); });
    openers.add(WindowId::LevelUp, [](Game& game, int person) {
        return OrderLevelUp(game, person) == LevelUpResult::LevelledUp ? Answer::yes() : Answer{};
    });
    openers.add(WindowId::LearnSkill, [](Game& game, int person) {
        OpenLearnSkill(game, person);
        return Answer{};
    });
    openers.add(WindowId::SecretaryHire, [](Game& game, int) { return OpenSecretaryHire(game); });
    openers.add(WindowId::SecretarySetup, [](Game& game, int) { return OpenSecretarySettings(game); });
    openers.add(WindowId::HeadhuntSelect, [](Game& game, int) { return OpenHeadhuntSelect(game); });
}

} // namespace xl
