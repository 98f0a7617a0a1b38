#pragma once
// fGMKaiwaC, the beginner mode's guide: a small window above the game whose portrait talks while the
// stage's text types itself out. A click completes or advances the text; only the game closes it.
//
// It keeps to the main window's lower right corner, or to where the player put it beside the main
// window, wholly on the screen, and it stands aside from whatever its stage asks the player to click.

#include "staff/beginner_guide.h"

#include <QElapsedTimer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace xl::ui {

class ShadowLabel;

class BeginnerGuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit BeginnerGuideWindow(Game& game, QWidget* parent = nullptr);

    const BeginnerGuideModel& model() const { return model_; }
    // One timer tick and a click; public so a test can drive the window without waiting.
    void typeTick();
    void advance();
    // The next guide opens at the main window's corner again, as at the start of the program; for tests.
    static void forgetPosition();
    // On the screen, what the current stage asks the player to click: windows and places in the scene.
    std::vector<QRect> stageTargets() const;

protected:
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    // To its place beside the main window, or aside from what the stage asks for.
    void place();
    QPoint homePlace() const;

    Game& game_;
    BeginnerGuideModel model_;
    QTimer typer_;
    QTimer watch_; // the windows of a stage open and move: the guide looks where they are
    QLabel* face_ = nullptr;
    ShadowLabel* text_ = nullptr;
    int shownFrame_ = -1;
    bool placed_ = false;
    // Where the guide stands from the main window's lower right corner (frame to frame): the corner
    // place until the player moves it. It keeps that place as the main window moves and grows.
    std::optional<QPoint> offset_;
    QPoint placedAt_;
    QElapsedTimer placedWhen_;
};

} // namespace xl::ui
