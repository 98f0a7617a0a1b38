#pragma once
// What the game keeps of its windows: which child windows are open (GameState.windowOpen) and how
// each stands (GameState.windowPlace). Every front end reports through these functions, so the
// headless runner keeps the same bookkeeping as the real windows and a save holds it either way.

#include "core/game.h"

namespace xl {

// A window opened, closed, was minimised or restored.
void setWindowShow(GameState& state, WindowId id, WindowShow show);
WindowShow windowShow(const GameState& state, WindowId id);

// Asks the front end for a child window (or brings it back) and for closing one.
void OpenWindow(Game& game, WindowId id);
void CloseWindow(Game& game, WindowId id);

} // namespace xl
