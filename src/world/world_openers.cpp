/*
 * Registers the openers for the save and ranking windows; each opener ignores its int argument,
 * calls that window's opening function and returns an empty Answer.
 */
#include "world/world_openers.h"

#include "world/ranking.h"
#include "world/save_slots.h"

namespace xl {

void addWorldOpeners(WindowOpeners& openers) {
    openers.add(WindowId::SaveGame, [](Game& game, int) {
        OpenSaveWindow(game);
        return Answer{};
    });
    openers.add(WindowId::Ranking, [](Game& game, int) {
        OpenRankingWindow(game);
        return Answer{};
    });
}

} // namespace xl
