#pragma once
// The racecourse's window that the player opens.

#include "core/window_openers.h"

namespace xl {

// The racecourse, opened from the club's games window.
void addRaceOpeners(WindowOpeners& openers);

} // namespace xl
