#include "dev/event_scenes.h"

namespace xl {

// HOOK, filled by the developer of the project chain: the scene window (fGMKikakuKaigi) and the
// scripts of every kind come with the planning meeting. Until then a scene plays nothing and changes
// nothing; the starters have already made their own changes around it.
void startScene(Game&, int) {}

} // namespace xl
