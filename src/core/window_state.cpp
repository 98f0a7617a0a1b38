/*
 * Turns window events into the two GameState tables through each window's row in windowTable: the
 * open-slot flag and the placement entry. A window may lack either one, which its row marks with a
 * slot of −1.
 */
#include "core/window_state.h"

namespace xl {

void setWindowShow(GameState& s, WindowId id, WindowShow show) {
    const WindowInfo& w = windowInfo(id);
    // The open flag only tells closed from not closed: kWindowOpen and kWindowMinimised both store
    // 1.
    if (w.openSlot >= 0) s.windowOpen[static_cast<std::size_t>(w.openSlot)] = show == kWindowClosed ? 0 : 1;
    if (w.placeSlot >= 0) s.windowPlace[static_cast<std::size_t>(w.placeSlot)].state = show;
}

WindowShow windowShow(const GameState& s, WindowId id) {
    const WindowInfo& w = windowInfo(id);
    // The placement entry is read first because only it can tell minimised from open. A window
    // with neither slot reads as closed.
    if (w.placeSlot >= 0)
        return static_cast<WindowShow>(s.windowPlace[static_cast<std::size_t>(w.placeSlot)].state);
    if (w.openSlot >= 0)
        return s.windowOpen[static_cast<std::size_t>(w.openSlot)] ? kWindowOpen : kWindowClosed;
    return kWindowClosed;
}

void setMainWindowMaximised(GameState& s, bool maximised) {
    s.windowPlace[kMainWindowPlace].state = maximised ? kWindowMinimised : kWindowClosed;
}

void recordWindowRect(GameState& s, WindowId id, const WindowRect& r) {
    const WindowInfo& w = windowInfo(id);
    if (w.placeSlot < 0) return;
    WindowPlace& p = s.windowPlace[static_cast<std::size_t>(w.placeSlot)];
    p.top = r.top;
    p.left = r.left;
    // Without savesSize, the entry keeps whatever width and height it already held.
    if (w.savesSize) {
        p.width = r.width;
        p.height = r.height;
    }
}

void recordMainWindowRect(GameState& s, const WindowRect& r) {
    WindowPlace& p = s.windowPlace[kMainWindowPlace];
    p.top = r.top;
    p.left = r.left;
    p.width = r.width;
    p.height = r.height;
}

bool hasRecordedRect(const WindowPlace& p) {
    return p.top != 0 || p.left != 0 || p.width != 0 || p.height != 0;
}

const WindowPlace* windowPlaceOf(const GameState& s, WindowId id) {
    const int slot = windowInfo(id).placeSlot;
    return slot < 0 ? nullptr : &s.windowPlace[static_cast<std::size_t>(slot)];
}

// Both functions only forward to the port; neither writes GameState.
void OpenWindow(Game& game, WindowId id) {
    game.ui.openWindow(id);
}

void CloseWindow(Game& game, WindowId id) {
    game.ui.closeWindow(id);
}

} // namespace xl
