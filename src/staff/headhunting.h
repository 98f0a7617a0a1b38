#pragma once
// Headhunting: a timed tug-of-war with a rival company over one developer. The player lures a rival's
// developer from the selection window (fGMHikinukiSel), or a rival goes for one of the employees; in
// both the negotiation window (fGMHikinuki) runs for 100 clock points, half a point a tick, while the
// rival president raises his offer on a fixed schedule and the player answers with fee raises
// (fGMHikinukiKeS) and gifts (fGMHikinukiKnS). The larger offer plus gifts wins; a tie goes to the
// player, and gifts stay given whoever wins.

#include "core/game.h"

#include <array>
#include <string>
#include <vector>

namespace xl {

inline constexpr Question kAskStartHeadhunt{"staff.startHeadhunt"};
inline constexpr const char* kNoTargetsLine = "现在没有可以挖角交涉的对手会社社员。";
inline constexpr const char* kGiftNoMoneyLine = "资金不足哦。";

enum PoachMode : int { kPoachRival = 0, kPoachOwn = 1 };

// The rival developers the player may try to lure, in index order.
std::vector<int> headhuntTargets(const GameState& state);

// Why a headhunting talk of the player may not start: nobody to lure, or no figure left in the office
// for someone who joins. Says nothing and changes nothing.
enum class HeadhuntRefusal { None, NoTargets, OfficeFull };
HeadhuntRefusal canStartHeadhunt(const GameState& state);

// 开始选拔: the targets with their abilities and fees; 挖角交涉 starts the talks over the one selected.
class HeadhuntSelectWindow : public WindowModel {
public:
    explicit HeadhuntSelectWindow(Game& game);
    static constexpr const char* kCaption = "开始选拔";

    const std::vector<int>& targets() const { return targets_; }
    int selectedRow() const { return row_; }
    int selected() const { return row_ < 0 ? -1 : targets_[static_cast<std::size_t>(row_)]; }
    void select(int row);
    // 挖角交涉: the secretary announces the talks and asks; on yes the window closes and the
    // negotiation follows. False while the window stays open.
    bool startTalks();
    bool started() const { return started_; }

private:
    Game& game_;
    std::vector<int> targets_;
    int row_ = -1;
    bool started_ = false;
};

// The negotiation over GameState.candidatePicked in GameState.poachMode.
class HeadhuntWindow : public WindowModel {
public:
    static constexpr int kTickMs = 100;
    static constexpr double kClockEnd = 100;
    static constexpr int kBubbleLife = 15;

    explicit HeadhuntWindow(Game& game);

    int person() const { return person_; }
    int mode() const { return mode_; }
    std::string caption() const;        // "挖角社员 资金" + funds + "円"
    std::string presidentLabel() const; // company name + "　社长"
    double clock() const { return clock_; }
    int timeLeft() const;
    double rivalFee() const { return rivalFee_; }
    double ownFee() const { return ownFee_; }
    double rivalGift() const { return rivalGift_; }
    double ownGift() const { return ownGift_; }
    // The four offers as money text with 円: rival fee, rival gift, own fee, own gift.
    std::array<std::string, 4> offerTexts() const;
    const std::string& rivalBubble() const { return rivalBubble_; }
    const std::string& ownBubble() const { return ownBubble_; }
    const std::string& thought() const { return thought_; }

    // One tick: bubbles age, the rival moves at its clock values, the person thinks aloud, and at the
    // end the talks are settled and the window closes. Stands still while a small window is open.
    void tick();
    bool closed() const { return closed_; }
    bool settled() const { return closed_; }
    bool playerWon() const { return playerWon_; }
    // True while the fee or gift window is open: the clock stands still.
    bool paused() const { return paused_; }
    // The player may still raise or give: not while a small window is open, nor once the clock has run
    // out and the person is deciding.
    bool canAct() const { return !closed_ && !paused_ && !running_; }

    // 变更合约金 and 赠送: the small windows, asked through the port while the clock stands still.
    void changeFee();
    void giveGift();

    // What the small windows' buttons do. Raises are not checked against the funds: the hiring or the
    // next renewal decides whether the fee can be paid.
    static constexpr std::array<double, 4> kFeeRaises = {10'000'000, 20'000'000, 50'000'000, 100'000'000};
    static constexpr std::array<double, 4> kGifts = {5'000'000, 10'000'000, 20'000'000, 50'000'000};
    void raiseFee(int button);
    // False (the secretary says why) when the funds are short of the gift; nothing is given then.
    bool gift(int button);

private:
    void rivalMoves();
    void settle();
    void rivalSays(std::string line, int reaction);

    Game& game_;
    int person_ = -1;
    int mode_ = kPoachRival;
    double clock_ = 0;
    double rivalFee_ = 0, ownFee_ = 0, rivalGift_ = 0, ownGift_ = 0;
    int reaction_ = 0;
    int rivalBubbleAge_ = 0, ownBubbleAge_ = 0;
    std::string rivalBubble_, ownBubble_, thought_;
    bool paused_ = false;
    bool running_ = false;
    bool closed_ = false;
    bool playerWon_ = false;
};

// 更改合约金: one raise, then the window closes.
class HeadhuntFeeWindow : public WindowModel {
public:
    explicit HeadhuntFeeWindow(HeadhuntWindow& talks) : talks_(talks) {}
    static constexpr const char* kCaption = "更改合约金";
    static constexpr std::array<const char*, 4> kButtons = {"+1000万円", "+2000万円", "+5000万円", "+1亿円"};
    void raise(int button);
    bool done() const { return done_; }

private:
    HeadhuntWindow& talks_;
    bool done_ = false;
};

// 赠送: a gift the funds can pay closes the window; one they cannot leaves it open.
class HeadhuntGiftWindow : public WindowModel {
public:
    explicit HeadhuntGiftWindow(HeadhuntWindow& talks) : talks_(talks) {}
    static constexpr const char* kCaption = "赠送";
    static constexpr std::array<const char*, 4> kButtons = {"赠送500万円", "赠送1000万円", "赠送2000万円",
                                                            "赠送5000万円"};
    bool give(int button);
    bool done() const { return done_; }

private:
    HeadhuntWindow& talks_;
    bool done_ = false;
};

// 社员挖角 from the menu: refused with a line when there is nobody to lure or no room for one more.
Answer OpenHeadhuntSelect(Game& game);
// The negotiation over GameState.candidatePicked in GameState.poachMode, run to its end. True when
// the person ends with the player's company.
bool RunHeadhuntNegotiation(Game& game);

} // namespace xl
