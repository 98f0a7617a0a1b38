/*
 * Checks the smaller catalogues a fresh world is built with: their sizes, the level experience
 * table, and sampled rows of most of them compared field by field. Each test reads the shared
 * const world from freshWorld and indexes rows by catalogue slot. A few tests also check state set
 * while the catalogues are loaded, such as the chart order reset flag, the jockey values and the
 * first race number.
 */
#include "fresh_world.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace xl {
namespace {

using test::freshWorld;

// These counts fix each catalogue's size. The row tests below index up to these limits, for
// example manga slot 30 and horse slot 43.
TEST(SmallCatalogues, CountsAfterNewGame) {
    const GameState& s = freshWorld();
    EXPECT_EQ(s.namePool.count, 8);
    EXPECT_EQ(s.secretaries.count, 5);
    EXPECT_EQ(s.devComputers.count, 4);
    EXPECT_EQ(s.adMedia.count, 6);
    EXPECT_EQ(s.targetAges.count, 7);
    EXPECT_EQ(s.skills.count, 8);
    EXPECT_EQ(s.manga.count, 31);
    EXPECT_EQ(s.tenantKinds.count, 9);
    EXPECT_EQ(s.rivalTitles.count, 30);
    EXPECT_EQ(s.raceHorses.count, 44);
    EXPECT_EQ(s.jockeys.count, 10);
}

TEST(SmallCatalogues, LevelTableEndsAtLevelTen) {
    // Eleven entries for levels 0 to 10. People start with expToNext read from this table at their
    // level, so a level 9 person needs 600.
    const std::vector<int> expected = {0, 100, 150, 200, 250, 300, 350, 400, 500, 600, 777};
    const auto& table = freshWorld().levelExpTable;
    EXPECT_EQ(std::vector<int>(table.begin(), table.end()), expected);
}

TEST(SmallCatalogues, NamePoolPairs) {
    const auto& pool = freshWorld().namePool;
    // These pairs are the parts that graduates' generated names are assembled from in the people
    // tests.
    EXPECT_EQ(pool[0].familyName, "山田");
    EXPECT_EQ(pool[0].givenName, "太二郎");
    EXPECT_EQ(pool[3].familyName, "田中");
    EXPECT_EQ(pool[3].givenName, "锐角");
    EXPECT_EQ(pool[7].familyName, "山崎");
    EXPECT_EQ(pool[7].givenName, "义仁");
}

TEST(SmallCatalogues, Secretaries) {
    struct Row {
        int index;
        const char* name;
        int grade;
        double hireCost, salary;
        int portrait;
        const char* description;
    };
    // Slots 0, 2 and 4 are sampled, so grade, hire cost, salary and portrait each take three
    // different values.
    const Row rows[] = {
        {0, "吉田 幸谷", 0, 200000000, 2000000, 1,
         "以东大第一名的成绩毕业，之后成为了一流企业的特别顾问，非常有能力。在计算机界非常知名。"},
        {2, "花田 葵", 1, 100000000, 1000000, 4,
         "非常熟悉计算机界。准确的建言是他强大的武器，成功的救活了很多会社。"},
        {4, "伊集 院晃", 3, 2000000, 200000, 6,
         "详情不明。有着在很多企业担任秘书的履历。不过最近有传言说他没有参加过秘书资格考试。"},
    };
    for (const Row& r : rows) {
        const Secretary& s = freshWorld().secretaries[r.index];
        EXPECT_EQ(s.name, r.name);
        EXPECT_EQ(s.grade, r.grade);
        EXPECT_EQ(s.hireCost, r.hireCost);
        EXPECT_EQ(s.salary, r.salary);
        EXPECT_EQ(s.portrait, r.portrait);
        EXPECT_EQ(s.description, r.description);
    }
}

TEST(SmallCatalogues, DevelopmentComputersAndAdvertisingMedia) {
    struct Computer {
        int index, id;
        const char* name;
        const char* bitsText;
        int bits;
        double price;
        const char* description;
    };
    // In every sampled computer the id equals the slot, and bitsText matches bits.
    const Computer computers[] = {
        {0, 0, "微型机器", "8bit", 8, 60000000, "最普遍的开发用计算机。与早期的游戏机相对应。"},
        {2, 2, "任务笔记本", "32bit", 32, 250000000, "廉价的32bit计算机，可以应对很多游戏机的开发。"},
        {3, 3, "超级深蓝64", "64bit", 64, 450000000,
         "拥有64bit处理能力的最高端计算机。强力支持全部游戏机的开发。"},
    };
    for (const Computer& c : computers) {
        const DevComputer& d = freshWorld().devComputers[c.index];
        EXPECT_EQ(d.id, c.id);
        EXPECT_EQ(d.name, c.name);
        EXPECT_EQ(d.bitsText, c.bitsText);
        EXPECT_EQ(d.bits, c.bits);
        EXPECT_EQ(d.price, c.price);
        EXPECT_EQ(d.description, c.description);
    }
    // All six advertising media in slot order; the loop bound of six matches the count checked in
    // CountsAfterNewGame.
    const std::vector<std::pair<std::string, double>> media = {
        {"杂志", 5000000},    {"收音机广告", 10000000}, {"电视广告", 20000000},
        {"电影院", 25000000}, {"互联网", 20000000},     {"新闻广告", 25000000},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(freshWorld().adMedia[i].name, media[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(freshWorld().adMedia[i].cost, media[static_cast<std::size_t>(i)].second);
    }
}

TEST(SmallCatalogues, TargetAgesBuildTheGroupTextFromTheirName) {
    struct Row {
        int index, id;
        const char* name;
        int work;
        double cost;
        const char* description;
    };
    // In each sampled row the id is one above the slot index, for example slot 3 holds id 4.
    const Row rows[] = {
        {0, 1, "全年龄", 300, 10000000,
         "以所有用户为对象进行游戏开发。销售量会很大，但是奖励点数方面比较欠缺。"},
        {1, 2, "小学生", 180, 7000000,
         "针对小学生进行游戏开发。如果能满足小学生的需求的话，就可以获得奖励点数。"},
        {3, 4, "高中生", 200, 3000000,
         "针对高中生进行游戏开发。如果能满足高中生的需求的话，就可以获得奖励点数。"},
        {5, 6, "中年人", 120, 1000000,
         "针对中年人进行游戏开发。如果能满足中年人的需求的话，就可以获得奖励点数。"},
        {6, 7, "老年人", 80, 500000,
         "开发针对老年人的游戏。满足老年人的需求，就能获得奖励点数。但是，老年人一般不怎么玩游戏。"},
    };
    for (const Row& r : rows) {
        const TargetAge& t = freshWorld().targetAges[r.index];
        EXPECT_EQ(t.id, r.id);
        EXPECT_EQ(t.name, r.name);
        // Every sampled target age starts known, with a reserve value of 14.
        EXPECT_EQ(t.known, 1);
        EXPECT_EQ(t.reserveValue, 14);
        EXPECT_EQ(t.devWork, r.work);
        EXPECT_EQ(t.devCost, r.cost);
        EXPECT_EQ(t.description, r.description);
    }
}

// Each per-level array holds four values, the first of them zero in every sampled row. effectKind
// equals the slot index in all four samples, and no skill starts owned.
TEST(SmallCatalogues, SkillsWithPerLevelValues) {
    struct Row {
        int index, effectKind;
        const char* name;
        std::array<int, 4> trainingNeed, learnCost, chargeTicks, useCost;
        double price;
        const char* description;
    };
    const Row rows[] = {
        {0,
         0,
         "压缩容量",
         {0, 100, 150, 220},
         {0, 150, 200, 350},
         {0, 20, 35, 50},
         {0, 100, 200, 300},
         100000000,
         "减少开发中游戏软件的容量，使销售价格更便宜。"},
        {4,
         4,
         "提高速度",
         {0, 80, 120, 200},
         {0, 100, 200, 300},
         {0, 20, 35, 50},
         {0, 80, 150, 220},
         50000000,
         "使用的社员暂时提升开发游戏的速度。"},
        {5,
         5,
         "减少压力",
         {0, 80, 150, 220},
         {0, 60, 150, 250},
         {0, 15, 25, 35},
         {0, 50, 100, 150},
         25000000,
         "使用的社员立刻减少自身压力。"},
        {7,
         7,
         "独创性技巧",
         {0, 120, 170, 240},
         {0, 200, 300, 400},
         {0, 20, 35, 50},
         {0, 150, 300, 450},
         150000000,
         "增加开发中游戏软件的独创性点数。"},
    };
    for (const Row& r : rows) {
        const Skill& s = freshWorld().skills[r.index];
        EXPECT_EQ(s.effectKind, r.effectKind);
        EXPECT_EQ(s.name, r.name);
        EXPECT_EQ(s.owned, 0);
        // std::array compares all four values in order, and the skill name is streamed so a
        // failure says which row it was.
        EXPECT_EQ(s.trainingNeed, r.trainingNeed) << r.name;
        EXPECT_EQ(s.learnCost, r.learnCost) << r.name;
        EXPECT_EQ(s.chargeTicks, r.chargeTicks) << r.name;
        EXPECT_EQ(s.useCost, r.useCost) << r.name;
        EXPECT_EQ(s.price, r.price);
        EXPECT_EQ(s.description, r.description);
    }
}

TEST(SmallCatalogues, MangaTitles) {
    struct Row {
        int index;
        const char* title;
        const char* author;
        const char* popularityText;
        int popularityScore;
        const char* publisher;
        double rightsFee;
    };
    // Samples include repeated publishers and popularity words paired with different scores, for
    // example 微妙 with 3, 8 and 14.
    const Row rows[] = {
        {0, "龟有", "秋山治虫", "最高", 8, "集荣社", 150000000},
        {14, "舞动旋律", "良井野加奈", "微妙", 3, "小额馆", 150000000},
        {18, "神秘小镇", "富士子＠富士夫", "微妙", 8, "极优出版", 30000000},
        {21, "漫画呼啦圈入门", "呼啦圈太郎", "未知数", 1, "游戏出版", 2500000},
        {28, "里克大叔", "流山彦次郎", "微妙", 14, "流行社", 25000000},
        {30, "咖喱物语", "林咖喱", "最差", 1, "流行社", 30000000},
    };
    for (const Row& r : rows) {
        const MangaTitle& m = freshWorld().manga[r.index];
        EXPECT_EQ(m.title, r.title);
        EXPECT_EQ(m.author, r.author);
        EXPECT_EQ(m.popularityText, r.popularityText);
        EXPECT_EQ(m.popularityScore, r.popularityScore);
        EXPECT_EQ(m.publisher, r.publisher);
        EXPECT_EQ(m.rightsFee, r.rightsFee);
    }
}

TEST(SmallCatalogues, TenantKinds) {
    struct Row {
        int index;
        const char* name;
        double price;
        const char* description;
    };
    const Row rows[] = {
        {0, "游戏专科学校", 600000000, "开设游戏专业学校。每年四月可以确保有优秀的人材毕业。"},
        {4, "俱乐部", 500000000, "可以去俱乐部玩游戏。"},
        {8, "新硬件研究所", 1000000000,
         "自社可以开发一台新硬件。需要花费大量的资金，并且还需要各式各样的技能。"},
    };
    for (const Row& r : rows) {
        const TenantKind& k = freshWorld().tenantKinds[r.index];
        EXPECT_EQ(k.name, r.name);
        EXPECT_EQ(k.price, r.price);
        EXPECT_EQ(k.description, r.description);
    }
}

// The rows' strength and popularity are checked against salesCurveB and salesCurveA. After the
// starting titles are loaded, chartOrderReset is 1.
TEST(SmallCatalogues, StartingChartTitlesAskForTheChartOrderToBeRebuilt) {
    struct Row {
        int index;
        const char* name;
        double sales;
        int maker, console;
        double strength, popularity;
    };
    const Row rows[] = {
        {0, "迷宫组曲", 100000, 0, 0, 100, 80},       {11, "金太郎传说", 220000, 7, 0, 340, 120},
        {14, "欢迎来到魔界乡！", 3000, 3, 0, 30, 10}, {17, "旧唱片行", 50403, 8, 1, 300, 100},
        {26, "多角化直升机", 902, 2, 1, 22, 33},      {29, "优骏牧场", 290909, 9, 1, 100, 100},
    };
    const GameState& s = freshWorld();
    for (const Row& r : rows) {
        const RivalTitle& e = s.rivalTitles[r.index];
        EXPECT_EQ(e.name, r.name);
        EXPECT_EQ(e.sales, r.sales);
        EXPECT_EQ(e.maker, r.maker);
        // The catalogue stores the console of a title as platform.
        EXPECT_EQ(e.platform, r.console);
        EXPECT_EQ(e.salesCurveB, r.strength);
        EXPECT_EQ(e.salesCurveA, r.popularity);
    }
    EXPECT_EQ(s.chartOrderReset, 1);
}

TEST(SmallCatalogues, HorseRatingsAreBasePlusIndexHundredthsAndNeverEqual) {
    struct Row {
        int index;
        const char* name;
        int age, weight;
        double rating;
    };
    // Slot 24 rates 24.24 and slot 11 rates 10.11, so the slot shows in the hundredths.
    const Row rows[] = {
        {0, "马力欧", 3, 468, 13.00},    {5, "纳克鲁斯", 3, 420, 15.45},  {11, "林克", 4, 510, 10.11},
        {24, "大神一郎", 5, 476, 24.24}, {43, "桐生一马", 6, 466, 15.43},
    };
    const GameState& s = freshWorld();
    for (const Row& r : rows) {
        const RaceHorse& h = s.raceHorses[r.index];
        EXPECT_EQ(h.name, r.name);
        EXPECT_EQ(h.age, r.age);
        EXPECT_EQ(h.weight, r.weight);
        // Compared within 1e-9 because a sum with hundredths is not exact in binary floating
        // point.
        EXPECT_NEAR(h.rating, r.rating, 1e-9);
    }
    // Inserting all ratings into a set and finding 44 elements means no two horses share a rating.
    std::set<double> ratings;
    for (const RaceHorse& h : s.raceHorses) ratings.insert(h.rating);
    EXPECT_EQ(ratings.size(), 44u);

    const std::vector<std::string> jockeys = {"山下", "木村", "绪方", "田边", "山田",
                                              "木下", "小山", "大野", "山村", "轰"};
    // Jockeys are checked in slot order against the ten expected names, each with a value of 5.
    for (int i = 0; i < s.jockeys.count; ++i) {
        EXPECT_EQ(s.jockeys[i].name, jockeys[static_cast<std::size_t>(i)]);
        EXPECT_EQ(s.jockeys[i].value, 5);
    }
    // The race counter starts at 1 in a new world.
    EXPECT_EQ(s.raceNumber, 1);
}

} // namespace
} // namespace xl
