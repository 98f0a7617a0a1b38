/*
 * Runs the building-slot windows: it fills the tenant list and the window of the tenant in the
 * selected slot, carries out each tenant's command, and runs the trainee picker the training
 * institute opens. Checks that can refuse, such as money, an empty staff or a duplicate tenant,
 * come from the free functions as Purchase values; the models show the refusal through the
 * secretary or go ahead. Each model reads and writes GameState through the Game it holds, and both
 * clamp GameState.selectedTenantSlot before using it. A tenant command only records follow-up work
 * in sceneAfter_ or consoleSetUpAfter_, and OpenTenantWindow acts on it once the modal window has
 * returned.
 */
#include "company/tenant_windows.h"

#include "company/tenants.h"
#include "core/event_scene.h"
#include "core/funds.h"
#include "core/money_text.h"
#include "core/numbers.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace xl {

namespace {

// Per kind 0..8; the club's window is the amusements' own.
constexpr std::array<const char*, kTenantKindCount> kTitles = {
    "游戏专科学校", "室内温泉",   "旧货店",           "技能研修所",  "俱乐部",
    "律师事务所",   "命运研究所", "提高软件生产能力", "新硬件研究所"};
// Scene picture number per tenant kind, read by picture(); it is not decoded here.
constexpr std::array<int, kTenantKindCount> kPictures = {13, 14, 19, 24, 21, 20, 17, 22, 23};
// Window per tenant kind; tenantWindow falls back to the choice window for any kind outside
// 0..kTenantKindCount-1.
constexpr std::array<WindowId, kTenantKindCount> kWindows = {
    WindowId::TenantSchool,   WindowId::TenantOnsen,   WindowId::TenantResearch,
    WindowId::TenantTraining, WindowId::TenantClub,    WindowId::TenantLawyer,
    WindowId::TenantFate,     WindowId::TenantFactory, WindowId::TenantHardware};

// One of these five is drawn for each employee who speaks after the hot-spring trip.
constexpr std::array<const char*, 5> kBathLines = {
    "哎呀～，确实是很棒的温泉。肌肤舒畅，更有干劲了！",
    "能进入这家会社真是太好了！没想到居然有温泉！压力全都消失了。", "这温泉水温正合适～……明天将会活力四射！",
    "居然在公司内有这么豪华的温泉！已经做好一生都泡在里面的觉悟了……",
    "压力全部消失了！的确是个既宽敞又舒适的好温泉啊～"};

// Guards the three per-kind tables above; tenantName and the descriptions bound against the
// catalogue's count instead, which these tables need not match.
bool validKind(int kind) {
    return kind >= 0 && kind < kTenantKindCount;
}

// A selectedTenantSlot outside the slot range is clamped, so -1 reads slot 0 rather than indexing
// out of bounds; an empty slot yields kind -1.
int selectedSlotKind(const GameState& s) {
    const int slot = std::clamp(s.selectedTenantSlot, 0, kTenantSlots - 1);
    return s.tenantSlots[static_cast<std::size_t>(slot)].kind;
}

} // namespace

// Only employed == 1 counts; any other value of the flag is treated as not employed.
int employedCount(const GameState& s) {
    int n = 0;
    for (const StaffMember& m : s.people)
        if (m.employed == 1) ++n;
    return n;
}

// Only titles with status 2 count, and sellStock zeroes exactly that set, so the copies paid for
// are the copies cleared.
double unsoldStock(const GameState& s) {
    double sum = 0;
    for (const GameTitle& t : s.titles)
        if (t.status == 2) sum += t.stock;
    return sum;
}

WindowId tenantWindow(int kind) {
    return validKind(kind) ? kWindows[static_cast<std::size_t>(kind)] : WindowId::TenantChoice;
}

// The function-local static keeps the returned reference valid after the call for an unknown kind
// or an empty slot's -1.
const std::string& tenantName(const GameState& s, int kind) {
    static const std::string none;
    return kind >= 0 && kind < s.tenantKinds.count ? s.tenantKinds[kind].name : none;
}

