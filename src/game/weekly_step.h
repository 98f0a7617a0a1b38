#pragma once

#include "core/game.h"

namespace xl {

// Once per game week: the calendar turns, salaries are paid, and everything tied to the date fires.
void WeeklyStep(Game& game);

} // namespace xl
