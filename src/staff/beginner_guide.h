#pragma once
// The beginner mode's guide window, seen from the rest of the game.

#include "core/game.h"

namespace xl {

// Opens the guide beside the main window without blocking.
void OpenBeginnerGuide(Game& game);

} // namespace xl
