#pragma once
// The scenes of the company's facilities: a licence negotiation (the staff's send-off, then the
// maker's representative), the law office's share talks and the fate laboratory's device.

#include "core/event_scene.h"

namespace xl {

void addCompanyScenes(SceneScripts& book);

} // namespace xl
