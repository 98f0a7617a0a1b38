/*
 * Runs the yearly contract windows and what they do to money and staff. RunContractRenewal shows a
 * RenewalWindowModel over the employees and then settles it by funds. OfferGraduates draws
 * unemployed school graduates and opens one ContractWindowModel for each. Both window models copy
 * the shared contractWindowMode and contractSubject when they are built. Departures go through
 * LeaveCompany, fees through Purchase::check and then Pay, and spoken lines through SecretarySays
 * and EmployeeSays.
 */
#include "staff/contracts.h"

#include "core/beginner_stage.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/purchase.h"
#include "office/office_walk.h"
#include "staff/hiring.h"
#include "staff/people.h"

#include <array>

namespace xl {

namespace {

std::string fundsText(const GameState& s) {
    return MoneyText(s.company.funds, s.moneyFormat) + "円";
}

// The employee leaves: the figure walks out and the roster slot is free again.
void leave(Game& game, int person) {
    const StaffMember& p = game.state.people[person];
    // Nothing happens for a person who is not employed or has no roster slot.
    if (p.employed == 1 && p.rosterSlot >= 0) LeaveCompany(game, p.rosterSlot);
}

void sayFarewell(Game& game, int person) {
    EmployeeSays(game, person, contractFarewellLine(game.rng.below(4)));
}

} // namespace

std::string renewalThanksLine(int x) {
    static constexpr std::array<const char*, 4> kLines = {
        "非常感谢。今年也请多多关照。",
        "好极了！非常感谢。今年制作的游戏好像前所未有的畅销哦。",
        "我的工作情况获得了好评，制作好的游戏吧。",
        "唔、当然要选择我啦。",
    };
    // x & 3 keeps any index within 0..3, so a negative or larger value still picks one of the four
    // lines; the other two line tables work the same way.
    return kLines[static_cast<std::size_t>(x & 3)];
}

std::string graduateThanksLine(int x) {
    static constexpr std::array<const char*, 4> kLines = {
        "谢谢。我不会忘记您的培养之恩。",
        "运用在游戏专科学校学到的经验，制作优秀的游戏吧！",
        "我的成绩获得了好评，制作好的游戏吧。",
        "唔、当然要选择我啦。",
    };
    return kLines[static_cast<std::size_t>(x & 3)];
}

std::string contractFarewellLine(int x) {
    static constexpr std::array<const char*, 4> kLines = {
        "感谢长期以来的照顾。再见。",
        "就算我不在这里了，也请继续制作出有趣的游戏吧。",
        "我已经没利用价值了是吗……再见。",
        "我也正考虑着要辞职去其他会社呢。",
    };
    return kLines[static_cast<std::size_t>(x & 3)];
}

RenewalWindowModel::RenewalWindowModel(Game& game) : game_(game) {
    AdvanceBeginnerStage(game, kGuideHire);
    StaffTables& staff = game.state;
    // The rows copy employedList as it stands when the window opens, so later hires or departures
    // leave them unchanged. With no employees, pickRow(0) is ignored and pickedRow_ stays −1.
    listEmployed(staff);
    for (const int person : staff.employedList) people_.push_back(person);
    checked_.assign(people_.size(), 1);
    pickRow(0);
}

std::string RenewalWindowModel::caption() const {
    return "合约更新 资金 " + fundsText(game_.state);
}

bool RenewalWindowModel::checked(int row) const {
    return row >= 0 && row < rowCount() && checked_[static_cast<std::size_t>(row)] != 0;
}

void RenewalWindowModel::toggle(int row) {
    setChecked(row, !checked(row));
}

void RenewalWindowModel::setChecked(int row, bool on) {
    if (row >= 0 && row < rowCount() && !settled_) checked_[static_cast<std::size_t>(row)] = on ? 1 : 0;
}

double RenewalWindowModel::checkedTotal() const {
    double total = 0;
    for (int row = 0; row < rowCount(); ++row)
        if (checked(row)) total += game_.state.people[people_[static_cast<std::size_t>(row)]].contractFee;
    return total;
}

int RenewalWindowModel::picked() const {
    return pickedRow_ >= 0 ? people_[static_cast<std::size_t>(pickedRow_)] : -1;
}

void RenewalWindowModel::pickRow(int row) {
    if (row >= 0 && row < rowCount()) pickedRow_ = row;
}

RenewalWindowModel::Outcome RenewalWindowModel::decide() {
    // A second call returns Settled without paying anyone or dismissing anyone again. This
    // includes the call settleAsFundsAllow makes after 决定.
    if (settled_) return Outcome::Settled;
    // Keeping nobody costs nothing and is always possible: the window has no other way out.
    const double total = checkedTotal();
    const Purchase renewal = Purchase::check(game_.state, total, kRenewalNoMoneyLine);
    if (total > 0 && !renewal.allowed()) {
        SecretarySays(game_, renewal.refusal());
        return Outcome::NotEnoughMoney;
    }
    // settled_ is set before anyone leaves. This freezes the boxes, so the loop and the payment
    // use the same rows that total was computed from.
    settled_ = true;
    for (int row = 0; row < rowCount(); ++row) {
        if (checked(row)) continue;
        const int person = people_[static_cast<std::size_t>(row)];
        leave(game_, person);
        sayFarewell(game_, person);
    }
    if (total > 0) Pay(game_, renewal);
    return Outcome::Settled;
}

void RenewalWindowModel::settleAsFundsAllow() {
    if (settled_) return;
    // Keeps each checked fee, row by row, while the running total still fits the funds. Example:
    // funds 500 and fees 300, 300, 100 keep row 0 (300), uncheck row 1 (600 would not fit) and
    // keep row 2 (400).
    double total = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (!checked(row)) continue;
        const double fee = game_.state.people[people_[static_cast<std::size_t>(row)]].contractFee;
        if (total + fee <= game_.state.company.funds)
            total += fee;
        else
            setChecked(row, false);
    }
    decide();
}

