/*
 * Runs headhunting in two stages. The selection window lists unemployed people flagged as targets;
 * a confirmed choice stores the person in GameState.candidatePicked and sets poachMode to
 * kPoachRival. RunHeadhuntNegotiation then builds a HeadhuntWindow from those two fields and hands
 * it to the front end. Each tick ages the bubbles, lets the rival make any scheduled move, turns a
 * pending reaction into the person's thought and steps the clock by 0.5; at 100, settle decides.
 * The fee and gift windows pause the clock and act on the shared negotiation only through raiseFee
 * and gift.
 */
#include "staff/headhunting.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/purchase.h"
#include "office/office_walk.h"
#include "staff/hiring.h"

namespace xl {

namespace {

// Bounds check for person indices read from GameState before they index people.
bool validPerson(const GameState& s, int person) {
    return person >= 0 && person < s.people.count;
}

// The rival's moves, by the clock value they come at; r = Int(Rnd × 3) picks the amount and the line.
constexpr std::array<double, 3> kFirstGifts = {1'000'000, 5'000'000, 10'000'000};
constexpr std::array<const char*, 3> kFirstGiftLines = {"赠送100万円吧！", "赠送500万円吧！",
                                                        "赠送1000万円吧！"};
constexpr std::array<double, 3> kFeeRises = {10'000'000, 20'000'000, 40'000'000};
constexpr std::array<const char*, 3> kFeeRiseLines = {"增加1000万円合约金吧。", "增加2000万円合约金吧。",
                                                      "增加4000万円合约金吧。"};
constexpr std::array<double, 3> kSecondGifts = {5'000'000, 10'000'000, 15'000'000};
constexpr std::array<const char*, 3> kSecondGiftLines = {"赠送500万円吧！", "赠送1000万円吧！",
                                                         "赠送1500万円吧！"};
// Unlike the other tables, this one is not ascending: r = 2 gives the smallest margin, 5,000,000.
constexpr std::array<double, 3> kFinalMargins = {10'000'000, 15'000'000, 5'000'000};

constexpr std::array<const char*, 4> kOwnFeeLines = {"增加1000万円合约金吧。", "增加2000万円合约金吧。",
                                                     "合约金增加5000万円。", "合约金增加1亿円。"};
// Only the smallest raise earns the person's thanks.
constexpr std::array<int, 4> kOwnFeeReactions = {2, 0, 0, 0};

// A reaction is queued by a rival move, a raise or a gift. The next tick turns it into the
// person's thought and clears it.
enum Reaction : int { kNoReaction = 0, kThanksForGift = 1, kThanksForFee = 2 };

} // namespace

// Walks people in index order, so the selection window lists targets in that order. An employed
// person is never a target, even when flagged.
std::vector<int> headhuntTargets(const GameState& s) {
    std::vector<int> people;
    for (int i = 0; i < s.people.count; ++i)
        if (s.people[i].employed == 0 && s.people[i].headhuntTarget == 1) people.push_back(i);
    return people;
}

// NoTargets is tested first, so with nobody to lure and a full office the answer is NoTargets.
HeadhuntRefusal canStartHeadhunt(const GameState& s) {
    if (headhuntTargets(s).empty()) return HeadhuntRefusal::NoTargets;
    if (!officeHasRoom(s)) return HeadhuntRefusal::OfficeFull;
    return HeadhuntRefusal::None;
}

namespace {

// None also maps to the office-full line, which is why startTalks turns None into NoTargets before
// calling this.
const char* refusalLine(HeadhuntRefusal r) {
    return r == HeadhuntRefusal::NoTargets ? kNoTargetsLine : kOfficeFullLine;
}

} // namespace

// The target list is fixed when the window opens. With an empty list select(0) does nothing, row_
// stays −1 and selected() returns −1.
HeadhuntSelectWindow::HeadhuntSelectWindow(Game& game) : game_(game), targets_(headhuntTargets(game.state)) {
    select(0);
}

// An out-of-range row is ignored and the previous selection stays.
void HeadhuntSelectWindow::select(int row) {
    if (row < 0 || row >= static_cast<int>(targets_.size())) return;
    row_ = row;
}

bool HeadhuntSelectWindow::startTalks() {
    GameState& s = game_.state;
    // The refusal is evaluated again at the button press. A state that allows talks but has no
    // selection still gets the no-targets line.
    if (const HeadhuntRefusal r = canStartHeadhunt(s); r != HeadhuntRefusal::None || selected() < 0) {
        SecretarySays(game_, refusalLine(r == HeadhuntRefusal::None ? HeadhuntRefusal::NoTargets : r));
        return false;
    }
    SecretarySays(game_, s.people[selected()].name + "的挖角交涉开始。");
    if (!AskYesNo(game_, kAskStartHeadhunt, "进行挖角交涉。")) return false;
    // HeadhuntWindow reads these two fields when RunHeadhuntNegotiation opens it; kPoachRival
    // marks the player as the side that lures.
    s.candidatePicked = selected();
    s.poachMode = kPoachRival;
    started_ = true;
    return true;
}

// Both fees start at the person's current contract fee, or 0 when the pick is invalid; both gifts
// start at 0.
HeadhuntWindow::HeadhuntWindow(Game& game) : game_(game) {
    const GameState& s = game.state;
    person_ = s.candidatePicked;
    mode_ = s.poachMode;
    const double fee = validPerson(s, person_) ? s.people[person_].contractFee : 0;
    rivalFee_ = ownFee_ = fee;
}

std::string HeadhuntWindow::caption() const {
    return "挖角社员 资金" + yen(game_.state, game_.state.company.funds);
}

std::string HeadhuntWindow::presidentLabel() const {
    return game_.state.company.companyName + "　社长";
}

// Truncates the remaining clock: at clock 37.5 the remainder is 62.5, which shows as 62.
int HeadhuntWindow::timeLeft() const {
    return Int(kClockEnd - clock_);
}

std::array<std::string, 4> HeadhuntWindow::offerTexts() const {
    const GameState& s = game_.state;
    return {yen(s, rivalFee_), yen(s, rivalGift_), yen(s, ownFee_), yen(s, ownGift_)};
}

// Restarts the rival bubble's age and queues the reaction for this tick's thought update.
void HeadhuntWindow::rivalSays(std::string line, int reaction) {
    rivalBubble_ = std::move(line);
    rivalBubbleAge_ = 0;
    reaction_ = reaction;
}

// The clock steps by 0.5 from 0, so 20, 40, 55 and 80 are each hit exactly once. One draw picks
// both the amount and the line: r = 1 at clock 40 adds 20,000,000 to the rival fee.
void HeadhuntWindow::rivalMoves() {
    auto draw = [this] { return static_cast<std::size_t>(game_.rng.below(3)); };
    if (clock_ == 20) {
        const std::size_t r = draw();
        rivalGift_ += kFirstGifts[r];
        rivalSays(kFirstGiftLines[r], kThanksForGift);
    } else if (clock_ == 40) {
        const std::size_t r = draw();
        rivalFee_ += kFeeRises[r];
        rivalSays(kFeeRiseLines[r], kThanksForFee);
    } else if (clock_ == 55) {
        const std::size_t r = draw();
        rivalGift_ += kSecondGifts[r];
        rivalSays(kSecondGiftLines[r], kThanksForGift);
    } else if (clock_ == 80 && rivalFee_ <= ownFee_) {
        // The rival's last word: never below the player's fee.
        rivalFee_ = ownFee_ + kFinalMargins[draw()];
        rivalSays("嗯，这是合约金的底限！", kThanksForFee);
    }
}

// rivalMoves runs before the reaction check, so a rival move's reaction shows in the same tick. A
// reaction also overwrites the clock-0 or clock-90 thought set on that tick.
void HeadhuntWindow::tick() {
    // The settling's lines keep a front end's timer running; the clock stands still meanwhile, as it
    // does while a small window is open.
    if (closed_ || paused_ || running_) return;
    running_ = true;
    // A bubble clears when its age reaches kBubbleLife, 15 ticks or 1.5 s at kTickMs. The age
    // keeps counting afterwards, so it clears only once until a new line resets it.
    if (rivalBubbleAge_ == kBubbleLife) rivalBubble_.clear();
    if (ownBubbleAge_ == kBubbleLife) ownBubble_.clear();
    ++rivalBubbleAge_;
    ++ownBubbleAge_;
    rivalMoves();
    if (clock_ == 0) thought_ = "嗯···怎么办呢···";
    if (clock_ == 90) thought_ = "嗯···决定了！";
    if (reaction_ == kThanksForGift) thought_ = "非常感谢，能得到这么多钱···我快晕了···";
    if (reaction_ == kThanksForFee) thought_ = "非常感谢。合约金提升了，好高兴···";
    reaction_ = kNoReaction;
    // Counting from 0 in steps of 0.5, the clock reaches 100 after 200 ticks, so the 201st tick
    // settles.
    if (clock_ >= kClockEnd) {
        settle();
        closed_ = true;
    } else {
        clock_ += 0.5;
    }
    running_ = false;
}

// Each side's fee plus gift is compared, and a tie goes to the player. In kPoachOwn the person is
// already employed: losing makes them leave and winning keeps them.
void HeadhuntWindow::settle() {
    GameState& s = game_.state;
    if (!validPerson(s, person_)) return;
    StaffMember& p = s.people[person_];
    const std::string name = p.name;
    SecretarySays(game_, "交涉结束了。最终" + name + "的决定是……");
    const bool rivalWins = rivalFee_ + rivalGift_ > ownFee_ + ownGift_;
    EmployeeSays(game_, person_, "结论是！今后我为之工作的会社是……", 0);
    if (rivalWins) {
        EmployeeSays(game_, person_, "对手会社决定了。今后请多多关照。");
        if (mode_ == kPoachRival) {
            SecretarySays(game_, "很遗憾，似乎作出了留在对手会社的决定。");
        } else {
            SecretarySays(game_, "哎呀，" + name + "好像去竞争对手会社了。真是遗憾……");
            // LeaveCompany runs only when the person is still employed and has a roster slot.
            if (p.employed == 1 && p.rosterSlot >= 0) LeaveCompany(game_, p.rosterSlot);
        }
        return;
    }
    EmployeeSays(game_, person_, s.company.companyName + "决定了。今后请多多关照。");
    if (mode_ == kPoachRival) {
        // The person chose us, but joining still needs the fee paid now and a free figure in the office.
        const Purchase fee =
            Purchase::check(s, p.contractFee, kHireNoMoneyLine).refuseIf(!officeHasRoom(s), kOfficeFullLine);
        if (!fee.allowed()) {
            SecretarySays(game_, fee.refusal());
            // On refusal the person does not join, playerWon_ stays false and contractFee is not
            // changed.
            return;
        }
        SecretarySays(game_, name + "加入我们会社啦！");
        hirePerson(game_, person_, fee);
    } else {
        SecretarySays(game_, name + "决定留在我们会社了。真是太好了！");
    }
    p.contractFee = ownFee_;
    playerWon_ = true;
}

// Only the player's own offer rises, and no funds are checked or spent. Only button 0
// (+10,000,000) also queues the fee-thanks reaction.
void HeadhuntWindow::raiseFee(int button) {
    if (button < 0 || button >= static_cast<int>(kFeeRaises.size())) return;
    const auto b = static_cast<std::size_t>(button);
    ownFee_ += kFeeRaises[b];
    ownBubble_ = kOwnFeeLines[b];
    ownBubbleAge_ = 0;
    if (kOwnFeeReactions[b] != kNoReaction) reaction_ = kOwnFeeReactions[b];
}

// A gift is paid at once through Pay and is never returned, whichever side wins.
bool HeadhuntWindow::gift(int button) {
    if (button < 0 || button >= static_cast<int>(kGifts.size())) return false;
    GameState& s = game_.state;
    const double amount = kGifts[static_cast<std::size_t>(button)];
    const Purchase given = Purchase::check(s, amount, kGiftNoMoneyLine);
    if (!given.allowed()) {
        SecretarySays(game_, given.refusal());
        return false;
    }
    const std::string money = MoneyText(amount, s.moneyFormat) + "円赠出了。";
    SecretarySays(game_, (validPerson(s, person_) ? s.people[person_].name : std::string()) + money);
    ownGift_ += amount;
    reaction_ = kThanksForGift;
    ownBubble_ = money;
    ownBubbleAge_ = 0;
    Pay(game_, given);
    return true;
}

// paused_ blocks tick and canAct while the modal Ask runs. window is a local, so its pointer is
// valid only during Ask.
void HeadhuntWindow::changeFee() {
    if (!canAct()) return;
    HeadhuntFeeWindow window(*this);
    paused_ = true;
    Ask(game_,
        Request{.window = WindowId::HeadhuntFee, .caption = HeadhuntFeeWindow::kCaption, .model = &window});
    paused_ = false;
}

void HeadhuntWindow::giveGift() {
    if (!canAct()) return;
    HeadhuntGiftWindow window(*this);
    paused_ = true;
    Ask(game_,
        Request{.window = WindowId::HeadhuntGift, .caption = HeadhuntGiftWindow::kCaption, .model = &window});
    paused_ = false;
}

// One raise per opening: done_ is set even for an out-of-range button, so later presses are
// ignored.
void HeadhuntFeeWindow::raise(int button) {
    if (done_) return;
    talks_.raiseFee(button);
    done_ = true;
}

// done_ becomes true only when a gift succeeds, so a refused gift leaves the window open for
// another button.
bool HeadhuntGiftWindow::give(int button) {
    if (done_) return false;
    done_ = talks_.gift(button);
    return done_;
}

// When candidatePicked is not a valid person, nothing opens and the result is false.
bool RunHeadhuntNegotiation(Game& game) {
    if (!validPerson(game.state, game.state.candidatePicked)) return false;
    HeadhuntWindow window(game);
    Ask(game, Request{.window = WindowId::Headhunt, .caption = window.caption(), .model = &window});
    return window.playerWon();
}

// Only NoTargets is refused here. A full office is left to startTalks, which answers with the
// office-full line.
Answer OpenHeadhuntSelect(Game& game) {
    if (canStartHeadhunt(game.state) == HeadhuntRefusal::NoTargets) {
        SecretarySays(game, kNoTargetsLine);
        return Answer{};
    }
    HeadhuntSelectWindow window(game);
    Ask(game, Request{.window = WindowId::HeadhuntSelect,
                      .caption = HeadhuntSelectWindow::kCaption,
                      .model = &window});
    // A cancelled selection yields an empty Answer. Otherwise the negotiation runs at once, and a
    // win is answered with yes.
    if (!window.started()) return Answer{};
    return RunHeadhuntNegotiation(game) ? Answer::yes() : Answer{};
}

} // namespace xl
