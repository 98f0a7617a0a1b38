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

// The player's game speeds: frames run back to back in one tick of the 40 ms timer. One is the game's
// own pacing; the rules never see the difference, so a seed plays the same game at every speed.
inline constexpr int kGameSpeeds[] = {1, 2, 4};
inline constexpr bool isGameSpeed(int speed) {
    for (int s : kGameSpeeds)
        if (s == speed) return true;
    return false;
}

// One tick at a game speed: up to `frames` frames, ending early when the game ends or when
// `mayGoOn` says the player now has something to answer (a dialog came up during a frame, the run
// flag went off). `mayGoOn` is asked before every frame after the first.
struct SpeedTick {
    int framesRun = 0;
    FrameResult result = FrameResult::Continue;
};
template <class MayGoOn> SpeedTick stepFrames(Game& game, int frames, MayGoOn&& mayGoOn) {
    SpeedTick t;
    while (t.framesRun < frames) {
        if (t.framesRun > 0 && !mayGoOn()) break;
        t.result = stepFrame(game);
        ++t.framesRun;
        if (t.result == FrameResult::GameEnded) break;
    }
    return t;
}

} // namespace xl
