#pragma once
// The card table the club's three coin games share: the purse, one 52-card deck dealt without
// putting cards back, the bet, the win flash, the blinking captions, the offer of the winnings, the
// collecting of them into the purse, the double-up against the dealer's card, the end of a round and
// the window's life. Each game (blackjack.h, poker.h, card_exchange.h) is a `CardTable` that adds its
// own rules; the window's timer drives every animation through `tick()`.

#include "core/game.h"
#include "core/messages.h"
#include "core/timed_window.h"
#include "core/ui.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xl {

inline constexpr int kSuits = 4;
inline constexpr int kRanks = 13; // 0 = A, 1..8 = 2..9, 9 = 10, 10 = J, 11 = Q, 12 = K
inline constexpr int kMostBet = 50;

struct Card {
    int suit = 0;
    int rank = 0;
    friend constexpr bool operator==(const Card&, const Card&) = default;
};

// The double-up's order: the ace above the king, suits do not count.
constexpr int cardStrength(const Card& c) {
    return c.rank == 0 ? kRanks : c.rank;
}

// "A", "2" … "10", "J", "Q", "K".
const char* rankText(int rank);
// Cards written as rank and suit letter a..d, apart by spaces: "Ka 10b Ad"; nullopt for a word
// that is no card.
std::optional<std::vector<Card>> parseCards(std::string_view text);

class CardDeck {
public:
    // ClearDeck: every card back in the deck.
    void clear();
    // DrawCard: suit and rank drawn until a card comes that has not been dealt since the last clear.
    // The deck must hold a card still (the games never deal more than it holds).
    Card draw(Rng& rng);
    // Cards the next draws take first, in order, before the generator is asked again: a table laid
    // out by hand, to show or to check a particular hand. The stack outlives ClearDeck.
    void stack(std::vector<Card> next) { stacked_ = std::move(next); }
    bool dealt(const Card& c) const {
        return used_[static_cast<std::size_t>(c.rank)][static_cast<std::size_t>(c.suit)];
    }
    int left() const { return kSuits * kRanks - dealtCount_; }

private:
    std::array<std::array<bool, kSuits>, kRanks> used_{};
    int dealtCount_ = 0;
    std::vector<Card> stacked_;
};

// A place on the table where a card lies: hidden, its back, or its face.
struct CardPlace {
    Card card;
    bool shown = false;
    bool faceUp = false;
};

// The label under a card ("换牌", "保留", "拿牌") and the area over the card that answers with it.
struct CardLabel {
    std::string text;
    bool shown = false;
    bool clickable = false;
    bool red = false; // card exchange: this card may be exchanged now
};

struct TableButton {
    std::string caption;
    bool enabled = false;
};

// A caption that blinks: the count runs 1..period and starts again; shown at 1, hidden once the
// shown part has passed (5 of 11 ticks, or 3 of 6).
struct Blink {
    int period = 11;
    int count = 0;
    bool running = false;
    bool visible = true;

    void start(int p) {
        period = p;
        count = 0;
        running = true;
    }
    void stop() {
        running = false;
        visible = true;
    }
    void tick() {
        if (!running) return;
        count = count % period + 1;
        if (count == 1) visible = true;
        if (count == period / 2 + 1) visible = false;
    }
};

// The background's flash after a win: yellow at odd steps, light grey at even ones, over at step 6.
struct WinFlash {
    int step = 0;
    bool running = false;
    bool yellow = false;

    void start(int from) {
        step = from;
        running = true;
    }
    void advance(int steps) {
        if (!running) return;
        step += steps;
        if (step >= 6) {
            running = false;
            yellow = false;
        } else {
            yellow = step % 2 == 1;
        }
    }
};

enum class CardPhase {
    Betting,
    // blackjack
    Dealing,
    PlayerTurn,
    Hitting,
    DealerTurn,
    Won, // the win is shown before the winnings are offered
    // poker
    Holding,
    Drawing,
    Judged,
    // card exchange
    Choosing,
    Exchanging,
    // every game
    Offered,
    Collecting,
    DoubleDeal,   // the dealer-card form lays out its cards
    DoubleChoose, // a card may be clicked (blackjack: the base card)
    DoublePick,   // blackjack: the base card is up, the pick may be clicked
    DoubleReveal,
    DoubleRetry, // a tie: "再试一次！"
};

struct PayRow {
    const char* caption;
    int multiplier;
};

// One coin step of collecting: how many coins and the timer's interval until the next step.
struct CollectStep {
    int coins;
    int intervalMs;
};

class CardTable : public WindowModel {
public:
    CardTable(Game& game, int tickMs, int places);

