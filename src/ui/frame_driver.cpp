/*
 * Runs the game's frames from a precise timer. Each tick checks the run conditions, steps one
 * speed's worth of frames and then signals either that a frame was stepped or that the game ended.
 */
#include "ui/frame_driver.h"

#include "game/step_frame.h"

#include <QApplication>

namespace xl::ui {

FrameDriver::FrameDriver(Game& game, QObject* parent) : QObject(parent), game_(game) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, &FrameDriver::tick, Qt::DirectConnection);
}

void FrameDriver::start() {
    timer_.start();
}

void FrameDriver::setSpeed(int speed) {
    if (!isGameSpeed(speed) || speed == speed_) return;
    speed_ = speed;
    emit speedChanged(speed);
}

void FrameDriver::tick() {
    const GameState& s = game_.state;
    // The same predicate is checked here and also passed on to stepFrames.
    auto mayRun = [&s] { return s.running && s.inProgress && QApplication::activeModalWidget() == nullptr; };
    if (inFrame_ || !mayRun()) return;
    // Guards against re-entry: while a frame is open, any tick that arrives returns at once.
    inFrame_ = true;
    const SpeedTick t = stepFrames(game_, speed_, mayRun);
    // Counts the frames actually run, which may be fewer than the speed asks for.
    frames_ += static_cast<std::uint64_t>(t.framesRun);
    inFrame_ = false;
    if (t.result == FrameResult::GameEnded)
        emit gameEnded();
    else
        emit frameStepped();
}

} // namespace xl::ui
