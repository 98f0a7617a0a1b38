#pragma once
// Game time: the run flag that every dialog switches off while it is open, and the frame's length.
// The frame itself (stepFrame) is the top of the simulation and lives in game/step_frame.h.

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

} // namespace xl
