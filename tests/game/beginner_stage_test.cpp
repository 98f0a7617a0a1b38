// The beginner guide's stage moves only when the player does what the current stage asks. Each
// trigger has one row below, tried at every stage; naming the company, whose stage the new game sets
// itself, has its own test further down.

#include "core/beginner_stage.h"
#include "dev/alpha_beta.h"
#include "dev/completion.h"
#include "dev/dev_room.h"
#include "dev/planning_meeting.h"
#include "dev/project_setup.h"
#include "dev/release.h"
#include "dev/reshipment.h"
#include "game/new_game.h"
#include "office/office_scene.h"
#include "office/selection.h"
#include "scripted_ui.h"
#include "staff/beginner_guide.h"
#include "staff/contracts.h"
#include "staff/hiring.h"

#include <gtest/gtest.h>

#include <functional>

namespace xl {
namespace {

using test::TestGame;

// A trigger that no stage moves on: the same action done elsewhere than the guide asks.
constexpr int kNoStage = -100;

struct Trigger {
    const char* name; // the test's name
    int at;
    int to;
    std::function<void(TestGame&)> fire;
};

// Opens the project set-up window in a normal game and only then puts the guide at the test's stage:
// the player presses 企划会议 in a window that is already open.
void pressMeetingInAnOpenSetup(TestGame& t) {
    const int stage = t.s().beginnerStage;
    t.s().beginnerStage = kNormalGame;
    ProjectSetupWindow window(*t.game);
    t.s().beginnerStage = stage;
    window.confirm();
}

// Every action the guide waits for, driven through what the player's click calls.
const Trigger kTriggers[] = {
    {"OpeningTheHiringWindow", kGuideHire, kGuideOpenRoom,
     [](TestGame& t) { HiringWindowModel window(*t.game); }},
    {"OpeningTheRenewalWindow", kGuideHire, kGuideOpenRoom,
     [](TestGame& t) { RenewalWindowModel window(*t.game); }},
    {"ClickingTheFirstRoomsBoard", kGuideOpenRoom, kGuideMeeting,
     [](TestGame& t) {
         t.ui.reply(WindowId::ProjectKind, [](const Request&) { return Answer::chose(kOwnGame); });
         ClickRoomBoard(*t.game, 0); // the set-up window opens and is closed unanswered
     }},
    {"PressingThePlanningMeeting", kGuideMeeting, kGuideDecide, pressMeetingInAnOpenSetup},
    {"DecidingDevelopment", kGuideDecide, kGuideSeatStaff,
     [](TestGame& t) {
         t.ui.reply(WindowId::PlanningDoc, [](const Request&) { return Answer::chose(kDecideDevelopment); });
         openPlanningDocument(*t.game);
     }},
    {"RightClickInTheSceneWithAFigureSelected", kGuideSeatStaff, kGuideWaitAlpha,
     [](TestGame& t) {
         selectEmployee(t.s(), 0);
         sceneRightDown(*t.game, 296, 182); // a desk of the first development room
     }},
    {"RightClickInTheSceneWithNobodySelected", kNoStage, kNoStage,
     [](TestGame& t) { sceneRightDown(*t.game, 296, 182); }},
    {"OpeningTheAlphaWindow", kGuideWaitAlpha, kGuideChooseTheme,
     [](TestGame& t) { openAlphaWindow(*t.game); }},
    {"ConfirmingAContent", kGuideChooseTheme, kGuideWaitBeta,
     [](TestGame& t) {
         AlphaWindow window(*t.game, {0});
         window.proceed();
     }},
    {"OpeningTheBetaWindow", kGuideWaitBeta, kGuideChooseGenre, [](TestGame& t) { openBetaWindow(*t.game); }},
    {"ConfirmingAGenre", kGuideChooseGenre, kGuideWaitCompletion,
     [](TestGame& t) {
         BetaWindow window(*t.game);
         window.proceed();
     }},
    {"OpeningTheCompletionWindow", kGuideWaitCompletion, kGuideDebugOrRelease,
     [](TestGame& t) { openCompletionWindow(*t.game); }},
    {"HuntingBugsInTheCompletionWindow", kGuideDebugOrRelease, kGuideShipFromDesk,
     [](TestGame& t) { CompletionWindow(*t.game).huntBugs(); }},
    {"ReleasingFromTheCompletionWindow", kGuideDebugOrRelease, kGuideConfirmRelease,
     [](TestGame& t) { CompletionWindow(*t.game).release(); }},
    {"ReleasingFromTheFirstRoomsDeskWindow", kGuideShipFromDesk, kGuideConfirmRelease,
     [](TestGame& t) {
         t.s().devRooms[0].phase = kGameComplete;
         pressRelease(*t.game, 0);
     }},
    {"ReleasingFromTheSecondRoomsDeskWindow", kNoStage, kNoStage,
     [](TestGame& t) {
         t.s().devRooms[1].phase = kGameComplete;
         pressRelease(*t.game, 1);
     }},
    {"ConfirmingTheRelease", kGuideConfirmRelease, kGuideReship,
     [](TestGame& t) {
         t.s().currentRoom = 0;
         t.s().unitCost = 1000;
         t.s().shipAmount = 100;
         ReleaseWindow window(*t.game, "新作");
         window.confirm();
     }},
    {"ConfirmingAReshipment", kGuideReship, kGuideDone,
     [](TestGame& t) {
         t.s().titles.append({.name = "旧作", .status = 2});
         t.s().selectedTitle = 0;
         t.s().unitCost = 1000;
         t.s().shipAmount = 100;
         ReshipmentWindow window(*t.game);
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
        trigger.fire(*t);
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
