// Levels: what a level needs, the gains the level-up window rolls and the fee that follows.

#include "company_fixture.h"
#include "core/money_text.h"
#include "staff/levels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace xl {
namespace {

using test::Company;
using testing::ElementsAre;

// The gain is Int(growth / 3) + Int(rnd × growth) + bonus, capped so the ability ends at 99.
// Growth 20 at rnd 0.999 gives 6 + 19 = 25. At 95, growth 9 and rnd 0.67 give 3 + 6 = 9, which is
// capped to 4.
TEST(LevelUpGain, FollowsGrowthAndStopsAt99) {
    struct Case {
        double ability;
        int growth;
        int bonus;
        double rnd;
        double gain;
    };
    const Case cases[] = {
        {50, 2, 0, 0.0, 0},   {50, 2, 0, 0.99, 1},   // growth 2: Int(2/3) + Int(Rnd × 2) is 0 or 1
        {50, 2, 10, 0.0, 10}, {50, 2, 10, 0.99, 11}, // a super level-up adds 10
        {40, 20, 0, 0.0, 6},  {40, 20, 0, 0.999, 25},
        {40, 9, 0, 0.5, 7},   {95, 9, 0, 0.67, 4},  // 95 + 9 ends at 99, not 104
        {98, 3, 0, 0.0, 1},   {99, 20, 10, 0.9, 0}, // already at the top: +0
        {89, 2, 10, 0.0, 10},                       // exactly 99 is reached, not passed
    };
    // The check uses EXPECT_DOUBLE_EQ because abilities and gains are doubles.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(levelUpGain(c.ability, c.growth, c.bonus, c.rnd), c.gain)
            << c.ability << " growth " << c.growth << " bonus " << c.bonus << " rnd " << c.rnd;
}

// Levels 1..9 each need the table's experience: one point less is refused with the requirement, the
// requirement itself is enough.
TEST(LevelUpOrder, EachLevelNeedsItsExperience) {
    // Indexed by level: each entry is the experience needed to leave that level. Entry 0 is
    // unused, and 777 is what expToNext shows at level 10.
    const int table[] = {0, 100, 150, 200, 250, 300, 350, 400, 500, 600, 777};
    for (int level = 1; level <= 9; ++level) {
        // A fresh company for each level, so each case starts from untouched state.
        Company c;
        StaffMember& p = c.person(0);
        p.level = level;
        p.expToNext = table[level];
        p.experience = table[level] - 1;
        EXPECT_FALSE(levelUpReady(c.s(), c.personAt(0)));
        // Recorded lines are forgotten first, so the check sees only the refusal line that names
        // the requirement.
        c.forgetTalk();
        EXPECT_EQ(OrderLevelUp(c.game(), c.personAt(0)), LevelUpResult::NotEnoughExperience);
        EXPECT_THAT(c.ui().lines(),
                    ElementsAre("经验值不够。下一等级需要" + std::to_string(table[level]) + "点经验值。"));
        EXPECT_EQ(p.level, level);
        EXPECT_EQ(p.experience, table[level] - 1) << "a refusal spends nothing";

        // Reaching the requirement exactly is enough. Levelling resets experience to 0 and takes
        // expToNext from the next entry.
        p.experience = table[level];
        EXPECT_TRUE(levelUpReady(c.s(), c.personAt(0)));
        EXPECT_EQ(OrderLevelUp(c.game(), c.personAt(0)), LevelUpResult::LevelledUp);
        EXPECT_EQ(p.level, level + 1);
        EXPECT_EQ(p.experience, 0);
        EXPECT_EQ(p.expToNext, table[level + 1]);
    }
}

// At level 9, 600 experience gives level 10 with expToNext 777. At level 10 even 777 is refused as
// top level, with level and experience unchanged.
TEST(LevelUpOrder, LevelNineBecomesTenAndStaysThere) {
    Company c;
    StaffMember& p = c.person(0);
    p.level = 9;
    p.experience = 600;
    ASSERT_EQ(OrderLevelUp(c.game(), c.personAt(0)), LevelUpResult::LevelledUp);
    EXPECT_EQ(p.level, 10);
    EXPECT_EQ(p.expToNext, 777);
    p.experience = 777;
    EXPECT_FALSE(levelUpReady(c.s(), c.personAt(0)));
    c.forgetTalk();
    EXPECT_EQ(OrderLevelUp(c.game(), c.personAt(0)), LevelUpResult::AtTopLevel);
    EXPECT_THAT(c.ui().lines(), ElementsAre(kTopLevelLine));
    EXPECT_EQ(p.level, 10);
    EXPECT_EQ(p.experience, 777);
}

// The fee rises by half: 3.3M becomes 4.95M. 45,000,001 × 1.5 is 67,500,001.5, and the expected
// 67,500,001 shows the fraction is dropped.
TEST(LevelUpOrder, RaisesTheAbilitiesAndTheFeeByHalf) {
    struct Case {
        double fee;
        double raised;
    };
    for (const Case& fee : {Case{3'300'000, 4'950'000}, Case{45'000'001, 67'500'001}}) {
        Company c;
        const int person = c.personAt(0);
        StaffMember& p = c.person(0);
        p.contractFee = fee.fee;
        p.experience = p.expToNext;
        p.fun = p.graphics = p.originality = p.music = p.accuracy = p.devSpeed = p.talent = 50;
        const StaffMember before = p;
        // The refresh flag is cleared first, so finding it at 1 shows the level-up set it.
        c.s().staffListRefresh[0] = 0;
        c.forgetTalk();
        ASSERT_EQ(OrderLevelUp(c.game(), person), LevelUpResult::LevelledUp);
        EXPECT_EQ(p.contractFee, fee.raised);
        EXPECT_EQ(c.s().staffListRefresh[0], 1);
        const auto lines = c.ui().lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.front(), p.name + "升级了。");
        EXPECT_EQ(lines.back(), p.name + "的合约金从" + MoneyText(fee.fee, 0) + "円升至" +
                                    MoneyText(fee.raised, 0) + "円了。");
        ASSERT_EQ(c.ui().requestsFor(WindowId::LevelUp).size(), 1u);
        EXPECT_EQ(c.ui().requestsFor(WindowId::LevelUp)[0].caption, "等级提升");
        // The script closed the window at once: the gains are rolled all the same.
        const double gains[] = {
            p.fun - before.fun,      p.graphics - before.graphics, p.originality - before.originality,
            p.music - before.music,  p.accuracy - before.accuracy, p.devSpeed - before.devSpeed,
            p.talent - before.talent};
        // Each gain lies between growth / 3, computed in integer division, and growth / 3 + growth
        // − 1 + kSuperBonus. These are the extremes of the formula with and without the super
        // bonus.
        for (double g : gains) {
            EXPECT_GE(g, p.growth / 3);
            EXPECT_LE(g, p.growth / 3 + p.growth - 1 + LevelUpWindow::kSuperBonus);
        }
    }
}

