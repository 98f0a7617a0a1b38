/*
 * Registers the racecourse window so that opening it runs OpenRacecourse.
 */
#include "amuse/race_openers.h"

#include "amuse/racecourse.h"

namespace xl {

void addRaceOpeners(WindowOpeners& openers) {
    openers.add(WindowId::Racecourse, [](Game& game, int) { return OpenRacecourse(game); });
}

} // namespace xl
