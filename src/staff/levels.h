#pragma once
// Levels. The player orders a level-up from the tool window's staff page once the employee's
// experience reaches what the level needs; the window fGMLevelUP then rolls a gain for each of the
// seven abilities, and the contract fee goes up by half.

#include "core/game.h"
#include "core/timed_window.h"

#include <array>
#include <string>

namespace xl {

inline constexpr const char* kTopLevelLine = "不能再升级了。";
inline constexpr const char* kSuperLevelUpLine = "超级提升了，增幅很大。";

// One ability's gain: bonus + Int(growth / 3) + Int(rnd × growth), cut so that the ability ends at 99.
double levelUpGain(double ability, int growth, int bonus, double rnd);

// True when a level-up order for the person would go ahead: employed, below the top level, and
// experience enough for the next one.
bool levelUpReady(const GameState& state, int person);

// fGMLevelUP. Every 100 ms tick rolls the numbers of the rows still open; from tick 20 on, every fifth
// tick fixes the next row and adds its gain to the ability; 关闭 opens at tick 50, when all seven are
// fixed. Once in ten, the first tick makes it a super level-up: every gain 10 higher.
class LevelUpWindow : public WindowModel {
public:
    static constexpr int kRows = 7;
    static constexpr int kFirstFixTick = 20;
    static constexpr int kFixEvery = 5;
    static constexpr int kLastFixTick = kFirstFixTick + (kRows - 1) * kFixEvery;
    static constexpr int kSuperBonus = 10;
    static constexpr int kTickMs = 100;

    // Without a person (−1) the numbers roll and nothing is raised.
    LevelUpWindow(Game& game, int person);

    void tick();
    // Ticks on until 关闭 opens: a window closed early (a front end that does not tick) still raises
    // every ability exactly as the ticks would have.
    void finish();

    bool canClose() const { return ticks_ > kLastFixTick; }
    bool settled() const { return canClose(); }
    int ticks() const { return ticks_; }
    bool superLevelUp() const { return bonus_ == kSuperBonus; }
    int person() const { return person_; }
    // Rows in the window's order: 趣味性, 画面, 意外性, 音乐性, 正确性, 开发速度, 天赋.
    static const char* rowCaption(int row);
    const std::string& rowText(int row) const { return texts_[static_cast<std::size_t>(row)]; }
    bool rowFixed(int row) const { return fixed_[static_cast<std::size_t>(row)]; }
    double rowGain(int row) const { return gains_[static_cast<std::size_t>(row)]; }

private:
    double* ability(int row);

    Game& game_;
    int person_ = -1;
    int ticks_ = 0; // levelUpTick
    int bonus_ = 0; // levelUpBonus
    bool busy_ = false;
    std::array<bool, kRows> fixed_{};
    std::array<double, kRows> gains_{};
    std::array<std::string, kRows> texts_{};
};

enum class LevelUpResult { LevelledUp, AtTopLevel, NotEnoughExperience, NoOne };

// 升级 on the staff page: refuses at level 10 or without the experience the level needs (a line of
// the secretary, nothing changes); otherwise experience starts again at 0 on the next level, the
// level-up window rolls the gains, and the contract fee rises by half (truncated).
LevelUpResult OrderLevelUp(Game& game, int person);

} // namespace xl
