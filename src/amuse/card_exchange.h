#pragma once
// Card exchange (fCasinoCC, 交换纸牌): five cards lie face up; the player keeps exchanging a card that
// matches the last card given away in suit or rank, and is paid by the length of the chain, plus a
// bonus for every poker hand standing on the table after a deal or an exchange.

#include "amuse/cards_table.h"
#include "amuse/poker.h"

#include <array>
#include <optional>

namespace xl {

// Card places: the hand 0..4, the top card 5.
inline constexpr int kTopPlace = 5;

// The reward row of a chain of `exchanges`, −1 below ten.
int exchangeRow(int exchanges);
// The bonus multiplier of a hand and the row of the bonus table it blinks ("同花顺", "炸弹", "三带二",
// "同花"), 0 and −1 for none.
struct ExchangeBonus {
    int multiplier = 0;
    int row = -1;
};
ExchangeBonus exchangeBonus(const FiveCards& cards);
const std::vector<PayRow>& exchangeBonusRows();

enum class Tracked : int { InDeck, InHand, Gone };

class CardExchangeTable : public CardTable {
public:
    static constexpr int kTickMs = 40;
    explicit CardExchangeTable(Game& game);

    const std::vector<PayRow>& payRows() const override;
    int exchanges() const { return exchanges_; }
    int bonusTotal() const { return bonusTotal_; }
    std::optional<Card> topCard() const { return top_; }
    Tracked tracked(const Card& c) const {
        return tracker_[static_cast<std::size_t>(c.suit * kRanks + c.rank)];
    }
    // Whether a bonus row's caption shows now: the row that blinks is hidden half the time.
    bool bonusShown(int row) const { return row != bonusRow_ || bonusBlink_.visible; }
    // The reward row lit red: that of the chain so far, −1 for none.
    int litRow() const { return exchangeRow(exchanges_); }
    FiveCards hand() const { return firstFive(places_); }
    // Whether card i may be exchanged now.
    bool canExchange(int i) const;

    // "1".."5" act on the cards, "q" on the bet button, "w" on the deal button; a key does what a
    // click would do now, and nothing where the click would do nothing.
    void pressKey(char key);
    // 玩法: the secretary tells how the game goes.
    void explainRules();

protected:
    void clearForBet() override;
    void dealPressed() override;
    void cardClicked(int i) override;
    void tickGame() override;
    CollectStep collectStep(int winnings) const override;
    int flashSteps() const override { return 2; }
    void startDoubleUp() override;
    void collectingStarts() override;

private:
    void setTracked(const Card& c, Tracked t) {
        tracker_[static_cast<std::size_t>(c.suit * kRanks + c.rank)] = t;
    }
    void evaluateBonus();
    void finishExchange();
    void colourLabels();

    std::array<Tracked, kSuits * kRanks> tracker_{};
    std::optional<Card> top_;
    int exchanges_ = 0;
    int bonusTotal_ = 0;
    int exchanging_ = -1;
    Blink bonusBlink_;
    int bonusRow_ = -1;
};

} // namespace xl
