/*
 * Dismisses the employee in a roster slot. The secretary asks, and a yes/no question confirms; on
 * yes the employee speaks one of four farewells, chosen at random, before LeaveCompany frees the
 * slot.
 */
#include "staff/dismissal.h"

#include "core/messages.h"
#include "office/office_walk.h"

namespace xl {

bool dismissEmployee(Game& game, int slot) {
    GameState& s = game.state;
    // An out-of-range slot or a free walker means there is nobody to dismiss, so no question is
    // asked.
    if (slot < 0 || slot >= s.walkers.count || s.walkers[slot].state == kWalkerFree) return false;
    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    if (person < 0) return false;
    const std::string name = s.people[person].name;
    SecretarySays(game, "真要将" + name + "解雇吗？");
    if (!AskYesNo(game, kAskDismiss, name + "解雇吗？")) return false;
    static const char* const kFarewells[] = {
        "感谢长期以来的照顾……再见。",
        "突然被解雇，太可怕了！！我不会再来这家会社了！",
        "我已经没利用价值了是吗……再见。",
        "正考虑着要离开呢，这样挺好的、挺好……",
    };
    EmployeeSays(game, person, kFarewells[game.rng.below(4)]);
    LeaveCompany(game, slot);
    return true;
}

} // namespace xl
