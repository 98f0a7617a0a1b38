#pragma once
// How each window of the game's window table looks in Qt: one row per window that has a view. A
// window without a row is not built yet; its menu items and icons stay disabled. Adding a window is
// one row here and one view class.

#include "core/game.h"
#include "core/ui.h"

#include <functional>

class QMdiSubWindow;
class QWidget;

namespace xl::ui {

class WindowHost;

struct WindowView {
    WindowId id;
    // Modal windows: runs the window for the request and returns the player's answer. The menus and
    // icons that open a modal window themselves run it with a plain request for its id.
    std::function<Answer(Game&, const Request&)> ask;
    // Child windows: the content of the window, and its caption, place and size once it is shown.
    std::function<QWidget*(Game&, WindowHost&)> makeChild;
    std::function<void(WindowHost&, QMdiSubWindow*)> place;
};

// The row of a window, or nullptr when the window has no view yet.
const WindowView* windowView(WindowId id);
inline bool hasView(WindowId id) {
    return windowView(id) != nullptr;
}

} // namespace xl::ui
