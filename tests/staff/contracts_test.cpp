/*
 * Tests contract handling with a Staff fixture that releases the starting roster and hires three
 * people at fees of 10, 20 and 30 million. It covers the multi-row renewal window, the yearly
 * renewal run, graduate offers and the single-person contract window. Each test builds its own
 * fixture and sets the company funds. It then either drives a window model directly or scripts the
 * test UI's reply, so that the game's entry point opens the window itself. Results are read back
 * from GameState (funds, employed flags, roster slots, weekly balance) and from the exact lines
 * the scripted UI recorded.
 */
#include "core/beginner_stage.h"
#include "office/office_walk.h"
#include "scripted_ui.h"
#include "staff/contracts.h"
#include "staff/hiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace xl {
namespace {

using test::newTestGame;
using test::TestGame;

// Three employees with contract fees of 10, 20 and 30 million, in ascending person index.
struct Staff {
    // Each fixture owns a fresh game, so funds and employment never carry over between tests. The
    // references s and game below point into it, and they depend on t being declared first so that
    // it is built before them.
    std::unique_ptr<TestGame> t = newTestGame();
    GameState& s = t->s();
    Game& game = *t->game;
    // Person indices of the three hires, in hiring order. The tests treat slot k here as row k of
    // the renewal window, and the row order matches because the fees and indices both ascend.
    std::array<int, 3> people{};

