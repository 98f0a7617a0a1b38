// The beginner guide's stage moves only when the player does what the current stage asks. Each
// trigger has one row below; a window that moves the guide adds its row when it lands.

#include "core/beginner_stage.h"
#include "dev/alpha_beta.h"
#include "dev/completion.h"
#include "dev/dev_room.h"
#include "dev/release.h"
#include "dev/reshipment.h"
#include "game/new_game.h"
#include "office/office_scene.h"
#include "office/selection.h"
#include "scripted_ui.h"
#include "staff/beginner_guide.h"
#include "staff/hiring.h"

#include <gtest/gtest.h>

#include <functional>

namespace xl {
namespace {

using test::TestGame;

struct Trigger {
    const char* name; // the test's name
    int at;
    int to;
    std::function<void(Game&)> fire;
};

const Trigger kTriggers[] = {
    {"OpeningTheHiringWindow", kGuideHire, kGuideOpenRoom, [](Game& g) { HiringWindowModel window(g); }},
    {"RightClickInTheSceneWithAFigureSelected", kGuideSeatStaff, kGuideWaitAlpha,
     [](Game& g) {
         selectEmployee(g.state, 0);
         sceneRightDown(g, 296, 182); // a desk of the first development room
     }},
    {"OpeningTheAlphaWindow", kGuideWaitAlpha, kGuideChooseTheme, [](Game& g) { openAlphaWindow(g); }},
    {"ConfirmingAContent", kGuideChooseTheme, kGuideWaitBeta,
     [](Game& g) {
         AlphaWindow window(g, {0});
         window.proceed();
     }},
    {"OpeningTheBetaWindow", kGuideWaitBeta, kGuideChooseGenre, [](Game& g) { openBetaWindow(g); }},
    {"ConfirmingAGenre", kGuideChooseGenre, kGuideWaitCompletion,
     [](Game& g) {
         BetaWindow window(g);
         window.proceed();
     }},
    {"OpeningTheCompletionWindow", kGuideWaitCompletion, kGuideDebugOrRelease,
     [](Game& g) { openCompletionWindow(g); }},
    {"HuntingBugsInTheCompletionWindow", kGuideDebugOrRelease, kGuideShipFromDesk,
     [](Game& g) { CompletionWindow(g).huntBugs(); }},
    {"ReleasingFromTheCompletionWindow", kGuideDebugOrRelease, kGuideConfirmRelease,
     [](Game& g) { CompletionWindow(g).release(); }},
    {"ReleasingFromTheFirstRoomsDeskWindow", kGuideShipFromDesk, kGuideConfirmRelease,
     [](Game& g) {
         g.state.devRooms[0].phase = kGameComplete;
         pressRelease(g, 0);
     }},
    {"ConfirmingTheRelease", kGuideConfirmRelease, kGuideReship,
     [](Game& g) {
         g.state.currentRoom = 0;
         g.state.unitCost = 1000;
         g.state.shipAmount = 100;
         ReleaseWindow window(g, "新作");
         window.confirm();
     }},
    {"ConfirmingAReshipment", kGuideReship, kGuideDone,
     [](Game& g) {
         g.state.titles.append({.name = "旧作", .status = 2});
         g.state.selectedTitle = 0;
         g.state.unitCost = 1000;
         g.state.shipAmount = 100;
         ReshipmentWindow window(g);
         window.confirm();
     }},
};

class BeginnerTrigger : public ::testing::TestWithParam<Trigger> {};

TEST_P(BeginnerTrigger, MovesTheGuideOnFromItsOwnStageOnly) {
    const Trigger& trigger = GetParam();
    for (int stage = kNormalGame; stage <= kGuideDone; ++stage) {
        auto t = test::newTestGame();
        GameState& s = t->s();
        s.beginnerStage = stage;
        s.guideTypedLength = 5;
        trigger.fire(*t->game);
        const bool fires = stage == trigger.at;
        EXPECT_EQ(s.beginnerStage, fires ? trigger.to : stage) << "at stage " << stage;
        EXPECT_EQ(s.guideTypedLength == 0, fires) << "the guide queues the new text only when it moved";
    }
}

INSTANTIATE_TEST_SUITE_P(Guide, BeginnerTrigger, ::testing::ValuesIn(kTriggers),
                         [](const auto& info) { return std::string(info.param.name); });

// Naming the company is the one trigger whose stage the new game itself sets: the beginner's mode
// window leaves stage 1 behind and the name moves it on.
TEST(BeginnerStage, NamingTheCompanyMovesOnlyABeginnerGameOn) {
    for (const bool beginner : {false, true}) {
        auto t = test::newTestGame();
        if (beginner)
            StartBeginnerMode(*t->game);
        else
            StartNormalMode(*t->game);
        StartNewGame(*t->game, "星砾", beginner);
        EXPECT_EQ(t->s().beginnerStage, beginner ? kGuideHire : kNormalGame);
        EXPECT_EQ(inBeginnerMode(t->s()), beginner);
        EXPECT_EQ(t->ui.isOpen(WindowId::Guide), beginner) << "the guide survives the new game's windows";
    }
}

TEST(BeginnerStage, AStageMovesOneStepAtATimeAndNeverBack) {
    TestGame t;
    t.s().beginnerStage = kGuideDebugOrRelease;
    EXPECT_FALSE(AdvanceBeginnerStage(*t.game, kGuideShipFromDesk))
        << "shipping from the desk needs stage 13";
    EXPECT_TRUE(AdvanceBeginnerStage(*t.game, kGuideDebugOrRelease, kGuideConfirmRelease))
        << "发售 in the completion window skips stage 13";
    EXPECT_EQ(t.s().beginnerStage, kGuideConfirmRelease);
    EXPECT_FALSE(AdvanceBeginnerStage(*t.game, kGuideDebugOrRelease));
    EXPECT_EQ(t.s().beginnerStage, kGuideConfirmRelease);
}

// Cancelling the name window after choosing a mode leaves the running game in the mode it had.
TEST(BeginnerStage, ACancelledNewGameKeepsTheRunningGamesModeAndGuide) {
    struct Case {
        const char* label;
        bool inProgress;
        int stageBefore;
        bool chooseBeginner;
    };
    const Case cases[] = {
        {"normal game, beginner chosen", true, kNormalGame, true},
        {"beginner game, normal chosen", true, kGuideMeeting, false},
        {"beginner game, beginner chosen", true, kGuideMeeting, true},
        {"title screen, beginner chosen", false, kNormalGame, true},
        {"title screen after a beginner game", false, kGuideReship, true},
    };
    for (const Case& c : cases) {
        auto t = test::newTestGame();
        GameState& s = t->s();
        s.inProgress = c.inProgress;
        s.beginnerStage = c.stageBefore;
        if (inBeginnerMode(s)) OpenBeginnerGuide(*t->game);
        if (c.chooseBeginner)
            StartBeginnerMode(*t->game);
        else
            StartNormalMode(*t->game);
        EXPECT_EQ(t->ui.isOpen(WindowId::Guide), c.chooseBeginner) << c.label;
        s.guideTypedLength = 7;
        CancelNewGame(*t->game, c.stageBefore);
        EXPECT_EQ(s.beginnerStage, c.stageBefore) << c.label;
        const bool guide = c.inProgress && c.stageBefore >= 0;
        EXPECT_EQ(t->ui.isOpen(WindowId::Guide), guide) << c.label;
        if (guide) {
            EXPECT_EQ(s.guideTypedLength, 0) << c.label << ": the guide shows its stage's text again";
        }
    }
}

} // namespace
} // namespace xl
