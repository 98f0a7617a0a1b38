#pragma once
// The employee the player has picked: the scene's marker, the tool window's staff page and the staff
// list all follow one selection, changed only here.

#include "core/game_state.h"

namespace xl {

// Selects the employee of roster slot `slot` and turns the tool window to the staff page; any other
// slot (−1, a free one) clears the selection and leaves the page as it is.
void selectEmployee(GameState& state, int slot);
// The same for a person of the people table; a person not employed clears nothing and selects nobody.
void selectPerson(GameState& state, int person);

} // namespace xl
