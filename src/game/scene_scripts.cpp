// The scene book is filled here because only the top of the simulation may reach every subsystem;
// a subsystem that gets scenes of its own adds one line.

#include "company/company_scenes.h"
#include "core/event_scene.h"
#include "dev/dev_scenes.h"

namespace xl {

void addSceneScripts(SceneScripts& book) {
    addDevScenes(book);
    addCompanyScenes(book);
}

} // namespace xl