Purchase tenantChoice(const GameState& s, int kind) {
    // An unknown kind, including -1 from an empty list, becomes a zero-price purchase that is
    // refused with the no-money line.
    if (kind < 0 || kind >= s.tenantKinds.count) return Purchase::check(s, 0).refuseIf(true, kNoMoneyLine);
    return Purchase::check(s, s.tenantKinds[kind].price)
        .refuseIf(hasTenant(s, static_cast<Tenant>(kind)), s.tenantKinds[kind].name + "已经被设置了。");
}

Purchase onsenTrip(const GameState& s) {
    // Nobody to send is said before the money.
    if (employedCount(s) == 0) return Purchase::check(s, 0).refuseIf(true, kNobodyEmployedLine);
    return Purchase::check(s, s.tenantCosts.onsenTripCost);
}

// An empty string means training may go ahead; any other text is the line the secretary says.
std::string trainingRefusal(const GameState& s) {
    return employedCount(s) == 0 ? kNobodyEmployedLine : "";
}

Purchase traineeTraining(const GameState& s) {
    return Purchase::check(s, s.tenantCosts.trainingCost, kTraineeNoMoneyLine);
}

Purchase lawyerTalks(const GameState& s) {
    return Purchase::check(s, s.tenantCosts.lawyerCost);
}

bool askToDemolishTenant(Game& game) {
    GameState& s = game.state;
    // Same clamp as selectedSlotKind, so the question and the emptying both act on the slot the
    // window was opened for.
    const int slot = std::clamp(s.selectedTenantSlot, 0, kTenantSlots - 1);
    const std::string& name = tenantName(s, s.tenantSlots[static_cast<std::size_t>(slot)].kind);
    SecretarySays(game, "真要将" + name + "要关闭吗？");
    // On 否 the slot keeps its tenant and the caller's window stays open.
    if (!AskYesNo(game, kAskDemolishTenant, name + "关闭吗？")) return false;
    // Nothing comes back; a fate research that runs waits, frozen, for another laboratory.
    s.tenantSlots[static_cast<std::size_t>(slot)].kind = -1;
    return true;
}

// ---- the choice of a tenant ----

TenantChoiceModel::TenantChoiceModel(Game& game) : game_(game) {
    GameState& s = game.state;
    caption_ = "选择租借地" + yen(s, s.company.funds);
    // The list is capped at kTenantListRows and maps row r to kind r, so catalogue kinds past the
    // cap are never offered.
    s.tenantListCount = std::min(s.tenantKinds.count, kTenantListRows);
    for (int r = 0; r < s.tenantListCount; ++r) {
        s.tenantListMap[static_cast<std::size_t>(r)] = r;
        rows_.push_back({s.tenantKinds[r].name, yen(s, s.tenantKinds[r].price)});
    }
    // The first row's kind is preselected, or 0 when there are no rows.
    s.selectedTenantKind = s.tenantListCount > 0 ? s.tenantListMap[0] : 0;
}

void TenantChoiceModel::select(int row) {
    // A row outside the list is ignored and the previous selection stands.
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    selected_ = row;
    game_.state.selectedTenantKind = game_.state.tenantListMap[static_cast<std::size_t>(row)];
}

int TenantChoiceModel::kind() const {
    // -1 with no rows, which tenantChoice then refuses.
    return rows_.empty() ? -1 : game_.state.tenantListMap[static_cast<std::size_t>(selected_)];
}

std::string TenantChoiceModel::description() const {
    const int k = kind();
    return k >= 0 ? game_.state.tenantKinds[k].description : std::string();
}

TenantChoiceModel::Outcome TenantChoiceModel::decide() {
    GameState& s = game_.state;
    const int k = kind();
    const Purchase purchase = tenantChoice(s, k);
    if (!purchase.allowed()) {
        SecretarySays(game_, purchase.refusal());
        return Outcome::Refused;
    }
    // Setting up is paid from the funds directly: the balances show the business, not the building.
    s.company.funds -= purchase.price();
    // The tenant replaces whatever kind the clamped slot held; setUp_ later becomes
    // OpenTenantChoice's accepted answer.
    s.tenantSlots[static_cast<std::size_t>(std::clamp(s.selectedTenantSlot, 0, kTenantSlots - 1))].kind = k;
    setUp_ = true;
    return Outcome::SetUp;
}

