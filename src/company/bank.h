#pragma once
// The bank, fGMBank: the three loan slots with their due dates, and a loan of one of the fixed amounts.
// The repayment a year later is company/loan_repayment.

#include "core/game.h"

#include <array>
#include <string>

namespace xl {

inline constexpr const char* kBankFullLine = "不能再借了。";
inline constexpr int kBankOptions = 4; // 1000万 … 2亿; the last one is never offered
inline constexpr int kBankShownOptions = 3;

// True while every loan slot runs: the bank lends nothing more.
bool bankFull(const GameState& state);

class BankWindowModel : public WindowModel {
public:
    explicit BankWindowModel(Game& game);

    struct Row {
        std::string dueDate = "--/--/--";
        std::string amount = "----円";
        std::string repayment = "----円";
    };
    const std::array<Row, kLoanSlots>& rows() const { return rows_; }

    // The amount chosen: 0..2 (the fourth option is hidden and cannot be chosen).
    int option() const { return option_; }
    void selectOption(int option);
    static double optionAmount(int option);

    enum class Outcome { Borrowed, Full, Closed };
    // 借贷: borrows the chosen amount into the first free slot, or refuses; the window closes either way.
    // A second press after the window has done its work changes nothing.
    Outcome borrow();
    bool closed() const { return closed_; }

private:
    Game& game_;
    std::array<Row, kLoanSlots> rows_{};
    int option_ = 0;
    bool closed_ = false;
};

// 前往银行 from the menu or the icon.
Answer OpenBank(Game& game);

} // namespace xl
