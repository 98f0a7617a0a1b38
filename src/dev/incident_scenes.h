#pragma once
// The scenes of incidents around a development room: a magazine's reporter visits the project, a game
// suddenly needs room for its pictures, the room's equipment breaks down. The starter names the room
// (GameState.incidentRoom) and, for the pictures, the roster slot of the developer who caused it
// (GameState.incidentWalker).

#include "core/event_scene.h"
#include "core/game.h"

#include <string>

namespace xl {

// What a repair of the broken equipment costs.
inline constexpr double kRepairCost = 10'000'000;
// The question the breakdown asks, and its wording.
inline constexpr Question kAskRepair{"dev.repair"};
inline constexpr const char* kRepairQuestion = "花1000万円立刻进行维修吗？";
// Weeks a room stays out of service when the player does not pay for the repair.
inline constexpr int kBreakdownWeeks = 5;

// The room of the last incident, 0 when it names none.
int sceneRoom(const GameState& state);
// "第" & (r + 1) & "开发室".
std::string sceneRoomName(const GameState& state);

// Scene kinds 7, 8 and 9. The magazine changes nothing itself (its starter raises the fame); the
// pictures cost the room 20 bugs and 20 × the console's size factor of size; the breakdown asks for
// the repair and plays again from its start while the company cannot pay for it.
SceneEnd magazineScript(Game& game, SceneWindowModel& scene);
SceneEnd imageSpaceScript(Game& game, SceneWindowModel& scene);
SceneEnd breakdownScript(Game& game, SceneWindowModel& scene);

} // namespace xl
