#pragma once
// The rival companies' releases: eight release blocks that wake up one by one as new consoles
// launch and then bring out their titles on a fixed timetable.

#include "core/game_state.h"

namespace xl {

// One week of every block that is awake: the block's title of this week (if any) enters the market,
// then the block counts on. A full market list turns the title away with a notice.
void ReleaseRivalTitles(GameState& state);

} // namespace xl
