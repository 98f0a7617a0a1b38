/*
 * Runs the licence window and, only when it ends in negotiation, starts the staff send-off scene
 * and then the licence talks.
 */
#include "game/licence_talks.h"

#include "company/licences.h"
#include "core/messages.h"
#include "dev/event_scene.h"

namespace xl {

void OpenLicenceWindow(Game& game) {
    LicenceWindowModel window(game);
    Ask(game, Request{.window = WindowId::Licence, .caption = "获得硬件开发许可", .model = &window});
    if (!window.negotiating()) return;
    startScene(game, kSceneStaffSendOff);
    startScene(game, kSceneLicenceTalks);
}

} // namespace xl
