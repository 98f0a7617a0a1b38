/*
 * Checks the console catalogue that a fresh world holds. It covers the overall count and the
 * on-sale and licensed flags, one parameterised case per sampled console row and per sampled
 * medium, the maker-name and size-unit rules, and what registering a further console and medium
 * does. Each parameterised case is a plain struct compared field by field with freshWorld(). A
 * PrintTo overload names the row when a case fails, and a name generator gives each case a fixed
 * test name. The last test registers on a separate game from test::newTestGame rather than on the
 * const fresh world.
 */
#include "fresh_world.h"
#include "world/catalogue_registration.h"
#include "world/hardware_rules.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace xl {
namespace {

using test::freshWorld;

// Every console must have four media and both countdowns at zero. The on-sale indexes (status 1)
// and licensed indexes (licensed 1) are collected and compared as whole lists, so an extra or a
// missing one shows up in the failure message.
TEST(HardwareCatalogue, ElevenConsolesThreeOnSaleOnlyTheFirstLicensed) {
    const GameState& s = freshWorld();
    // ASSERT stops the test here because the expected index lists below assume exactly eleven
    // rows.
    ASSERT_EQ(s.hardware.count, 11);
    std::vector<int> onSale, licensed;
    for (int i = 0; i < s.hardware.count; ++i) {
        EXPECT_EQ(s.hardware[i].mediumCount, 4) << i;
        EXPECT_EQ(s.hardware[i].launchCountdown, 0) << i;
        EXPECT_EQ(s.hardware[i].endCountdown, 0) << i;
        if (s.hardware[i].status == 1) onSale.push_back(i);
        if (s.hardware[i].licensed == 1) licensed.push_back(i);
    }
    EXPECT_EQ(onSale, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(licensed, std::vector<int>{0});
}

struct ConsoleCase {
    int index;
    int id;
    const char* name;
    int maker, bits;
    double licenceFee;
    int status;
    double installedBase;
    int growthFactor, devWork;
    double devCost;
    int reserveFlag, reserveAmount, growthWeeks, growthMomentum;
    const char* description;
    const char* launchText;
};

// Without this overload gtest would print a failing case as a raw byte dump of the struct; this
// prints the console name instead.
void PrintTo(const ConsoleCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsoleRow : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleRow, MatchesTheCatalogue) {
    const ConsoleCase& c = GetParam();
    // The row is looked up by its slot index, not by its id.
    const GameHardware& h = freshWorld().hardware[c.index];
    EXPECT_EQ(h.id, c.id);
    EXPECT_EQ(h.name, c.name);
    EXPECT_EQ(h.maker, c.maker);
    EXPECT_EQ(h.bits, c.bits);
    // Money and base values are compared exactly as doubles; every expected value is a whole
    // number, which a double holds without rounding.
    EXPECT_EQ(h.licenceFee, c.licenceFee);
    EXPECT_EQ(h.status, c.status);
    EXPECT_EQ(h.installedBase, c.installedBase);
    EXPECT_EQ(h.growthFactor, c.growthFactor);
    EXPECT_EQ(h.devWork, c.devWork);
    EXPECT_EQ(h.devCost, c.devCost);
    EXPECT_EQ(h.reserveFlag, c.reserveFlag);
    EXPECT_EQ(h.reserveAmount, c.reserveAmount);
    EXPECT_EQ(h.growthWeeks, c.growthWeeks);
    EXPECT_EQ(h.growthMomentum, c.growthMomentum);
    EXPECT_EQ(h.description, c.description);
    EXPECT_EQ(h.launchText, c.launchText);
}

// Rows chosen so every column takes more than one value: the reserve flag 0 of ＰＣ－凡人, the
// momentum 12 and 15, consoles on sale without a launch text, ＳＦＧ's own launch text.
INSTANTIATE_TEST_SUITE_P(
    Sample, ConsoleRow,
    ::testing::Values(
        ConsoleCase{0, 0, "ＭＳＧ", 0, 8, 3000000, 1, 15, 10, 100, 10000000, 1, 300000, 88, 10,
                    "较早时期评价还不错的硬件，开发也容易。", ""},
        ConsoleCase{1, 9, "ＷｉｎｄＳｗａｎ", 0, 32, 480000000, 0, 20, 15, 250, 50000000, 1, 400000, 88, 12,
                    "携带型游戏机的新秀。目标直指业界第一占有率。",
                    "携带型游戏机的新秀。目标直指业界第一占有率。"},
        ConsoleCase{2, 1, "ＦＧ", 1, 8, 200000000, 1, 30, 30, 200, 30000000, 1, 1000000, 88, 10,
                    "人气很高的游戏机，同时开发许可也很难获得。", ""},
        ConsoleCase{3, 2, "ＳＦＧ", 1, 32, 500000000, 0, 20, 40, 360, 50000000, 1, 400000, 88, 15,
                    "作为大人气游戏机ＦＧ的后续机种发售。",
                    "任任堂社堵上会社命运的作品。因为是ＦＧ的后继机种，所以基本上想不畅销都难。"},
        ConsoleCase{5, 3, "ＰＣ－凡人", 2, 16, 180000000, 0, 10, 8, 300, 35000000, 0, 200000, 88, 10,
                    "ＮＥＵ社堵上会社命运发售的游戏机。", "ＮＥＵ社堵上会社命运发售的游戏机。"},
        ConsoleCase{7, 6, "ＰｌａｙＳｔａｒ２", 4, 64, 1200000000, 0, 10, 36, 600, 90000000, 1, 400000, 88,
                    10, "大人气机种ＰｌａｙＳｔａｒ的后续机种。大人气超高。",
                    "大人气机种ＰｌａｙＳｔａｒ的后续机种。大人气超高。"},
        ConsoleCase{9, 7, "ＤｅｍＣａｔ", 3, 64, 1300000000, 0, 10, 30, 620, 93000000, 1, 400000, 88, 10,
                    "大张旗鼓的发卖。人气和ＰｌａｙＳｔａｒ不相上下······",
                    "大张旗鼓的发卖。人气和ＰｌａｙＳｔａｒ不相上下······"},
        ConsoleCase{10, 10, "ＧａｍｅＧ", 3, 32, 420000000, 0, 10, 30, 200, 36000000, 1, 400000, 88, 10,
                    "便携型游戏机，性能相当优秀。瞄准着市场第一占有率。",
                    "便携型游戏机，性能相当优秀。瞄准着市场第一占有率。"}),
    [](const ::testing::TestParamInfo<ConsoleCase>& i) {
        // Gives names such as Console3_Id2. gtest test names allow only letters, digits and
        // underscores, so the full-width console name cannot be used here.
        return "Console" + std::to_string(i.param.index) + "_Id" + std::to_string(i.param.id);
    });

// One expected medium. console is the slot in s.hardware and medium is the slot in that console's
// media array, 0 to 3 in every row.
struct MediumCase {
    int console, medium;
    const char* name;
    int capacity;
    double unitPrice;
};

// Prints a case as console.medium, for example 7.3.
void PrintTo(const MediumCase& c, std::ostream* os) {
    *os << c.console << "." << c.medium;
}

class MediumRow : public ::testing::TestWithParam<MediumCase> {};

TEST_P(MediumRow, MatchesTheCatalogue) {
    const MediumCase& c = GetParam();
    // media is indexed by std::size_t, hence the cast from the int slot.
    const HardwareMedium& m = freshWorld().hardware[c.console].media[static_cast<std::size_t>(c.medium)];
    EXPECT_EQ(m.name, c.name);
    EXPECT_EQ(m.capacity, c.capacity);
    EXPECT_EQ(m.unitPrice, c.unitPrice);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, MediumRow,
    ::testing::Values(MediumCase{0, 0, "16KB卡带", 16, 300}, MediumCase{0, 3, "64KB以上卡带", 64, 1800},
                      MediumCase{2, 2, "64KB卡带", 64, 1300}, MediumCase{3, 3, "512KB以上卡带", 512, 2000},
                      MediumCase{6, 0, "10MB CD-ROM", 10, 500}, MediumCase{7, 3, "80MB以上 CD-ROM", 80, 1500},
                      MediumCase{9, 1, "40MB CD-ROM", 40, 900}, MediumCase{10, 2, "64KB卡带", 64, 1150}),
    [](const ::testing::TestParamInfo<MediumCase>& i) {
        return "Console" + std::to_string(i.param.console) + "_Medium" + std::to_string(i.param.medium);
    });

// Maker ids 0 to 9 have names. Both 10, just past the table, and -1 give an empty string rather
// than failing.
TEST(HardwareRules, MakerNamesAndTheEmptyNameOutsideTheTable) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "千代"},   {1, "任任堂"}, {2, "ＮＥＵ"},   {3, "赛嘉"},   {4, "索迷"}, {5, "暗荣"},
        {6, "科大米"}, {7, "北梦宫"}, {8, "青柚软件"}, {9, "普卡空"}, {10, ""},    {-1, ""},
    };
    // The maker id is streamed after each check so a failure says which id it came from.
    for (const auto& [maker, name] : cases) EXPECT_EQ(makerName(maker), name) << maker;
}

