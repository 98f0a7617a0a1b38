/*
 * Handles level-ups. OrderLevelUp checks level and experience, resets the experience, raises the
 * level, runs the LevelUpWindow and then raises the contract fee by half. The window's tick
 * animates the rolling numbers and, at fixed ticks, applies each ability's gain through
 * levelUpGain. finish ticks through the rest, so every gain is applied even when the front end
 * never ticks.
 */
#include "staff/levels.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"

#include <cmath>

namespace xl {

namespace {

constexpr double kAbilityCap = 99;
constexpr double kFeeRaise = 1.5;

bool isPerson(const GameState& s, int person) {
    return person >= 0 && person < s.people.count;
}

} // namespace

double levelUpGain(double ability, int growth, int bonus, double rnd) {
    // growth / 3 is integer division. Example: growth 12, bonus 0, rnd 0.5 gives 0 + 4 + 6 = 10;
    // at ability 95 that is cut to 4.
    double gain = bonus + growth / 3 + Int(rnd * growth);
    if (ability + gain >= kAbilityCap) gain = kAbilityCap - ability;
    return gain;
}

bool levelUpReady(const GameState& s, int person) {
    if (!isPerson(s, person)) return false;
    const StaffMember& p = s.people[person];
    // levelExpTable is indexed by the current level and holds the experience that level needs for
    // the next.
    return p.employed == 1 && p.level >= 1 && p.level < kMaxStaffLevel &&
           p.experience >= s.levelExpTable[static_cast<std::size_t>(p.level)];
}

LevelUpWindow::LevelUpWindow(Game& game, int person)
    : game_(game), person_(isPerson(game.state, person) ? person : -1) {}

const char* LevelUpWindow::rowCaption(int row) {
    static const char* const kCaptions[kRows] = {"趣味性", "画面",     "意外性", "音乐性",
                                                 "正确性", "开发速度", "天赋"};
    return row >= 0 && row < kRows ? kCaptions[row] : "";
}

double* LevelUpWindow::ability(int row) {
    if (person_ < 0) return nullptr;
    StaffMember& p = game_.state.people[person_];
    double* const rows[kRows] = {&p.fun,      &p.graphics, &p.originality, &p.music,
                                 &p.accuracy, &p.devSpeed, &p.talent};
    return rows[row];
}

void LevelUpWindow::tick() {
    // The super level-up's line opens a window of its own; the timer behind it must not tick again
    // meanwhile.
    if (busy_) return;
    busy_ = true;
    // The super roll happens only on the first tick, so bonus_ is settled long before the first
    // row fixes at tick 20.
    if (ticks_ == 0 && game_.rng.below(10) == 0) {
        SayLine(game_,
                SecretaryMessage{
                    .text = kSuperLevelUpLine, .caption = "秘书", .portrait = 2, .speaker = "秘书　山下"});
        bonus_ = kSuperBonus;
    }
    // Unfixed rows show a random +1 to +10 each tick; fixed rows keep their final gain.
    for (int k = 0; k < kRows; ++k)
        if (!fixed_[static_cast<std::size_t>(k)])
            texts_[static_cast<std::size_t>(k)] = "+" + std::to_string(game_.rng.below(10) + 1);
    // Rows fix at ticks 20, 25, …, 50, with row k = (tick − 20) / 5; tick 35 fixes row 3, 音乐性.
    if (ticks_ >= kFirstFixTick && ticks_ <= kLastFixTick && (ticks_ - kFirstFixTick) % kFixEvery == 0) {
        const int k = (ticks_ - kFirstFixTick) / kFixEvery;
        const int growth = person_ >= 0 ? game_.state.people[person_].growth : 0;
        double* a = ability(k);
        // Without a person the gain is computed from ability 0 and growth 0, which leaves just the
        // bonus, and it is only displayed.
        const double gain = levelUpGain(a ? *a : 0, growth, bonus_, game_.Rnd());
        if (a) *a += gain;
        gains_[static_cast<std::size_t>(k)] = gain;
        fixed_[static_cast<std::size_t>(k)] = true;
        texts_[static_cast<std::size_t>(k)] = "+" + std::to_string(IntL(gain));
        if (ticks_ == kLastFixTick) game_.state.staffListRefresh[0] = 1;
    }
    ticks_ += 1;
    busy_ = false;
}

// Returns at once when the window can already close.
void LevelUpWindow::finish() {
    while (!canClose()) tick();
}

LevelUpResult OrderLevelUp(Game& game, int person) {
    GameState& s = game.state;
    if (!isPerson(s, person) || s.people[person].employed != 1) return LevelUpResult::NoOne;
    StaffMember& p = s.people[person];
    if (p.level >= kMaxStaffLevel) {
        SecretarySays(game, kTopLevelLine);
        return LevelUpResult::AtTopLevel;
    }
    // std::max keeps a negative level from indexing before the table's start.
    const int need = s.levelExpTable[static_cast<std::size_t>(std::max(p.level, 0))];
    if (p.experience < need) {
        SecretarySays(game, "经验值不够。下一等级需要" + std::to_string(need) + "点经验值。");
        return LevelUpResult::NotEnoughExperience;
    }
    SecretarySays(game, p.name + "升级了。");
    // The level and experience change before the window opens, so the window already sees the new
    // level.
    p.experience = 0;
    p.level += 1;
    p.expToNext = s.levelExpTable[static_cast<std::size_t>(p.level)];

    LevelUpWindow window(game, person);
    Ask(game, Request{.window = WindowId::LevelUp, .caption = "等级提升", .model = &window});
    window.finish();

    // Example: 3,333,333 × 1.5 = 4,999,999.5, which floors to 4,999,999.
    const double oldFee = p.contractFee;
    const double newFee = std::floor(oldFee * kFeeRaise);
    SecretarySays(game, p.name + "的合约金从" + MoneyText(oldFee, s.moneyFormat) + "円升至" +
                            MoneyText(newFee, s.moneyFormat) + "円了。");
    p.contractFee = newFee;
    s.staffListRefresh[0] = 1;
    return LevelUpResult::LevelledUp;
}

} // namespace xl
