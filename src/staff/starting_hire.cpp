#include "staff/starting_hire.h"

#include "office/office_tool_window.h"
#include "office/office_walk.h"
#include "staff/hiring.h"

namespace xl {

void hireStartingEmployee(Game& game) {
    GameState& s = game.state;
    auto fits = [&](int i) {
        const StaffMember& p = s.people[i];
        return p.employed == 0 && p.contractFee < 10'000'001 && i < s.schoolGradFirst;
    };
    // Drawing until someone fits would never end in a world without such a person.
    bool any = false;
    for (int i = 0; i < s.people.count && !any; ++i) any = fits(i);
    if (!any || !officeHasRoom(s)) return;
    int person = 0;
    do {
        person = game.rng.below(s.people.count);
    } while (!fits(person));
    JoinCompany(game, person);
    s.toolWindowPage = kToolPageCompany;
}

} // namespace xl
