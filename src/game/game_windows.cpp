#include "game/game_windows.h"

#include "core/window_state.h"

namespace xl {

void CloseGameWindows(Game& game) {
    // The guide stays: a beginner game opens it before the company is named. Help is the program's,
    // not the game's.
    for (const WindowInfo& w : windowTable())
        if (w.kind == WindowKind::Child && w.id != WindowId::Guide && w.id != WindowId::Help)
            CloseWindow(game, w.id);
}

void OpenGameWindows(Game& game) {
    for (WindowId id : kGameWindows) OpenWindow(game, id);
}

} // namespace xl
