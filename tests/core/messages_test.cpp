/*
 * Checks how messages reach the player. Secretary lines queued in dialogQueue wait until a line is
 * said, then all go out in one window that takes the look of the final speaker. Random-developer
 * portraits pick only among employed staff, and the window stops game time and restores it. Yes/no
 * answers are recorded and matched by which question is asked rather than by its wording. Sounds
 * obey soundOff, and notices reset the status ticker.
 */
#include "core/main_loop.h"
#include "core/messages.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::newTestGame;

// Questions are compared by address, as the check against &kAskOther shows, so each constant is
// one question whatever text comes with it.
constexpr Question kAskFine{"test.fine"};
constexpr Question kAskOther{"test.other"};

TEST(Messages, QueuedLinesOpenOneWindowWithTheShowingLinesLook) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.secretaries.count = std::max(s.secretaries.count, 2);
    s.secretaries[1] = {.name = "小林", .portrait = 5};
    s.people.append({.name = "王 明", .portrait = 3, .employed = 1});
    const int wang = s.people.count - 1;
    SecretaryQueues(*t->game, "一");
    SecretaryQueues(*t->game, "二");
    SecretaryQueues(*t->game, "三");
    EXPECT_TRUE(t->ui.conversations.empty());
    // The employee's line flushes the three queued lines ahead of its own, and the caption,
    // portrait and speaker all come from the employee.
    EmployeeSays(*t->game, wang, "四");
    ASSERT_EQ(t->ui.conversations.size(), 1u);
    const Conversation& c = t->ui.conversations[0];
    EXPECT_EQ(c.lines, (std::vector<std::string>{"一", "二", "三", "四"}));
    EXPECT_EQ(c.caption, "社员");
    EXPECT_EQ(c.portrait, 3);
    // The speaker is the caption, an ideographic space, then the name, which keeps its own ASCII
    // space.
    EXPECT_EQ(c.speaker, "社员　王 明");
    EXPECT_TRUE(s.dialogQueue.empty());

    SecretarySays(*t->game, "五");
    ASSERT_EQ(t->ui.conversations.size(), 2u);
    EXPECT_EQ(t->ui.conversations[1].lines, std::vector<std::string>{"五"});
    EXPECT_EQ(t->ui.conversations[1].portrait, 5);
    // The portrait and name set on secretaries[1] appear here, and a secretary window carries the
    // badge.
    EXPECT_EQ(t->ui.conversations[1].speaker, "秘书　小林");
    EXPECT_TRUE(t->ui.conversations[1].secretaryBadge);
}

TEST(Messages, RandomDeveloperIsDrawnFromTheEmployedOnly) {
    auto t = newTestGame();
    GameState& s = t->s();
    for (StaffMember& p : s.people) p.employed = 0; // the starting employee stays out of it
    s.people.append({.name = "甲", .portrait = 1, .employed = 0});
    s.people.append({.name = "乙", .portrait = 2, .employed = 1});
    s.people.append({.name = "丙", .portrait = 4, .employed = 0});
    // Twenty draws with a single employed candidate must all show 乙; picking any unemployed person
    // would fail at least one of them.
    for (int i = 0; i < 20; ++i) SayLine(*t->game, {.text = "嗯", .portrait = kPortraitRandomDeveloper});
    for (const Conversation& c : t->ui.conversations) {
        EXPECT_EQ(c.portrait, 2);
        EXPECT_EQ(c.speaker, "开发者　乙");
    }
}

TEST(Messages, WindowPausesRunningTimeAndResumesIt) {
    auto t = newTestGame();
    SecretarySays(*t->game, "你好");
    ASSERT_EQ(t->ui.runningWhenShown.size(), 1u);
    // The ui records running as it was when the window showed: false inside the window, and true
    // again after it closes.
    EXPECT_FALSE(t->ui.runningWhenShown[0]) << "no game time passes while the window is open";
    EXPECT_TRUE(t->s().running);
}

TEST(Messages, LineSaidWhileTimeIsStoppedDoesNotStartIt) {
    auto t = newTestGame();
    PauseTime(*t->game); // another dialog is open
    SecretarySays(*t->game, "你好");
    // With time already stopped, neither a secretary line nor a question restarts it. No scripted
    // answers are given here, so the answer is false.
    EXPECT_TRUE(AskYesNo(*t->game, kAskFine, "好吗？") == false);
    EXPECT_FALSE(t->s().running);

    auto paused = newTestGame();
    // paused is kept apart from running: a window leaves the player's pause flag as it was.
    paused->s().paused = 1; // the player's own pause is left alone
    SecretarySays(*paused->game, "你好");
    EXPECT_EQ(paused->s().paused, 1);
}

TEST(Messages, YesNoAnswerIsKeptInAskAnswer) {
    auto t = newTestGame(7, test::Script{.yesNo = {true, false}});
    EXPECT_TRUE(AskYesNo(*t->game, kAskFine, "一？"));
    // yesNoAnswer stores 0 for yes and 1 for no.
    EXPECT_EQ(t->s().yesNoAnswer, 0);
    EXPECT_FALSE(AskYesNo(*t->game, kAskFine, "二？"));
    EXPECT_EQ(t->s().yesNoAnswer, 1);
    EXPECT_TRUE(t->s().running);
}

TEST(Messages, AQuestionIsAnsweredByWhichOneItIsWhateverItsWording) {
    auto t = newTestGame(7, test::Script{.yesNo = {false, false}});
    // The standing answer for kAskOther bypasses the scripted yesNo queue, so both queued false
    // answers go to the two kAskFine questions.
    t->ui.answer(kAskOther, true);
    EXPECT_FALSE(AskYesNo(*t->game, kAskFine, "同じ？")) << "from the queue";
    EXPECT_TRUE(AskYesNo(*t->game, kAskOther, "甲的合约？"));
    EXPECT_TRUE(AskYesNo(*t->game, kAskOther, "乙的合约？")) << "a standing answer holds for every wording";
    EXPECT_FALSE(AskYesNo(*t->game, kAskFine, "同じ？")) << "and leaves the queue to other questions";
    const std::vector<Request> asked = t->ui.requestsFor(WindowId::YesNo);
    // All four questions still reach the ui as requests, standing answer or not, and the second
    // carries its own wording and question.
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1].question, &kAskOther);
    EXPECT_EQ(asked[1].text, "甲的合约？");
}

TEST(Messages, SoundsAreSilencedAndUnknownNumbersIgnored) {
    auto t = newTestGame();
    PlaySound(*t->game, 2);
    PlaySound(*t->game, 5);
    PlaySound(*t->game, 0);
    t->s().soundOff = 1;
    PlaySound(*t->game, 1);
    // Only 2 is heard: 5 and 0 are ignored as unknown numbers, and 1 is silenced by soundOff.
    EXPECT_EQ(t->ui.sounds, std::vector<int>{2});
}

TEST(Messages, NoticeRestartsItsTicker) {
    GameState s;
    s.statusTicker = 17;
    ShowNotice(s, "提示");
    // Restarting at 0 makes the status timer show the new text on its next tick.
    EXPECT_EQ(s.statusTicker, 0);
    EXPECT_EQ(s.statusText, "提示");
}

} // namespace
} // namespace xl
