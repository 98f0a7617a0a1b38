/*
 * Runs the bank window over the three loan slots in the state. A slot counts as taken when its
 * tier is 1 or more. The window model formats a row for each taken slot when it is built, keeps
 * the chosen option within 0..2, and borrows at most once: the first press closes it, either
 * refusing because every slot is taken or filling the first free slot with the chosen tier, dated
 * by today's calendar, and adding the amount to the funds. OpenBank runs the window through Ask
 * and reports whether it was closed that way.
 */
#include "company/bank.h"

#include "company/loan_repayment.h"
#include "core/funds.h"
#include "core/messages.h"
#include "core/money_text.h"

namespace xl {

// Tier 0, or any value below 1, marks a free slot, so one free slot is enough for the bank to
// lend.
bool bankFull(const GameState& s) {
    for (const Loan& loan : s.loans)
        if (loan.tier < 1) return false;
    return true;
}

BankWindowModel::BankWindowModel(Game& game) : game_(game) {
    const GameState& s = game.state;
    for (int i = 0; i < kLoanSlots; ++i) {
        const Loan& loan = s.loans[static_cast<std::size_t>(i)];
        // Free slots keep the row's default dashes.
        if (loan.tier < 1) continue;
        const double amount = loanAmount(loan.tier);
        Row& row = rows_[static_cast<std::size_t>(i)];
        // The due date is the date taken with one year added; a loan taken in year 3, month 5,
        // week 2 shows "4年/5月/2周".
        row.dueDate = std::to_string(loan.yearTaken + 1) + "年/" + std::to_string(loan.monthTaken) + "月/" +
                      std::to_string(loan.weekTaken) + "周";
        row.amount = MoneyText(amount, s.moneyFormat) + "円";
        row.repayment = MoneyText(loanRepayment(loan.tier), s.moneyFormat) + "円";
    }
}

void BankWindowModel::selectOption(int option) {
    if (option >= 0 && option < kBankShownOptions) option_ = option;
}

double BankWindowModel::optionAmount(int option) {
    return loanAmount(option + 1);
}

BankWindowModel::Outcome BankWindowModel::borrow() {
    if (closed_) return Outcome::Closed;
    // Set before the full check, so a refusal also closes the window, and any later press returns
    // Closed without touching the state.
    closed_ = true;
    GameState& s = game_.state;
    if (bankFull(s)) {
        SecretarySays(game_, kBankFullLine);
        return Outcome::Full;
    }
    for (Loan& loan : s.loans) {
        if (loan.tier >= 1) continue;
        // Options 0..2 become tiers 1..3. Since bankFull was false, this loop always finds a free
        // slot before it ends.
        loan = Loan{.tier = option_ + 1,
                    .yearTaken = s.calendar.year,
                    .monthTaken = s.calendar.month,
                    .weekTaken = s.calendar.week};
        const double amount = loanAmount(loan.tier);
        AddMoney(game_, amount);
        SecretarySays(game_, "银行借了" + MoneyText(amount, s.moneyFormat) + "円。１年后返还，请注意。");
        break;
    }
    return Outcome::Borrowed;
}

Answer OpenBank(Game& game) {
    BankWindowModel window(game);
    Ask(game, Request{.window = WindowId::Bank, .caption = "银行", .model = &window});
    // Accepted means borrow ran, whether it lent or refused because the bank was full.
    return Answer{.accepted = window.closed()};
}

} // namespace xl
