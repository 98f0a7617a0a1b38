/*
 * Tests hiring through the company fixture, from the starting employee through HiringWindowModel's
 * candidate list, hire() and its refusals to the autopilot's hireUpTo. Pool members are the people
 * with an index below schoolGradFirst. Candidates are unemployed pool members picked by RNG draws,
 * one draw per person per pass, with passes repeated until at least five qualify. A pool too small
 * for that is offered whole. A successful hire takes the fee from funds and the week's balance,
 * fills the lowest free roster slot, walks the figure in and records one conversation.
 */
#include "app/autopilot.h"
#include "company_fixture.h"
#include "game/new_game.h"
#include "office/office_layout.h"
#include "staff/hiring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace xl {
namespace {

using test::Company;
using testing::HasSubstr;

// Counts employed people across the whole people table, graduates and rivals included, by summing
// each employed flag.
int employedCount(const GameState& s) {
    int n = 0;
    for (const StaffMember& p : s.people) n += p.employed;
    return n;
}

TEST(Hiring, TheStartingEmployeeIsACheapPoolMemberWhoCostsNothing) {
    // Eight seeds check that the starting conditions do not depend on the random draws.
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Company o(seed);
        const GameState& s = o.s();
        EXPECT_EQ(s.company.funds, 450'000'000) << seed;
        EXPECT_EQ(s.company.balanceWeek, 0);
        ASSERT_EQ(employedCount(s), 1);
        const int person = s.company.roster[0];
        ASSERT_GE(person, 0);
        // An index below schoolGradFirst shows the starting employee came from the pool.
        EXPECT_LT(person, s.schoolGradFirst);
        EXPECT_LE(s.people[person].contractFee, 10'000'000);
        EXPECT_EQ(s.people[person].rosterSlot, 0);
        EXPECT_TRUE(o.t->ui.conversations.empty()) << "arrives without a word";
    }
}

TEST(Hiring, CandidatesAreAtLeastFiveUnemployedPoolMembers) {
    Company o(11);
    GameState& s = o.s();
    // A few pool members are already employed.
    for (int i : {2, 5, 9}) o.arrive(i);
    // Each of 30 constructions draws anew, so the size, eligibility and ascending-order rules are
    // checked over many draws.
    for (int opening = 0; opening < 30; ++opening) {
        HiringWindowModel window(o.game());
        const std::vector<int>& c = window.candidates();
        ASSERT_GE(c.size(), 5u);
        for (std::size_t k = 0; k < c.size(); ++k) {
            EXPECT_LT(c[k], s.schoolGradFirst) << "no graduate or rival staff";
            EXPECT_EQ(s.people[c[k]].employed, 0);
            if (k > 0) {
                EXPECT_LT(c[k - 1], c[k]) << "ascending person order";
            }
        }
        EXPECT_EQ(window.picked(), c[0]) << "row 0 is picked on opening";
    }
}

TEST(Hiring, AShrunkenPoolIsOfferedWholeInsteadOfDrawingForever) {
    Company o;
    GameState& s = o.s();
    // Only three pool members stay unemployed, so no pass can reach five and the model has to stop
    // and offer those three.
    for (int i = 0; i < s.schoolGradFirst - 3; ++i) s.people[i].employed = 1;
    HiringWindowModel window(o.game());
    EXPECT_EQ(window.candidates().size(), 3u);
}

TEST(Hiring, HiringPaysTheFeeAndSendsTheNewcomerInFromTheDoor) {
    Company o(5);
    GameState& s = o.s();
    HiringWindowModel window(o.game());
    EXPECT_THAT(window.caption(), HasSubstr("雇用社员 资金4亿5000万0000円"));
    window.pickRow(1);
    const int person = window.picked();
    const double fee = s.people[person].contractFee;
    // The tool window is put on the staff page so the test can see hiring reset it to 0.
    s.toolWindowPage = kToolPageStaff;
    ASSERT_EQ(window.hire(), HiringWindowModel::Outcome::Hired);
    // Funds fall by the fee, and balanceWeek records the same amount as a negative.
    EXPECT_EQ(s.company.funds, 450'000'000 - fee);
    EXPECT_EQ(s.company.balanceWeek, -fee);
    EXPECT_EQ(s.people[person].employed, 1);
    const int slot = s.people[person].rosterSlot;
    // Slot 0 belongs to the starting employee, so the newcomer gets slot 1.
    EXPECT_EQ(slot, 1) << "the lowest free office slot";
    EXPECT_EQ(s.company.roster[1], person);
    // The newcomer's figure starts at (128, 56) and is headed for a lounge seat.
    EXPECT_EQ(o.figure(slot).x, 128);
    EXPECT_EQ(o.figure(slot).y, 56);
    EXPECT_TRUE(office::isLoungeSeat(o.walker(slot).seat));
    EXPECT_EQ(s.staffListRefresh[0], 1);
    EXPECT_EQ(s.toolWindowPage, 0);
    ASSERT_EQ(o.t->ui.conversations.size(), 1u);
    const Conversation& said = o.t->ui.conversations[0];
    EXPECT_EQ(said.caption, "新入社员");
    EXPECT_EQ(said.speaker, "社员　" + s.people[person].name);
    EXPECT_EQ(said.portrait, s.people[person].portrait);
}

