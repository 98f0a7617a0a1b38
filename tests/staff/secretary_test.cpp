/*
 * Tests the secretary windows and her advice. SecretaryHireModel lists candidates, checks funds
 * against the hire cost, and swaps the secretary, her two conversations and the office sprite.
 * SecretarySettingsModel edits settings that only decide() stores, and it ties the return group to
 * the rest option. SecretaryAdvice queues remarks chosen from the calendar, funds, rooms,
 * hardware, skills, stock and five chance draws, and pinDraws finds a seed that fixes those draws
 * so each table case can state its exact lines.
 */
#include "core/asset_names.h"
#include "game/window_openers.h"
#include "scripted_ui.h"
#include "staff/secretary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace xl {
namespace {

using test::newTestGame;

// Row order is kept, so index 0 is the row selected when the window opens.
std::vector<int> listedSecretaries(const SecretaryHireModel& w) {
    std::vector<int> listed;
    for (const SecretaryHireModel::Row& r : w.rows()) listed.push_back(r.secretary);
    return listed;
}

TEST(SecretaryHire, ListsEveryoneButTheCurrentOneWhoAsksWhetherSheIsLetGo) {
    auto t = newTestGame();
    GameState& s = t->s();
    // The scripted reply runs while the window is shown, and the default Answer it returns leaves
    // the window not accepted.
    t->ui.replyWith<SecretaryHireModel>(WindowId::SecretaryHire, [&](SecretaryHireModel&) {
        EXPECT_EQ(t->ui.lines().back(), "打算解雇我聘用其他的秘书吗！？") << "said before the window shows";
        return Answer{};
    });
    EXPECT_FALSE(PlayerOpens(*t->game, WindowId::SecretaryHire).accepted);
    const SecretaryHireModel window(*t->game);
    const std::vector<int> listed = listedSecretaries(window);
    // Everyone except the current secretary gets exactly one row.
    EXPECT_EQ(static_cast<int>(listed.size()), s.secretaries.count - 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), s.company.secretary), 0);
    EXPECT_EQ(window.selectedRow(), 0);
    EXPECT_EQ(window.description(), s.secretaries[listed[0]].description);
}

TEST(SecretaryHire, AHireCostEqualToTheFundsReplacesHerAndMoreIsRefused) {
    // extra 0 puts funds exactly at the hire cost and extra 1 leaves them one short, so only the
    // first case hires.
    for (const double extra : {0.0, 1.0}) {
        SCOPED_TRACE(extra);
        auto t = newTestGame();
        GameState& s = t->s();
        const int old = s.company.secretary;
        SecretaryHireModel window(*t->game);
        window.selectRow(2);
        const int chosen = window.secretary();
        // Funds equal to the cost are enough, and the hire leaves them at 0.
        s.company.funds = s.secretaries[chosen].hireCost - extra;
        const double funds = s.company.funds;
        // This copy of the figure sprite shows that a refused hire does not repaint it.
        const Sprite figure = s.sprites[s.secretarySprite];
        // Clearing here means the conversations counted below are only those the hire produces.
        t->ui.conversations.clear();
        if (extra > 0) {
            EXPECT_EQ(window.hire(), SecretaryHireModel::Outcome::NoMoney);
            EXPECT_EQ(t->ui.lines().back(), kSecretaryNoMoneyLine);
            EXPECT_EQ(s.company.secretary, old);
            EXPECT_EQ(s.company.funds, funds);
            EXPECT_EQ(s.sprites[s.secretarySprite], figure);
            continue;
        }
        EXPECT_EQ(window.hire(), SecretaryHireModel::Outcome::Hired);
        EXPECT_EQ(s.company.secretary, chosen);
        EXPECT_EQ(s.company.funds, 0);
        // Two conversations follow: the former secretary's farewell with her own portrait, then
        // the new one's greeting.
        ASSERT_EQ(t->ui.conversations.size(), 2u);
        const Conversation& farewell = t->ui.conversations[0];
        EXPECT_EQ(farewell.speaker, "原秘书　" + s.secretaries[old].name);
        EXPECT_EQ(farewell.portrait, s.secretaries[old].portrait);
        EXPECT_EQ(farewell.lines.back(), "感谢长期以来的照顾。如果有需要请随时联系我。");
        const Conversation& greeting = t->ui.conversations[1];
        EXPECT_EQ(greeting.speaker, "秘书　" + s.secretaries[chosen].name);
        EXPECT_EQ(greeting.lines.back(),
                  "更换新秘书了。我叫" + s.secretaries[chosen].name + "。今后请多多关照。");
        const assets::Cell cell = assets::secretaryCell(s.secretaries[chosen].portrait);
        // The office figure switches to the new secretary's cell.
        EXPECT_EQ(s.sprites[s.secretarySprite].srcX, cell.x);
        // A second press hires nobody else; the former secretary is on the list from now on.
        EXPECT_EQ(window.hire(), SecretaryHireModel::Outcome::NoChoice);
        // A fresh window reads the new secretary, so the old one is now listed and the chosen one
        // is not.
        const std::vector<int> listed = listedSecretaries(SecretaryHireModel(*t->game));
        EXPECT_EQ(std::count(listed.begin(), listed.end(), old), 1);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), chosen), 0);
    }
}

