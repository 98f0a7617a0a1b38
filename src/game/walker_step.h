#pragma once

#include "core/game.h"

namespace xl {

// One office slot's whole frame, in the order the office needs: the way through the corridors, the
// glow of great work, sitting down, rest and training, work at the desk, the stress limit, then the
// step along the path and the figure's picture.
void StepWalker(Game& game, int slot);

} // namespace xl
