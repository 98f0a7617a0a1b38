#pragma once
// Reshipping a released title (fGMSyukkaSai, 再发售游戏软件): more copies of GameState.selectedTitle on
// the medium it was released on, at most one production a week.

#include "dev/release.h"

namespace xl {

inline constexpr const char* kRecalledLine = "因为成为了消费者团体的错误回收对象，所以无法再销售了……";
inline constexpr const char* kShippedThisWeekLine = "本周已经生产过了。只有等到下一星期才能再次出货。";

// The window for the title GameState.selectedTitle: only the copies can change.
class ReshipmentWindow : public ShippingWindow {
public:
    explicit ReshipmentWindow(Game& game);

    int title() const { return title_; } // −1 without a released title
    std::string caption() const;         // "游戏软件再出货" and the funds
    std::string header() const;          // "-- " & name & "的收支表 --"
    std::string titleName() const;
    double shipAmount() const { return game_.state.shipAmount; }

    // 决定: refused with "资金不足哦。" while the funds do not cover the copies; otherwise they are made
    // and the window closes. Returns whether they were.
    bool confirm();

private:
    double price() const override;

    int title_ = -1;
};

// Why a title may not be reshipped now: no such title, recalled by the consumer group, or a production
// already made this week. Says nothing and changes nothing; the reshipment asks it first.
enum class ReshipRefusal { None, NoTitle, Recalled, ShippedThisWeek };
ReshipRefusal canReship(const GameState& state, int title);

// Refuses a title canReship refuses, with the secretary's line; otherwise opens the reshipment window
// for GameState.selectedTitle.
void openReshipment(Game& game);
// A click on a title's stock: the title is selected and reshipped.
void ReshipTitle(Game& game, int title);

} // namespace xl
