#include "world/ranking.h"

namespace xl {

// HOOK, filled with the ranking file and its window: until the program keeps the six records, no
// achievement is ever a new one.
bool RecordAchievement(Game&, int) {
    return false;
}

} // namespace xl
