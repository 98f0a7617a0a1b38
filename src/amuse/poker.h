#pragma once
// Five-card draw (fCasinoPoker, 扑克牌): the player bets, is dealt five cards, holds some, exchanges
// the others once and is paid by the best hand. The hand ranking is shared with card exchange.

#include "amuse/cards_table.h"

#include <array>

namespace xl {

using FiveCards = std::array<Card, 5>;

enum HandCode : int {
    kNoHand = 0,
    kHighPair = 1, // a pair (or more) of 10s, Js, Qs, Ks or As
    kTwoPairs = 2, // three or more of the five cards share their rank with another
    kThreeOfAKind = 3,
    kStraight = 4,
    kFlush = 5,
    kFullHouse = 6,
    kFourOfAKind = 7,
    kStraightFlush = 8,
    kRoyalFlush = 9,
};

// The cards of the first five places: the hand of poker and of card exchange.
FiveCards firstFive(const std::vector<CardPlace>& places);

// Each test that holds replaces what the earlier ones found, so the last one decides.
int handCode(const FiveCards& cards);
bool isFlush(const FiveCards& cards);
// Five consecutive ranks from A-2-3-4-5 up to 9-10-J-Q-K, or 10-J-Q-K-A; no wrapping round.
bool isStraight(const FiveCards& cards);
bool isBroadway(const FiveCards& cards); // exactly 10, J, Q, K, A
bool isFullHouse(const FiveCards& cards);
bool isFourOfAKind(const FiveCards& cards);

class PokerTable : public CardTable {
public:
    static constexpr int kTickMs = 30;
    explicit PokerTable(Game& game);

    const std::vector<PayRow>& payRows() const override;
    // The row a hand code pays on: 9 − code; −1 for nothing.
    static int rowOf(int code) { return code > 0 ? 9 - code : -1; }
    int code() const { return code_; }
    bool held(int i) const { return held_[static_cast<std::size_t>(i)]; }
    FiveCards hand() const { return firstFive(places_); }

protected:
    void clearForBet() override;
    void dealPressed() override;
    void cardClicked(int i) override;
    void tickGame() override;
    void startDoubleUp() override;
    bool retrySounds() const override { return true; }

private:
    // Sorotta: the code of the five cards, and the flash and blinking caption when they score.
    void evaluate();
    void judge();
    void draw();

    std::array<bool, 5> held_{};
    int code_ = kNoHand;
    int replaced_ = 0;
    int turned_ = 0;
    int offerWait_ = -1;
};

} // namespace xl
