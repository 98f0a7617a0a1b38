#pragma once
// How each window of the game's window table looks in Qt: one row per window that has a view. A
// window without a row is not built yet; its menu items and icons stay disabled. A view only shows
// and drives the model the simulation's opener built (core/window_openers.h); it never builds one, and
// never opens its window itself. A second row for one window stops the program at its start.

#include "core/game.h"
#include "core/ui.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QMdiSubWindow;
class QWidget;

namespace xl::ui {

class WindowHost;

struct WindowView {
    WindowId id;
    // Modal windows: runs the window for the request and returns the player's answer.
    std::function<Answer(Game&, const Request&)> ask;
    // The request must carry the window's model (modalOf); a request without one is a fault.
    bool needsModel = false;
    // Child windows: the content of the window, and its caption, place and size once it is shown.
    std::function<QWidget*(Game&, WindowHost&)> makeChild;
    std::function<void(WindowHost&, QMdiSubWindow*)> place;
    // A child window that stands above the main window instead of inside its area (the guide, help):
    // its content is the window itself, which sets its own flags and finds its own place.
    bool floating = false;
};

using ViewList = std::vector<WindowView>;

// One list per subsystem, each in its own file of src/ui/views.
void addCoreViews(ViewList& views);
void addOfficeViews(ViewList& views);
void addStaffViews(ViewList& views);
void addShellViews(ViewList& views);
void addDevViews(ViewList& views);
void addMarketViews(ViewList& views);
void addWorldViews(ViewList& views);
void addCompanyViews(ViewList& views);
void addCardViews(ViewList& views);
void addRaceViews(ViewList& views);

// A left click on room r's board in the scene: the project set-up of an idle room, or the room's
// window shown, brought back or minimised.
void openRoomFromScene(WindowHost& host, int room);

// A modal view: the dialog is built for the request, runs, and says what the player answered.
template <class Dialog, class Make> std::function<Answer(Game&, const Request&)> modalView(Make make) {
    return [make](Game& game, const Request& r) {
        Dialog dialog = make(game, r);
        dialog.exec();
        return dialog.answer();
    };
}

// The row of a modal window with rules of its own: the dialog `Dialog(game, model)` shows the request's
// `Model`, which the simulation built; a request without it stops at once (core/ui.h, modelOf).
template <class Dialog, class Model> WindowView modalOf(WindowId id) {
    return {.id = id,
            .ask = modalView<Dialog>(
                [](Game& game, const Request& r) { return Dialog(game, modelOf<Model>(r)); }),
            .needsModel = true};
}

// Child windows whose content sets size limits: the frame is measured once while the content fills
// the window, and the limits of the content plus that frame become the window's.
void fitToContent(QMdiSubWindow* w);

// The rows by window; a second row for a window throws std::logic_error.
std::array<std::optional<WindowView>, kWindowCount> viewTable(ViewList views);

// The row of a window, or nullptr when the window has no view yet.
const WindowView* windowView(WindowId id);
inline bool hasView(WindowId id) {
    return windowView(id) != nullptr;
}
// A menu item or an icon of the window does something: the window has a view and the simulation an
// opener for it. Otherwise the item is disabled and the icon dimmed.
bool canOpen(WindowId id);

} // namespace xl::ui
