#pragma once
// The company's windows that the player opens.

#include "core/window_openers.h"

namespace xl {

// The consoles on sale; the licence window with its negotiation.
void addCompanyOpeners(WindowOpeners& openers);

} // namespace xl
