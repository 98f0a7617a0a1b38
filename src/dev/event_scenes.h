#pragma once
// The scripted event scenes: a short dialogue in the scene window that then changes the company's
// state. Whoever starts a scene sets its subject first (GameState.incidentRoom, recallTitle, …).

#include "core/game.h"

namespace xl {

enum SceneKind : int {
    kSceneStaffSendOff = 2,
    kSceneLicence = 3,
    kSceneMagazine = 7,
    kSceneCapacity = 8,
    kSceneBreakdown = 9,
    kSceneInvestigation = 11, // the consumer group starts looking at GameState.recallTitle
    kSceneVerdict = 12,       // … and gives its verdict five weeks later
    kSceneTransportTalks = 13,
    kSceneRetailerTalks = 14,
    kSceneFate = 15,
};

// Plays scene `kind` in the scene window and returns when it has closed.
void startScene(Game& game, int kind);

} // namespace xl