// ---- a tenant's window ----

TenantWindowModel::TenantWindowModel(Game& game) : game_(game), kind_(selectedSlotKind(game.state)) {
    // An invalid kind leaves the caption as the bare funds.
    const std::string title = validKind(kind_) ? kTitles[static_cast<std::size_t>(kind_)] : "";
    caption_ = title + yen(game.state, game.state.company.funds);
}

std::string TenantWindowModel::description() const {
    return kind_ >= 0 && kind_ < game_.state.tenantKinds.count ? game_.state.tenantKinds[kind_].description
                                                               : std::string();
}

int TenantWindowModel::picture() const {
    // The fallback is the same picture number as kind 0's.
    return validKind(kind_) ? kPictures[static_cast<std::size_t>(kind_)] : 13;
}

// Only the hot spring, training institute, law office, fate lab and productivity lab have a fee;
// fee() covers the same five kinds.
std::string TenantWindowModel::feeCaption() const {
    switch (kind_) {
    case kTenantHotSpring:
        return "疗养费用";
    case kTenantTrainingInstitute:
        return "研修费用";
    case kTenantLawOffice:
        return "每次交涉费用";
    case kTenantFateLab:
        return "费用";
    case kTenantProductivityLab:
        return "开发费用";
    default:
        return {};
    }
}

std::string TenantWindowModel::fee() const {
    const TenantCosts& c = game_.state.tenantCosts;
    switch (kind_) {
    case kTenantHotSpring:
        return yen(game_.state, c.onsenTripCost);
    case kTenantTrainingInstitute:
        return yen(game_.state, c.trainingCost);
    case kTenantLawOffice:
        return yen(game_.state, c.lawyerCost);
    case kTenantFateLab:
        return yen(game_.state, c.fortuneLabCost);
    case kTenantProductivityLab:
        return yen(game_.state, c.productivityLabCost);
    default:
        return {};
    }
}

std::vector<std::string> TenantWindowModel::actions() const {
    switch (kind_) {
    case kTenantHotSpring:
        return {"进行疗养"};
    case kTenantUsedGoodsShop:
        return {"处置库存"};
    case kTenantTrainingInstitute:
        return {"进行研修"};
    case kTenantLawOffice:
        // act() sends index 0 to the retailers and every other index to the transport company.
        return {"和零售店交涉", "和运输公司交涉"};
    case kTenantFateLab:
        return {"命运研究"};
    case kTenantProductivityLab:
        return {"生产力提高"};
    case kTenantHardwareLab:
        return {"开发硬件"};
    default:
        return {};
    }
}

TenantWindowModel::Outcome TenantWindowModel::act(int action) {
    // Once the window is closed, every later call reports Closes and nothing runs again.
    if (closed_) return Outcome::Closes;
    switch (kind_) {
    case kTenantHotSpring:
        return onsenTrip();
    case kTenantUsedGoodsShop:
        return sellStock();
    case kTenantTrainingInstitute:
        return train();
    case kTenantLawOffice:
        return lawyerTalks(action == 0);
    case kTenantFateLab:
        return fateResearch();
    case kTenantProductivityLab:
        return raiseProductivity();
    case kTenantHardwareLab:
        return developHardware();
    default:
        // Kinds without commands, such as the school, keep the window open.
        return Outcome::Stays;
    }
}

TenantWindowModel::Outcome TenantWindowModel::demolish() {
    if (closed_) return Outcome::Closes;
    return askToDemolishTenant(game_) ? close() : Outcome::Stays;
}

