#pragma once
// Base of every modal dialog of the game: centred over the main window (over the screen while the
// main window is minimised), no close button and no Escape — only its own buttons close it — and game
// time stands still while it is open.

#include "core/game.h"
#include "core/ui.h"

#include <QDialog>

namespace xl::ui {

class ModalDialog : public QDialog {
    Q_OBJECT
public:
    enum class Time { Stop, LeaveAlone };
    ModalDialog(Game& game, QWidget* parent, Time time = Time::Stop);

    // The main window dialogs centre on; set once at start-up.
    static void setMainWindow(QWidget* w);
    static QWidget* mainWindow();

    // What the player answered, once the dialog has closed: accepted unless it was cancelled.
    virtual Answer answer() const;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    // Puts the dialog where it opens: centred; the conversation window overrides it to come back where
    // the player left it.
    virtual void placeOnOpening();
    QPoint centredPosition() const;

    Game& game_;

private:
    Time time_;
    bool pausedTime_ = false;
    bool placed_ = false;
};

} // namespace xl::ui
