#pragma once
// The one table of window openers (core/window_openers.h), assembled from every subsystem's list, and
// the way the front ends and the autopilot open a window as the player.

#include "core/window_openers.h"

namespace xl {

const WindowOpeners& windowOpeners();

inline bool hasOpener(WindowId id) {
    return windowOpeners().find(id) != nullptr;
}

// The player opens a window: a menu item, an icon, a click on `subject` (a room, a title, a person).
// A window without an opener stays shut.
Answer PlayerOpens(Game& game, WindowId id, int subject = kNoSubject);

} // namespace xl
