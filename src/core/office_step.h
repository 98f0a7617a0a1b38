#pragma once

#include "core/game.h"

namespace xl {

// Status boards, progress gauges and lamps of the two development rooms.
void UpdateRoomDisplays(Game& game);
// One office slot's whole frame: walking, work at the desk, rest, training, sprite choice.
void StepWalker(Game& game, int slot);
// The wall calendar's month and week pages.
void SetCalendarSprites(Game& game);

} // namespace xl
