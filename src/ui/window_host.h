#pragma once
// The child windows of a running game inside the main window's area: opens each from its row in the
// view table, brings back one that is open, closes them, and reports how each stands to the game's
// window bookkeeping (GameState.windowOpen / windowPlace).
//
// A window opens fully inside the area, over no other window's caption or buttons where that can be
// helped (ui/window_places), the main window growing on the screen when the view's place lies beyond
// it. The one last opened or clicked lies on top, except the scene: it is the office everything else
// stands on, and stays at the bottom. Each window is as wide as its caption needs.

#include "core/game.h"
#include "core/ui.h"

#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>

#include <array>
#include <utility>
#include <vector>

class QMdiArea;

namespace xl::ui {

class SceneWidget;

class WindowHost : public QObject {
    Q_OBJECT
public:
    WindowHost(Game& game, QMdiArea* area, QObject* parent = nullptr);

    // Opens the child window, or brings back the one that is open: the subwindow in the area, or the
    // floating window. Nullptr when it has no view.
    QWidget* open(WindowId id);
    // Closes at once: a new game opens fresh windows in the same breath, before the closed ones are
    // deleted.
    void close(WindowId id);
    bool isOpen(WindowId id) const { return window(id) || floating(id); }
    // The icon strip's and the info menu's way: open it, or minimise / restore / raise an open one.
    void toggle(WindowId id);
    // Where every open window stands, into the placement table (twips, as a save keeps them), with
    // the order they lie in.
    void recordPlacement();

    QMdiSubWindow* window(WindowId id) const { return windows_[index(id)]; }
    // A floating child window (WindowView::floating), which is its own content.
    QWidget* floating(WindowId id) const { return floating_[index(id)]; }
    template <class W> W* content(WindowId id) const {
        if (QWidget* f = floating(id)) return qobject_cast<W*>(f);
        QMdiSubWindow* w = window(id);
        return w ? qobject_cast<W*>(w->widget()) : nullptr;
    }
    SceneWidget* sceneWidget() const;
    QMdiArea* area() const { return area_; }
    Game& game() { return game_; }

    // After every frame: views that follow the game redraw.
    void frameStepped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(WindowId id) { return static_cast<std::size_t>(id); }
    static void bringBack(QWidget* w);
    QWidget* openFloating(WindowId id);
    // From the place its view chose to where it opens, growing the main window if it must.
    void settle(QMdiSubWindow* w);
    // The area the main window could have on its screen, and growing it towards a size.
    QSize largestArea() const;
    void growArea(QSize needed);
    // A window of a loaded game goes back where its entry says, minimised if it was, and the loaded
    // windows take the order they were saved in.
    void restorePlace(QMdiSubWindow* w, WindowId id, const WindowPlace& saved);
    void restoreOrder();
    void fitCaption(QMdiSubWindow* w);
    void forget(QWidget* w);

    Game& game_;
    QMdiArea* area_;
    std::array<QPointer<QMdiSubWindow>, kWindowCount> windows_;
    std::array<QPointer<QWidget>, kWindowCount> floating_;
    // Loaded windows and the place in the saved order of each, until they are stacked again.
    std::vector<std::pair<QPointer<QMdiSubWindow>, int>> restoring_;
};

} // namespace xl::ui
