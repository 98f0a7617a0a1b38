#pragma once
// Drives the game's frames from a 40 ms precise timer. A tick does nothing while a frame is still
// open (the frame is waiting in a dialog the simulation opened), while any modal dialog is up, or
// while the run flag is off — so no game time passes behind a dialog.

#include "core/game.h"

#include <QObject>
#include <QTimer>

namespace xl::ui {

class FrameDriver : public QObject {
    Q_OBJECT
public:
    FrameDriver(Game& game, QObject* parent = nullptr);

    void start();
    bool inFrame() const { return inFrame_; }
    std::uint64_t framesRun() const { return frames_; }

signals:
    // After the simulation part of a frame: the scene draws itself now. Not sent when the game ended.
    void frameStepped();
    void gameEnded();

private:
    void tick();

    Game& game_;
    QTimer timer_;
    bool inFrame_ = false;
    std::uint64_t frames_ = 0;
};

} // namespace xl::ui
