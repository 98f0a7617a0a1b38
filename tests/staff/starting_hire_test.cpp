#include "core/rng.h"
#include "game/new_game.h"
#include "scripted_ui.h"
#include "staff/starting_hire.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

// A world just built, before its free employee arrives.
std::unique_ptr<test::TestGame> worldWithoutStaff(std::uint64_t seed) {
    auto t = test::newTestGame(seed);
    ClearAllState(t->s());
    t->s().company.companyName = "测试会社";
    NewGameSetup(*t->game);
    return t;
}

bool eligible(const GameState& s, int person) {
    const StaffMember& p = s.people[person];
    return p.employed == 0 && p.contractFee <= 10'000'000 && person < s.schoolGradFirst;
}

// The draw runs over the whole people table, not only the hiring pool, so the seed decides who comes.
TEST(StartingHire, DrawsOverTheWholePeopleTableUntilACheapPoolMemberComesUp) {
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        auto t = worldWithoutStaff(seed);
        const GameState& s = t->s();
        Rng draws = t->game->rng;
        int expected = 0;
        do {
            expected = draws.below(s.people.count);
        } while (!eligible(s, expected));

        hireStartingEmployee(*t->game);
        EXPECT_EQ(s.company.roster[0], expected) << "seed " << seed;
        EXPECT_EQ(s.company.funds, 450'000'000) << "seed " << seed;
    }
}

// Rival staff at exactly 10,000,000 and a pool member one yen above it never come, however long the
// draw runs; the one pool member left at the limit always does.
TEST(StartingHire, OnlyAPoolMemberAtOrBelowTheLimitQualifies) {
    auto t = worldWithoutStaff(3);
    GameState& s = t->s();
    for (int i = 0; i < s.schoolGradFirst; ++i) s.people[i].contractFee = 10'000'001;
    s.people[17].contractFee = 10'000'000;
    ASSERT_EQ(s.people[57].contractFee, 10'000'000);
    ASSERT_EQ(s.people[57].headhuntTarget, 1);

    hireStartingEmployee(*t->game);
    EXPECT_EQ(s.company.roster[0], 17);
    EXPECT_EQ(s.people[17].employed, 1);
    EXPECT_EQ(s.people[57].employed, 0);
}

} // namespace
} // namespace xl
