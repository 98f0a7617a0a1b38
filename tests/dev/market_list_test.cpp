/*
 * Checks how entries join the market chart. AddRivalTitle appends a rival entry and returns its
 * index, and registerGameTitle adds an own title together with its chart entry. Both set
 * chartOrderReset to ask for a new chart order. Once the table is filled to capacity, both return
 * -1 and leave every count as it was.
 */
#include "dev/market_list.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::newTestGame;

TEST(MarketList, RivalTitlesAppendAndAskForANewChartOrder) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.chartOrderReset = 0;
    // The arguments after the name go to sales, maker, platform, salesCurveB and salesCurveA in
    // that order, so 1000 lands in B and 120 in A. The starting chart holds 30 entries, so the new
    // one gets index 30.
    const int e = AddRivalTitle(s, "最终火焰", 0, 6, 0, 1000, 120);
    EXPECT_EQ(e, 30);
    EXPECT_EQ(s.rivalTitles.count, 31);
    EXPECT_EQ(s.chartOrderReset, 1);
    const RivalTitle& r = s.rivalTitles[e];
    EXPECT_EQ(r.name, "最终火焰");
    EXPECT_EQ(r.sales, 0);
    EXPECT_EQ(r.maker, 6);
    EXPECT_EQ(r.platform, 0);
    EXPECT_EQ(r.salesCurveB, 1000);
    EXPECT_EQ(r.salesCurveA, 120);
    EXPECT_EQ(marketEntryMaker(s, e), "科大米");
}

TEST(MarketList, FirstOwnReleaseGetsTitleZeroAndAnEntryBehindTheStartingChart) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.chartOrderReset = 0;
    GameTitle title;
    title.name = "星砾物语";
    title.status = 2;
    const int i = registerGameTitle(s, title);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(s.titles.count, 1);
    EXPECT_EQ(s.rivalTitles.count, 31);
    // The title list and the chart are separate tables: the own title is index 0 in titles but
    // index 30 in rivalTitles.
    EXPECT_EQ(s.titles[0].chartEntry, 30);
    EXPECT_EQ(s.chartOrderReset, 1);
    const RivalTitle& own = s.rivalTitles[30];
    EXPECT_EQ(own.name, "星砾物语");
    EXPECT_TRUE(isOwnEntry(own));
    EXPECT_EQ(own.salesCurveA, 0) << "an own entry never sells by the rival curve";
    EXPECT_EQ(own.salesCurveB, 0);
    EXPECT_EQ(marketEntryMaker(s, 30), "测试会社");
}

TEST(MarketList, AFullTableRefusesWithoutChangingAnything) {
    auto t = newTestGame();
    GameState& s = t->s();
    while (s.rivalTitles.count < s.rivalTitles.capacity()) AddRivalTitle(s, "填充", 0, 0, 0, 0, 0);
    EXPECT_EQ(AddRivalTitle(s, "多余", 0, 0, 0, 0, 0), -1);
    EXPECT_EQ(s.rivalTitles.count, 257);

    GameTitle title;
    title.name = "无处可放";
    // With no chart slot left the registration is refused as a whole, so the title list stays
    // empty too.
    EXPECT_EQ(registerGameTitle(s, title), -1);
    EXPECT_EQ(s.titles.count, 0);
    EXPECT_EQ(s.rivalTitles.count, 257);
}

} // namespace
} // namespace xl