    Staff() {
        // Releases everyone employed at the start, so the only employees are the three hired below
        // and every fee sum in the tests is exact.
        for (const StaffMember& p : s.people)
            if (p.employed == 1) LeaveCompany(game, p.rosterSlot); // the starting employee
        // n counts successful hires only. It drives both the fee and the slot in people.
        int n = 0;
        for (int i = 0; i < s.people.count && n < 3; ++i) {
            // A negative result from JoinCompany means that person was not taken, so the loop
            // moves on to the next index.
            if (JoinCompany(game, i) < 0) continue;
            // The fee grows with the hire count: 10 million, then 20, then 30, for 60 million in
            // all, which the renewal cases below are built around.
            s.people[i].contractFee = 10'000'000.0 * (n + 1);
            people[static_cast<std::size_t>(n++)] = i;
        }
    }
    // Maps fixture slot k (0..2) to its person index and reports whether that person is still
    // employed.
    bool employed(int k) const { return s.people[people[static_cast<std::size_t>(k)]].employed == 1; }
    // Counts exact matches only, so a line that differs by a single character counts as zero.
    int count(const std::string& line) const {
        const auto lines = t->ui.lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Sums the four farewell variants. Since each leaver speaks one of them, the total equals the
    // number of people who left.
    int farewells() const {
        int n = 0;
        for (int x = 0; x < 4; ++x) n += count(contractFarewellLine(x));
        return n;
    }
};

// All three rows start checked, so the total is 10 + 20 + 30 = 60 million. Unchecking row 1
// removes its 20 million, which leaves 40 million.
TEST(Renewal, ListsEveryEmployeeCheckedAndSumsTheFees) {
    Staff f;
    f.s.company.funds = 100'000'000;
    RenewalWindowModel window(f.game);
    // The caption embeds the current funds, here 100,000,000, in the game's money format.
    EXPECT_EQ(window.caption(), "合约更新 资金 1亿0000万0000円");
    ASSERT_EQ(window.rowCount(), 3);
    EXPECT_EQ(window.people()[0], f.people[0]);
    EXPECT_EQ(window.checkedTotal(), 60'000'000);
    EXPECT_EQ(window.picked(), f.people[0]);
    // toggle flips a row's check. setChecked, used further down, sets it outright.
    window.toggle(1);
    EXPECT_FALSE(window.checked(1));
    EXPECT_EQ(window.checkedTotal(), 40'000'000);
}

// One renewal case: funds before deciding, which rows stay checked, whether decide is expected to
// settle, and the funds expected afterwards.
struct RenewalRow {
    const char* name;
    double funds;
    std::array<bool, 3> keep;
    bool settled;
    double fundsAfter;
};

class RenewalDecision : public ::testing::TestWithParam<RenewalRow> {};

TEST_P(RenewalDecision, PaysTheCheckedFeesOrRefusesWithoutChangingAnything) {
    const RenewalRow& row = GetParam();
    Staff f;
    f.s.company.funds = row.funds;
    RenewalWindowModel window(f.game);
    // Checks are set explicitly for each row rather than toggled, so the result does not depend on
    // the window's initial state.
    for (int k = 0; k < 3; ++k) window.setChecked(k, row.keep[static_cast<std::size_t>(k)]);
    const auto outcome = window.decide();
    EXPECT_EQ(outcome == RenewalWindowModel::Outcome::Settled, row.settled);
    EXPECT_EQ(f.s.company.funds, row.fundsAfter);
    EXPECT_EQ(f.count(kRenewalNoMoneyLine), row.settled ? 0 : 1);
    int leaving = 0;
    for (int k = 0; k < 3; ++k) {
        // A refusal changes nobody's contract, so everyone stays. A settlement keeps only the
        // checked rows, and each unchecked person leaves.
        const bool stays = !row.settled || row.keep[static_cast<std::size_t>(k)];
        EXPECT_EQ(f.employed(k), stays) << "row " << k;
        leaving += !stays;
    }
    // The farewell count must match the number of leavers, which is zero when the decision is
    // refused.
    EXPECT_EQ(f.farewells(), leaving) << "everyone who leaves says goodbye";
    if (row.settled) {
        // The payment is checked through the weekly balance. For example, 40M − 100M gives −60M,
        // the full 60M of fees.
        EXPECT_EQ(f.s.company.balanceWeek, row.fundsAfter - row.funds) << "paid through AddMoney";
    }
}

// 60M exactly is enough and leaves 0, while one yen less is refused with funds untouched. With the
// third row unchecked, 35M pays 10 + 20 = 30M and leaves 5M. With nothing checked the total is
// zero, so the renewal settles even at 0 or −1 funds.
INSTANTIATE_TEST_SUITE_P(
    Funds, RenewalDecision,
    ::testing::Values(
        RenewalRow{"EnoughForEveryone", 100'000'000, {true, true, true}, true, 40'000'000},
        RenewalRow{"ExactlyTheFunds", 60'000'000, {true, true, true}, true, 0},
        RenewalRow{"TooLittleMoney", 59'999'999, {true, true, true}, false, 59'999'999},
        RenewalRow{"TheUncheckedLeaveAndCostNothing", 35'000'000, {true, true, false}, true, 5'000'000},
        RenewalRow{"NobodyRenewedWithNoMoney", 0, {false, false, false}, true, 0},
        RenewalRow{"NobodyRenewedInTheRed", -1, {false, false, false}, true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// 35M cannot cover 60M, so the first decide is refused. Unchecking the 30M row brings the total
// down to 30M, which settles and leaves 5M.
TEST(Renewal, AfterARefusalThePlayerUnchecksUntilTheTotalFits) {
    Staff f;
    f.s.company.funds = 35'000'000;
    // The roster slot is read before settling, because the departure clears that roster entry to
    // −1.
    const int slot = f.s.people[f.people[2]].rosterSlot;
    RenewalWindowModel window(f.game);
    EXPECT_EQ(window.decide(), RenewalWindowModel::Outcome::NotEnoughMoney);
    EXPECT_FALSE(window.settled());
    // After a refusal the window stays open and the checks remain editable.
    window.toggle(2);
    EXPECT_EQ(window.decide(), RenewalWindowModel::Outcome::Settled);
    EXPECT_FALSE(f.employed(2));
    EXPECT_EQ(f.s.company.roster[static_cast<std::size_t>(slot)], -1)
        << "the figure is gone with the contract";
    EXPECT_EQ(f.s.company.funds, 5'000'000);
    // Once the renewal has settled, toggling has no effect and row 0 stays checked.
    window.toggle(0);
    EXPECT_TRUE(window.checked(0)) << "a settled renewal does not change any more";
}

// With no scripted reply the window closes undecided, yet the renewal still settles. With 35M,
// rows 0 and 1 (30M) stay and row 2 leaves, which leaves 5M.
TEST(Renewal, TheEndOfMarchSettlesEvenWhenTheWindowClosesWithoutDeciding) {
    Staff f;
    f.s.company.funds = 35'000'000;
    // The scripted UI records a single Renewal request whose caption shows the 35M.
    RunContractRenewal(f.game); // the scripted window answers nothing
    ASSERT_EQ(f.t->ui.requestsFor(WindowId::Renewal).size(), 1u);
    EXPECT_EQ(f.t->ui.requestsFor(WindowId::Renewal)[0].caption, "合约更新 资金 3500万0000円");
    EXPECT_TRUE(f.employed(0));
    EXPECT_TRUE(f.employed(1));
    EXPECT_FALSE(f.employed(2)) << "who cannot be paid leaves";
    EXPECT_EQ(f.s.company.funds, 5'000'000);
    // The run leaves the contract window mode set to renewal.
    EXPECT_EQ(f.s.contractWindowMode, kContractRenewal);
}

TEST(Renewal, ThePlayersChoiceInTheWindowIsWhatCounts) {
    Staff f;
    f.s.company.funds = 100'000'000;
    // The reply reaches the live window model through the request. It unchecks row 0 and decides,
    // so 20 + 30 = 50M is paid out of 100M.
    f.t->ui.reply(WindowId::Renewal, [](const Request& r) {
        auto* window = &modelOf<RenewalWindowModel>(r);
        window->toggle(0);
        window->decide();
        return Answer::yes();
    });
    RunContractRenewal(f.game);
    EXPECT_FALSE(f.employed(0));
    EXPECT_TRUE(f.employed(2));
    EXPECT_EQ(f.s.company.funds, 50'000'000);
}

// Opening the renewal window moves the beginner guide from kGuideHire to kGuideOpenRoom. A second
// opening leaves kGuideOpenRoom as it is, so the step happens only from the hiring stage.
TEST(Renewal, OpeningTheWindowMovesTheBeginnerFromHiringOn) {
    Staff f;
    f.s.beginnerStage = kGuideHire;
    { RenewalWindowModel window(f.game); }
    // The scoped block destroys the window straight away, which shows that constructing it is
    // enough to move the stage.
    EXPECT_EQ(f.s.beginnerStage, kGuideOpenRoom);
    { RenewalWindowModel window(f.game); }
    EXPECT_EQ(f.s.beginnerStage, kGuideOpenRoom);
}

// A free school graduate, offered a contract.
int graduate(Staff& f) {
    // Takes the first unemployed person in the graduate range and makes them the graduate-mode
    // subject with a 20M fee. Returns −1 when every graduate is employed.
    for (int i = f.s.schoolGradFirst; i <= f.s.schoolGradLast; ++i)
        if (f.s.people[i].employed == 0) {
            f.s.contractWindowMode = kContractGraduate;
            f.s.contractSubject = i;
            f.s.people[i].contractFee = 20'000'000;
            return i;
        }
    return -1;
}

// Funds equal to the fee are enough. Hiring closes the window, employs the graduate with a roster
// slot, and leaves funds at 0.
TEST(GraduateOffer, HiringPaysTheFeeAndTheGraduateThanks) {
    Staff f;
    const int g = graduate(f);
    ASSERT_GE(g, 0);
    // Funds are set after graduate(), so they match its 20M fee exactly.
    f.s.company.funds = 20'000'000;
    ContractWindowModel window(f.game);
    EXPECT_EQ(window.caption(), "更新合约　资金 2000万0000円");
    EXPECT_STREQ(window.firstButton(), "雇用");
    EXPECT_STREQ(window.secondButton(), "不雇用");
    EXPECT_EQ(window.pressFirst(), ContractWindowModel::Outcome::Closed);
    EXPECT_EQ(f.s.people[g].employed, 1);
    EXPECT_GE(f.s.people[g].rosterSlot, 0);
    EXPECT_EQ(f.s.company.funds, 0);
    const std::string thanks = f.t->ui.lines().back();
    bool known = false;
    // The last line must be one of the four thanks variants, whichever one was chosen.
    for (int x = 0; x < 4; ++x) known |= thanks == graduateThanksLine(x);
    EXPECT_TRUE(known) << thanks;
}

// One yen short of the fee, the hire button refuses and keeps the window open.
TEST(GraduateOffer, WithoutTheFeeTheWindowStaysOpenAndDecliningLeavesTheGraduateFree) {
    Staff f;
    const int g = graduate(f);
    f.s.company.funds = 19'999'999;
    ContractWindowModel window(f.game);
    // The refusal leaves the graduate unemployed. The decline button then closes the window with
    // neither funds nor employment changed.
    EXPECT_EQ(window.pressFirst(), ContractWindowModel::Outcome::StaysOpen);
    EXPECT_EQ(f.t->ui.lines().back(), "资金不足！");
    EXPECT_EQ(f.s.people[g].employed, 0);
    EXPECT_EQ(window.pressSecond(), ContractWindowModel::Outcome::Closed);
    EXPECT_EQ(f.s.people[g].employed, 0);
    EXPECT_EQ(f.s.company.funds, 19'999'999);
}

// The office is filled with people from before the graduate range until officeHasRoom fails. Even
// with 100M, the graduate is then refused with the office-full line and no fee is taken.
TEST(GraduateOffer, AFullOfficeRefusesTheGraduateWithoutTakingTheFee) {
    Staff f;
    // The loop stops at schoolGradFirst so that a free graduate is left for graduate() to pick.
    for (int i = 0; i < f.s.schoolGradFirst && officeHasRoom(f.s); ++i)
        if (f.s.people[i].employed == 0) JoinCompany(f.game, i);
    const int g = graduate(f);
    f.s.company.funds = 100'000'000;
    ContractWindowModel window(f.game);
    EXPECT_EQ(window.pressFirst(), ContractWindowModel::Outcome::StaysOpen);
    EXPECT_EQ(f.t->ui.lines().back(), kOfficeFullLine);
    EXPECT_EQ(f.s.people[g].employed, 0);
    EXPECT_EQ(f.s.company.funds, 100'000'000);
}

// OfferGraduates returns the offered people, sorted and inside the graduate range. It opens one
// contract window for each and leaves the subject on the last one.
TEST(GraduateOffer, AprilDrawsAtLeastTwoAndOffersEachOneInTurn) {
    Staff f;
    f.s.company.funds = 1'000'000'000;
    // Funds of 1 billion keep money out of the way, although the scripted UI closes each window
    // without hiring anyone.
    const std::vector<int> offered = OfferGraduates(f.game);
    ASSERT_GE(offered.size(), 2u);
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end()));
    for (const int person : offered) {
        EXPECT_GE(person, f.s.schoolGradFirst);
        EXPECT_LE(person, f.s.schoolGradLast);
    }
    const auto windows = f.t->ui.requestsFor(WindowId::Contract);
    EXPECT_EQ(windows.size(), offered.size());
    EXPECT_EQ(f.s.contractWindowMode, kContractGraduate);
    EXPECT_EQ(f.s.contractSubject, offered.back());
    // The opening announcement embeds the number of graduates offered.
    EXPECT_EQ(f.t->ui.lines().front(), "已经到四月了，游戏专科学校的学生也到了毕业的时间。今年优秀的人才有" +
                                           std::to_string(offered.size()) + "人。");
    // Nobody was hired (the window was closed): they are offered again another year.
    for (const int person : offered) EXPECT_EQ(f.s.people[person].employed, 0);
}

// With every graduate employed, nothing is offered: no window is opened and no line is spoken.
TEST(GraduateOffer, NoFreeGraduateNoOffer) {
    Staff f;
    for (int i = f.s.schoolGradFirst; i <= f.s.schoolGradLast; ++i) f.s.people[i].employed = 1;
    EXPECT_TRUE(OfferGraduates(f.game).empty());
    EXPECT_TRUE(f.t->ui.requestsFor(WindowId::Contract).empty());
    EXPECT_TRUE(f.t->ui.lines().empty());
}

// The first button pays the 20M fee out of 50M, which leaves 30M, and keeps the person employed.
// The second button asks for confirmation before ending the contract.
TEST(ContractRenewalOfOne, RenewingPaysAndEndingAsksFirst) {
    Staff f;
    f.s.company.funds = 50'000'000;
    f.s.contractWindowMode = kContractRenewal;
    f.s.contractSubject = f.people[1];
    {
        ContractWindowModel window(f.game);
        EXPECT_STREQ(window.firstButton(), "更新合约");
        // The 20M is deducted as soon as the first button is pressed.
        EXPECT_EQ(window.pressFirst(), ContractWindowModel::Outcome::Closed);
        EXPECT_EQ(f.s.company.funds, 30'000'000);
        EXPECT_TRUE(f.employed(1));
    }
    ContractWindowModel window(f.game);
    EXPECT_STREQ(window.secondButton(), "解除合约");
    // The scripted yes/no question defaults to no, so the contract survives and the window stays
    // open.
    EXPECT_EQ(window.pressSecond(), ContractWindowModel::Outcome::StaysOpen)
        << "the question was answered 否";
    EXPECT_TRUE(f.employed(1));
    const std::string name = f.s.people[f.people[1]].name;
    ASSERT_FALSE(f.t->ui.questions.empty());
    EXPECT_EQ(f.t->ui.questions.back(), name + "的合约解除了。");
    EXPECT_EQ(f.count("真要将" + name + "的合约要解除吗？"), 1);
    // After a yes answer, pressing again ends the contract. The person leaves with one farewell,
    // and funds stay at 30M.
    f.t->ui.answerYesNo(true);
    EXPECT_EQ(window.pressSecond(), ContractWindowModel::Outcome::Closed);
    EXPECT_FALSE(f.employed(1));
    EXPECT_EQ(f.farewells(), 1);
    EXPECT_EQ(f.s.company.funds, 30'000'000) << "nothing is refunded or paid";
}

} // namespace
} // namespace xl
