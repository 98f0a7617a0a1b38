#include "dev/reshipment.h"

#include "core/messages.h"

namespace xl {

void openReshipment(Game& game) {
    const GameState& s = game.state;
    if (s.selectedTitle < 0 || s.selectedTitle >= s.titles.count) return;
    if (s.titles[s.selectedTitle].recallState == 2) {
        SecretarySays(game, kRecalledLine);
        return;
    }
    if (s.company.releasedThisWeek == 1) {
        SecretarySays(game, kShippedThisWeekLine);
        return;
    }
    // HOOK, filled with the release: the reshipment window (fGMSyukkaSai) opens here.
}

} // namespace xl
