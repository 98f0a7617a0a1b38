// The consumer group's two scenes: the investigation that starts the countdown, and the verdict with
// its recall, over every outcome of the draw.

#include "core/money_text.h"
#include "dev/consumer_group.h"
#include "dev/reshipment.h"
#include "dev/sales.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xl {
namespace {

using test::nextDraws;
using test::Studio;
using Lines = std::vector<std::string>;

// A released title at 5800 円 with 30,000 copies sold and 10,000 in stock, checked by the group.
struct Investigated : Studio {
    // Index of the appended title in s.titles.
    int t = 0;
    Investigated() {
        // 30,000 sold plus 10,000 in stock make the 40,000 copies every recall counts.
        s().titles.append(
            {.name = "虫之城", .price = 5800, .unitsSold = 30'000, .stock = 10'000, .status = 2});
        t = s().titles.count - 1;
        // Marked as checked and named as the recall title, which the scenes and countDownRecalls
        // act on. Funds of 500,000,000 cover the most costly recall.
        title().recallState = kRecallChecked;
        s().recallTitle = t;
        s().company.funds = 500'000'000;
        ui().conversations.clear();
    }
    // Looks the title up by index on each call, so checks read its current values after a scene
    // has run.
    GameTitle& title() { return s().titles[t]; }
};

// Checks the three fields that mark a window as the consumer group's representative speaking.
void expectConsumerGroup(const Conversation& c) {
    EXPECT_EQ(c.caption, "消费者团体");
    EXPECT_EQ(c.portrait, 5);
    EXPECT_EQ(c.speaker, "消费者团体代表");
}

// The check scene sets the countdown to 5 without changing the state. Four countDownRecalls calls
// leave it checked, and the fifth brings the countdown to 0 and replaces the checked state with a
// verdict.
TEST(ConsumerCheckScene, StartsTheFiveWeekCountdownToTheVerdict) {
    Investigated in;
    startScene(in.game(), kSceneConsumerCheck);
    EXPECT_EQ(in.title().recallCountdown, 5);
    EXPECT_EQ(in.title().recallState, kRecallChecked);
    const auto& talk = in.ui().conversations;
    ASSERT_EQ(talk.size(), 1u) << "all three lines in the representative's window";
    expectConsumerGroup(talk[0]);
    EXPECT_EQ(talk[0].lines,
              (Lines{"出大事啦！虫之城好像发生了重大错误，游戏消费者团体开始着手调查了。",
                     "您好，我是消费者团体的代表。贵社的虫之城被举报说存在重大的错误，现在请接受我们的调查。",
                     "结果将于一个月后公布，最坏的情况将会请您自费回收全部软件。"}));
    for (int week = 1; week <= 4; ++week) countDownRecalls(in.game());
    EXPECT_EQ(in.title().recallState, kRecallChecked) << "no verdict before the fifth week";
    countDownRecalls(in.game());
    EXPECT_NE(in.title().recallState, kRecallChecked);
    EXPECT_EQ(in.title().recallCountdown, 0);
}

struct GroupRuling {
    int draw;
    double cost;
    int state;
    double stockAfter;
    const char* ruling; // the representative's second line
    const char* reaction;
};

// The draw with n 4 is pinned to each result in turn. Draw 0 recalls at the 5800 price: 5800 ×
// (30,000 + 10,000) = 232,000,000. Draws 1 and 2 recall at 1000 a copy, which costs 40,000,000.
// Draw 3 clears the title at no cost and keeps the stock. A recall empties the stock but leaves
// unitsSold at 30,000, and it takes six windows against two for a clearance.
TEST(ConsumerVerdictScene, RecallsAtThePriceAtAThousandOrClearsTheTitle) {
    const GroupRuling cases[] = {
        {0, 232'000'000, kRecallOrdered, 0, "很遗憾，确认了包含重大的错误，请按每份5800円的定价全部回收吧。",
         "什么的被指定为定价回收对象了！"},
        {1, 40'000'000, kRecallOrdered, 0, "很遗憾，确认了包含重大的错误，请按每份1000円回收吧。",
         "竟然被指定为回收对象了！"},
        {2, 40'000'000, kRecallOrdered, 0, "很遗憾，确认了包含重大的错误，请按每份1000円回收吧。",
         "竟然被指定为回收对象了！"},
        {3, 0, kRecallCleared, 10'000, nullptr, nullptr},
    };
    for (const GroupRuling& c : cases) {
        SCOPED_TRACE(c.draw);
        Investigated in;
        nextDraws(in.game(), {{4, c.draw}});
        startScene(in.game(), kSceneConsumerVerdict);
        EXPECT_EQ(in.s().company.funds, 500'000'000 - c.cost);
        EXPECT_EQ(in.title().recallState, c.state);
        EXPECT_EQ(in.title().stock, c.stockAfter);
        EXPECT_EQ(in.title().unitsSold, 30'000);
        const auto& talk = in.ui().conversations;
        ASSERT_FALSE(talk.empty());
        EXPECT_EQ(talk[0].lines, Lines{"虫之城成为了消费者团体的错误回收目标，结果好像……"});
        if (!c.ruling) {
            ASSERT_EQ(talk.size(), 2u);
            EXPECT_EQ(talk[1].lines, Lines{"还好没有被列为回收对象，这下总算放心了！"});
            continue;
        }
        ASSERT_EQ(talk.size(), 6u);
        EXPECT_EQ(talk[1].lines, Lines{"您好，贵社的虫之城的调查结果出来了。"});
        EXPECT_EQ(talk[2].lines, Lines{c.ruling});
        expectConsumerGroup(talk[1]);
        expectConsumerGroup(talk[2]);
        const std::string perCopy = c.draw == 0 ? "5800" : "1000";
        EXPECT_EQ(talk[3].lines, (Lines{c.reaction, "售出份数和库存份数总计" + MoneyText(40'000, 0) + "份按" +
                                                        perCopy + "円每份全部回收了。"}));
        // The reaction window is the one that carries the secretary badge.
        EXPECT_TRUE(talk[3].secretaryBadge);
        EXPECT_EQ(talk[4].lines, Lines{MoneyText(c.cost, 0) + "円的费用花费了……"});
        EXPECT_EQ(talk[5].lines, (Lines{"咳！居然导致了如此严重的结果……",
                                        "今后不要再出现类似的严重错误了，请仔细检查错误吧！"}));
    }
}

// Once draw 1 has ordered a recall, ReshipTitle only says kRecalledLine and opens no reshipment
// window.
TEST(ConsumerVerdictScene, ARecalledTitleIsNeverShippedAgain) {
    Investigated in;
    nextDraws(in.game(), {{4, 1}});
    startScene(in.game(), kSceneConsumerVerdict);
    in.ui().conversations.clear();
    ReshipTitle(in.game(), in.t);
    EXPECT_EQ(in.ui().lines(), Lines{kRecalledLine});
    EXPECT_TRUE(in.ui().requestsFor(WindowId::Reshipment).empty());
}

} // namespace
} // namespace xl
