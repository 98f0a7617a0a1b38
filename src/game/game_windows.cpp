#include "game/game_windows.h"

namespace xl {

void CloseGameWindows(Game& game) {
    game.ui.closeGameWindows();
}
void OpenGameWindows(Game& game) {
    game.ui.openGameWindows();
}

} // namespace xl
