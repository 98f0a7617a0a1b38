/*
 * Exercises the staff table. registerPerson fills a StaffMember from its arguments and appends it,
 * or draws a free name through the game's generator when the name is std::nullopt. listEmployed
 * and yearlyContractTotal read the employed flags, and abilityRadar turns five abilities into
 * points around a centre. The name tests depend on the generator's exact draw order, so they copy
 * the Rng and replay it alongside the game.
 */
#include "core/rng.h"
#include "scripted_ui.h"
#include "staff/people.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace xl {
namespace {

using test::newTestGame;

TEST(People, RegistrationSetsSalariesExperienceNeedAndTheHeadhuntFlag) {
    auto t = newTestGame();
    GameState& s = t->s();
    for (const int flag : {0, 1}) {
        // headhuntTarget copies whatever registeringHeadhuntTargets holds at registration. Both 0
        // and 1 are tried on the same game, so the second person is appended after the first.
        s.registeringHeadhuntTargets = flag;
        const int i = registerPerson(*t->game, 4, "新 人", 1, 2, 3, 4, 5, 6, 7, 2, 10, 9, 350000, 8000000);
        const StaffMember& p = s.people[i];
        EXPECT_EQ(i, s.people.count - 1);
        EXPECT_EQ(p.name, "新 人");
        EXPECT_EQ(p.portrait, 4);
        // The seven abilities 1..7 are checked only as a sum, 28, so the test does not pin which
        // argument feeds which field.
        EXPECT_EQ(p.fun + p.originality + p.graphics + p.music + p.accuracy + p.devSpeed + p.talent, 28);
        EXPECT_EQ(p.skillSlots, 2);
        EXPECT_EQ(p.level, 10);
        EXPECT_EQ(p.growth, 9);
        EXPECT_EQ(p.expToNext, 777) << "level 10 still has an experience bar to fill";
        EXPECT_EQ(p.salary, 350000);
        EXPECT_EQ(p.baseSalary, 350000);
        EXPECT_EQ(p.contractFee, 8000000);
        EXPECT_EQ(p.headhuntTarget, flag);
        // A registered person starts unemployed, with no experience and no stress, whatever the
        // salary and fee.
        EXPECT_EQ(p.employed, 0);
        EXPECT_EQ(p.experience, 0);
        EXPECT_EQ(p.stress, 0);
    }
}

TEST(People, AGeneratedNameFindsTheLastFreeCombination) {
    auto t = newTestGame();
    GameState& s = t->s();
    // Take all 64 family/given combinations but one.
    for (const NamePool& family : s.namePool)
        for (const NamePool& given : s.namePool) {
            const std::string name = family.familyName + " " + given.givenName;
            if (name == "本田 大典") continue;
            bool taken = false;
            // Names already held by the starting people are skipped, so no combination is
            // registered twice and exactly one stays free.
            for (const StaffMember& p : s.people) taken = taken || p.name == name;
            if (!taken) registerPerson(*t->game, 1, name, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0);
        }
    const int last = registerPerson(*t->game, 1, std::nullopt, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0);
    EXPECT_EQ(s.people[last].name, "本田 大典");
    // Once every combination is held, the generator has nothing left and throws.
    EXPECT_THROW(generatePersonName(*t->game), std::logic_error) << "no free name is left to draw";
}

// Each attempt draws the family name, then the given name, and a taken name costs a fresh pair of
// draws. An empty people table makes every name free, so only the draws decide.
TEST(People, AGeneratedNameDrawsFamilyThenGivenAndRedrawsATakenOne) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.people.clear();
    const int n = s.namePool.count;
    t->game->rng.reseed(4); // whatever setup drew before, this seed draws two different indices first
    // start keeps the generator state before any registration, and draws is a copy advanced by
    // hand to predict the names.
    const Rng start = t->game->rng;
    Rng draws = start;
    auto nameOf = [&](int family, int given) {
        return s.namePool[family].familyName + " " + s.namePool[given].givenName;
    };
    const int family = draws.below(n);
    const int given = draws.below(n);
    ASSERT_NE(family, given) << "this seed would not tell the two draws apart";
    const std::string first = nameOf(family, given);
    const int family2 = draws.below(n);
    const std::string second = nameOf(family2, draws.below(n));
    ASSERT_NE(first, second);

    const int free = registerPerson(*t->game, 1, std::nullopt, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0);
    EXPECT_EQ(s.people[free].name, first);

    // Rewinding to start makes the second registration draw the same first pair, which is now
    // taken, so it must go on to the second pair.
    t->game->rng = start;
    const int redrawn = registerPerson(*t->game, 1, std::nullopt, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0);
    EXPECT_EQ(s.people[redrawn].name, second) << "the first candidate is taken now";
    // After the rejected pair and the accepted one, the game's generator stands four draws on,
    // exactly where the copy is.
    EXPECT_EQ(t->game->rng.next(), draws.next()) << "two draws per attempt, nothing more";
}

TEST(People, EmployedListAndYearlyContractTotal) {
    auto t = newTestGame();
    GameState& s = t->s();
    for (StaffMember& p : s.people) p.employed = 0; // the starting employee stays out of it
    // The flags are set out of order, and the list must still come out ascending: 2, 17, 40.
    for (const int i : {40, 2, 17}) s.people[i].employed = 1;
    listEmployed(s);
    ASSERT_EQ(s.employedList.count, 3);
    EXPECT_EQ(s.employedList[0], 2);
    EXPECT_EQ(s.employedList[1], 17);
    EXPECT_EQ(s.employedList[2], 40);
    // The total is the sum of those three people's contract fees, 128,500,000 together.
    EXPECT_EQ(yearlyContractTotal(s), 90000000 + 13500000 + 25000000);

    s.people[17].employed = 0;
    // The list is rebuilt from the flags on each call, so person 17 drops out.
    listEmployed(s);
    EXPECT_EQ(s.employedList.count, 2);
}

TEST(People, AbilityRadarRunsClockwiseFromFunAtTheTop) {
    StaffMember p;
    p.fun = 50;
    p.originality = 25;
    p.accuracy = 100;
    p.music = 0;
    p.graphics = 75;
    // The centre is (100, 200). The points run fun, originality, accuracy, music, graphics: fun 50
    // lies 16 pixels above the centre, and music 0 sits on the centre itself.
    const auto v = abilityRadar(p, 100, 200);
    EXPECT_DOUBLE_EQ(v[0].x, 100);
    EXPECT_DOUBLE_EQ(v[0].y, 184);
    EXPECT_DOUBLE_EQ(v[1].x, 108);
    EXPECT_DOUBLE_EQ(v[1].y, 198);
    EXPECT_DOUBLE_EQ(v[2].x, 116);
    EXPECT_DOUBLE_EQ(v[2].y, 224);
    EXPECT_DOUBLE_EQ(v[3].x, 100);
    EXPECT_DOUBLE_EQ(v[3].y, 200);
    EXPECT_DOUBLE_EQ(v[4].x, 76);
    EXPECT_DOUBLE_EQ(v[4].y, 194);
}

} // namespace
} // namespace xl