TenantWindowModel::Outcome TenantWindowModel::onsenTrip() {
    GameState& s = game_.state;
    SecretarySays(game_, "全体社员温泉疗养。费用为" + yen(s, s.tenantCosts.onsenTripCost) + "。");
    // Asking comes before paying, so declining costs nothing but still closes the window.
    if (!AskYesNo(game_, kAskOnsenTrip, "要去温泉疗养吗？")) return close();
    const Purchase trip = xl::onsenTrip(s);
    if (!Pay(game_, trip)) {
        SecretarySays(game_, trip.refusal());
        return close();
    }
    // Counted before the stress reset; the count decides below whether everyone speaks.
    const int n = employedCount(s);
    SecretarySays(game_, "社员们都感觉相当舒适，压力降为0了。");
    for (StaffMember& m : s.people)
        if (m.employed == 1) m.stress = 0;
    // An index loop because EmployeeSays takes the person's index. With 3 employed all three
    // speak; with 6 each one speaks only when below(2) returns 0.
    for (int i = 0; i < s.people.count; ++i) {
        if (s.people[i].employed != 1) continue;
        // A small team all speak; of a larger one about half, each drawn in turn.
        if (n > 4 && game_.rng.below(2) != 0) continue;
        EmployeeSays(game_, i, kBathLines[static_cast<std::size_t>(game_.rng.below(5))]);
    }
    return close();
}

TenantWindowModel::Outcome TenantWindowModel::sellStock() {
    GameState& s = game_.state;
    // The stock is measured once and reused for the message, the zeroing and the payment. For
    // example, 120 copies bring 120 × 500 = 60000.
    const double stock = unsoldStock(s);
    SecretarySays(game_, "本社库存" + MoneyText(stock, s.moneyFormat) +
                             "份游戏软件。按每份500円让废品回收业者处理吗？");
    if (AskYesNo(game_, kAskSellStock, "库存的游戏软件让废品回收业者处理吗？")) {
        for (GameTitle& t : s.titles)
            if (t.status == 2) t.stock = 0;
        SecretarySays(game_, "合计" + yen(s, stock * kUsedGoodsPricePerCopy) + "的价格购买了。");
        AddMoney(game_, stock * kUsedGoodsPricePerCopy);
    }
    return close();
}

TenantWindowModel::Outcome TenantWindowModel::train() {
    const std::string refusal = trainingRefusal(game_.state);
    // Nobody to train keeps the window open, and no fee is asked.
    if (!refusal.empty()) {
        SecretarySays(game_, refusal);
        return Outcome::Stays;
    }
    // The trainee window is modal; this window closes only if somebody was actually trained there.
    TraineeChoiceModel trainees(game_);
    Ask(game_, Request{.window = WindowId::TraineeChoice, .caption = "研修技能的人", .model = &trainees});
    return trainees.trained() ? close() : Outcome::Stays;
}

// The fee goes through the balances: the lawyers' work is an expense of the business like any other.
TenantWindowModel::Outcome TenantWindowModel::lawyerTalks(bool retail) {
    GameState& s = game_.state;
    const std::string with = retail ? "零售店" : "运输公司";
    SecretarySays(game_, "带律师去和" + with + "交涉，降低他们的份额。费用是" +
                             yen(s, s.tenantCosts.lawyerCost) + "。");
    if (!AskYesNo(game_, retail ? kAskRetailTalks : kAskTransportTalks, "去和" + with + "交涉吗？"))
        return close();
    const Purchase fee = xl::lawyerTalks(s);
    // Unlike the hot spring, missing money keeps the window open so the player can try the other
    // talks.
    if (!Pay(game_, fee)) {
        SecretarySays(game_, fee.refusal());
        return Outcome::Stays;
    }
    // The scene is only recorded here; OpenTenantWindow starts it after Ask returns, once this
    // window has gone.
    sceneAfter_ = retail ? kSceneLawyerRetail : kSceneLawyerTransport;
    return close();
}

TenantWindowModel::Outcome TenantWindowModel::fateResearch() {
    GameState& s = game_.state;
    // A positive fateCounter means research is already counting up in advanceFateResearch, which
    // resets it to 0 after the scene.
    if (s.tenantState.fateCounter > 0) {
        SecretarySays(game_, kFateRunningLine);
        return close();
    }
    SecretarySays(game_, "命运研究不确定会发生什么。" + yen(s, s.tenantCosts.fortuneLabCost) + "花费。");
    if (AskYesNo(game_, kAskFateResearch, "要尝试进行命运研究吗？")) {
        // Setting the counter to 1 starts the countdown that advanceFateResearch climbs each
        // frame.
        s.tenantState.fateCounter = 1;
        // The fortune is fixed now and kept in tenantState until the fate device's scene plays.
        s.tenantState.fortuneValue = game_.rng.below(7);
        // No check of the funds: the research may well take the company below zero.
        s.company.funds -= s.tenantCosts.fortuneLabCost;
    }
    return close();
}

