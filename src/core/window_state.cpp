#include "core/window_state.h"

namespace xl {

void setWindowShow(GameState& s, WindowId id, WindowShow show) {
    const WindowInfo& w = windowInfo(id);
    if (w.openSlot >= 0) s.windowOpen[static_cast<std::size_t>(w.openSlot)] = show == kWindowClosed ? 0 : 1;
    if (w.placeSlot >= 0) s.windowPlace[static_cast<std::size_t>(w.placeSlot)].state = show;
}

WindowShow windowShow(const GameState& s, WindowId id) {
    const WindowInfo& w = windowInfo(id);
    if (w.placeSlot >= 0)
        return static_cast<WindowShow>(s.windowPlace[static_cast<std::size_t>(w.placeSlot)].state);
    if (w.openSlot >= 0)
        return s.windowOpen[static_cast<std::size_t>(w.openSlot)] ? kWindowOpen : kWindowClosed;
    return kWindowClosed;
}

void OpenWindow(Game& game, WindowId id) {
    game.ui.openWindow(id);
}

void CloseWindow(Game& game, WindowId id) {
    game.ui.closeWindow(id);
}

} // namespace xl