TEST(SecretarySettings, DecideStoresCancelDoesNotAndRestingOnlyWhenSentDisablesTheReturnOrder) {
    auto t = newTestGame();
    GameState& s = t->s();
    const SecretarySettings before = s.secretarySettings;
    {
        // This window goes out of scope without decide(), which is how a cancel is represented.
        SecretarySettingsModel window(*t->game);
        window.setAutoRaise(2);
        window.setRestAt(3);
        // Cancelled: nothing is stored.
    }
    EXPECT_EQ(s.secretarySettings, before);

    SecretarySettingsModel window(*t->game);
    EXPECT_TRUE(window.returnEnabled());
    // Rest option 0 disables the return group.
    window.setRestAt(0);
    EXPECT_FALSE(window.returnEnabled());
    window.setReturnAt(0);
    EXPECT_EQ(window.returnAt(), before.returnAt) << "the disabled group takes no choice";
    window.setAutoRaise(1);
    window.decide();
    // Only the enabled choices reach the stored settings, so returnAt keeps its earlier value.
    EXPECT_EQ(s.secretarySettings,
              (SecretarySettings{.autoRaise = 1, .restAt = 0, .returnAt = before.returnAt}));
    // Reopened, the return group stays disabled until a stress option is chosen.
    SecretarySettingsModel again(*t->game);
    // The stored rest option 0 disables the group again when the window is reopened.
    EXPECT_FALSE(again.returnEnabled());
    again.setRestAt(1);
    EXPECT_TRUE(again.returnEnabled());
    again.setReturnAt(1);
    EXPECT_EQ(again.returnAt(), 1);
}

// ---- advice --------------------------------------------------------------------------------------

// The generator seeded so that the advice's five chance draws (hot spring, skills, licences, computer,
// stock) come out as `heads` says: true is the chance taken.
void pinDraws(Game& game, std::array<bool, 5> heads) {
    // The search has no upper bound. It stops at the first seed whose first five below(2) draws,
    // with 0 meaning taken, match heads, and the advice must then draw its chances in that order.
    for (std::uint64_t seed = 1;; ++seed) {
        Rng probe(seed);
        bool match = true;
        for (bool h : heads) match = match && ((probe.below(2) == 0) == h);
        if (!match) continue;
        game.rng.reseed(seed);
        return;
    }
}

// name becomes the test suffix, setUp shapes the company, and lines are the remarks expected, in
// order.
struct AdviceCase {
    const char* name;
    std::array<bool, 5> heads;
    void (*setUp)(GameState&);
    std::vector<std::string> lines;
};

// A working room removes the opening question about what to develop, which the idle-room cases
// start with.
void busyRoom(GameState& s) {
    s.devRooms[0].state = kRoomGame;
}

