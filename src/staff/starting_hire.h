#pragma once

#include "core/game.h"

namespace xl {

// Every new game begins with one employee from the hiring pool, hired free of charge and without a
// word: a random person not employed whose contract fee is at most 10,000,000 yen.
void hireStartingEmployee(Game& game);

} // namespace xl
