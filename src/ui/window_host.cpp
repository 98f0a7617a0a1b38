#include "ui/window_host.h"

#include "core/window_state.h"
#include "ui/office/scene_widget.h"
#include "ui/window_views.h"

#include <QEvent>
#include <QMdiArea>
#include <QTimer>

#include <algorithm>

namespace xl::ui {

namespace {

constexpr Qt::WindowFlags kChildFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

} // namespace

WindowHost::WindowHost(Game& game, QMdiArea* area, QObject* parent)
    : QObject(parent), game_(game), area_(area) {}

QWidget* WindowHost::open(WindowId id) {
    if (QWidget* w = window(id) ? window(id) : floating(id)) {
        bringBack(w);
        return w;
    }
    const WindowView* view = windowView(id);
    if (!view || !view->makeChild) return nullptr;
    if (view->floating) return openFloating(id);
    // A closed window whose entry says it stands open or minimised is a loaded game's: the books
    // are read before opening rewrites them.
    const WindowPlace* entry = windowPlaceOf(game_.state, id);
    const WindowPlace saved = entry ? *entry : WindowPlace{};
    auto* w = new QMdiSubWindow;
    w->setObjectName(QString::fromUtf8(windowInfo(id).form.data(), qsizetype(windowInfo(id).form.size())));
    w->setWidget(view->makeChild(game_, *this));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlags(kChildFlags);
    w->setProperty("windowId", static_cast<int>(id));
    w->installEventFilter(this);
    area_->addSubWindow(w);
    windows_[index(id)] = w;
    connect(
        w, &QMdiSubWindow::windowStateChanged, this, [this, id, w](Qt::WindowStates, Qt::WindowStates now) {
            if (window(id) == w)
                setWindowShow(game_.state, id, (now & Qt::WindowMinimized) ? kWindowMinimised : kWindowOpen);
        });
    setWindowShow(game_.state, id, kWindowOpen);
    w->show();
    if (view->place) view->place(*this, w);
    if (saved.state == kWindowOpen || saved.state == kWindowMinimised) restorePlace(w, id, saved);
    return w;
}

QWidget* WindowHost::openFloating(WindowId id) {
    QWidget* w = windowView(id)->makeChild(game_, *this);
    // Above the main window and gone with it; the window keeps the flags it chose.
    w->setParent(area_->window(), w->windowFlags() | Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setObjectName(QString::fromUtf8(windowInfo(id).form.data(), qsizetype(windowInfo(id).form.size())));
    w->setProperty("windowId", static_cast<int>(id));
    w->installEventFilter(this);
    floating_[index(id)] = w;
    setWindowShow(game_.state, id, kWindowOpen);
    w->show();
    return w;
}

void WindowHost::restorePlace(QMdiSubWindow* w, WindowId id, const WindowPlace& saved) {
    // Once the load has finished: the main window takes its saved size after its windows are back,
    // and the places are kept within the area it then has.
    QTimer::singleShot(0, w, [this, w, id, saved] {
        if (hasRecordedRect(saved)) {
            if (windowInfo(id).savesSize && saved.width > 0 && saved.height > 0)
                w->resize(QSize(saved.width / kTwipsPerPixel, saved.height / kTwipsPerPixel)
                              .expandedTo(w->minimumSize())
                              .boundedTo(w->maximumSize()));
            // Within reach, whatever the file says: a window out of the area would be lost.
            const QSize room = area_->viewport()->size();
            w->move(std::clamp(saved.left / kTwipsPerPixel, 0, std::max(0, room.width() - 40)),
                    std::clamp(saved.top / kTwipsPerPixel, 0, std::max(0, room.height() - 20)));
        }
        if (saved.state == kWindowMinimised) w->showMinimized();
    });
}

void WindowHost::recordPlacement() {
    for (const WindowInfo& info : windowTable()) {
        QMdiSubWindow* w = window(info.id);
        // A minimised window keeps the place it had when it was last recorded open.
        if (!w || info.placeSlot < 0 || w->isMinimized()) continue;
        const QRect r = w->geometry();
        recordWindowRect(game_.state, info.id,
                         {.top = r.top() * kTwipsPerPixel,
                          .left = r.left() * kTwipsPerPixel,
                          .width = r.width() * kTwipsPerPixel,
                          .height = r.height() * kTwipsPerPixel});
    }
}

void WindowHost::close(WindowId id) {
    QWidget* w = window(id) ? window(id) : floating(id);
    if (!w) return;
    forget(w);
    w->close();
}

void WindowHost::forget(QWidget* w) {
    const auto id = static_cast<WindowId>(w->property("windowId").toInt());
    if (window(id) == w)
        windows_[index(id)] = nullptr;
    else if (floating(id) == w)
        floating_[index(id)] = nullptr;
    else
        return;
    setWindowShow(game_.state, id, kWindowClosed);
}

bool WindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    // Only windows this host made are watched, all of them widgets.
    auto* w = static_cast<QWidget*>(watched);
    // A window that offers no close box is closed by the game alone (the guide stays for the whole
    // beginner game); a window manager's close shortcut does not take it away.
    const Qt::WindowFlags flags = w->windowFlags();
    if (event->spontaneous() && flags.testFlag(Qt::CustomizeWindowHint) &&
        !flags.testFlag(Qt::WindowCloseButtonHint)) {
        event->ignore();
        return true;
    }
    // The player's close box: the window is gone for the game at once, not when Qt deletes it.
    forget(w);
    return QObject::eventFilter(watched, event);
}

void WindowHost::toggle(WindowId id) {
    QMdiSubWindow* w = window(id);
    if (!w) {
        open(id); // a floating window is brought back, never minimised
        return;
    }
    if (area_->activeSubWindow() == w) {
        if (w->isMinimized())
            w->showNormal();
        else
            w->showMinimized();
        return;
    }
    bringBack(w);
}

void WindowHost::bringBack(QWidget* w) {
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    if (w->isWindow())
        w->activateWindow();
    else
        w->setFocus();
}

SceneWidget* WindowHost::sceneWidget() const {
    return content<SceneWidget>(WindowId::Scene);
}

void WindowHost::frameStepped() {
    if (SceneWidget* widget = sceneWidget()) widget->redraw();
}

} // namespace xl::ui
