#pragma once
// The frame: one pass of the game's loop without drawing or waiting. The front end calls stepFrame
// every 40 ms while the run flag is on and no dialog is open, then draws the scene.

#include "core/game.h"
#include "core/main_loop.h"

namespace xl {

enum class FrameResult { Continue, GameEnded };

// The simulation part of one frame. Returns GameEnded when the game ended during it (bankruptcy,
// end of the beginner mode); the caller then does not draw this frame.
FrameResult stepFrame(Game& game);

} // namespace xl
