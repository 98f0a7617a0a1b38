/*
 * Keeps the selected roster slot and selected person in step. A slot counts as occupied only while
 * it is in range, its figure is not free and the roster holds a person there; anything else sets
 * both selections to −1.
 */
#include "office/selection.h"

namespace xl {

void selectEmployee(GameState& s, int slot) {
    const bool occupied = slot >= 0 && slot < s.walkers.count && s.walkers[slot].state != kWalkerFree &&
                          s.company.roster[static_cast<std::size_t>(slot)] >= 0;
    if (!occupied) {
        s.selectedWalker = -1;
        s.selectedPerson = -1;
        return;
    }
    s.selectedWalker = slot;
    s.selectedPerson = s.company.roster[static_cast<std::size_t>(slot)];
    s.toolWindowPage = kToolPageStaff;
}

void selectPerson(GameState& s, int person) {
    if (person < 0 || person >= s.people.count || s.people[person].employed != 1) return;
    // An employed person's rosterSlot goes through the same occupancy check, so a slot whose
    // figure is already free clears the selection instead of selecting it.
    selectEmployee(s, s.people[person].rosterSlot);
}

} // namespace xl
