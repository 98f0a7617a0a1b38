#pragma once
// The beginner guide's stage. Many windows of the game move the guide on when the player does what it
// asked; they all do it through AdvanceBeginnerStage, so a stage moves only from exactly the stage
// that expects it and the guide always hears of it.

#include "core/game.h"

namespace xl {

// GameState.beginnerStage: −1 a normal game; 0..16 the guide's stages in beginner mode. Each stage is
// named for what the guide is waiting for.
enum BeginnerStage : int {
    kNormalGame = -1,
    kGuideIntro = 0,
    kGuideCompanyName = 1,
    kGuideHire = 2,
    kGuideOpenRoom = 3,
    kGuideMeeting = 4,
    kGuideDecide = 5,
    kGuideSeatStaff = 6,
    kGuideWaitAlpha = 7,
    kGuideChooseTheme = 8,
    kGuideWaitBeta = 9,
    kGuideChooseGenre = 10,
    kGuideWaitCompletion = 11,
    kGuideDebugOrRelease = 12,
    kGuideShipFromDesk = 13,
    kGuideConfirmRelease = 14,
    kGuideReship = 15,
    kGuideDone = 16,
};

inline bool inBeginnerMode(const GameState& s) {
    return s.beginnerStage >= 0;
}

// Moves the guide from stage `at` to stage `to` and makes it queue the new stage's text; does nothing
// (and returns false) in any other stage. The beginner's capital comes with the hiring stage's text.
bool AdvanceBeginnerStage(Game& game, int at, int to);
inline bool AdvanceBeginnerStage(Game& game, int at) {
    return AdvanceBeginnerStage(game, at, at + 1);
}

} // namespace xl
