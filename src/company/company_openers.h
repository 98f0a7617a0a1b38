#pragma once
// The company's windows that the player opens.

#include "core/window_openers.h"

namespace xl {

// The consoles on sale. (The licence window is opened with its negotiation, which game wires.)
void addCompanyOpeners(WindowOpeners& openers);

} // namespace xl
