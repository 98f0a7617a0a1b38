#pragma once
// The windows of the company's people that the player opens.

#include "core/window_openers.h"

namespace xl {

// The staff list; the hiring window; for the person a click names, the level-up and the learning window.
void addStaffOpeners(WindowOpeners& openers);

} // namespace xl
