/*
 * Maps a loan tier to its principal and to that principal plus 30 % interest. On each call it
 * repays the loans whose anniversary is the current calendar week: the secretary names both sums,
 * the repayment leaves the funds through AddMoney, and the loan's tier becomes 0 so its slot is
 * free.
 */
#include "company/loan_repayment.h"

#include "core/funds.h"
#include "core/messages.h"
#include "core/money_text.h"

namespace xl {

namespace {

constexpr double kLoanInterest = 1.3;

// The match is exact on year + 1, month and week, so a loan whose due week passes without a call
// is never repaid here.
bool dueToday(const Loan& loan, const GameCalendar& cal) {
    return cal.year == loan.yearTaken + 1 && cal.month == loan.monthTaken && cal.week == loan.weekTaken;
}

} // namespace

double loanAmount(int tier) {
    switch (tier) {
    case 1:
        return 10'000'000;
    case 2:
        return 50'000'000;
    case 3:
        return 100'000'000;
    case 4:
        return 200'000'000;
    default:
        return 0;
    }
}

// For example, tier 2 gives 50,000,000 × 1.3 = 65,000,000, and an unknown tier gives 0.
double loanRepayment(int tier) {
    return loanAmount(tier) * kLoanInterest;
}

void RepayDueLoans(Game& game) {
    GameState& s = game.state;
    for (Loan& loan : s.loans) {
        // A tier below 1 marks a free slot.
        if (loan.tier < 1 || !dueToday(loan, s.calendar)) continue;
        const double amount = loanAmount(loan.tier);
        const double due = loanRepayment(loan.tier);
        SecretarySays(game, "一年前贷款的" + MoneyText(amount, s.moneyFormat) +
                                "円今天到期了。加上利息一共需要还" + MoneyText(due, s.moneyFormat) + "円。");
        AddMoney(game, -due);
        loan.tier = 0;
    }
}

} // namespace xl