ContractWindowModel::ContractWindowModel(Game& game)
    : game_(game), mode_(game.state.contractWindowMode), subject_(game.state.contractSubject) {}

std::string ContractWindowModel::caption() const {
    return "更新合约　资金 " + fundsText(game_.state);
}

ContractWindowModel::Outcome ContractWindowModel::pressFirst() {
    GameState& s = game_.state;
    // A press on a closed window, or on a subject outside the people table, changes nothing.
    if (closed_ || subject_ < 0 || subject_ >= s.people.count) return Outcome::StaysOpen;
    const Purchase fee = Purchase::check(s, s.people[subject_].contractFee);
    if (!fee.allowed()) {
        SecretarySays(game_, fee.refusal());
        return Outcome::StaysOpen;
    }
    if (mode_ == kContractRenewal) {
        Pay(game_, fee);
        EmployeeSays(game_, subject_, renewalThanksLine(game_.rng.below(4)));
    } else {
        // Every office figure taken: the graduate would have no desk to walk to.
        if (!officeHasRoom(s)) {
            SecretarySays(game_, kOfficeFullLine);
            return Outcome::StaysOpen;
        }
        hirePerson(game_, subject_, fee);
        EmployeeSays(game_, subject_, graduateThanksLine(game_.rng.below(4)));
    }
    closed_ = true;
    return Outcome::Closed;
}

ContractWindowModel::Outcome ContractWindowModel::pressSecond() {
    GameState& s = game_.state;
    if (closed_) return Outcome::Closed;
    // In graduate mode (不雇用), or with a subject out of range, the window closes and the person is
    // left as they are.
    if (mode_ == kContractRenewal && subject_ >= 0 && subject_ < s.people.count) {
        const std::string name = s.people[subject_].name;
        SecretarySays(game_, "真要将" + name + "的合约要解除吗？");
        // Answering no keeps both the window and the employee. Otherwise the farewell is spoken
        // before the employee leaves.
        if (!AskYesNo(game_, kAskEndContract, name + "的合约解除了。")) return Outcome::StaysOpen;
        sayFarewell(game_, subject_);
        leave(game_, subject_);
    }
    closed_ = true;
    return Outcome::Closed;
}

void RunContractRenewal(Game& game) {
    game.state.contractWindowMode = kContractRenewal;
    SecretarySays(game, "已经到了三月末了，下一年的合约已经更新了，无法支付合约金的社员将会辞职……");
    RenewalWindowModel window(game);
    Ask(game, Request{.window = WindowId::Renewal, .caption = window.caption(), .model = &window});
    // This runs however the window was closed; after a successful 决定 it returns at once.
    window.settleAsFundsAllow();
}

std::vector<int> OfferGraduates(Game& game) {
    GameState& s = game.state;
    std::vector<int> free;
    for (int i = s.schoolGradFirst; i <= s.schoolGradLast && i < s.people.count; ++i)
        if (s.people[i].employed == 0) free.push_back(i);
    const int n = static_cast<int>(free.size());
    std::vector<int> drawn;
    if (n == 0) return drawn;
    // Each candidate is drawn with chance 1 in 5. With more than two candidates, the whole draw
    // repeats until at least two are drawn. With one or two candidates a single pass stands, so
    // the result may be empty.
    do {
        drawn.clear();
        for (const int person : free)
            if (game.rng.below(5) == 0) drawn.push_back(person);
    } while (n > 2 && drawn.size() < 2);
    if (drawn.empty()) return drawn;
    SecretarySays(game, "已经到四月了，游戏专科学校的学生也到了毕业的时间。今年优秀的人才有" +
                            std::to_string(drawn.size()) + "人。");
    s.contractWindowMode = kContractGraduate;
    // Each ContractWindowModel copies contractSubject when it is built, so setting it just before
    // RunContractWindow ties each window to its graduate.
    for (const int person : drawn) {
        s.contractSubject = person;
        RunContractWindow(game);
    }
    return drawn;
}

void RunContractWindow(Game& game) {
    ContractWindowModel window(game);
    Ask(game, Request{.window = WindowId::Contract, .caption = window.caption(), .model = &window});
}

} // namespace xl