    // What the window shows.
    double purse() const { return game_.state.company.casinoCoins; }
    int bet() const { return bet_; }
    int winnings() const { return winnings_; }
    int initialWinnings() const { return initialWinnings_; }
    // What a won double-up turns the winnings into.
    int doubledWinnings() const { return winnings_ * 2; }
    CardPhase phase() const { return phase_; }
    const std::vector<CardPlace>& places() const { return places_; }
    const std::array<CardLabel, 5>& labels() const { return labels_; }
    const TableButton& betButton() const { return betButton_; }
    const TableButton& dealButton() const { return dealButton_; }
    bool cancelEnabled() const { return cancelEnabled_; }
    bool yellow() const { return flash_.yellow; }
    // The payout table; each value reads multiplier × `rowFactor()` (1 before the first bet).
    virtual const std::vector<PayRow>& payRows() const = 0;
    int rowFactor() const { return rowFactor_; }
    // A payout row's value as the table shows it.
    int rowValue(const PayRow& row) const { return row.multiplier * rowFactor_; }
    int blinkingRow() const { return blinkRow_; }
    bool rowShown(int row) const { return row != blinkRow_ || rowBlink_.visible; }
    bool questionShown() const { return questionBlink_.visible && questionOn_; }
    bool figuresShown() const { return figuresShown_; }
    bool gameOverShown() const { return gameOver_; }
    bool retryShown() const { return retryShown_; }
    // The bet box: the bet, or the winnings from the offer on.
    int betBox() const { return betBoxShowsWinnings_ ? winnings_ : bet_; }
    // The timer's interval now: the game's own, until collecting sets another.
    int tickMs() const { return tickMs_; }

    // What the player does. A disabled button, or a card that cannot be clicked now, does nothing.
    void pressBet();
    void pressDeal();
    void clickCard(int i); // 0..4: the card labels and the areas over the cards
    void pressCancel();    // 取消: the window closes, only between rounds
    bool closed() const { return closed_; }
    CardDeck& deck() { return deck_; }

    // Refusals the view and the autopilot ask first.
    bool canBet() const;
    bool canClose() const { return cancelEnabled_; }

    void tick();
    // The table waits for the player: between rounds, in the player's turn, for a card to be chosen,
    // with winnings on offer.
    bool settled() const;

    // How many coins went into the purse this window: the measure of the payback.
    double coinsStaked() const { return staked_; }
    double coinsReturned() const { return returned_; }

protected:
    // The game's part of a bet press: what it clears on the table.
    virtual void clearForBet() = 0;
    // 决定 and its later roles (hit, draw) outside the offer; the bet button's later roles (stand).
    virtual void dealPressed() = 0;
    virtual void betPressedInPlay() {}
    virtual void cardClicked(int i) = 0;
    virtual void tickGame() = 0;
    // How winnings are counted into the purse: faster the more there are; card exchange counts its own way.
    virtual CollectStep collectStep(int winnings) const;
    // The double-up; the dealer-card form unless the game has its own.
    virtual void startDoubleUp();
    // Blackjack plays its double-up with five cards of its own instead of the dealer's card.
    virtual bool ownDoubleUp() const { return false; }
    // The round is over: a game forgets what it kept for the round.
    virtual void roundEnds() {}
    // Collecting starts: a game stops what it still blinks.
    virtual void collectingStarts() {}
    // How many flash steps one tick advances.
    virtual int flashSteps() const { return 1; }
    // Blackjack hides the question when collecting starts but lets it blink on.
    virtual bool questionBlinksWhileCollecting() const { return false; }
    // Poker sounds the moments of "再试一次！".
    virtual bool retrySounds() const { return false; }
    // Where a double-up's five cards lie among the places.
    virtual int doublePlace() const { return 0; }

    void offer(int winnings);
    void roundOver();
    void startRowBlink(int row, int period);
    void stopRowBlink();
    void setButtons(const char* bet, bool betOn, const char* deal, bool dealOn);
    void sound(int n) { PlaySound(game_, n); }
    Card draw() { return deck_.draw(game_.rng); }
    void hideLabels();
    // The tie's counter, shared by both forms of the double-up; true when the retry starts over.
    bool retryTick();
    // The pick against the first card, the ace highest: lost, tie or doubled.
    void judgeDouble(const Card& first, const Card& pick);

    Game& game_;
    CardDeck deck_;
    std::vector<CardPlace> places_;
    std::array<CardLabel, 5> labels_{};
    CardPhase phase_ = CardPhase::Betting;
    int tick_ = 0;
    int bet_ = 0;
    int winnings_ = 0;
    int initialWinnings_ = 0;
    bool offeredThisRound_ = false;
    TableButton betButton_{"BET", true};
    TableButton dealButton_{"决定", false};
    bool cancelEnabled_ = true;
    WinFlash flash_;
    Blink rowBlink_;
    int blinkRow_ = -1;
    Blink questionBlink_;
    bool questionOn_ = false;
    bool figuresShown_ = false;
    bool gameOver_ = false;
    bool retryShown_ = false;
    int retryCount_ = 0;
    bool betBoxShowsWinnings_ = false;
    int pick_ = -1;
    int rowFactor_ = 1;

private:
    void placeBet();
    void startCollecting();
    void collectTick();
    void dealerDoubleTick();

    int tickMs_;
    int collectTicks_ = 0;
    bool closed_ = false;
    double staked_ = 0;
    double returned_ = 0;
};

// The card games open only with a coin in the purse: the club's games window says so.
std::optional<std::string> cardTableRefusal(const GameState& state);

} // namespace xl
