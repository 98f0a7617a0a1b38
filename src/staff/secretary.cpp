/*
 * Backs the two secretary windows and her advice. SecretaryHireModel lists the other secretaries
 * and keeps the selected row; on hire it pays the fee, lets the old secretary say goodbye and
 * installs the new one. SecretarySettingsModel edits a copy of the three standing orders that only
 * decide writes back. secretaryAdviceLines builds remarks from the company's state, and
 * SecretaryAdvice queues all but the last and says the last. The Open functions build a model on
 * the stack, pass it to Ask and then report whether the window hired or decided.
 */
#include "staff/secretary.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/purchase.h"
#include "office/office_setup.h"
#include "staff/people.h"

#include <algorithm>

namespace xl {

namespace {

// Empty text with static lifetime, so description can return a reference to it when nothing is
// selected.
const std::string kNoText;

} // namespace

SecretaryHireModel::SecretaryHireModel(Game& game) : game_(game) {
    const GameState& s = game.state;
    for (int i = 0; i < s.secretaries.count; ++i) {
        // Skipping the current secretary makes row numbers differ from secretary indices: with
        // secretary 1 current out of four, the rows hold 0, 2 and 3, and row 1 is secretary 2.
        if (i == s.company.secretary) continue;
        const Secretary& sec = s.secretaries[i];
        rows_.push_back({i, sec.name, yen(s, sec.hireCost), yen(s, sec.salary)});
    }
    // With no other secretaries the rows are empty, so this call is ignored and selected_ stays
    // -1; secretary() then reports none.
    selectRow(0);
}

void SecretaryHireModel::selectRow(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size())) selected_ = row;
}

int SecretaryHireModel::secretary() const {
    return selected_ < 0 ? -1 : rows_[static_cast<std::size_t>(selected_)].secretary;
}

const std::string& SecretaryHireModel::description() const {
    return secretary() < 0 ? kNoText : game_.state.secretaries[secretary()].description;
}

int SecretaryHireModel::portrait() const {
    return secretary() < 0 ? -1 : game_.state.secretaries[secretary()].portrait;
}

SecretaryHireModel::Outcome SecretaryHireModel::hire() {
    const int chosen = secretary();
    // hired_ stops a second hire from the same window after a success.
    if (hired_ || chosen < 0) return Outcome::NoChoice;
    GameState& s = game_.state;
    const Purchase fee = Purchase::check(s, s.secretaries[chosen].hireCost, kSecretaryNoMoneyLine);
    if (!fee.allowed()) {
        SecretarySays(game_, fee.refusal());
        return Outcome::NoMoney;
    }
    hired_ = true;
    Pay(game_, fee);
    // The previous index is read before it is overwritten, so the farewell uses the old
    // secretary's portrait and name; with none (-1), no farewell is said.
    const int old = s.company.secretary;
    if (old >= 0 && old < s.secretaries.count) {
        const Secretary& before = s.secretaries[old];
        SayLine(game_, SecretaryMessage{.text = "感谢长期以来的照顾。如果有需要请随时联系我。",
                                        .portrait = before.portrait,
                                        .speaker = "原秘书　" + before.name});
    }
    s.company.secretary = chosen;
    setSecretarySprite(s, chosen);
    SecretarySays(game_, "更换新秘书了。我叫" + s.secretaries[chosen].name + "。今后请多多关照。");
    return Outcome::Hired;
}

SecretarySettingsModel::SecretarySettingsModel(Game& game)
    : game_(game), settings_(game.state.secretarySettings) {}

void SecretarySettingsModel::setAutoRaise(int v) {
    if (v >= 0 && v <= 2) settings_.autoRaise = v;
}

void SecretarySettingsModel::setRestAt(int v) {
    if (v >= 0 && v < SecretarySettings::kRestChoices) settings_.restAt = v;
}

void SecretarySettingsModel::setReturnAt(int v) {
    // While restAt is 0, the return choice is kept as it was.
    if (v >= 0 && v < SecretarySettings::kReturnChoices && returnEnabled()) settings_.returnAt = v;
}

void SecretarySettingsModel::decide() {
    game_.state.secretarySettings = settings_;
    decided_ = true;
}

void SecretarySettingsModel::talk() {
    SecretaryAdvice(game_);
}

