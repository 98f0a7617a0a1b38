#pragma once
// The windows of game projects and released titles that the player opens.

#include "core/window_openers.h"

namespace xl {

// The market's lists; a room's desk window, kind chooser, release, advertising and media prices (the
// subject is the room); a title's sales window and reshipment (the subject is the title).
void addDevOpeners(WindowOpeners& openers);

} // namespace xl
