#pragma once
// Base of every modal dialog of the game: centred over the main window (over the screen while the
// main window is minimised), a caption and no window buttons, no Escape — only its own buttons close
// it — and game time stands still while it is open.
//
// The caption is the dialog's own, drawn as the child windows draw theirs: the dialog asks the window
// manager for no frame, because some managers put minimise, maximise and close on every title bar
// they draw whatever a window asks, and a dialog has no such commands. The dialog is as wide as its
// caption needs.

#include "core/game.h"
#include "core/ui.h"

#include <QDialog>

namespace xl::ui {

class CaptionBar;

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
    // The caption as it is drawn, and the width it needs to be shown whole.
    QWidget* captionBar() const;
    int captionWidth() const;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;
    // Puts the dialog where it opens: centred; the conversation window overrides it to come back where
    // the player left it.
    virtual void placeOnOpening();
    QPoint centredPosition() const;

    Game& game_;

private:
    // Room for the caption above and a border around what the subclass laid out.
    void frameContent();
    void fitCaption();

    Time time_;
    CaptionBar* caption_ = nullptr;
    int widthForCaption_ = 0; // what the content was widened by for the caption
    bool pausedTime_ = false;
    bool placed_ = false;
    bool framed_ = false;
};

} // namespace xl::ui
