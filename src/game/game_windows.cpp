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

void RestoreGameWindows(Game& game) {
    constexpr int kLastGameWindowPlace = 10;
    for (int entry = 1; entry <= kLastGameWindowPlace; ++entry) {
        const auto id = windowAtPlaceSlot(entry);
        const int show = game.state.windowPlace[static_cast<std::size_t>(entry)].state;
        if (!id || (show != kWindowOpen && show != kWindowMinimised)) continue;
        OpenWindow(game, *id);
        // A front end without windows to minimise keeps the books as the file had them.
        setWindowShow(game.state, *id, static_cast<WindowShow>(show));
    }
}

} // namespace xl
