#pragma once
// The player's settings and the pause: menu commands and the pause icon change the game only here.
// The settings are saved with a game, except the sound, which belongs to the program run.

#include "core/game_state.h"

namespace xl {

void SetSoundOn(GameState& state, bool on);
// 0 draws the office 1:1 and scrolls it back to the corner, 1 doubles it.
void SetSceneZoom(GameState& state, int zoom);
// 0 the 亿/万 style, 1 comma groups.
void SetMoneyFormat(GameState& state, int style);
// The pause icon: stops and restarts the simulation part of the frame.
void TogglePause(GameState& state);
// True once after an amusement window asked for the main window to come back to the front.
bool TakeMainWindowRaise(GameState& state);

// One expansion of the company a week: the three expansion commands wait for the weekly step.
inline bool expansionAvailable(const GameState& state) {
    return state.company.strengthenedThisWeek == 0;
}

} // namespace xl
