#pragma once
// The company's windows that the player opens.

#include "core/window_openers.h"

namespace xl {

// The consoles on sale; the licence window with its negotiation; the bank, the shops and the
// expansion; the own console's set-up, project and own-console windows.
void addCompanyOpeners(WindowOpeners& openers);

} // namespace xl
