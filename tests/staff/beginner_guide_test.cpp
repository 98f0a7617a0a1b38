/*
 * Tests BeginnerGuideModel, the window that types the current beginner stage's guideText one
 * character per tick while a mouth animates. It also covers how its line queue advances on clicks,
 * and how stage moves and new games reset it. The Guide helper builds a test game and writes
 * beginnerStage before constructing the model. finishLine runs the model through runTicks with a
 * cap of 1000 ticks.
 */
#include "core/beginner_stage.h"
#include "core/timed_window.h"
#include "game/new_game.h"
#include "scripted_ui.h"
#include "staff/beginner_guide.h"

#include <gtest/gtest.h>

#include <set>

namespace xl {
namespace {

// Counts characters as splitCharacters divides them, rather than bytes, matching the model's one
// character per tick.
std::size_t characters(std::string_view text) {
    return splitCharacters(text).size();
}

// A running beginner game at the given stage, with the guide's window model open on it.
struct Guide {
    // The stage is written into the state before the model exists, so the model's first tick
    // already sees it.
    explicit Guide(int stage) : t(test::newTestGame()) {
        t->s().beginnerStage = stage;
        model = std::make_unique<BeginnerGuideModel>(*t->game);
    }
    void ticks(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) model->tick();
    }
    // Ticks until the line on screen stands complete.
    void finishLine() { runTicks(*model, 1000); }

