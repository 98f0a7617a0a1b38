#include "game/periodic.h"

namespace xl {

// Every incident of this routine needs projects, titles or staff at work; each arrives with them.
void RunPeriodicRoutine(Game&) {}

} // namespace xl