// The window can close only after tick 50. One row becomes fixed every five ticks from tick 20 to
// tick 50, and unfixed rows show a random "+1" to "+10".
TEST(LevelUpWindow, FixesOneRowEveryFiveTicksFromTickTwentyAndClosesAtFifty) {
    Company c;
    const int person = c.personAt(0);
    StaffMember& p = c.person(0);
    p.fun = 10, p.graphics = 20, p.originality = 30, p.music = 40, p.accuracy = 50, p.devSpeed = 60,
    p.talent = 70;
    LevelUpWindow w(c.game(), person);
    std::vector<int> fixedAt(LevelUpWindow::kRows, -1);
    for (int t = 0; t <= 60; ++t) {
        EXPECT_EQ(w.canClose(), t > 50) << "tick " << t;
        w.tick();
        for (int k = 0; k < LevelUpWindow::kRows; ++k) {
            if (w.rowFixed(k) && fixedAt[static_cast<std::size_t>(k)] < 0)
                fixedAt[static_cast<std::size_t>(k)] = t;
            if (!w.rowFixed(k)) {
                // substr(1) drops the leading '+' before the number is parsed.
                const int shown = std::stoi(w.rowText(k).substr(1));
                EXPECT_TRUE(shown >= 1 && shown <= 10) << w.rowText(k);
            }
        }
    }
    // Rows are recorded at the first tick they show as fixed: 20, 25, and so on up to 50.
    EXPECT_THAT(fixedAt, ElementsAre(20, 25, 30, 35, 40, 45, 50));
    // Rows in the window's order: fun, graphics, originality, music, accuracy, speed, talent.
    const double before[] = {10, 20, 30, 40, 50, 60, 70};
    const double after[] = {p.fun, p.graphics, p.originality, p.music, p.accuracy, p.devSpeed, p.talent};
    for (int k = 0; k < LevelUpWindow::kRows; ++k) {
        // The shown gain matches the change actually applied to the ability.
        EXPECT_DOUBLE_EQ(after[k] - before[k], w.rowGain(k)) << LevelUpWindow::rowCaption(k);
        EXPECT_EQ(w.rowText(k), "+" + std::to_string(static_cast<int>(w.rowGain(k))));
    }
}

