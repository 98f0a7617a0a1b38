/*
 * Tests the company's equipment purchases against a scripted test game, driven either frame by
 * frame or by direct calls. The secretary's automatic productivity raise is checked for each order
 * setting and funds level, including the per-week limit and the range of each gain. The backup
 * device purchase is checked for the paths a yes/no question can take. Each test reads results
 * from the shared GameState and from the lines and questions the scripted UI records.
 */
#include "company/equipment.h"
#include "game/step_frame.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <string>

namespace xl {
namespace {

using test::newTestGame;
using test::Script;

// One row of the raise table: the secretary's order value, the starting funds, and whether a raise
// is expected on frame 160.
struct RaiseCase {
    int order;
    double funds;
    bool raises;
};

// Names the case for gtest failure output; funds are cast to an integer so large amounts print
// without an exponent.
void PrintTo(const RaiseCase& c, std::ostream* os) {
    *os << "order " << c.order << ", funds " << static_cast<long long>(c.funds);
}

class AutomaticRaise : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(AutomaticRaise, HappensOnFrame160OnlyWhenTheOrderAndFundsAllowIt) {
    const RaiseCase& rc = GetParam();
    auto t = newTestGame();
    GameState& s = t->s();
    s.secretarySettings.autoRaise = rc.order;
    s.company.funds = rc.funds;
    // 159 frames come first so the assertion below can show that nothing is bought before frame
    // 160 is stepped.
    for (int i = 0; i < 159; ++i) stepFrame(*t->game);
    EXPECT_EQ(s.company.strengthenedThisWeek, 0);
    stepFrame(*t->game);
    EXPECT_EQ(s.company.strengthenedThisWeek, rc.raises ? 1 : 0);
    if (rc.raises) {
        // The paid amount is read back from strengthenCost rather than written out, so the test
        // follows whatever the game charges.
        EXPECT_EQ(s.company.funds, rc.funds - s.company.strengthenCost);
        EXPECT_GT(s.company.productivity, 50);
        EXPECT_EQ(s.company.balanceWeek, 0) << "the secretary's purchase stays out of the balances";
        EXPECT_NE(s.statusText.find("　秘书的留言"), std::string::npos);
    } else {
        EXPECT_EQ(s.company.funds, rc.funds);
        EXPECT_EQ(s.company.productivity, 50);
    }
}

// The cases pin the thresholds one unit apart: order 0 raises at 300,000,000 but not at
// 299,999,999, order 1 raises at 100,000,000 but not at 99,999,999, and order 2 never raises, even
// at 4,000,000,000.
INSTANTIATE_TEST_SUITE_P(Orders, AutomaticRaise,
                         ::testing::Values(RaiseCase{0, 300'000'000, true}, RaiseCase{0, 299'999'999, false},
                                           RaiseCase{1, 100'000'000, true}, RaiseCase{1, 99'999'999, false},
                                           RaiseCase{2, 4'000'000'000, false}),
                         [](const ::testing::TestParamInfo<RaiseCase>& i) {
                             // Produces names such as Order0_Funds300000000; the integer cast
                             // keeps the funds out of scientific notation.
                             return "Order" + std::to_string(i.param.order) + "_Funds" +
                                    std::to_string(static_cast<long long>(i.param.funds));
                         });

// Runs 600 frames for each of 60 seeds on the default game. The test only passes if the default
// secretary order raises at those funds.
TEST(Equipment, AutomaticRaiseGainsStayInTheirRangesAndHappenOncePerWeek) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        auto t = newTestGame(seed);
        GameState& s = t->s();
        for (int i = 0; i < 200 * 3; ++i) stepFrame(*t->game);
        // Three weeks at 450,000,000: one raise a week, each 4..7 or 17..24.
        const double gained = s.company.productivity - 50;
        // The bounds allow any mix of small and large gains: three of the smallest give 12 and
        // three of the largest give 72.
        EXPECT_GE(gained, 3 * 4);
        EXPECT_LE(gained, 3 * 24);
        // Funds fall by exactly three charges of 5,000,000, which shows that no week raised twice
        // or was skipped.
        EXPECT_EQ(s.company.funds, 450'000'000 - 3 * 5'000'000);
    }
}

TEST(Equipment, BackupDeviceIsBoughtOnYesWithEnoughMoney) {
    auto t = newTestGame(7, Script{.yesNo = {true}});
    BuyBackupDevice(*t->game);
    EXPECT_EQ(t->s().company.hasBackupDevice, 1);
    // The device costs 100,000,000, taken from the starting 450,000,000 and booked against the
    // weekly balance, unlike the secretary's raise.
    EXPECT_EQ(t->s().company.funds, 350'000'000);
    EXPECT_EQ(t->s().company.balanceWeek, -100'000'000);
    EXPECT_EQ(t->ui.lines().back(), "这下总算放心了。");

    // A second purchase only says the device is already owned; the unchanged funds show no second
    // charge.
    BuyBackupDevice(*t->game);
    EXPECT_EQ(t->ui.lines().back(), "已经购买了备份设备啦，请放心吧。");
    EXPECT_EQ(t->s().company.funds, 350'000'000);
}

TEST(Equipment, BackupDeviceRefusedWithoutMoneyOrWithoutConsent) {
    auto poor = newTestGame(7, Script{.yesNo = {true}});
    poor->s().company.funds = 99'999'999;
    BuyBackupDevice(*poor->game);
    EXPECT_EQ(poor->s().company.hasBackupDevice, 0);
    EXPECT_EQ(poor->s().company.funds, 99'999'999);
    EXPECT_EQ(poor->ui.lines().back(), "资金不足哦。");

    // The scripted no answer is consumed after the price question is asked, so the question text
    // is still checked.
    auto unwilling = newTestGame(7, Script{.yesNo = {false}});
    BuyBackupDevice(*unwilling->game);
    EXPECT_EQ(unwilling->s().company.hasBackupDevice, 0);
    EXPECT_EQ(unwilling->ui.questions.back(), "花费1亿円购买备份设备吗？");
}

} // namespace
} // namespace xl
