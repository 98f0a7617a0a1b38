// The completion window: the developers' verdict by points and bugs, and the two ways out of it.

#include "core/beginner_stage.h"
#include "dev/completion.h"
#include "dev/release.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::Studio;

// A finished game in room 1 with the points and bugs of the case.
struct Finished : Studio {
    // Room 1 holds the finished game, and currentRoom 1 is how the completion window picks it.
    // Theme 2 and genre 4 are what ShowsTheFinishedGame looks up by name.
    Finished(double fun, double originality, double music, double graphics, double bugs) {
        startProject(1);
        DevRoom& r = room(1);
        r.fun = fun, r.originality = originality, r.music = music, r.graphics = graphics, r.bugs = bugs;
        r.phase = kGameComplete;
        r.theme = 2;
        r.genre = 4;
        s().currentRoom = 1;
        // Cleared so the verdict tests see only what the window says.
        ui().conversations.clear();
    }
};

// One verdict row: the room's points and bugs, and the expected lines of each conversation window.
struct DoneVerdict {
    const char* name;
    double fun, originality, music, graphics, bugs;
    std::vector<std::vector<std::string>> windows; // the lines of each conversation window, in order
};

class Verdict : public ::testing::TestWithParam<DoneVerdict> {};

const std::string kDone = "好消息，第2开发室的游戏制作完成了。";
const std::string kWaitForBugs = "我认为最好先别急着发售，先努力减少错误数量吧。";

// Two ticks yield a single verdict: a first window with kDone, then the praise and bug lines. Bugs
// of 60 or more (60, 70) are fatal, 30 to 59.5 are many, 10 to 29 are some and spill into a third
// window, and below 10 (9.9) are few. Praise goes to the first quality of at least 100 in the
// order fun, originality, music, graphics. Fun 99 hands it to originality at exactly 100, and all
// four at 10 earn none.
TEST_P(Verdict, PraisesTheFirstCompleteQualityAndJudgesTheBugs) {
    const DoneVerdict& c = GetParam();
    Finished f(c.fun, c.originality, c.music, c.graphics, c.bugs);
    CompletionWindow w(f.game());
    w.tick();
    w.tick(); // the verdict comes once
    std::vector<std::vector<std::string>> windows;
    for (const Conversation& conv : f.ui().conversations) {
        windows.push_back(conv.lines);
        // Every window, verdict or not, carries the secretary caption.
        EXPECT_EQ(conv.caption, "秘书");
    }
    EXPECT_EQ(windows, c.windows);
}

