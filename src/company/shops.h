#pragma once
// The company's means of production: the development computer (fGMComK), which decides the consoles
// the company can build for, and the skill shop (fGMTechKau), which buys a skill once for everybody.

#include "core/game.h"

#include <string>
#include <vector>

namespace xl {

inline constexpr const char* kWeakerComputerLine = "无法购买比当前正在使用的位数还低的计算机。";
inline constexpr int kSkillOwnedLevel = 3; // a bought skill may be learned up to level 3

// Why the company cannot buy computer `c` now ("" when it can): the one in use, a weaker one, the funds.
std::string computerRefusal(const GameState& state, int c);
// A skill the shop still sells.
bool skillForSale(const GameState& state, int skill);
int skillsOwned(const GameState& state);

// "购买计算机　资金1亿0000万円": both shops show the funds in their caption.
std::string shopCaption(const GameState& state, const std::string& title);

class ComputerShopModel : public WindowModel {
public:
    struct Row {
        std::string name;
        std::string bits;
        std::string price;
    };
    explicit ComputerShopModel(Game& game);

    const std::string& caption() const { return caption_; }
    const std::vector<Row>& rows() const { return rows_; }
    int selected() const { return selected_; } // the computer; rows follow the catalogue
    void select(int computer);
    const std::string& name() const;
    const std::string& description() const;

    enum class Outcome { Bought, Refused, Closed };
    // 购买 (or a double click): a refusal is the secretary's line and the window stays; a purchase
    // replaces the computer, moves its picture in the office and closes the window.
    Outcome buy();
    bool bought() const { return bought_; }

private:
    Game& game_;
    std::string caption_;
    std::vector<Row> rows_;
    int selected_ = 0;
    bool bought_ = false;
};

class SkillShopModel : public WindowModel {
public:
    struct Row {
        std::string name;
        std::string price;
        bool owned = false; // drawn grey, cannot be chosen
    };
    explicit SkillShopModel(Game& game);

    const std::string& caption() const { return caption_; }
    const std::vector<Row>& rows() const { return rows_; }
    int selected() const { return selected_; } // −1 until a skill for sale is chosen
    // A bought skill cannot be chosen: nothing changes.
    void select(int skill);
    std::string description() const;
    bool buyEnabled() const { return selected_ >= 0 && !bought_; }

    enum class Outcome { Bought, NoMoney, NoChoice };
    // 购买 (or a double click on a skill for sale): the window closes after a purchase.
    Outcome buy();
    bool bought() const { return bought_; }

private:
    Game& game_;
    std::string caption_;
    std::vector<Row> rows_;
    int selected_ = -1;
    bool bought_ = false;
};

// 购买开发计算机 and 购买技能 from the menu, the icons or the tool window.
Answer OpenComputerShop(Game& game);
Answer OpenSkillShop(Game& game);

} // namespace xl