std::vector<std::string> secretaryAdviceLines(Game& game) {
    const GameState& s = game.state;
    const double funds = s.company.funds;
    std::vector<const char*> lines;
    // Every chance remark draws its number whether or not the rest of its condition holds, so one
    // remark's condition never shifts the draws of those after it.
    auto half = [&game] { return game.rng.below(2) == 0; };

    if (s.devRooms[0].state == kRoomIdle && s.devRooms[1].state == kRoomIdle)
        lines.push_back("开发什么样的游戏软件才好呢？");

    const bool hasSpring = std::any_of(s.tenantSlots.begin(), s.tenantSlots.end(),
                                       [](const TenantSlot& t) { return t.kind == kTenantHotSpring; });
    // If the hot spring kind is missing from the catalogue, its price counts as 0, and the remark
    // then needs only 60,000,000 in funds.
    const double springPrice =
        kTenantHotSpring < s.tenantKinds.count ? s.tenantKinds[kTenantHotSpring].price : 0;
    if (half() && !hasSpring && funds >= springPrice + 60'000'000)
        lines.push_back("我认为在租借地建设温泉，社员们会非常高兴的。");

    int owned = 0;
    for (const Skill& k : s.skills)
        if (k.owned >= 1) ++owned;
    // Example: funds of 260,000,000 with two owned skills meet the second clause; with three owned
    // skills the same funds meet none, since the third clause needs 350,000,000.
    const bool skillsWanted = (funds >= 150'000'000 && owned == 0) || (funds >= 250'000'000 && owned <= 2) ||
                              (funds >= 350'000'000 && owned <= 4);
    if (half() && skillsWanted) lines.push_back("为了制作更优秀的游戏，购买新技能让社员们学习吧！");

    const int month = s.calendar.month;
    if (month == 2) lines.push_back("下个月社员将会更新合约，所以请事先备好充足的资金。");
    if (month == 3) lines.push_back("这个月社员将会更新合约，所以请事先备好充足的资金。");
    if (month == 12 && s.calendar.week <= 3) lines.push_back("本月有全日本游戏评选，会很有趣吧！");

    // Here one draw decides the whole licence remark, however many licences are counted.
    if (half()) {
        int licences = 0;
        for (const GameHardware& h : s.hardware)
            if (h.status == 1 && h.licensed == 1) ++licences;
        if (licences == 0) lines.push_back("赶快获得游戏机的开发许可吧。");
        if (licences == 1) lines.push_back("希望能获得更多的游戏机开发许可。");
        if (licences == 2) lines.push_back("希望能至少再增加一部游戏机的开发许可。");
    }

    const int c = s.company.devComputer;
    const int bits = c >= 0 && c < s.devComputers.count ? s.devComputers[c].bits : 0;
    const int launched = s.consolesLaunched;
    const bool oldComputer =
        (bits == 8 && launched >= 1) || (bits == 16 && launched >= 3) || (bits == 32 && launched >= 5);
    if (half() && oldComputer) lines.push_back("最好能升级一下开发计算机吧。");

    double stock = 0;
    for (const GameTitle& t : s.titles)
        if (t.status == 2) stock += t.stock;
    if (half() && stock >= 200'000)
        lines.push_back("库存太多啦！在出租屋租借旧货店，把卖不动的软件都处理掉吧。");

    // Exactly one of the three money lines is always added, so the list is never empty.
    const double fees = yearlyContractTotal(s);
    if (funds <= 50'000'000)
        lines.push_back("资金有点紧张，请小心。");
    else if (funds < fees)
        lines.push_back("至少要保有能支付最低合约金的资金量。");
    else
        lines.push_back("资金很充裕，所以不用太担心。");
    return {lines.begin(), lines.end()};
}

void SecretaryAdvice(Game& game) {
    std::vector<std::string> lines = secretaryAdviceLines(game);
    // back() relies on the money line that secretaryAdviceLines always appends last.
    const std::string last = std::move(lines.back());
    lines.pop_back();
    for (std::string& line : lines) SecretaryQueues(game, std::move(line));
    SecretarySays(game, last);
}

Answer OpenSecretaryHire(Game& game) {
    SecretaryHireModel window(game);
    SecretarySays(game, "打算解雇我聘用其他的秘书吗！？");
    // The model is a local whose address goes into the request; hired() is read only after Ask
    // returns.
    Ask(game, Request{.window = WindowId::SecretaryHire, .caption = "雇用秘书", .model = &window});
    return Answer{.accepted = window.hired()};
}

Answer OpenSecretarySettings(Game& game) {
    SecretarySettingsModel window(game);
    Ask(game, Request{.window = WindowId::SecretarySetup, .caption = "秘书", .model = &window});
    return Answer{.accepted = window.decided()};
}

} // namespace xl
