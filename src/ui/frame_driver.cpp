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

void FrameDriver::tick() {
    const GameState& s = game_.state;
    if (inFrame_ || !s.running || !s.inProgress || QApplication::activeModalWidget() != nullptr) return;
    inFrame_ = true;
    const FrameResult result = stepFrame(game_);
    ++frames_;
    inFrame_ = false;
    if (result == FrameResult::GameEnded)
        emit gameEnded();
    else
        emit frameStepped();
}

} // namespace xl::ui
