#pragma once
// fGMKaiwaC, the beginner mode's guide: a small window above the game whose portrait talks while the
// stage's text types itself out. A click completes or advances the text; only the game closes it.

#include "staff/beginner_guide.h"

#include <QTimer>
#include <QWidget>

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

protected:
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void placeAtCorner();

    BeginnerGuideModel model_;
    QTimer typer_;
    QLabel* face_ = nullptr;
    ShadowLabel* text_ = nullptr;
    int shownFrame_ = -1;
    bool placed_ = false;
    // Until the player moves it, the guide keeps to the main window's corner, which moves when a game
    // starts and the main window takes its in-game size.
    bool followsMain_ = true;
    QPoint cornerPlace_;
};

} // namespace xl::ui
