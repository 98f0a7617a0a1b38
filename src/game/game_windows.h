#pragma once
// The windows a running game keeps open beside the main window: scene, tool window, own titles and
// staff list, and the ones opened later during play. Starting or loading a game replaces them all.

#include "core/game.h"

namespace xl {

// Closes every child window of the previous game (scene, tool window, own titles, staff list, sales
// chart, console information, own console, both desk windows, conversation panel, title detail).
void CloseGameWindows(Game& game);
// Opens, without blocking, the scene window, the tool window, the own-titles window and the staff
// list, in this order.
void OpenGameWindows(Game& game);
// A loaded game's windows: every entry 1..10 of the placement table that stood open or minimised is
// opened in entry order; the front end puts it back where the entry says.
void RestoreGameWindows(Game& game);

} // namespace xl
