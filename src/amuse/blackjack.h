#pragma once
// Blackjack against the house (fCasinoBJ, 二十一点): nine cards are dealt to each hand at the start
// and taken in order; the player wins by a natural, by beating a dealer who stands on 17..21 or
// busts, or at once by standing on many cards. Its double-up turns a base card and lets the player
// pick one of four cards lying face down.

#include "amuse/cards_table.h"

#include <span>
#include <string>

namespace xl {

inline constexpr int kHandCards = 9;
// Card places: the player's 0..8, the dealer's 9..17, the double-up's 18..22.
inline constexpr int kDealerPlace = kHandCards;
inline constexpr int kBlackjackDoublePlace = 2 * kHandCards;

// Rows of the payout table.
enum BlackjackRow : int {
    kRowPush = 0,
    kRowWin = 1,
    kRowFive = 2,
    kRowSix = 3,
    kRowSeven = 4,
    kRowSixes = 5,
    kRowEight = 6,
};

// A card's points with every ace as 1.
int cardPoints(const Card& c);
// The two-card check: a first ace counts 11, a second one only when the first is no ace.
int twoCardTotal(const Card& first, const Card& second);
// Every other total: all aces 11, or all 1 when that would pass 21.
int handTotal(std::span<const Card> cards);
// The row a stand wins at once by its cards, −1 when the dealer must play.
int standRow(std::span<const Card> cards);

// What the dealer's newest card makes of the round against the player's total.
enum class DealerMove { PlayerWins, Push, DealerWins, Draws };
// With all nine of the dealer's cards turned the dealer stands, whatever the total.
DealerMove dealerMove(int dealerTotal, int playerTotal, int dealerCards);

class BlackjackTable : public CardTable {
public:
    static constexpr int kTickMs = 50;
    explicit BlackjackTable(Game& game);

    const std::vector<PayRow>& payRows() const override;
    // Label5(0) and Label5(1): a number, "二十一点", or empty.
    const std::string& playerTotalText() const { return playerText_; }
    const std::string& dealerTotalText() const { return dealerText_; }
    int playerTotal() const { return playerTotal_; }
    int playerCards() const { return playerCount_; }
    int dealerCards() const { return dealerCount_; }
    bool winPending() const { return winPending_; }
    // Picture3, the double-up's cards.
    bool doublePanelShown() const { return doublePanel_; }

protected:
    void clearForBet() override;
    void dealPressed() override;
    void betPressedInPlay() override;
    void cardClicked(int i) override;
    void tickGame() override;
    void startDoubleUp() override;
    bool ownDoubleUp() const override { return true; }
    bool questionBlinksWhileCollecting() const override { return true; }
    int doublePlace() const override { return kBlackjackDoublePlace; }
    void roundEnds() override { winPending_ = false; }

private:
    CardPlace& player(int k) { return places_[static_cast<std::size_t>(k)]; }
    CardPlace& dealer(int k) { return places_[static_cast<std::size_t>(kDealerPlace + k)]; }
    CardPlace& doubleCard(int k) { return places_[static_cast<std::size_t>(kBlackjackDoublePlace + k)]; }
    std::vector<Card> hand(int first, int count) const;
    void dealTick();
    void hitTick();
    void dealerTick();
    void stand();
    void win(int row);
    void layDoubleCards();
    void doubleRevealTick();

    int playerCount_ = 0;
    int dealerCount_ = 0;
    int playerTotal_ = 0;
    std::string playerText_;
    std::string dealerText_;
    bool winPending_ = false;
    bool natural_ = false;
    bool doublePanel_ = false;
    int wonCounter_ = 0;
    int base_ = -1;
};

} // namespace xl
