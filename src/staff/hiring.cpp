/*
 * Hires people. hirePerson joins and pays only when a roster slot is found. The hiring window
 * model draws its candidates once, at construction, from unemployed people below schoolGradFirst.
 * hire() checks funds, then office room, then hires, lets the new employee speak a random first
 * line and switches the tool window to the company page.
 */
#include "staff/hiring.h"

#include "core/beginner_stage.h"
#include "core/funds.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "office/office_tool_window.h"
#include "office/office_walk.h"

namespace xl {

namespace {

// People at or above schoolGradFirst are outside the hiring pool.
bool inHiringPool(const GameState& s, int person) {
    return person >= 0 && person < s.schoolGradFirst && person < s.people.count;
}

} // namespace

// Payment follows a successful JoinCompany, so a full office charges nothing.
int hirePerson(Game& game, int person, const Purchase& fee) {
    if (!fee.allowed()) return -1;
    const int slot = JoinCompany(game, person);
    if (slot >= 0) Pay(game, fee);
    return slot;
}

std::string newEmployeeLine(int x, const std::string& companyName) {
    static const char* const kLines[] = {
        "我将努力工作展现自己的价值。请多关照。",
        "我登上了一艘即将远航的大船，我将为项目的开发推波助澜。",
        "我将为会社贡献出全部力量，加油吧！",
        "让我来制作出有趣的游戏吧。",
        "不愧是社长！选择我很有眼光啊。",
        "今后请多多关照。",
        "啊呀，我真的很想到广告公司工作……不过，努力试试吧。",
        "非常感谢……我会用尽全力开发出优秀的游戏。敬请期待吧。",
        "以销售百万份为目标，不断壮大会社吧！",
    };
    // hire draws x from below(10), so x = 9 gives the company-name line one time in ten.
    if (x >= 0 && x < 9) return kLines[x];
    return "成功了！" + companyName + "是我梦寐以求的会社。太谢谢啦！";
}

HiringWindowModel::HiringWindowModel(Game& game) : game_(game) {
    GameState& s = game.state;
    AdvanceBeginnerStage(game, kGuideHire);
    auto available = [&](int i) { return inHiringPool(s, i) && s.people[i].employed == 0; };
    int pool = 0;
    // Each bool adds as 0 or 1, counting the available people.
    for (int i = 0; i < s.people.count; ++i) pool += available(i);
    // Passes that give fewer than five are thrown away; a pool that cannot give five is offered whole,
    // since drawing again could never end.
    if (pool < 5) {
        for (int i = 0; i < s.people.count; ++i)
            if (available(i)) candidates_.push_back(i);
    } else {
        // Each person enters with a chance of 1/4, so a pool of 20 yields 5 on average. Whole
        // passes repeat until one gives at least five.
        while (candidates_.size() < 5) {
            candidates_.clear();
            // Each pass draws for every person it walks, chosen or not: the three conditions are
            // tested together, so the sequence of draws does not depend on who is employed.
            for (int i = 0; i < s.people.count; ++i) {
                const bool drawn = game_.rng.below(4) == 0;
                if (available(i) && drawn) candidates_.push_back(i);
            }
        }
    }
    // With no candidates pickRow(0) does nothing and picked_ stays −1, which hire reports as
    // NotEnoughMoney.
    pickRow(0);
}

void HiringWindowModel::pickRow(int row) {
    if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
    pickedRow_ = row;
    picked_ = candidates_[static_cast<std::size_t>(row)];
}

std::string HiringWindowModel::caption() const {
    const GameState& s = game_.state;
    return "雇用社员 资金" + MoneyText(s.company.funds, s.moneyFormat) + "円";
}

Answer OpenHiringWindow(Game& game) {
    HiringWindowModel model(game);
    return Ask(game, Request{.window = WindowId::Hiring, .caption = model.caption(), .model = &model});
}

HiringWindowModel::Outcome HiringWindowModel::hire() {
    GameState& s = game_.state;
    if (picked_ < 0) return Outcome::NotEnoughMoney;
    const StaffMember& p = s.people[picked_];
    const Purchase fee = Purchase::check(s, p.contractFee, kHireNoMoneyLine);
    if (!fee.allowed()) {
        SecretarySays(game_, fee.refusal());
        return Outcome::NotEnoughMoney;
    }
    if (!officeHasRoom(s)) {
        SecretarySays(game_, kOfficeFullLine);
        return Outcome::OfficeFull;
    }
    hirePerson(game_, picked_, fee);
    // The random number is drawn only after a successful hire, so refused attempts do not use the
    // generator.
    const int x = game_.rng.below(10);
    SayLine(game_, SecretaryMessage{.text = newEmployeeLine(x, s.company.companyName),
                                    .caption = "新入社员",
                                    .portrait = p.portrait,
                                    .speaker = "社员　" + p.name});
    s.toolWindowPage = kToolPageCompany;
    return Outcome::Hired;
}

} // namespace xl
