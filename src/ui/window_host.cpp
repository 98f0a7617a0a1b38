#include "ui/window_host.h"

#include "core/window_state.h"
#include "ui/office/scene_widget.h"
#include "ui/window_views.h"

#include <QEvent>
#include <QMdiArea>

namespace xl::ui {

namespace {

constexpr Qt::WindowFlags kChildFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

} // namespace

WindowHost::WindowHost(Game& game, QMdiArea* area, QObject* parent)
    : QObject(parent), game_(game), area_(area) {}

QMdiSubWindow* WindowHost::open(WindowId id) {
    if (QMdiSubWindow* w = window(id)) {
        bringBack(w);
        return w;
    }
    const WindowView* view = windowView(id);
    if (!view || !view->makeChild) return nullptr;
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
    return w;
}

void WindowHost::close(WindowId id) {
    if (QMdiSubWindow* w = window(id)) {
        forget(w);
        w->close();
    }
}

void WindowHost::forget(QMdiSubWindow* w) {
    const auto id = static_cast<WindowId>(w->property("windowId").toInt());
    if (window(id) != w) return;
    windows_[index(id)] = nullptr;
    setWindowShow(game_.state, id, kWindowClosed);
}

bool WindowHost::eventFilter(QObject* watched, QEvent* event) {
    // The player's close box: the window is gone for the game at once, not when Qt deletes it.
    if (event->type() == QEvent::Close)
        if (auto* w = qobject_cast<QMdiSubWindow*>(watched)) forget(w);
    return QObject::eventFilter(watched, event);
}

void WindowHost::toggle(WindowId id) {
    QMdiSubWindow* w = window(id);
    if (!w) {
        open(id);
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

Answer WindowHost::runModal(WindowId id) {
    const WindowView* view = windowView(id);
    if (!view || !view->ask) return Answer{};
    return view->ask(game_, Request{.window = id});
}

void WindowHost::bringBack(QMdiSubWindow* w) {
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->setFocus();
}

SceneWidget* WindowHost::sceneWidget() const {
    return content<SceneWidget>(WindowId::Scene);
}

void WindowHost::frameStepped() {
    if (SceneWidget* widget = sceneWidget()) widget->redraw();
}

} // namespace xl::ui
