/*
 * Exercises the own-titles window model, the per-title sales sheet and the scale of its weekly
 * graph, all built on MarketFixture releases. The window reads the titles when it is built and
 * afterwards only on ticks. zishaRefresh[0] asks for the rows to be rebuilt and zishaRefresh[1]
 * for their numbers to be rewritten, and building leaves both at 0. Pressing a name or a stock
 * value writes selectedTitle, and openDetails opens the TitleSales window for that title.
 */
#include "dev/own_titles.h"
#include "dev/reshipment.h"
#include "market_fixture.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::MarketFixture;

TEST(OwnTitlesWindow, WithoutTitlesTheListIsEmptyAndTheTotalZero) {
    MarketFixture m;
    OwnTitlesModel window(m.game);
    EXPECT_EQ(window.caption(), "自社发售软件 (合计：0份)");
    EXPECT_TRUE(window.rows().empty());
    EXPECT_EQ(window.selectedName(), "");
    EXPECT_EQ(m.s.ownTitleListCount, 0);
}

TEST(OwnTitlesWindow, ListsReleasedTitlesNewestFirstAndRewritesNumbersOnRequest) {
    MarketFixture m;
    m.s.moneyFormat = 1;
    const int first = m.release("第一作");
    m.release("未发售");
    const int third = m.release("第三作");
    // Title 1 goes back to status 0: the caption still counts it among the 3, but it gets no row.
    m.title(1).status = 0;
    m.title(third).price = 5800;
    m.title(third).unitsSold = 1234567;
    m.title(third).stock = 4000;

    OwnTitlesModel window(m.game);
    EXPECT_EQ(window.caption(), "自社发售软件 (合计：3份)");
    ASSERT_EQ(window.rows().size(), 2u);
    // Rows run newest first, so the third release is row 0 and the first release is row 1.
    EXPECT_EQ(window.rows()[0].title, third);
    EXPECT_EQ(window.rows()[1].title, first);
    EXPECT_EQ(window.rows()[0].price, "5,800円");
    EXPECT_EQ(window.rows()[0].sold, "1,234,567份");
    EXPECT_EQ(window.rows()[0].stock, "4,000份");
    EXPECT_EQ(m.s.zishaRefresh[0], 0);
    EXPECT_EQ(m.s.zishaRefresh[1], 0);
    EXPECT_EQ(window.selectedName(), "第三作");

    // Numbers change only when a sales tick (or a selection) asks for them.
    m.title(third).stock = 1;
    // Neither refresh flag is set, so this tick leaves the old stock text in place.
    window.tick();
    EXPECT_EQ(window.rows()[0].stock, "4,000份");
    m.s.zishaRefresh[1] = 1;
    window.tick();
    EXPECT_EQ(window.rows()[0].stock, "1份");

    // A release asks for the rows again.
    m.release("第四作");
    m.s.zishaRefresh[0] = 1;
    const int rebuilds = window.rebuilds();
    window.tick();
    EXPECT_EQ(window.rebuilds(), rebuilds + 1);
    EXPECT_EQ(window.rows().front().name, "第四作");
}

TEST(OwnTitlesWindow, ANameSelectsAndAStockValueReships) {
    MarketFixture m;
    const int a = m.release("甲");
    const int b = m.release("乙");
    OwnTitlesModel window(m.game);
    // Row 1 is the older title a, because rows are newest first.
    window.pressName(1);
    EXPECT_EQ(m.s.selectedTitle, a);
    EXPECT_EQ(window.selectedRow(), 1);
    EXPECT_EQ(window.selectedName(), "甲");

    m.title(b).recallState = kRecallOrdered;
    window.pressStock(0);
    EXPECT_EQ(m.s.selectedTitle, b) << "the stock click acts on its own row";
    EXPECT_EQ(window.selectedRow(), 1) << "but the highlight stays";
    ASSERT_FALSE(m.t->ui.lines().empty());
    EXPECT_EQ(m.t->ui.lines().back(), kRecalledLine);

    m.s.company.releasedThisWeek = 1;
    window.pressStock(1);
    EXPECT_EQ(m.t->ui.lines().back(), kShippedThisWeekLine);

    window.openDetails(0);
    EXPECT_EQ(m.s.selectedTitle, b);
    EXPECT_EQ(m.t->ui.opened.back(), WindowId::TitleSales);
}

