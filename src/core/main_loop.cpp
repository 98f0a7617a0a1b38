/*
 * Sets the run flag that gates frames; a game start also resets the divisor to 2, giving 200
 * frames a week.
 */
#include "core/main_loop.h"

namespace xl {

void RunMainLoop(Game& game) {
    game.state.speedDivisor = 2;
    game.state.inProgress = true;
    game.state.running = true;
}

void PauseTime(Game& game) {
    game.state.running = false;
}
void ResumeTime(Game& game) {
    game.state.running = true;
}

} // namespace xl
