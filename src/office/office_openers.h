#pragma once
// The office's windows: the scene and the tool window.

#include "core/window_openers.h"

namespace xl {

void addOfficeOpeners(WindowOpeners& openers);

} // namespace xl
