/*
 * Checks the genre and theme catalogues that a new game builds, and the rules in genre_rules that
 * use them. Sampled rows are compared field by field through parameterised cases; tables are
 * indexed by position, and indexOf maps a displayed name to that position. The rule tests cover
 * which target-age ids an age class includes, which themes suit a target age, which genre–theme
 * pairs match well, and which genres a library level offers. Tests that only read share
 * freshWorld, while the library-level test builds its own game because it changes the company.
 */
#include "fresh_world.h"
#include "world/genre_rules.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace xl {
namespace {

using test::freshWorld;

// indexOf searches linearly by name up to table.count. On a miss it records a failure but returns
// 0, so the test goes on using the first entry.
int indexOf(const auto& table, const std::string& name) {
    for (int i = 0; i < table.count; ++i)
        if (table[i].name == name) return i;
    ADD_FAILURE() << "no entry " << name;
    return 0;
}

TEST(GenreCatalogue, EighteenGenresKnownWithReserveTen) {
    const GameState& s = freshWorld();
    ASSERT_EQ(s.genres.count, 18);
    std::set<int> ids;
    for (const GameGenre& g : s.genres) {
        EXPECT_EQ(g.known, 1);
        EXPECT_EQ(g.reserveValue, 10);
        ids.insert(g.id);
    }
    EXPECT_EQ(ids.size(), 18u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 18);
}

// index is the position in s.genres and id is the catalogue id; the two differ, e.g. position 0
// holds id 18.
struct GenreCase {
    int index, id, level;
    const char* name;
    int work;
    double cost;
};

// PrintTo makes gtest show the genre name when a parameterised case fails, instead of raw bytes.
void PrintTo(const GenreCase& c, std::ostream* os) {
    *os << c.name;
}

class GenreRow : public ::testing::TestWithParam<GenreCase> {};

TEST_P(GenreRow, MatchesTheCatalogue) {
    const GenreCase& c = GetParam();
    const GameGenre& g = freshWorld().genres[c.index];
    EXPECT_EQ(g.id, c.id);
    EXPECT_EQ(g.requiredLibraryLevel, c.level);
    EXPECT_EQ(g.name, c.name);
    EXPECT_EQ(g.devWork, c.work);
    EXPECT_EQ(g.cost, c.cost);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, GenreRow,
    ::testing::Values(GenreCase{0, 18, 70, "模拟", 200, 8000000}, GenreCase{2, 3, 50, "动作", 210, 8250000},
                      GenreCase{9, 8, 85, "模拟角色扮演", 300, 12000000},
                      GenreCase{13, 10, 2, "娱乐", 60, 500000}, GenreCase{15, 2, 32, "卡片", 95, 425000},
                      GenreCase{17, 12, 4, "数据库", 100, 1300000}),
    [](const ::testing::TestParamInfo<GenreCase>& i) {
        // Test names are built from ASCII numbers, e.g. GenreCase{0, 18, …} becomes Genre0_Id18,
        // because gtest accepts only letters, digits and underscores there.
        return "Genre" + std::to_string(i.param.index) + "_Id" + std::to_string(i.param.id);
    });

struct ThemeCase {
    int index, id;
    const char* name;
    int ageClass, popularity, work;
    double cost;
    const char* sample1;
    const char* sample2;
    const char* magazine;
    std::vector<int> goodGenreIds;
};

void PrintTo(const ThemeCase& c, std::ostream* os) {
    *os << c.name;
}

class ThemeRow : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(ThemeRow, MatchesTheCatalogue) {
    const ThemeCase& c = GetParam();
    const GameTheme& t = freshWorld().themes[c.index];
    EXPECT_EQ(t.id, c.id);
    EXPECT_EQ(t.name, c.name);
    EXPECT_EQ(t.known, 1);
    EXPECT_EQ(t.ageClass, c.ageClass);
    EXPECT_EQ(t.popularity, c.popularity);
    EXPECT_EQ(t.devWork, c.work);
    EXPECT_EQ(t.cost, c.cost);
    EXPECT_EQ(t.sampleTitle1, c.sample1);
    EXPECT_EQ(t.sampleTitle2, c.sample2);
    EXPECT_EQ(t.magazine, c.magazine);
    // goodGenres is a fixed array of kGoodGenreSlots entries with unused slots set to 0, so the
    // expected ids are padded to match, e.g. {3, 16} becomes {3, 16, 0, …}.
    std::vector<int> expected = c.goodGenreIds;
    expected.resize(kGoodGenreSlots, 0);
    EXPECT_EQ(std::vector<int>(t.goodGenres.begin(), t.goodGenres.end()), expected);
}

// Genre ids: 模拟 18, 角色扮演 1, 动作 3, 射击 4, 冒险 11, 解谜 5, 动作解谜 16, 动作角色扮演 6, 动作战略 7,
// 模拟角色扮演 8, 音乐 17, 赛车 15, 棋盘 9, 娱乐 10, 桌面 13, 卡片 2, 占卜 14, 数据库 12.
INSTANTIATE_TEST_SUITE_P(
    Sample, ThemeRow,
    ::testing::Values(
        ThemeCase{0,
                  45,
                  "历史剧",
                  7,
                  1,
                  50,
                  5000000,
                  "日本刀物语",
                  "加油黄门大人",
                  "现代瓦片版",
                  {18, 3, 11, 6, 7, 8}},
        ThemeCase{7,
                  7,
                  "宇宙",
                  11,
                  2,
                  40,
                  7800000,
                  "太空战斗",
                  "银河传说",
                  "科幻杂志",
                  {18, 1, 3, 4, 11, 6, 7, 8, 15, 9, 14}},
        ThemeCase{9,
                  9,
                  "大楼建筑",
                  1,
                  5,
                  120,
                  10000000,
                  "巨塔物语",
                  "高层大厦小子",
                  "大楼建筑日刊",
                  {18, 3, 5, 16}},
        ThemeCase{24, 20, "足球", 10, 2, 80, 6000000, "the足球", "足球甲子园", "足球周刊", {3, 6, 7, 10, 12}},
        ThemeCase{33, 29, "相扑", 9, 10, 70, 6000000, "大相扑", "扑向世界！", "相扑世界", {3, 6, 7, 10, 12}},
        ThemeCase{39,
                  33,
                  "Ｆ１",
                  12,
                  3,
                  80,
                  6000000,
                  "超级Ｆ１",
                  "塞纳慢车赛！",
                  "Ｆ１真相周刊",
                  {3, 6, 7, 10, 12, 15}},
        ThemeCase{
            41, 34, "舞蹈", 10, 4, 170, 6000000, "跳舞团", "印度舞者", "舞者杂志", {3, 6, 7, 10, 12, 17}},
        ThemeCase{
            43, 36, "将棋", 9, 2, 50, 6000000, "下将棋", "你是将棋名人！", "将棋人生", {5, 16, 9, 10, 13, 2}},
        ThemeCase{47, 40, "钻孔", 8, 5, 60, 6000000, "钻孔先生", "钻孔杀手", "钻孔周刊", {3, 16}},
        ThemeCase{50,
                  43,
                  "柏青哥",
                  12,
                  3,
                  60,
                  6000000,
                  "柏青哥天国",
                  "流浪的柏青哥小子",
                  "加油吧！柏青哥",
                  {3, 6, 12, 10}}),
    [](const ::testing::TestParamInfo<ThemeCase>& i) {
        return "Theme" + std::to_string(i.param.index) + "_Id" + std::to_string(i.param.id);
    });

TEST(ThemeCatalogue, FiftyOneThemesWithDistinctIds) {
    const GameState& s = freshWorld();
    ASSERT_EQ(s.themes.count, 51);
    std::set<int> ids;
    for (const GameTheme& t : s.themes) ids.insert(t.id);
    EXPECT_EQ(ids.size(), 51u);
}

TEST(GenreRules, AgeClassesNameTheirGroups) {
    // groups is indexed by age class. Entry 0 is an empty placeholder so that classes 1–12 index
    // directly; classes 1–7 each hold one target-age id, and 8–12 hold combinations.
    const std::vector<std::set<int>> groups = {
        {}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {2, 3, 4}, {6, 7}, {4, 5}, {2, 3, 4, 5}, {4, 5, 6, 7},
    };
    // Every pair of class 1–12 and age id 1–7 is tried, so an id included wrongly fails just as an
    // id missing does.
    for (int ageClass = 1; ageClass <= 12; ++ageClass)
        for (int ageId = 1; ageId <= 7; ++ageId)
            EXPECT_EQ(ageClassIncludes(ageClass, ageId), groups[ageClass].count(ageId) == 1)
                << "class " << ageClass << " id " << ageId;
}

TEST(GenreRules, EveryThemeSuitsAllAgesAndTheGroupsOfItsClass) {
    const GameState& s = freshWorld();
    const int allAges = indexOf(s.targetAges, "全年龄");
    for (int theme = 0; theme < s.themes.count; ++theme) EXPECT_TRUE(themeSuitsTargetAge(s, theme, allAges));
    const int horror = indexOf(s.themes, "恐怖"); // class 10: 高中生 and 青年
    EXPECT_TRUE(themeSuitsTargetAge(s, horror, indexOf(s.targetAges, "高中生")));
    EXPECT_TRUE(themeSuitsTargetAge(s, horror, indexOf(s.targetAges, "青年")));
    EXPECT_FALSE(themeSuitsTargetAge(s, horror, indexOf(s.targetAges, "小学生")));
}

// For these themes every one of the 18 genres is tried: exactly the listed ones match.
struct MatchCase {
    // The label supplies the ASCII test name, since the theme names cannot appear in gtest names.
    const char* label; // the test's name
    const char* theme;
    std::set<std::string> goodGenres;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.theme;
}

class GoodMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(GoodMatch, OnlyListedGenresMatchAndNeverForAllAges) {
    const MatchCase& c = GetParam();
    const GameState& s = freshWorld();
    const int theme = indexOf(s.themes, c.theme);
    const int youth = indexOf(s.targetAges, "青年");
    const int allAges = indexOf(s.targetAges, "全年龄");
    // All 18 genres are tried for 青年, so an unlisted genre that matches fails as surely as a
    // listed one that does not.
    for (int genre = 0; genre < s.genres.count; ++genre) {
        const bool listed = c.goodGenres.count(s.genres[genre].name) == 1;
        EXPECT_EQ(isGoodMatch(s, youth, genre, theme), listed) << c.theme << " / " << s.genres[genre].name;
        // The same pairs never match for 全年龄.
        EXPECT_FALSE(isGoodMatch(s, allAges, genre, theme)) << c.theme << " / " << s.genres[genre].name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GoodMatch,
    ::testing::Values(
        MatchCase{"History", "历史剧", {"模拟", "动作", "冒险", "动作角色扮演", "动作战略", "模拟角色扮演"}},
        MatchCase{"Space",
                  "宇宙",
                  {"模拟", "角色扮演", "动作", "射击", "冒险", "动作角色扮演", "动作战略", "模拟角色扮演",
                   "赛车", "棋盘", "占卜"}},
        MatchCase{"Drilling", "钻孔", {"动作", "动作解谜"}},
        MatchCase{"Football", "足球", {"动作", "动作角色扮演", "动作战略", "娱乐", "数据库"}},
        MatchCase{"Drums", "鼓", {"动作", "动作角色扮演", "动作战略", "娱乐", "数据库", "音乐"}},
        MatchCase{"Mahjong", "麻将", {"解谜", "动作解谜", "棋盘", "娱乐", "桌面", "卡片"}},
        MatchCase{"JumpRope", "跳绳", {"动作", "射击", "冒险", "动作解谜", "音乐"}},
        MatchCase{"FengShui", "风水", {"占卜", "数据库", "卡片", "桌面"}}),
    [](const ::testing::TestParamInfo<MatchCase>& i) { return std::string(i.param.label); });

TEST(GenreRules, OfferedGenresFollowTheLibraryLevel) {
    // A new game is built here instead of using freshWorld, because this test changes
    // genreLibraryLevel.
    auto t = test::newTestGame();
    GameState& s = t->s();
    auto names = [&] {
        std::set<std::string> n;
        for (int g : offeredGenres(s)) n.insert(s.genres[g].name);
        return n;
    };
    // At the starting library level only these six genres are offered.
    EXPECT_EQ(names(), (std::set<std::string>{"解谜", "棋盘", "娱乐", "桌面", "占卜", "数据库"}));

    const int simulation = indexOf(s.genres, "模拟");
    // 模拟 requires level 70 (see the first GenreCase), so 69 is one short and 70 is exactly enough.
    s.company.genreLibraryLevel = 69;
    EXPECT_FALSE(isGenreOffered(s, simulation));
    s.company.genreLibraryLevel = 70;
    EXPECT_TRUE(isGenreOffered(s, simulation));

    s.company.genreLibraryLevel = 100;
    const std::vector<int> all = offeredGenres(s);
    // At level 100 all 18 genres are offered, listed by ascending index.
    EXPECT_EQ(all.size(), 18u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

} // namespace
} // namespace xl