TEST(LevelUpWindow, AbilitiesAt99StayAndShowPlusZero) {
    Company c;
    StaffMember& p = c.person(0);
    p.fun = p.graphics = p.originality = p.music = p.accuracy = p.devSpeed = p.talent = 99;
    LevelUpWindow w(c.game(), c.personAt(0));
    // finish() runs the window to its end. Abilities already at 99 gain 0 and show "+0".
    w.finish();
    for (int k = 0; k < LevelUpWindow::kRows; ++k) EXPECT_EQ(w.rowText(k), "+0");
    EXPECT_EQ(p.fun, 99);
    EXPECT_EQ(p.talent, 99);
}

// One window in ten is a super level-up: the secretary says so and every gain is 10 higher.
TEST(LevelUpWindow, ASuperLevelUpAddsTenToEveryGain) {
    // Growth 2 keeps plain gains at 0 or 1, so super gains are exactly 10 or 11.
    Company c;
    StaffMember& p = c.person(0);
    p.growth = 2;
    int supers = 0;
    constexpr int kWindows = 400;
    std::set<double> superGains, plainGains;
    for (int i = 0; i < kWindows; ++i) {
        // Abilities are reset to 50 on each pass, so the 99 cap never trims a gain.
        p.fun = p.graphics = p.originality = p.music = p.accuracy = p.devSpeed = p.talent = 50;
        // Forgetting the talk makes each window's conversations count on their own: none for a
        // plain window, one secretary line for a super one.
        c.forgetTalk();
        LevelUpWindow w(c.game(), c.personAt(0));
        w.finish();
        for (int k = 0; k < LevelUpWindow::kRows; ++k)
            (w.superLevelUp() ? superGains : plainGains).insert(w.rowGain(k));
        if (!w.superLevelUp()) {
            EXPECT_TRUE(c.ui().conversations.empty());
            continue;
        }
        ++supers;
        ASSERT_EQ(c.ui().conversations.size(), 1u);
        const Conversation& said = c.ui().conversations[0];
        EXPECT_THAT(said.lines, ElementsAre(kSuperLevelUpLine));
        EXPECT_EQ(said.caption, "秘书");
        EXPECT_EQ(said.portrait, 2);
        EXPECT_EQ(said.speaker, "秘书　山下");
    }
    // One in ten of 400 windows is about 40. The bounds of 20 and 80 leave room for chance.
    EXPECT_GT(supers, kWindows / 20);
    EXPECT_LT(supers, kWindows / 5);
    EXPECT_EQ(plainGains, (std::set<double>{0, 1}));
    EXPECT_EQ(superGains, (std::set<double>{10, 11}));
}

} // namespace
} // namespace xl
