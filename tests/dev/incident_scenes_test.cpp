// The scenes of a development room's incidents: who says what, in which windows, and what each
// leaves behind in the room, the funds and the developers.

#include "core/money_text.h"
#include "dev/dev_room.h"
#include "dev/incident_scenes.h"
#include "dev_fixture.h"
#include "game/periodic.h"
#include "world/hardware_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xl {
namespace {

using test::nextDraws;
using test::Studio;
using Lines = std::vector<std::string>;

// A game in room r with two developers at its desks and one at the other room's.
struct Incident : Studio {
    // Development room of the game, 0 or 1. The other room is 1 - r.
    int r;
    int first = -1, second = -1, elsewhere = -1;
    // Room r's desks are 6 + 6r and 8 + 6r, so room 0 uses desks 6 and 8 and room 1 uses 12 and
    // 14. The third developer sits at desk 6 of the other room.
    explicit Incident(int room = 0) : r(room) {
        startProject(r);
        first = developerAt(6 + 6 * r);
        second = developerAt(8 + 6 * r);
        elsewhere = developerAt(6 + 6 * (1 - r));
        s().incidentRoom = r;
        // The second developer is the one the scenes treat as the cause of the incident.
        s().incidentWalker = second;
        ui().conversations.clear();
    }
    std::string name(int slot) { return personOf(slot).name; }
};

TEST(MagazineScene, TheReporterOfTheThemesMagazineSaysFourLinesAndNothingChanges) {
    // Each pair holds the value of a draw out of 5 and the reporter's name that the first line
    // must contain.
    const std::pair<int, std::string> reporters[] = {{0, "田中"}, {2, "木村"}, {4, "小岛"}};
    for (const auto& [k, reporter] : reporters) {
        Incident in(1);
        GameState& s = in.s();
        in.room(1).theme = 3;
        const GameTheme& theme = s.themes[3];
        // The room is kept by value, so the comparison at the end catches any change the visit
        // makes.
        const DevRoom room = in.room(1);
        const double funds = s.company.funds;
        // The next draw out of 5 is pinned to k, which is what picks the reporter.
        nextDraws(in.game(), {{5, k}});
        startScene(in.game(), kSceneMagazine);
        const auto& talk = in.ui().conversations;
        ASSERT_EQ(talk.size(), 4u) << "each line in its own window";
        EXPECT_EQ(talk[0].lines, Lines{"您好。我是" + theme.magazine + "的" + reporter + "。"});
        EXPECT_EQ(talk[1].lines,
                  Lines{"贵社正在开发以" + theme.name + "为题材的游戏，我们很感兴趣，特地前来取材。"});
        // The third line is left unchecked; only the lines around it are fixed.
        EXPECT_EQ(talk[3].lines, Lines{"那么，请允许我们在杂志中进行报道介绍。今后也请多多关照。"});
        for (const Conversation& c : talk) {
            EXPECT_EQ(c.caption, "取材");
            EXPECT_EQ(c.portrait, 1);
            EXPECT_EQ(c.speaker, "记者");
            EXPECT_FALSE(c.secretaryBadge);
        }
        EXPECT_EQ(in.room(1), room);
        EXPECT_EQ(s.company.funds, funds);
    }
}

TEST(MagazineScene, TheFameRisesOnlyAfterTheReporterHasLeft) {
    Incident in(0);
    in.room(0).theme = 0;
    in.room(0).fame = 30;
    // Every reporter window checks that the fame is still 30, so the rise may only come after the
    // last of those windows.
    in.ui().always(WindowId::Conversation, [&](const Request& r) {
        if (r.conversation.caption == "取材") {
            EXPECT_EQ(in.room(0).fame, 30) << "raised during the visit";
        }
        return Answer{};
    });
    MagazineCovers(in.game(), 0);
    // 30 + 20 = 50. The closing message names the room by index plus one.
    EXPECT_EQ(in.room(0).fame, 50);
    const Lines lines = in.ui().lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.back(), "第1开发室的游戏知名度20%提升了！");
}

struct ImageSpaceCase {
    int room;
    int consoleId; // sets the size factor
    double gain;
    int boast;
    const char* line;
};

