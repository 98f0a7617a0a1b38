/*
 * Tests the sales model: the price and target-age factor tables, the demand formulas for an own
 * title and for a rival, and SalesTick. SalesTick sells from stock, pays the margin, mirrors
 * copies into the chart, drifts popularity and opens milestone windows. Most cases start from
 * MarketFixture, whose release() adds an own title with its own chart entry. Each case then
 * changes one input and either runs one tick or calls a formula directly. The chart sort, the
 * twenty-frame sales cadence, the consumer-group check and countdown, and the weekly sales shift
 * are all checked on the same GameState.
 */
#include "core/event_scene.h"
#include "dev/sales.h"
#include "market_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace xl {
namespace {

using test::MarketFixture;

// One row per band edge: the price given to priceFactor and the factor it must return.
struct PriceRow {
    double price;
    double factor;
};

class PriceFactor : public ::testing::TestWithParam<PriceRow> {};

// EXPECT_EQ compares the doubles exactly, which works because each band returns one fixed
// constant.
TEST_P(PriceFactor, FollowsThePriceBands) {
    EXPECT_EQ(priceFactor(GetParam().price), GetParam().factor);
}

// Pairs such as 2999 → 2 and 3000 → 1.5 pin each band's lower bound as inclusive. From 20000 up
// the factor is 0, which zeroes a title's demand altogether, random part included.
INSTANTIATE_TEST_SUITE_P(Bands, PriceFactor,
                         ::testing::Values(PriceRow{0, 2}, PriceRow{2999, 2}, PriceRow{3000, 1.5},
                                           PriceRow{3999, 1.5}, PriceRow{4000, 1.2}, PriceRow{5000, 1},
                                           PriceRow{5999, 1}, PriceRow{6000, 0.7}, PriceRow{7000, 0.5},
                                           PriceRow{8000, 0.2}, PriceRow{9000, 0.1}, PriceRow{10000, 0.05},
                                           PriceRow{19999, 0.05}, PriceRow{20000, 0}, PriceRow{99999, 0}));

// Group ids 1 to 7 each have a factor, and ids outside that range return a falsy value. The
// UnknownTargetGroup row below shows that the demand formula then leaves the copies unscaled
// instead of multiplying by zero.
TEST(TargetAge, ScalesByTheGroupsIdAndLeavesUnknownIdsAlone) {
    const double expected[] = {1, 0.9, 0.8, 0.75, 0.7, 0.6, 0.5};
    for (int id = 1; id <= 7; ++id) EXPECT_EQ(targetAgeFactor(id), expected[id - 1]) << id;
    EXPECT_FALSE(targetAgeFactor(0));
    EXPECT_FALSE(targetAgeFactor(8));
}

// One input of the formula changed from the fixture's title, which asks for 1000 copies.
struct DemandRow {
    // Becomes the generated test name, so it must be unique and made only of letters, digits and
    // underscores.
    const char* name;
    // Applied to the freshly released title and the game state before the formula runs.
    std::function<void(GameState&, GameTitle&)> change;
    // Passed straight to ownTitleDemand as the random share of the copies.
    int randomPart;
    // Compared with EXPECT_DOUBLE_EQ, so the formula's truncation to whole copies is part of what
    // is checked.
    double copies;
};

class OwnTitleDemand : public ::testing::TestWithParam<DemandRow> {};

TEST_P(OwnTitleDemand, FollowsTheSalesFormula) {
    MarketFixture m;
    const int t = m.release();
    // The change has to come after release(), which creates the title it edits.
    GetParam().change(m.s, m.title(t));
    EXPECT_DOUBLE_EQ(ownTitleDemand(m.s, m.title(t), GetParam().randomPart), GetParam().copies);
}

const DemandRow kDemand[] = {
    {"Base", [](GameState&, GameTitle&) {}, 0, 1000},
    {"RandomPart", [](GameState&, GameTitle&) {}, 19, 1019},
    {"WeightedPoints",
     [](GameState&, GameTitle& t) {
         // 135 points giving 1687 copies and 8 points giving about 100 in the next row both fit
         // 12.5 copies per point. 1687.5 then loses its half to the truncation.
         t.fun = 0, t.originality = 100, t.music = 100, t.graphics = 100; // (120 + 80 + 70) / 2 = 135
     },
     0, 1687},
    {"PointsAHairBelowWholeLoseTheCopy",
     [](GameState&, GameTitle& t) {
         t.fun = 1, t.originality = 12; // (1.6 + 14.4) / 2 is a hair below 8 in binary numbers
     },
     0, 99}, // 99.99999999999999 copies before the factors, and Int truncates
    {"Popularity", [](GameState&, GameTitle& t) { t.popularity = 50; }, 0, 250},
    {"InstalledBase", [](GameState& s, GameTitle&) { s.hardware[0].installedBase = 80; }, 0, 2000},
    {"Fame", [](GameState&, GameTitle& t) { t.fame = 40; }, 0, 2000},
    {"Bonus", [](GameState&, GameTitle& t) { t.bonusFlag = 1; }, 0, 1200},
    {"Appeal", [](GameState&, GameTitle& t) { t.appeal = 1.5; }, 0, 1500},
    {"OldestTargetGroup", [](GameState& s, GameTitle&) { s.targetAges[0].id = 7; }, 0, 500},
    {"UnknownTargetGroup", [](GameState& s, GameTitle&) { s.targetAges[0].id = 0; }, 0, 1000},
    {"PopularTheme", [](GameState& s, GameTitle&) { s.themes[0].popularity = 8; }, 0, 1500},
    {"CheapPrice", [](GameState&, GameTitle& t) { t.price = 2999; }, 0, 2000},
    {"PriceOfTwentyThousand", [](GameState&, GameTitle& t) { t.price = 20000; }, 19, 0},
    {"PointsEqualBugsLeaveTheRandomPart", [](GameState&, GameTitle& t) { t.bugs = 160; }, 7, 7},
    {"RandomPartTakesTheFactors",
     [](GameState& s, GameTitle& t) {
         // 160 bugs leave only the random part of 7. The installed base of 80 then doubles it and
         // the fame of 40 doubles it again, as in the InstalledBase and Fame rows: 7 × 2 × 2 = 28,
         // so the random part goes through the factors.
         t.bugs = 160;
         s.hardware[0].installedBase = 80;
         t.fame = 40;
     },
     7, 28},
    {"BugsAbovePointsSellNothing", [](GameState&, GameTitle& t) { t.bugs = 400; }, 19, 0},
    {"EverythingTogether",
     [](GameState& s, GameTitle& t) {
         // Traced: 1000 × 1.5 × 1.5 = 2250, × 1.2 = 2700, × 0.9 = 2430, and × 1.2 for the 4500
         // price = 2916.
         s.hardware[0].installedBase = 40; // × 1.5
         t.fame = 20;                      // × 1.5
         t.bonusFlag = 1;                  // × 1.2
         s.targetAges[0].id = 2;           // × 0.9
         t.price = 4500;                   // × 1.2
     },
     0, 2916},
};

// The row's name becomes the test name through the name generator.
INSTANTIATE_TEST_SUITE_P(Titles, OwnTitleDemand, ::testing::ValuesIn(kDemand),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RivalTitleDemand, FollowsTheRivalCurveAndTheInstalledBase) {
    MarketFixture m;
    RivalTitle e{.name = "最终火焰", .maker = 6, .platform = 0, .salesCurveA = 120, .salesCurveB = 1000};
    m.s.hardware[0].installedBase = 0;
    // 14400 is 120 squared, the rival's salesCurveA. The quotient 10285.71… comes out truncated.
    EXPECT_EQ(rivalTitleDemand(m.s, e, 0), 10285); // 500 × 14400 / 700
    // The random part is added before the truncation: 10285.71 + 15 gives 10300.
    EXPECT_EQ(rivalTitleDemand(m.s, e, 15), 10300);
    m.s.hardware[0].installedBase = 80;
    // 20570 is twice the truncated 10285, not the 20571 that 2 × 10285.71 would give, so the
    // doubling for an installed base of 80 applies to the already truncated count.
    EXPECT_EQ(rivalTitleDemand(m.s, e, 0), 20570);
}

TEST(SalesTick, RivalsSellWhilePopularityLastsAndOwnEntriesNeverByTheCurve) {
    MarketFixture m;
    const int t = m.release();
    // With no stock the own title sells nothing, so only the rival moves.
    m.title(t).stock = 0;
    const int rivalIndex = AddRivalTitle(m.s, "最终火焰", 0, 6, 0, 1000, 3);
    SalesTick(m.game);
    EXPECT_GT(m.s.rivalTitles[rivalIndex].sales, 0);
    // One tick takes curve A down to 1; the next takes it to 0, where it stays, and from then on
    // the rival sells no more.
    EXPECT_EQ(m.s.rivalTitles[rivalIndex].salesCurveA, 1);
    SalesTick(m.game);
    EXPECT_EQ(m.s.rivalTitles[rivalIndex].salesCurveA, 0) << "never below zero";
    const double sold = m.s.rivalTitles[rivalIndex].sales;
    SalesTick(m.game);
    EXPECT_EQ(m.s.rivalTitles[rivalIndex].sales, sold) << "no popularity left, no sales";
    // The own title's chart entry is only fed by its own copies, never by the rival curve; with no
    // stock it stays at 0.
    EXPECT_EQ(m.s.rivalTitles[m.title(t).chartEntry].sales, 0);
}

TEST(SalesTick, OwnSalesStopAtTheStockAndPayTheMarginAtOnce) {
    MarketFixture m;
    const int t = m.release();
    // 37 copies in stock against a far larger demand caps the tick at 37.
    m.title(t).stock = 37;
    m.title(t).unitsSold = 100;
    const double funds = m.s.company.funds;
    SalesTick(m.game);
    const GameTitle& title = m.title(t);
    EXPECT_EQ(title.stock, 0);
    EXPECT_EQ(title.unitsSold, 137);
    EXPECT_EQ(title.weeklySales[0], 37);
    EXPECT_EQ(m.s.rivalTitles[title.chartEntry].sales, 137) << "the chart mirrors the copies sold";
    // 5000 円 less the retailer's and the transport company's 1500 each.
    EXPECT_EQ(m.s.company.funds, funds + 2000 * 37);
    EXPECT_EQ(m.s.company.balanceWeek, 2000 * 37);
    // The sale also sets zishaRefresh[1].
    EXPECT_EQ(m.s.zishaRefresh[1], 1);

    SalesTick(m.game);
    EXPECT_EQ(m.title(t).stock, 0) << "an empty stock sells nothing and never goes below zero";
    EXPECT_EQ(m.title(t).unitsSold, 137);
}

TEST(SalesTick, TitlesOffSaleOrWithoutPopularitySellNothing) {
    MarketFixture m;
    const int inactive = m.release("未上市");
    const int faded = m.release("过气");
    m.title(inactive).salesActive = 0;
    m.title(faded).popularity = 0;
    SalesTick(m.game);
    EXPECT_EQ(m.title(inactive).unitsSold, 0);
    EXPECT_EQ(m.title(faded).unitsSold, 0);
    // The inactive title keeps the fixture's stock of 1,000,000 untouched.
    EXPECT_EQ(m.title(inactive).stock, 1'000'000);
}

TEST(SalesTick, BuggyTitlesNeverTakeCopiesBack) {
    MarketFixture m;
    const int t = m.release();
    // 10000 bugs far outweigh the points, which the BugsAbovePointsSellNothing row shows gives 0.
    // Over twenty ticks demand never turns negative, so stock and funds never move.
    m.title(t).bugs = 10'000;
    const double funds = m.s.company.funds;
    for (int i = 0; i < 20; ++i) SalesTick(m.game);
    EXPECT_EQ(m.title(t).unitsSold, 0);
    EXPECT_EQ(m.title(t).stock, 1'000'000);
    EXPECT_EQ(m.s.company.funds, funds);
}

TEST(Popularity, DriftsByTwoAndFadesButNeverBelowZero) {
    MarketFixture m;
    const int t = m.release();
    m.title(t).recallState = kRecallCleared; // keep the consumer group out of it
    int ups = 0, downs = 0;
    double before = m.title(t).popularity;
    for (int tick = 0; tick < 400; ++tick) {
        SalesTick(m.game);
        const double now = m.title(t).popularity;
        ASSERT_GE(now, 0);
        const double step = now - before;
        // Below 2, the floor at zero can make a fall smaller than 2, so the step size is only
        // checked from 2 up.
        if (before >= 2) {
            ASSERT_TRUE(step == 0 || step == 2 || step == -2) << step;
        }
        // The comparisons add as 0 or 1, counting rises and falls.
        ups += step > 0;
        downs += step < 0;
        before = now;
    }
    EXPECT_EQ(m.title(t).popularity, 0) << "six falls for one rise: a title fades within 400 ticks";
    EXPECT_GT(downs, ups);
    EXPECT_GT(ups, 0);
}

TEST(Popularity, TitlesWithoutStockFadeToo) {
    MarketFixture m;
    const int t = m.release();
    m.title(t).stock = 0;
    // Popularity keeps drifting even though no copy can be sold.
    for (int tick = 0; tick < 50; ++tick) SalesTick(m.game);
    EXPECT_LT(m.title(t).popularity, 100);
}

TEST(ChartOrder, SortsBySalesAndKeepsTiesInTheirOrder) {
    MarketFixture m;
    GameState& s = m.s;
    s.rivalTitles.clear();
    // Sales 5, 10, 10, 3, 10 at indices 0 to 4: the three 10s tie, so their order comes from the
    // tie rule.
    for (double sales : {5.0, 10.0, 10.0, 3.0, 10.0}) AddRivalTitle(s, "条目", sales, 0, 0, 0, 0);
    EXPECT_EQ(chartTop(s, 5), (std::vector<int>{1, 2, 4, 0, 3})) << "worked out before the first sort";
    sortChart(s);
    // sortChart clears chartOrderReset, so later sorts break ties by the previous ranking instead
    // of by index.
    EXPECT_EQ(s.chartOrderReset, 0);
    EXPECT_EQ(std::vector<int>(s.rivalTitles.rankOrder.begin(), s.rivalTitles.rankOrder.begin() + 5),
              (std::vector<int>{1, 2, 4, 0, 3}));
    // Entry 3 catches up with the leaders: it joins the tie behind them.
    s.rivalTitles[3].sales = 10;
    sortChart(s);
    // Index order would put 3 before 4, so the tie keeps the previous ranking and places the
    // newcomer to it behind.
    EXPECT_EQ(chartTop(s, 5), (std::vector<int>{1, 2, 4, 3, 0}));
    s.rivalTitles[0].sales = 11;
    sortChart(s);
    // At 11, entry 0 leads alone, and index 1 still heads the tie of 10s.
    EXPECT_EQ(chartTop(s, 2), (std::vector<int>{0, 1}));
    // A new entry asks for the order 0, 1, 2, … before the next sort.
    AddRivalTitle(s, "新条目", 10, 0, 0, 0, 0);
    sortChart(s);
    // The new entry resets the order, so entries 1 to 5, all at 10, rank by index again.
    EXPECT_EQ(chartTop(s, 6), (std::vector<int>{0, 1, 2, 3, 4, 5})) << "ties back in index order";
}

TEST(ChartOrder, TheSalesTickComesEveryTwentyFramesAndTheSortEveryFrame) {
    MarketFixture m;
    // The counter starts at 0, so frames 1 to 19 only count up.
    m.s.salesTick = 0;
    const double sold = m.s.rivalTitles[0].sales;
    for (int frame = 1; frame < 20; ++frame) periodicSales(m.game);
    EXPECT_EQ(m.s.rivalTitles[0].sales, sold);
    // chartOrderReset at 0 after these frames shows the sort ran even without a sales tick.
    EXPECT_EQ(m.s.chartOrderReset, 0);
    periodicSales(m.game);
    // The twentieth frame runs the tick and restarts the counter at 0.
    EXPECT_EQ(m.s.salesTick, 0);
    EXPECT_GT(m.s.rivalTitles[0].sales, sold);
}

// Copies sold and milestone reached before a one-copy tick, then the Sale windows and the
// milestone expected after it.
struct MilestoneRow {
    double soldBefore;
    int milestoneBefore;
    int windows;
    int milestoneAfter;
};

class Milestones : public ::testing::TestWithParam<MilestoneRow> {};

// The title sells exactly one copy (its last one) in the tick.
TEST_P(Milestones, OpenAtTheirThresholdAndNotACopyBefore) {
    const MilestoneRow& row = GetParam();
    MarketFixture m;
    const int t = m.release();
    m.title(t).unitsSold = row.soldBefore;
    m.title(t).milestone = row.milestoneBefore;
    m.title(t).stock = 1;
    SalesTick(m.game);
    EXPECT_EQ(m.t->ui.requestsFor(WindowId::Sale).size(), static_cast<std::size_t>(row.windows));
    EXPECT_EQ(m.title(t).milestone, row.milestoneAfter);
}

// One copy short of 100 000, 250 000, 500 000 or 1 000 000 opens nothing. Reaching the threshold
// opens one window and raises the milestone by one. At milestone 4 a further sale opens nothing.
INSTANTIATE_TEST_SUITE_P(Thresholds, Milestones,
                         ::testing::Values(MilestoneRow{99'998, 0, 0, 0}, MilestoneRow{99'999, 0, 1, 1},
                                           MilestoneRow{249'998, 1, 0, 1}, MilestoneRow{249'999, 1, 1, 2},
                                           MilestoneRow{499'998, 2, 0, 2}, MilestoneRow{499'999, 2, 1, 3},
                                           MilestoneRow{999'998, 3, 0, 3}, MilestoneRow{999'999, 3, 1, 4},
                                           MilestoneRow{5'000'000, 4, 0, 4}));

TEST(Milestones, AMillionInOneTickOpensAllFourWindowsInOrder) {
    MarketFixture m;
    const int t = m.release("百万");
    // With milestone 0 and 999,999 sold, one copy crosses all four thresholds in the same tick.
    m.title(t).unitsSold = 999'999;
    m.title(t).stock = 1;
    SalesTick(m.game);
    const auto windows = m.t->ui.requestsFor(WindowId::Sale);
    ASSERT_EQ(windows.size(), 4u);
    const char* captions[] = {"10万份达成！", "25万份达成！", "50万份达成！", "100万份达成！"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(windows[k].caption, captions[k]);
        EXPECT_EQ(windows[k].initialChoice, k) << "the window's picture";
    }
    EXPECT_EQ(windows[0].text, "百万的发售份数达到10万份了！！");
    EXPECT_EQ(windows[3].text, "百万的发售份数达到100万份了！！");
    EXPECT_EQ(m.s.milestoneTitle, t);
    // Each cheer but the first is followed by its achievement-time record, new on a fresh ranking.
    const auto& all = m.t->ui.conversations;
    // Four cheers plus a ranking record after each of the last three make seven conversations.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[2].lines.back(), "25万份的达成时间排名更新了！");
    EXPECT_EQ(all[4].lines.back(), "50万份的达成时间排名更新了！");
    EXPECT_EQ(all[6].lines.back(), "100万份的达成时间排名更新了！");
    // The cheers sit at 0, 1, 3 and 5, each record directly after its cheer.
    const std::vector<Conversation> said = {all[0], all[1], all[3], all[5]};
    EXPECT_EQ(said[0].lines.back(), "百万的发售份数达到10万份了！就这样继续大卖下去吧！");
    EXPECT_EQ(said[3].lines.back(), "百万的发售份数达到100万份了！就这样继续大卖下去吧！");
    EXPECT_TRUE(said[2].secretaryBadge);
    EXPECT_FALSE(said[3].secretaryBadge) << "a developer cheers the million";
    EXPECT_EQ(said[3].caption, "秘书");
}

TEST(ConsumerGroup, LooksOnceWhenPopularityFallsBelowSixteen) {
    MarketFixture m;
    const int t = m.release();
    // Popularity starts at exactly 16, so only a drop below it triggers the look, and stock 0
    // keeps sales out of it.
    m.title(t).popularity = 16;
    m.title(t).stock = 0;
    m.s.recallTitle = -1;
    // The drift may take it below 16 or not; once below, the check is made exactly once.
    for (int tick = 0; tick < 50 && m.title(t).recallState == kRecallNone; ++tick) SalesTick(m.game);
    // recallState 1 marks the title as looked at, which ends the loop and keeps the check from
    // repeating.
    EXPECT_EQ(m.title(t).recallState, 1);
    EXPECT_LT(m.title(t).popularity, 16);
    EXPECT_EQ(m.s.recallTitle, -1) << "no bugs: the investigation is a 1 in 317 chance, not made here";
}

TEST(ConsumerGroup, AGameFullOfBugsIsAlwaysInvestigated) {
    MarketFixture m;
    m.release("干净");
    const int buggy = m.release("满是错误");
    // Popularity 10 is already below 16, so a single tick makes the check, and with 45 bugs it
    // leads to an investigation.
    m.title(buggy).popularity = 10;
    m.title(buggy).bugs = 45;
    m.s.recallTitle = -1;
    SalesTick(m.game);
    EXPECT_EQ(m.title(buggy).recallState, 1);
    EXPECT_EQ(m.s.recallTitle, buggy);
    // title(0), 干净, keeps the fixture's popularity and is never looked at.
    EXPECT_EQ(m.title(0).recallState, 0) << "a popular title is left alone";
}

TEST(ConsumerGroup, TheVerdictComesWhenTheCountdownRunsOut) {
    MarketFixture m;
    const int waiting = m.release("调查中");
    const int unchecked = m.release("没有调查");
    m.title(waiting).recallState = 1;
    // The title has been looked at and its countdown is 2, so the verdict has to wait two calls.
    m.title(waiting).recallCountdown = 2;
    m.title(unchecked).recallState = 1;
    m.s.recallTitle = -1;
    countDownRecalls(m.game);
    EXPECT_EQ(m.title(waiting).recallCountdown, 1);
    // At 1 the verdict has not come yet.
    EXPECT_EQ(m.s.recallTitle, -1);
    countDownRecalls(m.game);
    EXPECT_EQ(m.title(waiting).recallCountdown, 0);
    EXPECT_EQ(m.s.recallTitle, waiting);
    countDownRecalls(m.game);
    // The unchecked title had no countdown, and a further call leaves it at 0.
    EXPECT_EQ(m.title(unchecked).recallCountdown, 0) << "an empty countdown stays empty";
}

TEST(WeeklySales, MoveOneWeekBackAndStartTheWeekAtZero) {
    MarketFixture m;
    const int t = m.release();
    // Each week holds 100 plus its index, so every shift can be traced.
    for (int j = 0; j < kWeeklySalesHistory; ++j) m.title(t).weeklySales[j] = 100 + j;
    shiftWeeklySales(m.s);
    EXPECT_EQ(m.title(t).weeklySales[0], 0);
    EXPECT_EQ(m.title(t).weeklySales[1], 100);
    // Index 12 now holds the former index 11, 111.
    EXPECT_EQ(m.title(t).weeklySales[12], 111) << "the oldest week falls out";
}

} // namespace
} // namespace xl