const AdviceCase kAdviceCases[] = {
    {"FebruaryWithOneLicenceIdleRoomsAndLittleMoney",
     {true, true, true, true, true},
     [](GameState& s) {
         s.calendar.month = 2;
         s.company.funds = 40'000'000;
         // Every licence is cleared, then only the first hardware with status 1 is licensed again.
         for (GameHardware& h : s.hardware) h.licensed = 0;
         for (GameHardware& h : s.hardware)
             if (h.status == 1) {
                 h.licensed = 1;
                 break;
             }
     },
     {"开发什么样的游戏软件才好呢？", "下个月社员将会更新合约，所以请事先备好充足的资金。",
      "希望能获得更多的游戏机开发许可。", "资金有点紧张，请小心。"}},
    {"TheSameCompanyWhenEveryChanceFails",
     {false, false, false, false, false},
     [](GameState& s) {
         // With every chance failing, only the question, the contract reminder and the tight-funds
         // warning remain.
         s.calendar.month = 2;
         s.company.funds = 40'000'000;
     },
     {"开发什么样的游戏软件才好呢？", "下个月社员将会更新合约，所以请事先备好充足的资金。",
      "资金有点紧张，请小心。"}},
    {"RichWithoutSkillsOrSpringAndAnOldComputer",
     {true, true, false, true, true},
     [](GameState& s) {
         busyRoom(s);
         // Month 12, week 3 is the date on which this case expects the awards remark.
         s.calendar.month = 12;
         s.calendar.week = 3;
         s.company.funds = 700'000'000;
         s.consolesLaunched = 1;
     },
     {"我认为在租借地建设温泉，社员们会非常高兴的。", "为了制作更优秀的游戏，购买新技能让社员们学习吧！",
      "本月有全日本游戏评选，会很有趣吧！", "最好能升级一下开发计算机吧。", "资金很充裕，所以不用太担心。"}},
    {"AHotSpringAlreadyBuiltAndThreeSkillsOwnedAtThreeHundredMillion",
     {true, true, true, true, true},
     [](GameState& s) {
         busyRoom(s);
         s.calendar.month = 3;
         s.calendar.week = 4;
         s.company.funds = 300'000'000;
         // A hot spring already in tenant slot 1 and three skills owned take those remarks away,
         // even with every chance taken.
         s.tenantSlots[1].kind = kTenantHotSpring;
         for (int k = 0; k < 3; ++k) s.skills[k].owned = 3;
         for (GameHardware& h : s.hardware) h.licensed = h.status == 1 ? 1 : 0;
     },
     {"这个月社员将会更新合约，所以请事先备好充足的资金。", "资金很充裕，所以不用太担心。"}},
    {"TooMuchStockAndFundsBelowTheContractFees",
     {false, false, false, false, true},
     [](GameState& s) {
         busyRoom(s);
         s.calendar.month = 6;
         s.company.funds = 60'000'000;
         // Only roster[0]'s fee rises, to 70,000,000, which is above the 60,000,000 in funds and
         // brings the minimum-fee remark.
         s.people[s.company.roster[0]].contractFee = 70'000'000;
         // Two titles with status 2 hold 200,000 units of stock between them.
         s.titles.append(GameTitle{.stock = 150'000, .status = 2});
         s.titles.append(GameTitle{.stock = 50'000, .status = 2});
     },
     {"库存太多啦！在出租屋租借旧货店，把卖不动的软件都处理掉吧。", "至少要保有能支付最低合约金的资金量。"}},
};

class Advice : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(Advice, QueuesTheRemarksInTheTablesOrderAndEndsWithOneMoneyRemark) {
    const AdviceCase& c = GetParam();
    auto t = newTestGame();
    GameState& s = t->s();
    c.setUp(s);
    // The generator is reseeded right before SecretaryAdvice, so the five chances come out as
    // heads says.
    pinDraws(*t->game, c.heads);
    t->ui.conversations.clear();
    SecretaryAdvice(*t->game);
    ASSERT_EQ(t->ui.conversations.size(), 1u) << "one conversation window";
    EXPECT_EQ(t->ui.conversations[0].lines, c.lines);
    // All remarks arrive as a single window carrying the secretary badge.
    EXPECT_TRUE(t->ui.conversations[0].secretaryBadge);
}

INSTANTIATE_TEST_SUITE_P(CompanyStates, Advice, ::testing::ValuesIn(kAdviceCases),
                         [](const ::testing::TestParamInfo<AdviceCase>& i) {
                             // Each instance is named after the case's name field instead of its
                             // index.
                             return std::string(i.param.name);
                         });

TEST(AdviceTalk, TheSettingsWindowsButtonAsksHerWithTheWindowStillOpen) {
    auto t = newTestGame();
    t->ui.replyWith<SecretarySettingsModel>(WindowId::SecretarySetup, [](SecretarySettingsModel& w) {
        // talk() is called from the scripted reply, so the settings window is still showing when
        // she speaks.
        w.talk();
        return Answer{};
    });
    t->ui.conversations.clear();
    EXPECT_FALSE(PlayerOpens(*t->game, WindowId::SecretarySetup).accepted);
    ASSERT_EQ(t->ui.conversations.size(), 1u);
    // The draws are not pinned here, so only the closing money remark, one of three, is checked.
    const std::string money = t->ui.conversations[0].lines.back();
    EXPECT_TRUE(money == "资金很充裕，所以不用太担心。" || money == "资金有点紧张，请小心。" ||
                money == "至少要保有能支付最低合约金的资金量。");
}

} // namespace
} // namespace xl
