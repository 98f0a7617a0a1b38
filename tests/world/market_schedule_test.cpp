/*
 * Checks the two fixed tables of the market schedule: the ordered console launch rules together
 * with the end countdowns each rule starts, and the rival releases grouped into blocks. Rows are
 * compared by position, so reordering either table fails these tests even when its contents are
 * kept.
 */
#include "world/market_schedule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace xl {
namespace {

// Each row gives, for rule i+1, the console id, the launched count, the funds threshold and the
// end countdowns the rule starts, keyed by console id with weeks as the value.
TEST(MarketSchedule, LaunchRulesInOrderWithTheirEndCountdowns) {
    struct Row {
        int consoleId, launched;
        double funds;
        std::map<int, int> ends;
    };
    const Row rows[] = {
        {3, 0, 150000000, {}},
        {4, 1, 300000000, {{0, 14}}},
        {2, 2, 450000000, {{1, 14}}},
        {10, 3, 70000000, {}},
        {5, 4, 1000000000, {{8, 14}}},
        {9, 5, 1200000000, {{3, 14}}},
        {6, 6, 1400000000, {{4, 14}, {2, 17}}},
        {7, 6, 1600000000, {}},
    };
    // ASSERT keeps the loop below from indexing past the end of the rule table when the sizes
    // differ.
    ASSERT_EQ(kConsoleLaunchRules.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const ConsoleLaunchRule& r = kConsoleLaunchRules[i];
        EXPECT_EQ(r.consoleId, rows[i].consoleId) << "rule " << i + 1;
        EXPECT_EQ(r.launchedCount, rows[i].launched) << "rule " << i + 1;
        EXPECT_EQ(r.fundsAtLeast, rows[i].funds) << "rule " << i + 1;
        std::map<int, int> ends;
        // The countdowns go into a map, so the comparison ignores their order in the rule; a
        // console id listed twice would keep only its last weeks.
        for (const EndCountdownStart& e : endCountdownsOf(r)) ends[e.consoleId] = e.weeks;
        EXPECT_EQ(ends, rows[i].ends) << "rule " << i + 1;
    }
}

TEST(MarketSchedule, RivalReleaseBlocks) {
    std::map<int, int> perBlock;
    // Counting releases per block shows whether any release moved between blocks: ten in block 0,
    // five each in blocks 1 and 2, three each in blocks 3 to 7, 35 in all.
    for (const RivalRelease& r : kRivalReleases) ++perBlock[r.block];
    EXPECT_EQ(perBlock,
              (std::map<int, int>{{0, 10}, {1, 5}, {2, 5}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}));

    struct Row {
        std::size_t index;
        int block, week;
        const char* name;
        int maker, console;
        double curveB, curveA;
    };
    const Row rows[] = {
        {0, 0, 0, "最终火焰", 6, 0, 1000, 120},     {6, 0, 14, "夜间模式", 3, 0, 477, 177},
        {10, 1, 0, "吸血鬼猎人", 7, 1, 300, 100},   {15, 2, 0, "100円损失物语", 3, 3, 400, 120},
        {20, 3, 0, "勇者斗睡龙2", 9, 2, 1000, 150}, {31, 6, 2, "燃烧吧！职业曲棍球！", 5, 0, 1000, 80},
        {34, 7, 2, "红色玛丽亚", 1, 0, 1030, 120},
    };
    // Sampled indexes include the first and the last release of several blocks, so a shifted entry
    // changes at least one block or week checked here.
    for (const Row& row : rows) {
        const RivalRelease& r = kRivalReleases[row.index];
        EXPECT_EQ(r.block, row.block);
        EXPECT_EQ(r.week, row.week);
        EXPECT_EQ(std::string(r.name), row.name);
        EXPECT_EQ(r.maker, row.maker);
        EXPECT_EQ(r.console, row.console);
        EXPECT_EQ(r.curveB, row.curveB);
        EXPECT_EQ(r.curveA, row.curveA);
    }
}

} // namespace
} // namespace xl
