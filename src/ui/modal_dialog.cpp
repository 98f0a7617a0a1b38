#include "ui/modal_dialog.h"

#include "core/main_loop.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace xl::ui {

namespace {
QPointer<QWidget> gMainWindow;
}

void ModalDialog::setMainWindow(QWidget* w) {
    gMainWindow = w;
}
QWidget* ModalDialog::mainWindow() {
    return gMainWindow.data();
}

ModalDialog::ModalDialog(Game& game, QWidget* parent, Time time)
    : QDialog(parent ? parent : mainWindow()), game_(game), time_(time) {
    // A caption and nothing else: no close box, no minimise or maximise button. Window managers that
    // ignore these hints still offer no maximise for a window of one size (below).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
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
        if (layout())
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        else
            setFixedSize(size());
        adjustSize();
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
