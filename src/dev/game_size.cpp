/*
 * Grows a room's game size by one unit of work. A base growth chosen by the unit's kind, partly
 * random, is scaled by a factor looked up from the hardware id of the room's console.
 */
#include "dev/game_size.h"

#include "core/numbers.h"

namespace xl {

namespace {

// An index outside the hardware table yields −1, which sizeFactor treats as factor 1.
int consoleId(const GameState& s, int console) {
    return console >= 0 && console < s.hardware.count ? s.hardware[console].id : -1;
}

} // namespace

double sizeFactor(const GameState& s, int console) {
    switch (consoleId(s, console)) {
    case 1:
    case 4:
    case 8:
    case 10:
        return 1.1;
    case 2:
        return 4;
    case 3:
        return 2;
    case 5:
        return 0.6;
    case 6:
    case 7:
        return 1.2;
    default:
        return 1;
    }
}

// For example, a kind-2 unit with below(16) drawing 5 gives g = 0.085; on a console with id 2 the
// gain is 0.085 × 4 = 0.34. Any other kind, 6 included, gives g = 0, yet it still sets
// lastCapacityGain to 0.
double growGameSize(Game& game, int room, int kind) {
    double g = 0;
    switch (kind) {
    case 0:
    case 1:
        g = 0.03 + game.rng.below(8) / 1000.0;
        break;
    case 2:
        g = 0.08 + game.rng.below(16) / 1000.0;
        break;
    case 3:
        g = 0.05 + game.rng.below(12) / 1000.0;
        break;
    case 4:
        g = 0.1 + game.rng.below(5) / 1000.0;
        break;
    case 5:
        g = 0.05 + game.rng.below(8) / 1000.0;
        break;
    case kImageSpaceGrowth:
        g = 20;
        break;
    default:
        break;
    }
    GameState& s = game.state;
    DevRoom& r = s.devRooms[static_cast<std::size_t>(room)];
    const double gain = g * sizeFactor(s, r.console);
    r.capacity += gain;
    // Keeps the size from ending up below zero.
    if (r.capacity < 0) r.capacity = 0;
    s.lastCapacityGain = gain;
    return gain;
}

} // namespace xl
