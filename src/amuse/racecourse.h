#pragma once
// The racecourse (fKeibaMain, 赛马场): the player bets the company's yen on a race of eight horses,
// watches it and collects the winnings in the result window (fKeibaModosi, 中奖结果). Races follow
// each other in the window, numbered 1 to 12 and round again, until the player leaves between two
// races.
//
// The bets are taken from the cash still free to bet, and the company pays them all when the race
// starts; leaving before the start costs nothing. The window's one clock runs at the period of what
// is on: a held + or − repeats every 100 ms, the race ticks every 80 ms, and the result panel fills
// on a 100 ms clock and then prepares the next race.

#include "amuse/race_card.h"
#include "core/game.h"
#include "core/timed_window.h"

#include <string>
#include <vector>

namespace xl {

class RacecourseWindow : public WindowModel {
public:
    enum class Phase { Betting, Racing, Result };
    enum class BetPage { Win, Exacta };

    static constexpr int kTickMs = 80;        // the race
    static constexpr int kBetTickMs = 100;    // a held button repeats
    static constexpr int kResultTickMs = 100; // the result panel
    static constexpr int kResultRevealTicks = 10;
    static constexpr int kResultItems = 6;
    static constexpr int kNextRaceTick = 100;
    // Rows of the exacta page: the other seven horses.
    static constexpr int kExactaRows = kRaceLanes - 1;

    // The cash to bet is the company's funds; prepares the first race.
    explicit RacecourseWindow(Game& game);

    const RaceCard& card() const { return card_; }
    const GameState& state() const { return game_.state; }
    double cash() const { return cash_; }
    int raceNumber() const { return game_.state.raceNumber; }
    Phase phase() const { return phase_; }
    bool closed() const { return closed_; }
    // The period of the clock that runs now.
    int periodMs() const {
        return phase_ == Phase::Racing ? kTickMs : phase_ == Phase::Result ? kResultTickMs : kBetTickMs;
    }

    // The bet pages: 单胜式 (a row per horse) and 连胜式 (a tab per first horse, a row per second).
    BetPage page() const { return page_; }
    void showPage(BetPage page);
    int exactaFirst() const { return exactaFirst_; }
    void selectExactaFirst(int lane);
    int rowCount() const { return page_ == BetPage::Win ? kRaceLanes : kExactaRows; }
    // The horse a row of the exacta page bets on as second, in ascending number.
    int exactaSecond(int row) const { return row < exactaFirst_ ? row : row + 1; }
    double rowBet(int row) const;
    double rowOdds(int row) const;
    // "3", or "1-2" on the exacta page.
    std::string rowCaption(int row) const;

    // + and − of a row. Holding one repeats it on the clock; a press released before the clock came
    // round still counts once.
    bool canRaise(int row) const;
    bool canLower(int row) const;
    void press(int row, int direction); // +1 or −1
    void release();
    bool holding() const { return held_.direction != 0; }

    // 比赛开始: the company pays every bet and the horses start.
    bool canStart() const { return phase_ == Phase::Betting && !closed_; }
    void start();
    // 返回: only between races.
    bool canLeave() const { return phase_ == Phase::Betting && !closed_; }
    void leave();

    void tick();
    // Nothing is left to run without the player: betting with no button held, or the window closed.
    bool settled() const { return closed_ || (phase_ == Phase::Betting && !holding()); }

    // The result panel: how far it has filled, what it shows.
    int itemsShown() const;
    std::string winnerText() const;       // "3"
    std::string pairText() const;         // "3-5"
    std::string winPayoutText() const;    // what 100 yen on the winner returns: "210円"
    std::string exactaPayoutText() const; // what 100 yen on the pair returns: "390円"

private:
    struct Held {
        int first = -1, second = -1; // second −1: a win bet
        int direction = 0;
        bool stepped = false;
    };
    double& betOf(int first, int second);
    double betOf(int first, int second) const;
    void step();
    void prepareRace();
    void settleRace();

    Game& game_;
    RaceCard card_{};
    double cash_ = 0;
    Phase phase_ = Phase::Betting;
    BetPage page_ = BetPage::Win;
    int exactaFirst_ = 0;
    Held held_{};
    int resultTick_ = 0;
    bool closed_ = false;
    bool ticking_ = false;
};

// The result window: a line per winning bet and what it returns; 接收 takes the sum.
class RacePayoutWindow : public WindowModel {
public:
    struct Line {
        std::string kind; // "单胜" or "连胜"
        std::string bet;  // "1,000"
        std::string odds; // "2.1"; the pair's as shown, "3.9"
        std::string payout;
        double amount = 0;
    };
    explicit RacePayoutWindow(const RaceCard& card);
    const std::vector<Line>& lines() const { return lines_; }
    double total() const;
    // "单胜  1,000 × 2.1 = 2,100円"
    static std::string text(const Line& line);

private:
    std::vector<Line> lines_;
};

// Opens the racecourse as the club's games window does; the company keeps what it won and paid.
Answer OpenRacecourse(Game& game);

} // namespace xl
