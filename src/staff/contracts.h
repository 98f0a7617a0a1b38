#pragma once
// Contracts run for one business year. At the end of March the player renews the staff who should
// stay (fGMSKoyouKz, 更新合约); in April a company with the game school is offered its best
// graduates, one contract window (fGMKeiyakuS, 合约) each.

#include "core/game.h"
#include "core/ui.h"

#include <string>
#include <vector>

namespace xl {

enum ContractWindowMode : int { kContractRenewal = 0, kContractGraduate = 1 };

// A single renewal's 解除: the employee's contract ends and he leaves.
inline constexpr Question kAskEndContract{"staff.endContract"};

inline constexpr const char* kRenewalNoMoneyLine = "因为资金不足，必须解雇一些社员。";

// The renewal window: every employee with a 继续 box that starts checked; 决定 pays the checked
// contract fees and lets the others go.
class RenewalWindowModel : public WindowModel {
public:
    explicit RenewalWindowModel(Game& game);

    // "合约更新 资金 " + the funds + "円", as the window reads when it opens.
    std::string caption() const;
    // Employees in ascending person index, one row each.
    const std::vector<int>& people() const { return people_; }
    int rowCount() const { return static_cast<int>(people_.size()); }
    bool checked(int row) const;
    void toggle(int row);
    void setChecked(int row, bool on);
    // 合计合约金: the contract fees of the checked rows.
    double checkedTotal() const;

    int pickedRow() const { return pickedRow_; }
    int picked() const;
    void pickRow(int row);

    enum class Outcome { Settled, NotEnoughMoney };
    // 决定: refuses (window stays open) while the checked fees exceed the funds; otherwise the unchecked
    // employees leave with a farewell, the checked fees are paid and the window closes.
    Outcome decide();
    bool settled() const { return settled_; }
    // A window closed without 决定 settles as the March announcement says: the rows are kept in order
    // while the funds can pay them, and whoever cannot be paid leaves.
    void settleAsFundsAllow();

private:
    Game& game_;
    std::vector<int> people_;
    std::vector<char> checked_;
    int pickedRow_ = -1;
    bool settled_ = false;
};

// The single-person contract window, about GameState.contractSubject in GameState.contractWindowMode.
class ContractWindowModel : public WindowModel {
public:
    explicit ContractWindowModel(Game& game);

    int mode() const { return mode_; }
    int subject() const { return subject_; }
    // "更新合约　资金 " + the funds + "円".
    std::string caption() const;
    const char* firstButton() const { return mode_ == kContractRenewal ? "更新合约" : "雇用"; }
    const char* secondButton() const { return mode_ == kContractRenewal ? "解除合约" : "不雇用"; }

    enum class Outcome { Closed, StaysOpen };
    // 更新合约 pays the fee again; 雇用 hires the graduate. Refused without the fee (or, for a
    // graduate, without a free place in the office); the person thanks and the window closes.
    Outcome pressFirst();
    // 解除合约 asks first and then lets the employee go; 不雇用 leaves the graduate for a later year.
    Outcome pressSecond();
    bool closed() const { return closed_; }

private:
    Game& game_;
    int mode_;
    int subject_;
    bool closed_ = false;
};

// The lines of the contract windows, by Int(Rnd × 4).
std::string renewalThanksLine(int x);
std::string graduateThanksLine(int x);
std::string contractFarewellLine(int x);

// The end of March: the secretary's announcement and the renewal window, settled before it returns.
void RunContractRenewal(Game& game);
// April, week 2, with the game school in the building: draws this year's graduates and offers each
// one a contract. Returns the graduates offered.
std::vector<int> OfferGraduates(Game& game);
// The contract window for GameState.contractSubject in GameState.contractWindowMode.
void RunContractWindow(Game& game);

} // namespace xl