TenantWindowModel::Outcome TenantWindowModel::raiseProductivity() {
    GameState& s = game_.state;
    SecretarySays(game_, "提高自社的生产力。" + yen(s, s.tenantCosts.productivityLabCost) + "花费。");
    if (AskYesNo(game_, kAskProductivityLab, "要提高生产力吗？")) {
        // For example, productivity 40 with a gain of 17 reads "40" to "57"; the message is built
        // from the old value before the gain is added.
        const int gain = 15 + game_.rng.below(5);
        const double now = s.company.productivity;
        SecretarySays(game_, "提高了生产力。生产力从" + std::to_string(IntL(now)) + "升至" +
                                 std::to_string(IntL(now + gain)) + "点。");
        s.company.productivity += gain;
        // Like the fate research, the cost leaves the funds directly without a funds check.
        s.company.funds -= s.tenantCosts.productivityLabCost;
    }
    return close();
}

TenantWindowModel::Outcome TenantWindowModel::developHardware() {
    // A refusal keeps the window open; otherwise only the flag is set, and the caller opens the
    // console set-up after this window.
    const std::string refusal = consoleLabRefusal(game_.state);
    if (!refusal.empty()) {
        SecretarySays(game_, refusal);
        return Outcome::Stays;
    }
    consoleSetUpAfter_ = true;
    return close();
}

// ---- the trainee ----

TraineeChoiceModel::TraineeChoiceModel(Game& game) : game_(game) {
    const GameState& s = game.state;
    for (int i = 0; i < s.people.count; ++i) {
        const StaffMember& m = s.people[i];
        // Each row keeps the person's index into people, so a row maps back to its person even
        // though the unemployed are skipped.
        if (m.employed == 1) rows_.push_back({i, m.name, std::to_string(m.skillSlots) + "个"});
    }
}

void TraineeChoiceModel::select(int row) {
    if (row >= 0 && row < static_cast<int>(rows_.size())) selected_ = row;
}

TraineeChoiceModel::Outcome TraineeChoiceModel::train() {
    const Purchase fee = traineeTraining(game_.state);
    // The empty list is tested first, so with nobody listed Pay is never reached and nothing is
    // charged.
    if (rows_.empty() || !Pay(game_, fee)) {
        SecretarySays(game_, rows_.empty() ? kNobodyEmployedLine : fee.refusal());
        return Outcome::NoMoney;
    }
    // selected_ is in range here: it starts at 0, select() bounds it, and the list is not empty.
    Row& row = rows_[static_cast<std::size_t>(selected_)];
    StaffMember& m = game_.state.people[row.person];
    m.skillSlots += 1;
    // The row's text is refreshed in place so the list shows the new count without being rebuilt.
    row.skillSlots = std::to_string(m.skillSlots) + "个";
    SecretarySays(game_, m.name + "的可以学习技能数增加到" + std::to_string(m.skillSlots) + "个了。");
    trained_ = true;
    return Outcome::Trained;
}

// ---- opening ----

Answer OpenTenantChoice(Game& game) {
    TenantChoiceModel choice(game);
    Ask(game, Request{.window = WindowId::TenantChoice, .caption = choice.caption(), .model = &choice});
    return Answer{.accepted = choice.setUp()};
}

TenantWindowEnd OpenTenantWindow(Game& game) {
    TenantWindowModel window(game);
    // Invalid kinds and the club open nothing; the club's window is run with the amusements.
    if (!validKind(window.kind()) || window.kind() == kTenantClub) return {};
    Ask(game, Request{.window = window.window(), .caption = window.caption(), .model = &window});
    // -1 means no command asked for a scene.
    if (window.sceneAfter() >= 0) startScene(game, window.sceneAfter());
    return {.consoleSetUp = window.consoleSetUpAfter()};
}

} // namespace xl
