#include "game/walker_step.h"

#include "dev/desk_work.h"
#include "office/office_step.h"
#include "office/office_walk.h"

namespace xl {

namespace {

// Employees' own part of the frame — stretching at an idle desk and resting in the lounge, training at
// a workstation, a speed skill running out, and the stress limit (quitting, automatic rest and return)
// — comes with their skills and rest. The limit may take the employee away: nothing else is done for
// the slot in that frame, so it reports whether the figure is still there.
void restAndTraining(Game&, int) {}
void speedSkillTick(Game&, int) {}
bool stressLimit(Game&, int) {
    return true;
}

} // namespace

void StepWalker(Game& game, int slot) {
    GameState& s = game.state;
    routeWalker(s, slot);
    DeskGlow(game, slot);
    sitDownStep(s, slot);
    restAndTraining(game, slot);
    DeskWork(game, slot);
    speedSkillTick(game, slot);
    if (!stressLimit(game, slot)) return;
    stepAlongPath(s, slot);
    showFigure(s, slot);
}

} // namespace xl