TEST(Hiring, TooLittleMoneyChangesNothing) {
    Company o;
    GameState& s = o.s();
    HiringWindowModel window(o.game());
    const int person = window.picked();
    // Funds one below the fee are refused and leave funds and employment untouched.
    s.company.funds = s.people[person].contractFee - 1;
    ASSERT_EQ(window.hire(), HiringWindowModel::Outcome::NotEnoughMoney);
    EXPECT_EQ(s.company.funds, s.people[person].contractFee - 1);
    EXPECT_EQ(s.people[person].employed, 0);
    EXPECT_EQ(employedCount(s), 1);
    EXPECT_EQ(o.t->ui.lines(), std::vector<std::string>{"资金不足哦。"});

    // Exactly the fee is enough, and leaves nothing.
    s.company.funds = s.people[person].contractFee;
    EXPECT_EQ(window.hire(), HiringWindowModel::Outcome::Hired);
    EXPECT_EQ(s.company.funds, 0);
}

TEST(Hiring, AFullOfficeRefusesWithAMessage) {
    Company o;
    GameState& s = o.s();
    while (officeHasRoom(s)) o.arrive(o.freePoolMember());
    HiringWindowModel window(o.game());
    const double funds = s.company.funds;
    EXPECT_EQ(window.hire(), HiringWindowModel::Outcome::OfficeFull);
    EXPECT_EQ(s.company.funds, funds);
    EXPECT_EQ(s.people[window.picked()].employed, 0);
    EXPECT_EQ(o.t->ui.lines(), std::vector<std::string>{kOfficeFullLine});
}

TEST(Hiring, ALeaverCanBeHiredAgainWithWhatHeLeftWith) {
    Company o;
    GameState& s = o.s();
    const int person = s.company.roster[0];
    // Distinct level and fun values show that leaving and rehiring keep them.
    s.people[person].level = 6;
    s.people[person].fun = 77;
    LeaveCompany(o.game(), 0);
    bool offered = false;
    // Candidates are random, so up to 50 openings are tried until the leaver shows up.
    for (int opening = 0; opening < 50 && !offered; ++opening) {
        HiringWindowModel window(o.game());
        const auto& c = window.candidates();
        offered = std::find(c.begin(), c.end(), person) != c.end();
    }
    EXPECT_TRUE(offered);
    // hirePerson returns 0 here for a hire checked against the person's contract fee.
    EXPECT_EQ(hirePerson(o.game(), person, Purchase::check(s, s.people[person].contractFee)), 0);
    EXPECT_EQ(s.people[person].level, 6);
    EXPECT_EQ(s.people[person].fun, 77);
}

TEST(Hiring, EachPassDrawsOnceForEveryPersonItWalks) {
    Company o;
    GameState& s = o.s();
    // Employing pool members must not shift the draws of the people after them.
    for (int k = 0; k < 3; ++k) o.arrive(o.freePoolMember());
    // The replay copies the RNG before the window is built and repeats its passes. Each pass makes
    // one below(4) draw for every person in the table and keeps the drawn, unemployed pool
    // members. Passes repeat until five are kept.
    Rng replay = o.game().rng;
    std::vector<int> expected;
    while (expected.size() < 5) {
        expected.clear();
        for (int i = 0; i < s.people.count; ++i) {
            const bool drawn = replay.below(4) == 0;
            if (drawn && i < s.schoolGradFirst && s.people[i].employed == 0) expected.push_back(i);
        }
    }
    HiringWindowModel window(o.game());
    EXPECT_EQ(window.candidates(), expected);
    // Matching next values show the window used exactly as many draws as the replay.
    EXPECT_EQ(o.game().rng.next(), replay.next()) << "the window drew as many numbers as the passes walked";
}

TEST(Hiring, TheNewcomersWordsIncludeTheCompanyName) {
    EXPECT_EQ(newEmployeeLine(0, "星砾"), "我将努力工作展现自己的价值。请多关照。");
    // The company name passed in appears in the line picked by 9.
    EXPECT_EQ(newEmployeeLine(9, "星砾"), "成功了！星砾是我梦寐以求的会社。太谢谢啦！");
}

TEST(Hiring, OpeningTheWindowMovesTheBeginnerGuideOn) {
    Company o;
    o.s().beginnerStage = 2;
    // Opening at stage 2 moves the guide to 3, and a second opening at stage 3 leaves it there.
    HiringWindowModel first(o.game());
    EXPECT_EQ(o.s().beginnerStage, 3);
    HiringWindowModel again(o.game());
    EXPECT_EQ(o.s().beginnerStage, 3);
}

TEST(Hiring, TheHeadlessPlayerHiresWhileItCanAffordTo) {
    AutoPilot pilot;
    ManualClock clock;
    Game game(pilot, clock, 4);
    StartNewGame(game, "测试", false);
    // Starting from one employee, asking for 6 hires 5 and still leaves at least 100,000,000.
    EXPECT_EQ(pilot.hireUpTo(game, 6), 5);
    EXPECT_EQ(employedCount(game.state), 6);
    EXPECT_GE(game.state.company.funds, 100'000'000);

    game.state.company.funds = 120'000'000;
    // With 100,000,000 passed as a floor, hiring stops before funds drop below it, so only the
    // 20,000,000 above it can be spent.
    const int more = pilot.hireUpTo(game, 30, 100'000'000);
    EXPECT_GE(game.state.company.funds, 100'000'000);
    EXPECT_LE(employedCount(game.state), 6 + more);
}

} // namespace
} // namespace xl
