// The pilot's policies for the company's means, each from a state set up to meet (or just miss) it.

#include "app/autopilot.h"
#include "company/loan_repayment.h"
#include "core/main_loop.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "piloted_run.h"

#include <gtest/gtest.h>

#include <memory>

namespace xl {
namespace {

// Seed 5 with four employees; the helpers below put the game into the exact state each means
// policy is tested from, and the pilot is then asked for one move.
struct MeansRun : PilotedRun {
    MeansRun() : PilotedRun(5, 4) {}
    // Only people with employed == 1 count, so former staff left in the table add nothing.
    double payroll() {
        double total = 0;
        for (const StaffMember& p : s().people)
            if (p.employed == 1) total += p.salary;
        return total;
    }
    // The first employee earns what the others do not, so the month's salaries come to `total`.
    void setPayroll(double total) {
        StaffMember* first = nullptr;
        for (StaffMember& p : s().people)
            if (p.employed == 1) {
                if (!first) first = &p;
                total -= p.salary;
            }
        first->salary += total;
    }
    // The last frame before the weekly step.
    void beforeWeeklyStep(int week) {
        // With weekTick one frame short of a full week, the pilot's next move is made just before
        // the step of `week`; the cases expect salaries in week 4 and none in week 2.
        s().calendar.week = week;
        s().calendar.weekTick = framesPerWeek(s()) - 1;
    }
    // A released title (status 2) with stock and active sales is what the cases call selling.
    void sellATitle() { s().titles.append(GameTitle{.stock = 1000, .salesActive = 1, .status = 2}); }
};

struct LoanCase {
    const char* name;
    int week;
    double payroll;
    double funds;
    bool selling;
    int loansRunning;
    int tier; // the loan taken, 0 for none
};

TEST(MeansPilot, BorrowsOnlyWhenTheMonthsPayrollWouldBreakACompanyWithTitlesSelling) {
    const LoanCase cases[] = {
        {"SmallShortfall", 4, 5'000'000, 4'000'000, true, 0, 1},
        {"LargerShortfall", 4, 40'000'000, 0, true, 0, 2},
        {"HugeShortfallTakesTheLargest", 4, 300'000'000, 0, true, 1, 3},
        {"FundsPayIt", 4, 5'000'000, 5'000'000, true, 0, 0},
        {"NothingSelling", 4, 5'000'000, 4'000'000, false, 0, 0},
        {"NoPayrollThisWeek", 2, 5'000'000, 4'000'000, true, 0, 0},
        {"BankFull", 4, 5'000'000, 4'000'000, true, 3, 0},
    };
    for (const LoanCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeansRun run;
        GameState& s = run.s();
        ASSERT_GT(run.payroll(), 0);
        if (c.selling) run.sellATitle();
        // Running loans fill the first slots, so a new loan would land in slot `loansRunning`.
        for (int i = 0; i < c.loansRunning; ++i)
            s.loans[static_cast<std::size_t>(i)] =
                Loan{.tier = 1, .yearTaken = 1, .monthTaken = 4, .weekTaken = 1};
        run.beforeWeeklyStep(c.week);
        run.setPayroll(c.payroll);
        s.company.funds = c.funds;
        const double funds = s.company.funds;
        run.pilot.play(*run.game);
        // The index is clamped to the last slot so a full table is not read past its end.
        const Loan& taken = s.loans[static_cast<std::size_t>(std::min(c.loansRunning, kLoanSlots - 1))];
        if (c.tier == 0) {
            EXPECT_EQ(s.company.funds, funds);
            // When every slot is taken, the clamped slot holds a running loan, so its tier says
            // nothing.
            if (c.loansRunning < kLoanSlots) EXPECT_EQ(taken.tier, 0);
            continue;
        }
        EXPECT_EQ(taken.tier, c.tier);
        EXPECT_EQ(s.company.funds, funds + loanAmount(c.tier));
    }
}

TEST(MeansPilot, BuysTheWeakestComputerThatBuildsForAConsoleOnSaleOnlyWhenNoLicenceIsUsable) {
    MeansRun run;
    GameState& s = run.s();
    s.company.funds = 1'000'000'000;
    // Only 16- and 32-bit consoles stay on sale, and nothing is licensed.
    for (GameHardware& h : s.hardware) {
        h.status = h.bits == 16 || h.bits == 32 ? 1 : 0;
        h.licensed = 0;
    }
    // A licence for a console the 8-bit computer builds for keeps it.
    s.hardware[0].status = 1;
    s.hardware[0].bits = 8;
    s.hardware[0].licensed = 1;
    run.pilot.play(*run.game);
    EXPECT_EQ(s.company.devComputer, 0);
    // With its only licence now on a console off sale, the pilot must buy a computer.
    s.hardware[0].status = 2;
    run.pilot.play(*run.game);
    EXPECT_EQ(s.company.devComputer, 1)
        << "the 16-bit computer, the weakest that builds for a console on sale";
    EXPECT_LE(s.company.funds, 1'000'000'000 - s.devComputers[1].price);
}

} // namespace
} // namespace xl
