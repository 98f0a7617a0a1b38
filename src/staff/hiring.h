#pragma once
// Bringing people into the company: hirePerson, which every way of hiring shares, the hiring window's
// rules, and the free starting employee of a new game.

#include "core/game.h"
#include "core/purchase.h"

#include <string>
#include <vector>

namespace xl {

// Employs the person, sends a figure in from the door and pays the fee the caller checked. Returns the
// roster slot, or −1 when the fee was refused or every office figure is taken (then nothing changes).
int hirePerson(Game& game, int person, const Purchase& fee);

// What the player sees in the hiring window when the office is full.
inline constexpr const char* kOfficeFullLine = "办公室已经没有空位了，无法再雇用社员。";
inline constexpr const char* kHireNoMoneyLine = "资金不足哦。";

// The hiring window fGMSKoyou: a fresh draw of candidates from the hiring pool each time it opens.
class HiringWindowModel : public WindowModel {
public:
    explicit HiringWindowModel(Game& game);

    // Candidates in ascending person index; at least five whenever the pool holds five.
    const std::vector<int>& candidates() const { return candidates_; }
    int picked() const { return picked_; }
    int pickedRow() const { return pickedRow_; }
    void pickRow(int row);

    // "雇用社员 资金" + the funds as money text + "円", as the window reads when it opens.
    std::string caption() const;

    enum class Outcome { Hired, NotEnoughMoney, OfficeFull };
    // 雇用决定 (or a double click): the window closes on Hired and stays open otherwise.
    Outcome hire();

private:
    Game& game_;
    std::vector<int> candidates_;
    int picked_ = -1;
    int pickedRow_ = -1;
};

// 招募新社员 from the menu or the icon: the window with a fresh draw of candidates. Accepted when
// someone was hired.
Answer OpenHiringWindow(Game& game);

// Lines of a new employee's first words; the company name goes into the last.
std::string newEmployeeLine(int x, const std::string& companyName);

} // namespace xl
