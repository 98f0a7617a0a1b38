#include "ui/window_host.h"

#include "core/window_state.h"
#include "ui/office/scene_widget.h"
#include "ui/tool/image_button.h"
#include "ui/window_places.h"
#include "ui/window_views.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>

#include <algorithm>

namespace xl::ui {

namespace {

constexpr Qt::WindowFlags kChildFlags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

// The order the windows lie in rides in the part of a saved top edge below one pixel: twips are
// pixels × 15, so 1 to 14 twips more leave the place as it was and tell the order, 1 at the bottom.
// A save that kept no order (the headless runner's, a file from elsewhere) has 0 there.
constexpr int kMostOrders = kTwipsPerPixel - 1;

bool isButton(QWidget* w) {
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<ImageButton*>(w);
}

// The width a child window's frame needs so that its caption is shown whole.
int captionWidth(QMdiSubWindow* w) {
    QStyleOptionTitleBar bar;
    bar.initFrom(w);
    bar.text = w->windowTitle();
    bar.titleBarFlags = w->windowFlags();
    bar.titleBarState = w->windowState() | Qt::WindowActive;
    bar.subControls = QStyle::SC_All;
    const int height = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, w);
    constexpr int kProbe = 400;
    bar.rect = QRect(0, 0, kProbe, height);
    const QRect label = w->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, w);
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(bar.text) + (kProbe - label.width()) + 8;
}

} // namespace

WindowHost::WindowHost(Game& game, QMdiArea* area, QObject* parent)
    : QObject(parent), game_(game), area_(area) {
    // The office is what every other window stands on: a click in it leaves the others on top.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // After the activation has raised it.
        if (w && w == window(WindowId::Scene)) QTimer::singleShot(0, w, &QWidget::lower);
    });
}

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
    fitCaption(w);
    // A loaded window goes back where it stood; one the file has no place for (a save of the headless
    // runner) opens as a new one does.
    const bool loaded = saved.state == kWindowOpen || saved.state == kWindowMinimised;
    if (!loaded || !hasRecordedRect(saved)) settle(w);
    if (loaded) restorePlace(w, id, saved);
    if (id == WindowId::Scene) w->lower();
    // The window was shown where the area first put it and then moved in the same turn; the windows
    // it uncovered on the way are drawn again whole, or a strip of it lingers over them.
    area_->viewport()->update();
    return w;
}

void WindowHost::settle(QMdiSubWindow* w) {
    PlaceRequest r;
    r.wanted = w->geometry();
    r.area = area_->viewport()->size();
    r.largest = largestArea();
    for (QMdiSubWindow* other : area_->subWindowList()) {
        if (other == w || !other->isVisible() || other->isMinimized()) continue;
        const QRect frame = other->geometry();
        // The office may be covered, never its caption.
        if (other != window(WindowId::Scene)) r.frames.push_back(frame);
        QWidget* content = other->widget();
        r.keepClear.push_back(QRect(frame.topLeft(), QSize(frame.width(), content ? content->y() : 1)));
        if (!content) continue;
        for (QWidget* b : content->findChildren<QWidget*>())
            if (isButton(b))
                r.keepClear.push_back(QRect(b->mapTo(other, QPoint(0, 0)) + frame.topLeft(), b->size()));
    }
    const Placement p = placeWindow(r);
    growArea(p.area);
    w->move(p.at);
}

QSize WindowHost::largestArea() const {
    const QSize area = area_->viewport()->size();
    const QWidget* main = area_->window();
    const QScreen* screen = main->screen();
    if (!screen || !main->isVisible() || main->isMaximized() || main->isFullScreen()) return area;
    return (screen->availableGeometry().size() - (main->frameGeometry().size() - area)).expandedTo(area);
}

void WindowHost::growArea(QSize needed) {
    const QSize more = (needed - area_->viewport()->size()).expandedTo(QSize(0, 0));
    if (more.isNull()) return;
    // The main window grows by what the area lacks and stays on its screen.
    QWidget* main = area_->window();
    QRect frame = main->frameGeometry();
    frame.setSize(frame.size() + more);
    if (const QScreen* screen = main->screen()) {
        const QRect avail = screen->availableGeometry();
        frame.moveTopLeft(insideRect(frame, avail));
    }
    main->resize(main->size() + more);
    main->move(frame.topLeft());
}

void WindowHost::fitCaption(QMdiSubWindow* w) {
    const int needed = captionWidth(w);
    if (w->width() >= needed) return;
    // A window of one width takes the caption's width as its one width.
    if (w->maximumWidth() < needed) w->setMaximumWidth(needed);
    if (w->minimumWidth() == w->width()) w->setMinimumWidth(needed);
    w->resize(needed, w->height());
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
            // Wholly inside the area, whatever the file says: a window out of it would be lost. The main
            // window grows on its screen to keep the place; beyond that the window comes inside.
            const QRect at(saved.left / kTwipsPerPixel, saved.top / kTwipsPerPixel, w->width(), w->height());
            if (at.left() >= 0 && at.top() >= 0)
                growArea(area_->viewport()
                             ->size()
                             .expandedTo(QSize(at.right() + 1, at.bottom() + 1))
                             .boundedTo(largestArea()));
            w->move(insideArea(at, area_->viewport()->size()));
        }
        if (saved.state == kWindowMinimised) w->showMinimized();
    });
    if (restoring_.empty()) QTimer::singleShot(0, this, &WindowHost::restoreOrder);
    restoring_.emplace_back(w, hasRecordedRect(saved) ? saved.top % kTwipsPerPixel : 0);
}

void WindowHost::restoreOrder() {
    auto loaded = std::move(restoring_);
    restoring_.clear();
    // Windows whose order the file does not tell stay below, in the order they were opened.
    std::stable_sort(loaded.begin(), loaded.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [w, order] : loaded)
        if (w) w->raise();
    if (QMdiSubWindow* scene = window(WindowId::Scene)) scene->lower();
}

void WindowHost::recordPlacement() {
    int order = 0;
    for (QMdiSubWindow* w : area_->subWindowList(QMdiArea::StackingOrder)) {
        const auto id = static_cast<WindowId>(w->property("windowId").toInt());
        const WindowPlace* entry = windowPlaceOf(game_.state, id);
        // A minimised window that was never recorded open has no place to keep.
        if (window(id) != w || !entry || (w->isMinimized() && !hasRecordedRect(*entry))) continue;
        order = std::min(order + 1, kMostOrders);
        // A minimised window keeps the place it had when it was last recorded open.
        const QRect r = w->geometry();
        const WindowRect twips = w->isMinimized()
                                     ? WindowRect{.top = entry->top / kTwipsPerPixel * kTwipsPerPixel,
                                                  .left = entry->left,
                                                  .width = entry->width,
                                                  .height = entry->height}
                                     : WindowRect{.top = r.top() * kTwipsPerPixel,
                                                  .left = r.left() * kTwipsPerPixel,
                                                  .width = r.width() * kTwipsPerPixel,
                                                  .height = r.height() * kTwipsPerPixel};
        recordWindowRect(
            game_.state, id,
            {.top = twips.top + order, .left = twips.left, .width = twips.width, .height = twips.height});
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
    if (event->type() == QEvent::WindowTitleChange) {
        if (auto* w = qobject_cast<QMdiSubWindow*>(watched)) fitCaption(w);
        return QObject::eventFilter(watched, event);
    }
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
