#pragma once
// The company's expansion, once a week: its fame, its genre library (more genres to develop) or its
// productivity (more copies per shipment), in the window fGMSeisanZ. The secretary's standing order to
// raise productivity uses up the same week (company/equipment).

#include "core/game.h"

#include <string>

namespace xl {

enum ExpansionKind : int { kExpandFame = 0, kExpandGenres = 1, kExpandProductivity = 2 };

inline constexpr const char* kExpandedThisWeekLine = " 下周以前无法再次开发。";
inline constexpr const char* kNewGenresLine = "可以新开发的类型增加了！";

// A raise of productivity, by hand or on the secretary's standing order: 4..7 points, and one time in
// twelve a large one of 17..24.
struct ProductivityGain {
    int gain = 0;
    bool large = false;
};
ProductivityGain drawProductivityGain(Rng& rng);

// Why an expansion command opens no window now ("" when it may): one expansion a week.
std::string expansionRefusal(const GameState& state);
// Some genre needs a library level above today's: developing the library can still open new genres.
bool newGenresWithinReach(const GameState& state);

class ExpansionWindowModel : public WindowModel {
public:
    ExpansionWindowModel(Game& game, int kind);

    int kind() const { return kind_; }
    const std::string& caption() const { return caption_; }
    std::string text() const;
    std::string cost() const;

    enum class Outcome { Done, NoMoney, Closed };
    // 决定: the action of the window's kind, paid from the funds directly; the window closes either way.
    Outcome decide();
    bool closed() const { return closed_; }

private:
    void expandFame();
    void expandGenres();
    void expandProductivity();

    Game& game_;
    int kind_;
    std::string caption_;
    bool closed_ = false;
};

// The three expansion commands of the menu and the icons, `kind` an ExpansionKind.
Answer OpenExpansion(Game& game, int kind);

} // namespace xl
