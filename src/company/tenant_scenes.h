#pragma once
// The scenes two tenants start: the law office's lawyers bargain down what the transport company
// (kind 13) or the retailers (kind 14) take of every copy sold, and the fate device turns up one of
// eight fortunes (kind 15, TenantState.fortuneValue).

#include "core/event_scene.h"
#include "core/game.h"

namespace xl {

// Both shares start at the highest and only fall, a step at a time, to the lowest.
inline constexpr double kHighestShare = 1500;
inline constexpr double kLowestShare = 500;
inline constexpr double kShareStep = 200;

// Whether the bargaining over a share of s succeeds this time: always at the highest share, never
// at the lowest, half as often for every step below the highest. Draws only between the two.
bool shareTalksSucceed(Game& game, double share);

SceneEnd transportTalksScript(Game& game, SceneWindowModel& scene);
SceneEnd retailTalksScript(Game& game, SceneWindowModel& scene);
SceneEnd fateScript(Game& game, SceneWindowModel& scene);

} // namespace xl
