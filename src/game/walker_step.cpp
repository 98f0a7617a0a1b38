#include "game/walker_step.h"

#include "company/own_console.h"
#include "dev/desk_work.h"
#include "office/office_step.h"
#include "office/office_walk.h"
#include "staff/rest_and_training.h"

namespace xl {

void StepWalker(Game& game, int slot) {
    GameState& s = game.state;
    routeWalker(s, slot);
    DeskGlow(game, slot);
    sitDownStep(s, slot);
    IdleAndLounge(game, slot);
    TrainAtWorkstation(game, slot);
    DeskWork(game, slot);
    // The phase check of a console room, at the point where desk work checks a game room's phase:
    // its release window is the company's, which the desks cannot reach.
    CheckConsoleRoom(game, slot);
    SpeedSkillTick(game, slot);
    // An employee who quits is gone: nothing else is done for the slot in this frame.
    if (!StressLimit(game, slot)) return;
    stepAlongPath(s, slot);
    showFigure(s, slot);
}

} // namespace xl
