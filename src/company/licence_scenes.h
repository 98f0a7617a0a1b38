#pragma once
// The two scenes of a licence negotiation, played one after the other once the licence window has
// closed: the staff see the secretary off, then the maker's representative names the fee.

#include "core/event_scene.h"

namespace xl {

// The representative's question: pay the licence fee he names?
inline constexpr Question kAskLicenceFee{"company.licenceFee"};

SceneEnd staffSendOffScript(Game& game, SceneWindowModel& scene);
// For the console ProjectDraft.console. Paying sets its licence; refusing costs nothing; too little
// money lets the question come again on the next tick, without the representative's greeting.
SceneEnd licenceTalksScript(Game& game, SceneWindowModel& scene);

} // namespace xl
