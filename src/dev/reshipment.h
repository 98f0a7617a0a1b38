#pragma once
// Reshipping a released title: more copies of GameState.selectedTitle.

#include "core/game.h"

namespace xl {

inline constexpr const char* kRecalledLine = "因为成为了消费者团体的错误回收对象，所以无法再销售了……";
inline constexpr const char* kShippedThisWeekLine = "本周已经生产过了。只有等到下一星期才能再次出货。";

// Refuses a recalled title and a second production in one week, with the secretary's line; otherwise
// opens the reshipment window for GameState.selectedTitle.
void openReshipment(Game& game);

} // namespace xl