// The gain is 20 times the console's size factor. Console 9 gives 20 (factor 1), console 2 gives
// 80 (factor 4) and console 5 gives 12 (factor 0.6). Bugs always rise by 20, so 3 becomes 23.
TEST(ImageSpaceScene, TheGameGrowsByTwentyTimesTheFactorAndGainsTwentyBugs) {
    const ImageSpaceCase cases[] = {
        {0, 9, 20, 0, "哦、人的动作变成现实中的5倍了。哇哈哈哈！"},
        {1, 2, 80, 3, "我在结局中加入了２小时的超长动画！"},
        {0, 5, 12, 1, "游戏标题画面用动画进行制作哦！！"},
    };
    for (const ImageSpaceCase& c : cases) {
        Incident in(c.room);
        GameState& s = in.s();
        DevRoom& room = in.room(c.room);
        s.hardware[room.console].id = c.consoleId;
        room.capacity = 7.5;
        room.bugs = 3;
        // The next draw out of 4 is pinned, which picks the boast that the developer says as the
        // third line.
        nextDraws(in.game(), {{4, c.boast}});
        startScene(in.game(), kSceneImageSpace);
        EXPECT_DOUBLE_EQ(room.capacity, 7.5 + c.gain);
        EXPECT_DOUBLE_EQ(s.lastCapacityGain, c.gain);
        EXPECT_EQ(room.bugs, 23);
        // Rooms are named by index plus one, so room 0 appears as the first.
        const std::string roomName = "第" + std::to_string(c.room + 1) + "开发室";
        const auto& talk = in.ui().conversations;
        ASSERT_EQ(talk.size(), 4u);
        EXPECT_EQ(talk[0].lines,
                  Lines{in.name(in.second) +
                        "汇报说图像没空间存放了，游戏容量只能增加了。发售的价格相应的也会提高。"});
        EXPECT_EQ(talk[1].lines,
                  Lines{roomName + "的容量莫名增加了" + capacityText(s, room.console, c.gain) + "！！"});
        EXPECT_EQ(talk[2].lines, Lines{c.line});
        EXPECT_EQ(talk[2].speaker, "社员　" + in.name(in.second)) << "the developer who caused it";
        EXPECT_EQ(talk[2].caption, "社员");
        EXPECT_EQ(talk[3].lines, Lines{"唉，真是没事找事……"});
        EXPECT_TRUE(talk[0].secretaryBadge && talk[1].secretaryBadge && talk[3].secretaryBadge);
    }
}

// With no incident walker, the developer's own line is dropped and three windows remain. The room
// started with no bugs, so it ends with 20.
TEST(ImageSpaceScene, ADeveloperWhoHasLeftSaysNothingButTheGameStillGrows) {
    Incident in(0);
    in.s().incidentWalker = -1;
    const double capacity = in.room(0).capacity;
    startScene(in.game(), kSceneImageSpace);
    EXPECT_GT(in.room(0).capacity, capacity);
    EXPECT_EQ(in.ui().conversations.size(), 3u);
    EXPECT_EQ(in.room(0).bugs, 20);
}

// These opening lines name the second room, so they serve the tests set in room 1.
const Lines kBreakdownOpening = {"大事不妙！第2开发室的开发设备发生故障了！",
                                 "花费1000万円找维修公司可以很快恢复，放任不管的话将暂停开发一个月。"};

