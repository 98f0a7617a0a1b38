#pragma once
// The scenes of development: the meetings, the campaign, the challenge's outcomes, the incidents
// around a room and the consumer group. Publisher talks join here with the sequels and manga.

#include "core/event_scene.h"

namespace xl {

void addDevScenes(SceneScripts& book);

} // namespace xl