TEST(HardwareRules, SizeUnitFollowsTheConsoleIdNotItsIndex) {
    // index → unit; ids 5, 6, 7 (indexes 6, 7, 9) count in megabytes.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "KB"}, {1, "KB"}, {2, "KB"}, {3, "KB"}, {4, "KB"},  {5, "KB"},
        {6, "MB"}, {7, "MB"}, {8, "KB"}, {9, "MB"}, {10, "KB"},
    };
    // sizeUnit is given a slot index and decides from that slot's console id, so slot 5 reads KB
    // while slot 6 reads MB.
    for (const auto& [console, unit] : cases) EXPECT_EQ(sizeUnit(freshWorld(), console), unit) << console;
    // capacityText joins the capacity and the unit of the given slot; slot 0 with 48 gives 48KB.
    EXPECT_EQ(capacityText(freshWorld(), 0, 48), "48KB");
    // The fraction is dropped, not rounded: 39.99 on slot 6 gives 39MB rather than 40MB.
    EXPECT_EQ(capacityText(freshWorld(), 6, 39.99), "39MB");
}

// Registers a console with kOwnConsoleId after the eleven catalogue rows. It takes slot 11, counts
// in megabytes, and its maker text is the company's name rather than an entry of the maker table.
TEST(HardwareRules, TheOwnConsoleCountsInMegabytesAndNamesTheCompanyAsMaker) {
    auto t = test::newTestGame();
    GameState& s = t->s();
    // registerConsole returns the slot it filled, which the checks below use as own.
    const int own = registerConsole(s, kOwnConsoleId, "自社机", 3, 64, 0, 1, 0, 1, 50, 400, 0, 400000,
                                    "自社发售的游戏机。", "", 240, 10);
    // registerMedium takes no console argument and adds to the console registered last. It must
    // therefore come after registerConsole, or the medium would go to slot 10.
    registerMedium(s, "64KB卡带", 64, 600);
    EXPECT_EQ(own, 11);
    EXPECT_EQ(s.hardware[own].mediumCount, 1);
    EXPECT_EQ(s.hardware[10].mediumCount, 4) << "a medium goes to the console registered last";
    EXPECT_EQ(sizeUnit(s, own), std::string("MB"));
    // For the own console, consoleMakerText gives the test company's name; for a catalogue console
    // such as slot 3, it gives the maker-table name.
    EXPECT_EQ(consoleMakerText(s, own), "测试会社");
    EXPECT_EQ(consoleMakerText(s, 3), "任任堂");
}

} // namespace
} // namespace xl