TEST(BreakdownScene, ARepairCostsTenMillionAndTheRoomWorksOn) {
    Incident in(1);
    GameState& s = in.s();
    // Funds equal to the repair cost exactly are enough, and they leave 0.
    s.company.funds = 10'000'000;
    in.ui().answerYesNo(true);
    const double stress = in.personOf(in.first).stress;
    // The next two draws out of 7 are pinned before the scene starts.
    nextDraws(in.game(), {{7, 6}, {7, 2}});
    startScene(in.game(), kSceneBreakdown);
    EXPECT_EQ(s.company.funds, 0) << "exactly enough is enough";
    EXPECT_EQ(in.room(1).outOfService, 0);
    EXPECT_EQ(in.personOf(in.first).stress, stress);
    EXPECT_EQ(in.ui().questions, Lines{kRepairQuestion});
    const auto& talk = in.ui().conversations;
    ASSERT_EQ(talk.size(), 4u);
    EXPECT_EQ(talk[0].lines, kBreakdownOpening) << "the first line waits for the second";
    EXPECT_EQ(talk[1].lines, Lines{"开发设备被维修公司修复了。"});
    EXPECT_EQ(talk[2].speaker, "社员　" + in.name(in.first)) << "every member of the room, desk by desk";
    EXPECT_EQ(talk[2].lines, Lines{"危机消除了，我又充满了干劲！"});
    EXPECT_EQ(talk[3].speaker, "社员　" + in.name(in.second));
    EXPECT_EQ(talk[3].lines, Lines{"我们会社有优秀的危机管理。我越来越爱我们会社了。"});
}

TEST(BreakdownScene, LeftUnrepairedTheRoomStopsForFiveWeeksAndItsMembersAreStressed) {
    Incident in(0);
    GameState& s = in.s();
    const double funds = s.company.funds;
    // Left unrepaired, each member of the room gains 10 stress, capped at 99, so 95 becomes 99 and
    // 20 becomes 30.
    in.personOf(in.first).stress = 95;
    in.personOf(in.second).stress = 20;
    in.personOf(in.elsewhere).stress = 20;
    in.ui().answerYesNo(false);
    nextDraws(in.game(), {{7, 0}, {7, 5}});
    startScene(in.game(), kSceneBreakdown);
    EXPECT_EQ(s.company.funds, funds);
    EXPECT_EQ(in.personOf(in.first).stress, 99) << "at most 99";
    EXPECT_EQ(in.personOf(in.second).stress, 30);
    EXPECT_EQ(in.personOf(in.elsewhere).stress, 20) << "only the room's members";
    EXPECT_EQ(
        in.ui().lines(),
        (Lines{"大事不妙！第1开发室的开发设备发生故障了！",
               "花费1000万円找维修公司可以很快恢复，放任不管的话将暂停开发一个月。",
               "很遗憾，一个月内第1开发室无法使用了。", "哇～！可是也没别的办法，只能到休息室慢慢休息了。",
               "唉～！好闲啊。在休息室都坐傻了。", "第1开发室的开发人员压力稍微有所上升。"}));
    DevRoom& room = in.room(0);
    EXPECT_EQ(room.outOfService, 1);
    // Weeks one to four keep the room out of service; the fifth weekly step frees it.
    for (int week = 1; week <= 4; ++week) {
        tickRoomsWeekly(in.game());
        EXPECT_EQ(room.outOfService, 1) << "week " << week;
    }
    tickRoomsWeekly(in.game());
    EXPECT_EQ(room.outOfService, 0) << "back at work after the fifth weekly step";
}

TEST(BreakdownScene, WithoutTheMoneyTheSceneStartsOverUntilThePlayerDeclines) {
    Incident in(1);
    GameState& s = in.s();
    // Funds one yen short of the repair fail every "yes". Each failure replays the opening, until
    // the third answer declines.
    s.company.funds = 9'999'999;
    for (const bool yes : {true, true, false}) in.ui().answerYesNo(yes);
    startScene(in.game(), kSceneBreakdown);
    EXPECT_EQ(in.ui().questions.size(), 3u);
    EXPECT_EQ(in.ui().requestsFor(WindowId::EventScene).size(), 1u) << "one window, its script played again";
    const Lines lines = in.ui().lines();
    ASSERT_GE(lines.size(), 7u);
    const Lines expected = {kBreakdownOpening[0], kBreakdownOpening[1], "资金不足哦。",
                            kBreakdownOpening[0], kBreakdownOpening[1], "资金不足哦。",
                            kBreakdownOpening[0]};
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7), expected);
    EXPECT_EQ(s.company.funds, 9'999'999);
    // After the decline, the funds are untouched and the room stays out of service.
    EXPECT_EQ(in.room(1).outOfService, 1);
}

} // namespace
} // namespace xl