    std::unique_ptr<test::TestGame> t;
    std::unique_ptr<BeginnerGuideModel> model;
};

// Stages kGuideCompanyName through kGuideDone must each have a distinct, non-empty text, sixteen
// in all. Stages -1, 0 and 17, outside that range, give an empty text.
TEST(BeginnerGuide, EveryStageFromOneToSixteenHasItsOwnText) {
    std::set<std::string_view> texts;
    for (int stage = kGuideCompanyName; stage <= kGuideDone; ++stage) {
        EXPECT_FALSE(guideText(stage).empty()) << "stage " << stage;
        texts.insert(guideText(stage));
    }
    EXPECT_EQ(texts.size(), 16u);
    EXPECT_EQ(guideText(kGuideCompanyName), "请首先决定自己经营的游戏会社的名称。");
    for (const int stage : {-1, 0, 17}) EXPECT_TRUE(guideText(stage).empty());
}

// Typing begins with the first character on the first tick. After the full text is visible, one
// more tick passes before typing() turns false and the mouth closes.
TEST(BeginnerGuide, TypesTheStageTextFromItsFirstCharacterOnePerTick) {
    Guide g(kGuideHire);
    const std::string_view text = guideText(kGuideHire);
    EXPECT_EQ(g.model->visibleText(), "");
    g.ticks(1);
    EXPECT_EQ(g.model->lines(), std::vector<std::string>{std::string(text)});
    EXPECT_EQ(g.model->visibleText(), "开");
    g.ticks(2);
    EXPECT_EQ(g.model->visibleText(), "开发游");
    g.ticks(characters(text) - 3);
    EXPECT_EQ(g.model->visibleText(), text);
    EXPECT_TRUE(g.model->typing()) << "one more tick passes before the line counts as complete";
    g.ticks(1);
    EXPECT_FALSE(g.model->typing());
    EXPECT_EQ(g.model->mouthFrame(), 0) << "the mouth closes on the finished line";
    g.ticks(50);
    EXPECT_EQ(g.model->visibleText(), text) << "a finished line stays as it is";
}

TEST(BeginnerGuide, MouthOpensAndClosesOverTenCharacters) {
    Guide g(kGuideDone);
    // After the first tick, the ten-value pattern 0, 0, 1, 1, 2, 2, 1, 1, 1, 1 repeats.
    const int expected[] = {0, 0, 0, 1, 1, 2, 2, 1, 1, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 1};
    for (int i = 0; i < 20; ++i) {
        g.ticks(1);
        EXPECT_EQ(g.model->mouthFrame(), expected[i]) << "tick " << i + 1;
    }
}

TEST(BeginnerGuide, AStageMoveReplacesTheQueueWithTheNewStagesText) {
    Guide g(kGuideHire);
    g.ticks(5);
    g.model->addGuideLine("还有一行。", false);
    // Moving on from kGuideHire leads to kGuideOpenRoom. At the next tick its text must replace
    // both the half-typed line and the extra queued line, restarting at index 0.
    ASSERT_TRUE(AdvanceBeginnerStage(*g.t->game, kGuideHire));
    // A click between the move and the next tick must not complete the old line and lose the new one.
    g.model->click();
    g.ticks(1);
    EXPECT_EQ(g.model->lines(), std::vector<std::string>{std::string(guideText(kGuideOpenRoom))});
    EXPECT_EQ(g.model->lineIndex(), 0);
    EXPECT_EQ(g.model->visibleText(), "雇");
}

TEST(BeginnerGuide, ClicksCompleteOrAdvanceAndNeverEndTheGuide) {
    Guide g(kGuideOpenRoom);
    g.ticks(2);
    g.model->click();
    EXPECT_EQ(g.model->visibleText(), guideText(kGuideOpenRoom)) << "a click while typing completes the line";
    EXPECT_FALSE(g.model->typing());
    g.model->click();
    g.model->click();
    EXPECT_EQ(g.model->visibleText(), guideText(kGuideOpenRoom))
        << "with nothing queued a click changes nothing";
    EXPECT_EQ(g.model->lineIndex(), 0);

    g.model->addGuideLine("第二行", false);
    g.model->addGuideLine("第三行", false);
    g.model->click();
    EXPECT_EQ(g.model->lineIndex(), 1) << "a click shows the next queued line";
    EXPECT_EQ(g.model->visibleText(), "第");
    g.finishLine();
    // Lines queued with false advance by themselves one tick after completing, with no click. The
    // last line stays on screen once complete.
    g.ticks(1);
    EXPECT_EQ(g.model->lineIndex(), 2) << "guide lines wait for nothing once complete";
    g.finishLine();
    g.ticks(10);
    g.model->click();
    EXPECT_EQ(g.model->lineIndex(), 2);
    EXPECT_EQ(g.model->visibleText(), "第三行");
}

TEST(BeginnerGuide, AShownLineRestartsTypingAtTheLineOnScreen) {
    Guide g(kGuideMeeting);
    g.ticks(1);
    g.finishLine();
    // Queuing with true appends the line and restarts typing of the line already on screen from
    // its first character, so the index stays 0.
    g.model->addGuideLine("新的一行", true);
    EXPECT_EQ(g.model->lineIndex(), 0);
    EXPECT_TRUE(g.model->typing());
    EXPECT_EQ(g.model->visibleText(), "起");
    EXPECT_EQ(g.model->lineCount(), 2);
}

TEST(BeginnerGuide, AStageWithoutTextLeavesTheWindowEmptyAndStill) {
    Guide g(kGuideIntro);
    g.ticks(3);
    EXPECT_EQ(g.model->visibleText(), "");
    EXPECT_EQ(g.model->lineCount(), 0);
    EXPECT_FALSE(g.model->typing());
    EXPECT_NE(g.t->s().guideTypedLength, 0) << "it does not queue again on every tick";
    // A line queued onto the empty queue is shown.
    g.model->addGuideLine("你好", false);
    g.finishLine();
    EXPECT_EQ(g.model->visibleText(), "你好");
}

TEST(BeginnerGuide, QueuingTheHiringTextAgainLeavesTheFundsAlone) {
    // The beginner's capital is paid once, when the stage is reached; the guide repeating the text
    // (a reopened window, a stage-2 game's guide starting over) must not refill the funds.
    Guide g(kGuideHire);
    // Funds are lowered to 5 before the first tick. A second model on the same game types the
    // hiring text again from its first character without touching the funds.
    g.t->s().company.funds = 5;
    g.ticks(1);
    BeginnerGuideModel reopened(*g.t->game);
    reopened.tick();
    EXPECT_EQ(reopened.visibleText(), "开");
    EXPECT_EQ(g.t->s().company.funds, 5);
}

TEST(BeginnerGuide, ANewBeginnerGameStartsTheOpenGuideOverAtTheHiringText) {
    // StartBeginnerMode opens the guide window, and the open model restarts with the first
    // character of the company-name text. StartNewGame then brings the hiring text and funds of
    // 1,200,000,000.
    Guide g(kGuideReship);
    g.finishLine();
    StartBeginnerMode(*g.t->game);
    EXPECT_EQ(g.t->ui.opened.back(), WindowId::Guide);
    g.ticks(1);
    EXPECT_EQ(g.model->visibleText(), "请");
    StartNewGame(*g.t->game, "第二", true);
    g.finishLine();
    EXPECT_EQ(g.model->visibleText(), guideText(kGuideHire));
    EXPECT_EQ(g.t->s().company.funds, 1'200'000'000);
}

} // namespace
} // namespace xl
