/*
 * A development room's desk widget. It is a RoomPanel above three image buttons. Every kRefreshMs,
 * refresh asks deskWindowView for a fresh view of the game state for this room and hands it to the
 * panel. When that view says the window is no longer open, refresh stops the timer and closes the
 * desk window through CloseWindow. The buttons and a click on the panel's capacity label call the
 * game's window openers, or AbandonProject, with this room's number. Hovering a button posts its
 * notice.
 */
#include "ui/dev/desk_window.h"

#include "core/messages.h"
#include "core/window_state.h"
#include "game/window_openers.h"
#include "ui/dev/room_panel.h"
#include "ui/tool/image_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <string_view>

namespace xl::ui {

namespace {

// A desk refresh interval of 50 ms.
constexpr int kRefreshMs = 50;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

DeskWindow::DeskWindow(Game& game, int room, QWidget* parent) : QWidget(parent), game_(game), room_(room) {
    // The object name is the form name that windowInfo gives for this room's desk window. Its
    // explicit size is passed because a string_view need not end in a null.
    const std::string_view form = windowInfo(deskWindowOf(room)).form;
    setObjectName(QLatin1String(form.data(), qsizetype(form.size())));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 245, 230));
    setPalette(pal);

    panel_ = new RoomPanel(this);
    QLabel* capacity = panel_->capacityLabel();
    capacity->setCursor(Qt::PointingHandCursor);
    capacity->setToolTip(QStringLiteral("载体的单价"));
    // Clicks on the capacity label are caught in eventFilter, since a QLabel has no clicked
    // signal.
    capacity->installEventFilter(this);

    release_ = new ImageButton(QStringLiteral("发售"), this);
    release_->setObjectName(QStringLiteral("ButtonRelease"));
    auto* advertise = new ImageButton(QStringLiteral("宣传"), this);
    advertise->setObjectName(QStringLiteral("ButtonAdvertise"));
    auto* stop = new ImageButton(QStringLiteral("终止"), this);
    stop->setObjectName(QStringLiteral("ButtonStop"));
    // Each entry pairs a button with its tooltip, its hover notice and the member function its
    // click calls, so the loop wires all three buttons alike.
    const struct {
        ImageButton* button;
        const char* tip;
        const char* notice;
        void (DeskWindow::*act)();
    } buttons[] = {{release_, "发售游戏", kReleaseNotice, &DeskWindow::release},
                   {advertise, "进行宣传", kAdvertiseNotice, &DeskWindow::advertise},
                   {stop, "开发", kStopNotice, &DeskWindow::stop}};
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (const auto& b : buttons) {
        b.button->setToolTip(QString::fromUtf8(b.tip));
        connect(b.button, &ImageButton::hovered, this,
                [this, notice = b.notice] { ShowNotice(game_.state, notice); });
        connect(b.button, &ImageButton::clicked, this, b.act);
        buttonRow->addWidget(b.button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(3);
    layout->addWidget(panel_);
    layout->addLayout(buttonRow);

    // The first refresh runs before the timer starts. If the room is already idle, the window
    // closes at once.
    refresh();
    timer_.setInterval(kRefreshMs);
    connect(&timer_, &QTimer::timeout, this, &DeskWindow::refresh);
    timer_.start();
}

void DeskWindow::refresh() {
    view_ = deskWindowView(game_.state, room_);
    // The timer stops before CloseWindow, so refresh cannot fire again on a window that is
    // closing.
    if (!view_.open) {
        timer_.stop();
        CloseWindow(game_, deskWindowOf(room_));
        return;
    }
    const QString title = qs(view_.caption);
    setWindowTitle(title);
    // The enclosing frame, if any, gets the same title, but only when its title differs.
    if (QWidget* frame = parentWidget(); frame && frame->windowTitle() != title) frame->setWindowTitle(title);
    panel_->showRoom(view_);
    // The release button shows its pressed look only while the room's phase is kGameComplete.
    release_->setShowsPress(view_.phase == kGameComplete);
}

void DeskWindow::release() {
    PlayerOpens(game_, WindowId::Release, room_);
}

void DeskWindow::advertise() {
    PlayerOpens(game_, WindowId::Advertising, room_);
}

void DeskWindow::stop() {
    AbandonProject(game_, room_);
}

void DeskWindow::showMedia() {
    PlayerOpens(game_, WindowId::MediaPrice, room_);
}

bool DeskWindow::eventFilter(QObject* watched, QEvent* event) {
    // A left-button release on the capacity label is consumed by returning true, so the label
    // never receives it. Every other event goes on to the base filter.
    if (watched == panel_->capacityLabel() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        showMedia();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace xl::ui
