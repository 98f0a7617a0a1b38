#include "core/office_step.h"

namespace xl {

// The office figures, their seats and the development rooms arrive with the office and project
// work; until then a frame has no figure to move and no room to show.
void UpdateRoomDisplays(Game&) {}
void StepWalker(Game&, int) {}
void SetCalendarSprites(Game&) {}

} // namespace xl
