#pragma once
// The frame: one pass of the game's loop without drawing or waiting. The front end calls stepFrame
// every 40 ms while the run flag is on and no dialog is open, then draws the scene.

#include "core/game.h"

namespace xl {

constexpr int kFrameMs = 40;

inline int framesPerWeek(const GameState& s) {
    return 100 * s.speedDivisor;
}

// Enters the loop of a freshly started or loaded game: sets the divisor and switches the run flag on.
void RunMainLoop(Game& game);
void PauseTime(Game& game);
void ResumeTime(Game& game);

enum class FrameResult { Continue, GameEnded };

// The simulation part of one frame. Returns GameEnded when the game ended during it (bankruptcy,
// end of the beginner mode); the caller then does not draw this frame.
FrameResult stepFrame(Game& game);

} // namespace xl
