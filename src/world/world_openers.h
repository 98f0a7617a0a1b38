#pragma once
// The saved games' windows that the player opens. (The load window replaces the running game, which
// only game may do.)

#include "core/window_openers.h"

namespace xl {

void addWorldOpeners(WindowOpeners& openers);

} // namespace xl
