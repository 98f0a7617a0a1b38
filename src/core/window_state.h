#pragma once
// What the game keeps of its windows: which child windows are open (GameState.windowOpen) and how
// each stands (GameState.windowPlace). Every front end reports through these functions, so the
// headless runner keeps the same bookkeeping as the real windows and a save holds it either way.

#include "core/game.h"

namespace xl {

// A window opened, closed, was minimised or restored.
void setWindowShow(GameState& state, WindowId id, WindowShow show);
WindowShow windowShow(const GameState& state, WindowId id);

// Entry 0 of the placement table is the main window: normal or maximised.
constexpr int kMainWindowPlace = 0;
void setMainWindowMaximised(GameState& state, bool maximised);

// Where a window stands, in twips (pixels × 15) as the placement table keeps it. Recorded only when
// a game is saved; a window whose entry keeps no size records only its top and left.
struct WindowRect {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};
constexpr int kTwipsPerPixel = 15;
void recordWindowRect(GameState& state, WindowId id, const WindowRect& twips);
void recordMainWindowRect(GameState& state, const WindowRect& twips);
// A placement entry that a save filled (any of its four values set).
bool hasRecordedRect(const WindowPlace& place);
// The entry of a window, nullptr for a window the table does not keep.
const WindowPlace* windowPlaceOf(const GameState& state, WindowId id);

// Asks the front end for a child window (or brings it back) and for closing one.
void OpenWindow(Game& game, WindowId id);
void CloseWindow(Game& game, WindowId id);

} // namespace xl