// Each row's name becomes its test name, so it must stay unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, Verdict,
    ::testing::Values(
        DoneVerdict{"FatalBugs",
                    10,
                    10,
                    10,
                    10,
                    60,
                    {{kDone}, {"全都是错误，这样的东西怎么都无法作为游戏来玩啊！", kWaitForBugs}}},
        DoneVerdict{"ManyBugs",
                    10,
                    10,
                    10,
                    10,
                    59.5,
                    {{kDone}, {"错误太多了，如果就这么发售的话，会很危险的。", kWaitForBugs}}},
        DoneVerdict{"ManyBugsAtThirty",
                    10,
                    10,
                    10,
                    10,
                    30,
                    {{kDone}, {"错误太多了，如果就这么发售的话，会很危险的。", kWaitForBugs}}},
        DoneVerdict{"SomeBugs",
                    10,
                    10,
                    10,
                    10,
                    29,
                    {{kDone},
                     {"不过，稍微有一些错误啊！"},
                     {"虽然并不要紧，但是在最终发售前，最好还是进行一下错误的检测。"}}},
        DoneVerdict{"SomeBugsAtTen",
                    10,
                    10,
                    10,
                    10,
                    10,
                    {{kDone},
                     {"不过，稍微有一些错误啊！"},
                     {"虽然并不要紧，但是在最终发售前，最好还是进行一下错误的检测。"}}},
        DoneVerdict{"FewBugs", 10, 10, 10, 10, 9.9, {{kDone}, {"错误也已经很少了，准备发售吧！"}}},
        DoneVerdict{"FunFirstOfAll",
                    120,
                    150,
                    200,
                    300,
                    0,
                    {{kDone}, {"趣味性的完成度很高，很棒！", "错误也已经很少了，准备发售吧！"}}},
        DoneVerdict{"OriginalityBeforeMusic",
                    99,
                    100,
                    100,
                    100,
                    0,
                    {{kDone}, {"独创性的完成度很高，很棒！", "错误也已经很少了，准备发售吧！"}}},
        DoneVerdict{
            "MusicBeforeGraphics",
            0,
            0,
            100,
            100,
            70,
            {{kDone},
             {"音乐的完成度很高，很棒！", "全都是错误，这样的东西怎么都无法作为游戏来玩啊！", kWaitForBugs}}},
        DoneVerdict{"GraphicsLast",
                    0,
                    0,
                    0,
                    100,
                    15,
                    {{kDone},
                     {"画面的完成度很高，很棒！", "不过，稍微有一些错误啊！"},
                     {"虽然并不要紧，但是在最终发售前，最好还是进行一下错误的检测。"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Values are cut, not rounded: 123.7 shows as 123, fame 33.3 as 33%, bugs 12.5 as 12 and capacity
// 40.2 as 40KB. The points come in the order fun, originality, graphics, music, unlike the
// constructor's fun, originality, music, graphics, so 78 comes before 56. The console shown is
// hardware 0.
TEST(CompletionWindow, ShowsTheFinishedGame) {
    Finished f(123.7, 4, 56, 78, 12.5);
    f.room(1).fame = 33.3;
    f.room(1).capacity = 40.2;
    const GameState& s = f.s();
    CompletionWindow w(f.game());
    EXPECT_EQ(w.room(), 1);
    EXPECT_EQ(w.points(), (std::array<std::string, 4>{"123点", "4点", "78点", "56点"}));
    EXPECT_EQ(w.fame(), "33%");
    EXPECT_EQ(w.bugs(), "12");
    EXPECT_EQ(w.capacity(), "40KB");
    EXPECT_EQ(w.genre(), s.genres[4].name);
    EXPECT_EQ(w.theme(), s.themes[2].name);
    EXPECT_EQ(w.console(), s.hardware[0].name);
}

// The secretary speaks only at 60 bugs or more, in one window of two lines; at 59 nothing is said.
// The window stays open in both cases.
TEST(CompletionWindow, TheSecretaryAdvisesOnlyAgainstManyBugs) {
    for (const double bugs : {59.0, 60.0}) {
        Finished f(0, 0, 0, 0, bugs);
        CompletionWindow w(f.game());
        w.talkToSecretary();
        EXPECT_FALSE(w.closed()) << "the window stays";
        if (bugs < 60) {
            EXPECT_TRUE(f.ui().conversations.empty());
        } else {
            ASSERT_EQ(f.ui().conversations.size(), 1u);
            EXPECT_EQ(f.ui().conversations[0].lines,
                      (std::vector<std::string>{"错误太多了。如果就这样发售的话，也许会出现重大问题。",
                                                "延迟发售，让错误都消失吧！"}));
        }
    }
}

// Hunting bugs returns with the room still a complete game and no release window. Choosing release
// opens exactly one release window, which gets no reply here, so the room stays a game.
TEST(CompletionWindow, HuntingBugsLeavesTheGameCompleteAndReleasingOpensTheReleaseWindow) {
    {
        Finished f(0, 0, 0, 0, 40);
        f.ui().reply(WindowId::Completion, [](const Request& r) {
            modelOf<CompletionWindow>(r).huntBugs();
            return Answer::yes();
        });
        openCompletionWindow(f.game());
        EXPECT_EQ(f.room(1).phase, kGameComplete);
        EXPECT_EQ(f.room(1).state, kRoomGame);
        EXPECT_TRUE(f.ui().requestsFor(WindowId::Release).empty());
    }
    {
        Finished f(0, 0, 0, 0, 2);
        f.ui().reply(WindowId::Completion, [](const Request& r) {
            modelOf<CompletionWindow>(r).release();
            return Answer::yes();
        });
        openCompletionWindow(f.game());
        ASSERT_EQ(f.ui().requestsFor(WindowId::Release).size(), 1u);
        EXPECT_EQ(f.room(1).state, kRoomGame) << "the release window was closed without a release";
    }
}

} // namespace
} // namespace xl
