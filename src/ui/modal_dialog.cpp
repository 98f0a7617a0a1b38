#include "ui/modal_dialog.h"

#include "core/main_loop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace xl::ui {

namespace {

QPointer<QWidget> gMainWindow;
constexpr int kBorder = 1;

} // namespace

// The dialog's title bar: its caption on the style's title bar, no buttons. Dragging it moves the
// dialog, through the window manager where there is one.
class CaptionBar : public QWidget {
public:
    explicit CaptionBar(QWidget* dialog) : QWidget(dialog) {
        setObjectName(QStringLiteral("Caption"));
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        setFont(bold);
        const QStyleOptionTitleBar o = option();
        setFixedHeight(style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, this));
    }

    // The width of a title bar that shows the caption whole.
    int widthNeeded() const {
        QStyleOptionTitleBar o = option();
        constexpr int kProbe = 400;
        o.rect = QRect(0, 0, kProbe, height());
        const QRect label = style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, this);
        return fontMetrics().horizontalAdvance(o.text) + kProbe - label.width() + 8;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QStyleOptionTitleBar o = option();
        style()->drawComplexControl(QStyle::CC_TitleBar, &o, &p, this);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        if (QWindow* w = window()->windowHandle(); w && w->startSystemMove()) return;
        grab_ = e->globalPosition().toPoint() - window()->pos();
        dragging_ = true;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (dragging_) window()->move(e->globalPosition().toPoint() - grab_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

private:
    QStyleOptionTitleBar option() const {
        QStyleOptionTitleBar o;
        o.initFrom(this);
        o.rect = rect();
        o.text = window()->windowTitle();
        o.titleBarFlags = Qt::Dialog | Qt::WindowTitleHint;
        o.subControls = QStyle::SC_TitleBarLabel;
        if (window()->isActiveWindow()) {
            o.state |= QStyle::State_Active;
            // The styles read the active look from the state flag, as the child windows set it.
            o.titleBarState = Qt::WindowActive | QStyle::State_Active;
            o.palette.setCurrentColorGroup(QPalette::Active);
        } else {
            o.state &= ~QStyle::State_Active;
            o.palette.setCurrentColorGroup(QPalette::Inactive);
        }
        return o;
    }

    QPoint grab_;
    bool dragging_ = false;
};

void ModalDialog::setMainWindow(QWidget* w) {
    gMainWindow = w;
}
QWidget* ModalDialog::mainWindow() {
    return gMainWindow.data();
}

ModalDialog::ModalDialog(Game& game, QWidget* parent, Time time)
    : QDialog(parent ? parent : mainWindow()), game_(game), time_(time) {
    // A caption and nothing else, drawn by the dialog itself: no frame from the window manager.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    caption_ = new CaptionBar(this);
    setContentsMargins(kBorder, kBorder + caption_->height(), kBorder, kBorder);
}

QWidget* ModalDialog::captionBar() const {
    return caption_;
}

int ModalDialog::captionWidth() const {
    return caption_->widthNeeded() + 2 * kBorder;
}

void ModalDialog::frameContent() {
    if (framed_ || layout()) {
        framed_ = true;
        return;
    }
    framed_ = true;
    // A dialog that places its parts itself: they move in under the caption, and it grows by it.
    const QPoint by(kBorder, kBorder + caption_->height());
    for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (part != caption_) part->move(part->pos() + by);
    setFixedSize(size() + QSize(2 * kBorder, by.y() + kBorder));
}

void ModalDialog::fitCaption() {
    if (!framed_) return;
    const int own = width() - widthForCaption_;
    const int extra = std::max(0, captionWidth() - own);
    if (extra == widthForCaption_) return;
    const int change = extra - widthForCaption_;
    widthForCaption_ = extra;
    // The dialog widens and what it shows stays in the middle.
    if (QLayout* l = layout()) {
        const QMargins m = contentsMargins();
        setContentsMargins(kBorder + extra / 2, m.top(), kBorder + extra - extra / 2, m.bottom());
        l->invalidate();
        l->activate();
        return;
    }
    for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (part != caption_) part->move(part->pos() + QPoint(change / 2, 0));
    setFixedWidth(width() + change);
}

void ModalDialog::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ModalDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    caption_->setGeometry(kBorder, kBorder, width() - 2 * kBorder, caption_->height());
}

Answer ModalDialog::answer() const {
    return result() == QDialog::Accepted ? Answer::yes() : Answer::no();
}

QPoint ModalDialog::centredPosition() const {
    QRect area;
    QWidget* main = mainWindow();
    if (main && main->isVisible() && !main->isMinimized())
        area = main->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QSize size = frameGeometry().size().isValid() ? frameGeometry().size() : sizeHint();
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
}

void ModalDialog::placeOnOpening() {
    move(centredPosition());
}

void ModalDialog::showEvent(QShowEvent* e) {
    if (!placed_) {
        placed_ = true;
        frameContent();
        if (layout())
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        else
            setFixedSize(size());
        adjustSize();
        fitCaption();
        placeOnOpening();
        // Time stops only if this dialog found it running, and only this dialog starts it again.
        if (time_ == Time::Stop && game_.state.running) {
            PauseTime(game_);
            pausedTime_ = true;
        }
    }
    QDialog::showEvent(e);
}

void ModalDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowTitleChange) {
        fitCaption();
        caption_->update();
    }
    if (e->type() == QEvent::ActivationChange) caption_->update();
    if (e->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // A window manager may minimise a dialog all the same, and with it the main window it belongs to;
    // with game time stopped and the rest of the game blocked behind the dialog, the player would have
    // no way back. Both come back at once.
    QTimer::singleShot(0, this, [this] {
        if (QWidget* main = mainWindow(); main && main->isMinimized())
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    });
}

void ModalDialog::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ModalDialog::closeEvent(QCloseEvent* e) {
    // The window manager's close (Alt+F4) is not one of the dialog's own buttons.
    if (e->spontaneous()) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void ModalDialog::done(int r) {
    if (pausedTime_) {
        pausedTime_ = false;
        ResumeTime(game_);
    }
    placed_ = false;
    QDialog::done(r);
}

} // namespace xl::ui
