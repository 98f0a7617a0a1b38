#pragma once
// The consumer group: it investigates an own title with grave bugs (GameState.recallTitle) and,
// five weeks later, gives its verdict. A recall buys back every copy sold and in stock, at the
// title's price or at 1000 円 a copy, and the title can never be shipped again.

#include "core/event_scene.h"
#include "core/game.h"

namespace xl {

// Weeks from the start of the investigation to the verdict.
inline constexpr int kInvestigationWeeks = 5;
// Per-copy amount of a recall that is not at the title's price.
inline constexpr double kFlatRecallPrice = 1000;

// Scene kinds 11 and 12.
SceneEnd consumerCheckScript(Game& game, SceneWindowModel& scene);
SceneEnd consumerVerdictScript(Game& game, SceneWindowModel& scene);

} // namespace xl
