#include "ui/modal_dialog.h"

#include "core/main_loop.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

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

QPoint ModalDialog::openingPosition() const {
    return centredPosition();
}

void ModalDialog::showEvent(QShowEvent* e) {
    if (!placed_) {
        placed_ = true;
        adjustSize();
        move(openingPosition());
        // Time stops only if this dialog found it running, and only this dialog starts it again.
        if (time_ == Time::Stop && game_.state.running) {
            PauseTime(game_);
            pausedTime_ = true;
        }
    }
    QDialog::showEvent(e);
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
