#pragma once
// Drives the game's frames from a 40 ms precise timer. A tick does nothing while a frame is still
// open (the frame is waiting in a dialog the simulation opened), while any modal dialog is up, or
// while the run flag is off — so no game time passes behind a dialog. At a higher game speed a tick
// runs two or four frames and the scene draws once after them.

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
    // 1, 2 or 4 frames a tick; anything else is ignored.
    void setSpeed(int speed);
    int speed() const { return speed_; }
    // One tick of the timer, for tests that drive the frames themselves.
    void tickNow() { tick(); }

signals:
    void speedChanged(int speed);
    // After the simulation part of a frame: the scene draws itself now. Not sent when the game ended.
    void frameStepped();
    void gameEnded();

private:
    void tick();

    Game& game_;
    QTimer timer_;
    bool inFrame_ = false;
    std::uint64_t frames_ = 0;
    int speed_ = 1;
};

} // namespace xl::ui
