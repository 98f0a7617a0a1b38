#include "world/game_windows.h"

namespace xl {

// Each of these windows arrives with its own subject; until then a new game has none to close or open.
void CloseGameWindows(Game&) {}
void OpenGameWindows(Game&) {}

} // namespace xl
