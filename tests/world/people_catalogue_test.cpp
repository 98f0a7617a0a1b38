/*
 * Checks the sixty people a fresh world creates: their three index groups, starting employment and
 * pay, sampled stats of single people, and the names given to school graduates. Slots 35 to 48 are
 * graduates whose names are drawn from the name pool with the game's seed, so their rows leave the
 * name null. The name tests build separate games over many seeds. Slots from 49 are headhunting
 * targets, and only the company's first roster entry starts employed.
 */
#include "fresh_world.h"
#include "staff/people.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace xl {
namespace {

using test::freshWorld;

// Every person starts with no experience or stress, a salary equal to baseSalary, and expToNext
// read from levelExpTable at their level.
TEST(PeopleOfTheWorld, SixtyPeopleInThreeGroupsNobodyEmployed) {
    const GameState& s = freshWorld();
    ASSERT_EQ(s.people.count, 60);
    EXPECT_EQ(s.schoolGradFirst, 35);
    EXPECT_EQ(s.schoolGradLast, 48);
    EXPECT_EQ(s.registeringHeadhuntTargets, 0) << "the flag is lowered after the rival staff";
    for (int i = 0; i < s.people.count; ++i) {
        const StaffMember& p = s.people[i];
        // Slots 49 to 59 are headhunting targets, and slots 0 to 48 are not.
        EXPECT_EQ(p.headhuntTarget, i >= 49 ? 1 : 0) << i;
        EXPECT_EQ(p.employed, i == s.company.roster[0] ? 1 : 0) << "only the starting employee, " << i;
        EXPECT_EQ(p.experience, 0) << i;
        EXPECT_EQ(p.stress, 0) << i;
        EXPECT_EQ(p.salary, p.baseSalary) << i;
        EXPECT_EQ(p.expToNext, s.levelExpTable[static_cast<std::size_t>(p.level)]) << i;
    }
}

// One expected person. skills maps a skill name to its learned level and lists only levels above
// zero, so an empty map means nothing is learned.
struct PersonCase {
    int index;
    const char* name; // nullptr: generated
    int portrait, fun, originality, graphics, music, accuracy, devSpeed, talent, level, growth, skillSlots;
    double salary, contractFee;
    std::map<std::string, int> skills;
};

void PrintTo(const PersonCase& c, std::ostream* os) {
    *os << "person " << c.index;
}

class PersonRow : public ::testing::TestWithParam<PersonCase> {};

TEST_P(PersonRow, MatchesTheCatalogue) {
    const PersonCase& c = GetParam();
    const GameState& s = freshWorld();
    const StaffMember& p = s.people[c.index];
    // Graduate rows skip the name, which depends on the seed.
    if (c.name) {
        EXPECT_EQ(p.name, c.name);
    }
    EXPECT_EQ(p.portrait, c.portrait);
    EXPECT_EQ(p.fun, c.fun);
    EXPECT_EQ(p.originality, c.originality);
    EXPECT_EQ(p.graphics, c.graphics);
    EXPECT_EQ(p.music, c.music);
    EXPECT_EQ(p.accuracy, c.accuracy);
    EXPECT_EQ(p.devSpeed, c.devSpeed);
    EXPECT_EQ(p.talent, c.talent);
    EXPECT_EQ(p.level, c.level);
    EXPECT_EQ(p.growth, c.growth);
    EXPECT_EQ(p.skillSlots, c.skillSlots);
    EXPECT_EQ(p.salary, c.salary);
    EXPECT_EQ(p.contractFee, c.contractFee);
    // Learned skills are rebuilt by name from skillLevel over every skill slot, leaving out zero
    // levels, so the expected map does not depend on skill slot order.
    std::map<std::string, int> learned;
    for (int k = 0; k < s.skills.count; ++k)
        if (p.skillLevel[static_cast<std::size_t>(k)] > 0)
            learned[s.skills[k].name] = p.skillLevel[static_cast<std::size_t>(k)];
    EXPECT_EQ(learned, c.skills);
}

INSTANTIATE_TEST_SUITE_P(
    Sample, PersonRow,
    ::testing::Values(
        PersonCase{0, "山本 波浪", 1, 99, 99, 99, 99, 99, 99, 99, 9, 10, 3, 800000, 500000000, {}},
        PersonCase{11, "坂本 三道", 2, 10, 8, 4, 6, 7, 30, 30, 1, 12, 1, 400000, 3200000, {}},
        PersonCase{16, "弗朗索瓦丝 花", 8, 25, 1, 5, 6, 55, 30, 2, 3, 15, 2, 350000, 25000000, {}},
        PersonCase{34, "多谢野 碑户", 9, 20, 66, 32, 26, 50, 17, 40, 4, 5, 1, 400000, 20000000, {}},
        PersonCase{35, nullptr, 1, 81, 88, 83, 76, 79, 82, 80, 8, 7, 1, 500000, 20000000, {}},
        PersonCase{48, nullptr, 2, 75, 78, 80, 79, 83, 76, 85, 8, 7, 1, 500000, 25000000, {}},
        PersonCase{51,
                   "光弘 信平",
                   3,
                   50,
                   32,
                   34,
                   54,
                   32,
                   12,
                   32,
                   8,
                   2,
                   5,
                   400000,
                   188000000,
                   {{"提高画质", 1},
                    {"消除错误", 2},
                    {"提高音质", 2},
                    {"提高速度", 2},
                    {"减少压力", 3},
                    {"趣味性技巧", 3}}},
        PersonCase{54,
                   "石坂 尤男",
                   6,
                   5,
                   99,
                   5,
                   99,
                   7,
                   8,
                   99,
                   7,
                   7,
                   5,
                   400000,
                   250000000,
                   {{"压缩容量", 1}, {"提高音质", 1}, {"提高速度", 2}}},
        PersonCase{59, "大穴 当朗", 3, 44, 3, 1, 3, 5, 10, 23, 2, 5, 10, 300000, 10000000, {}}),
    [](const ::testing::TestParamInfo<PersonCase>& i) { return "Person" + std::to_string(i.param.index); });

// For each seed from 1 to 40, all sixty names must differ. Each graduate name must split at its
// first blank into a family name and a given name, both of which are found in the pool.
TEST(PeopleOfTheWorld, GraduatesGetDistinctPoolNamesThatNoOtherPersonHas) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        auto t = test::newTestGame(seed);
        const GameState& s = t->s();
        std::set<std::string> families, givens;
        for (const NamePool& n : s.namePool) {
            families.insert(n.familyName);
            givens.insert(n.givenName);
        }
        std::set<std::string> names;
        for (const StaffMember& p : s.people) names.insert(p.name);
        // ASSERT ends this seed's checks at once when names repeat.
        ASSERT_EQ(names.size(), 60u) << "seed " << seed;
        for (int i = s.schoolGradFirst; i <= s.schoolGradLast; ++i) {
            const std::string& name = s.people[i].name;
            const auto blank = name.find(' ');
            // A name without a blank would make the substr calls below meaningless, so the test
            // stops there.
            ASSERT_NE(blank, std::string::npos) << name;
            EXPECT_EQ(families.count(name.substr(0, blank)), 1u) << name;
            EXPECT_EQ(givens.count(name.substr(blank + 1)), 1u) << name;
        }
    }
}

// Two games built with seed 11 must give the same name to every graduate slot, 35 to 48.
TEST(PeopleOfTheWorld, TheSameSeedGivesTheSameGraduates) {
    auto a = test::newTestGame(11);
    auto b = test::newTestGame(11);
    for (int i = 35; i <= 48; ++i) EXPECT_EQ(a->s().people[i].name, b->s().people[i].name);
}

} // namespace
} // namespace xl
