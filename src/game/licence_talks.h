#pragma once
// The licence window with what follows it: the window belongs to the company, the two scenes of the
// negotiation to the scene window of projects, so they meet here.

#include "core/game.h"

namespace xl {

// 获得硬件开发许可 from the menu or the icon: the licence window, and once the secretary has set out,
// the staff's send-off and the negotiation for the console chosen in it.
void OpenLicenceWindow(Game& game);

} // namespace xl