// The largest weekly sale fed to salesGraphScale, the top label expected, and the pixels per copy
// expected.
struct ScaleRow {
    double largest;
    const char* top;
    double pixelsPerCopy;
};

class SalesGraph : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(SalesGraph, ChoosesItsScaleByTheLargestWeek) {
    const SalesGraphScale scale = salesGraphScale(GetParam().largest);
    EXPECT_STREQ(scale.labels[0], GetParam().top);
    EXPECT_EQ(scale.pixelsPerCopy, GetParam().pixelsPerCopy);
}

// In every band the top label is 64 pixels high: 20,000 × 0.0032, 40,000 × 0.0016, 80,000 ×
// 0.0008, 200,000 × 0.00032 and 400,000 × 0.00016 all give 64. Each lower bound belongs to the
// band above it, and 900,000 stays in the top band even though it passes 40万.
INSTANTIATE_TEST_SUITE_P(Bands, SalesGraph,
                         ::testing::Values(ScaleRow{0, "2.0万", 0.0032}, ScaleRow{19'999, "2.0万", 0.0032},
                                           ScaleRow{20'000, "4万", 0.0016}, ScaleRow{39'999, "4万", 0.0016},
                                           ScaleRow{40'000, "8万", 0.0008}, ScaleRow{99'999, "8万", 0.0008},
                                           ScaleRow{100'000, "20万", 0.00032},
                                           ScaleRow{199'999, "20万", 0.00032},
                                           ScaleRow{200'000, "40万", 0.00016},
                                           ScaleRow{900'000, "40万", 0.00016}));

TEST(TitleSalesWindow, ShowsTheTitleAndItsLastTwelveWeeksOldestFirst) {
    MarketFixture m;
    const int t = m.release("星砾物语");
    GameTitle& title = m.title(t);
    title.releaseDate = "1年6月";
    title.award = 3;
    title.hallOfFame = 1;
    // Index 0 is this week, so bars[i] reads weeklySales[11 - i]: bars[0] is 11,000 and the
    // 250,000 at index 2 lands in bars[9].
    for (int j = 0; j < kWeeklySalesHistory; ++j) title.weeklySales[j] = 1000 * j;
    title.weeklySales[2] = 250'000;
    const TitleSalesSheet sheet = titleSalesSheet(m.s, t);
    ASSERT_TRUE(sheet.shown);
    EXPECT_EQ(sheet.releaseDate, "1年6月");
    // The fixture's release is on hardware row 0, so the sheet takes that row's name and picture
    // 0.
    EXPECT_EQ(sheet.consoleName, m.s.hardware[0].name);
    EXPECT_EQ(sheet.consolePicture, 0);
    EXPECT_EQ(sheet.awardText, "获得音乐奖");
    EXPECT_EQ(sheet.hallOfFameText, "选入殿堂");
    EXPECT_EQ(sheet.bars[0], 11'000) << "twelve weeks ago at the left";
    EXPECT_EQ(sheet.bars[11], 0) << "this week at the right";
    EXPECT_EQ(sheet.bars[9], 250'000);
    // 250,000 lies in the band from 200,000, which gives the 40万 label and 0.00016 pixels per
    // copy.
    EXPECT_STREQ(sheet.scale.labels[0], "40万");
    EXPECT_EQ(sheet.bars[9] * sheet.scale.pixelsPerCopy, 40) << "250,000 copies reach 40 pixels";

    EXPECT_FALSE(titleSalesSheet(m.s, 5).shown) << "no such title";
    // Only status 2 shows a sheet here; status 0 hides it just as a missing index does.
    title.status = 0;
    EXPECT_FALSE(titleSalesSheet(m.s, t).shown) << "not released";
}

} // namespace
} // namespace xl
