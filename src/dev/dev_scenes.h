#pragma once
// The scenes of development: the meetings, the campaign, the challenge's outcomes, the incidents
// around a room, the consumer group and the talks with a manga's publisher.

#include "core/event_scene.h"

namespace xl {

void addDevScenes(SceneScripts& book);

} // namespace xl
