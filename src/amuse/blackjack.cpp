/*
 * Runs blackjack on the shared CardTable. dealPressed fills all nine player places and all nine
 * dealer places at once, and tickGame then steps a tick counter for each phase that shows and
 * turns cards on fixed ticks. The phases run from Betting to Dealing to PlayerTurn, which goes
 * through Hitting on each deal press and on to DealerTurn on a stand. A round ends in Won, which
 * offers the winnings after a pause, or in roundOver. The free functions do the arithmetic:
 * points, totals with aces, instant-win rows for long hands and the dealer's decision.
 */
#include "amuse/blackjack.h"

#include <algorithm>

namespace xl {

namespace {

// Indexed by BlackjackRow, so the order must match the enum; each multiplier applies to the bet,
// from 1 for a push up to 100 for eight or more cards.
const std::vector<PayRow> kBlackjackRows = {
    {"相等", 1}, {"获胜", 2}, {"5张", 4}, {"6张", 6}, {"7张", 20}, {"6,6,6", 25}, {"8张以上", 100},
};

// Ranks count from 0 for the ace, so index 5 is the six, worth 6 points through cardPoints.
constexpr int kSix = 5;

bool isAce(const Card& c) {
    return c.rank == 0;
}

} // namespace

int cardPoints(const Card& c) {
    // Rank 0, the ace, gives 1, and ranks 9 and up all give 10; for example, rank 12 gives min(13,
    // 10) = 10.
    return std::min(c.rank + 1, 10);
}

int twoCardTotal(const Card& first, const Card& second) {
    const int a = isAce(first) ? 11 : cardPoints(first);
    // A second ace after a first one counts 1, so two aces make 11 + 1 = 12 rather than 22.
    const int b = isAce(second) && !isAce(first) ? 11 : cardPoints(second);
    return a + b;
}

int handTotal(std::span<const Card> cards) {
    int low = 0;
    int aces = 0;
    for (const Card& c : cards) {
        low += cardPoints(c);
        aces += isAce(c) ? 1 : 0;
    }
    // The aces count all 11 or all 1. For ace, ace, nine, low is 11 and high is 31, so the result
    // is 11.
    const int high = low + 10 * aces;
    return high > 21 ? low : high;
}

int standRow(std::span<const Card> cards) {
    const auto n = cards.size();
    // Five to seven cards win whatever their total; a stand on two to four cards other than three
    // sixes returns −1.
    if (n == 5) return kRowFive;
    if (n == 6) return kRowSix;
    if (n == 7) return kRowSeven;
    if (n == 3 && std::all_of(cards.begin(), cards.end(), [](const Card& c) { return c.rank == kSix; }))
        return kRowSixes;
    if (n >= 8) return kRowEight;
    return -1;
}

DealerMove dealerMove(int dealerTotal, int playerTotal, int dealerCards) {
    // The bust and tie checks come before the draw check, so a dealer on 15 against a player's 15
    // pushes at once instead of drawing.
    if (dealerTotal > 21) return DealerMove::PlayerWins;
    if (dealerTotal == playerTotal) return DealerMove::Push;
    if (dealerTotal > playerTotal) return DealerMove::DealerWins;
    // At this point the dealer is behind. The dealer draws while on 16 or less with places left,
    // so 16 against 19 draws and 17 against 19 pays the player.
    if (dealerTotal <= 16 && dealerCards < kHandCards) return DealerMove::Draws;
    return DealerMove::PlayerWins; // stands on 17..21, or on what the last of the nine cards made
}

// There are nine places for each hand and five for the double-up, so places 18..22 start at
// kBlackjackDoublePlace.
BlackjackTable::BlackjackTable(Game& game) : CardTable(game, kTickMs, 2 * kHandCards + 5) {}

const std::vector<PayRow>& BlackjackTable::payRows() const {
    return kBlackjackRows;
}

std::vector<Card> BlackjackTable::hand(int first, int count) const {
    std::vector<Card> cards;
    for (int k = 0; k < count; ++k) cards.push_back(places_[static_cast<std::size_t>(first + k)].card);
    return cards;
}

void BlackjackTable::clearForBet() {
    // Only a bet of exactly 1 wipes the places, the total texts and the labels; any other value
    // returns and leaves them as they were.
    if (bet_ != 1) return;
    for (CardPlace& p : places_) p = CardPlace{};
    doublePanel_ = false;
    playerText_.clear();
    dealerText_.clear();
    hideLabels();
}

void BlackjackTable::dealPressed() {
    switch (phase_) {
    case CardPhase::Betting: {
        playerCount_ = 0;
        dealerCount_ = 0;
        deck_.clear();
        winPending_ = false;
        betBoxShowsWinnings_ = false;
        natural_ = false;
        doublePanel_ = false;
        setButtons(betButton_.caption.c_str(), false, "决定", false);
        phase_ = CardPhase::Dealing;
        tick_ = 0;
        // Both hands are dealt at once; hits and the dealer's draws take them in order.
        for (int k = 0; k < 2 * kHandCards; ++k)
            places_[static_cast<std::size_t>(k)] = CardPlace{draw(), false, false};
        break;
    }
    case CardPhase::PlayerTurn:
        setButtons(betButton_.caption.c_str(), false, dealButton_.caption.c_str(), false);
        stopRowBlink();
        // A deal press during the player's turn is a hit, and hitTick turns the next pre-dealt
        // card.
        phase_ = CardPhase::Hitting;
        tick_ = 0;
        break;
    default:
        break;
    }
}

void BlackjackTable::betPressedInPlay() {
    if (phase_ == CardPhase::PlayerTurn) stand();
}

void BlackjackTable::stand() {
    // A stand on five or more cards, or on three sixes, wins its row at once and the dealer never
    // plays.
    const int row = standRow(hand(0, playerCount_));
    if (row >= 0) {
        dealerText_.clear();
        win(row);
        return;
    }
    setButtons(betButton_.caption.c_str(), false, dealButton_.caption.c_str(), false);
    stopRowBlink();
    phase_ = CardPhase::DealerTurn;
    tick_ = 0;
}

void BlackjackTable::win(int row) {
    winPending_ = true;
    // A natural already started the flash when it was dealt, so the flash is not started again.
    if (!natural_) flash_.start(1);
    // For example, a bet of 3 on the seven-card row gives 3 × 20 = 60.
    winnings_ = bet_ * kBlackjackRows[static_cast<std::size_t>(row)].multiplier;
    startRowBlink(row, 11);
    setButtons(betButton_.caption.c_str(), false, dealButton_.caption.c_str(), false);
    phase_ = CardPhase::Won;
    // Starting at 1, the counter reaches 30 on the 29th tick in Won, and tickGame then offers the
    // winnings.
    wonCounter_ = 1;
}

void BlackjackTable::dealTick() {
    ++tick_;
    // Each card is shown on one tick and turned nine ticks later. The dealer's second card is only
    // shown here, so it stays face down.
    switch (tick_) {
    case 9:
        player(0).shown = true;
        break;
    case 18:
        player(0).faceUp = true;
        playerCount_ = 1;
        break;
    case 27:
        player(1).shown = true;
        break;
    case 36:
        player(1).faceUp = true;
        playerCount_ = 2;
        // The two-card rule decides the natural, so an ace with any ten-point card makes 11 + 10 =
        // 21.
        playerTotal_ = twoCardTotal(player(0).card, player(1).card);
        if (playerTotal_ == 21) {
            playerText_ = "二十一点";
            natural_ = true;
            winPending_ = true;
            flash_.start(1);
        } else {
            playerText_ = std::to_string(playerTotal_);
        }
        break;
    case 45:
        dealer(0).shown = true;
        break;
    case 54:
        dealer(0).faceUp = true;
        dealerCount_ = 1;
        break;
    case 63:
        dealer(1).shown = true;
        break;
    // Tick 75 leaves a pause after the dealer's second card before the natural pays or the
    // player's turn starts.
    case 75:
        if (natural_) {
            win(kRowWin);
        } else {
            phase_ = CardPhase::PlayerTurn;
            setButtons("结束", true, "发牌", true);
        }
        break;
    default:
        break;
    }
}

void BlackjackTable::hitTick() {
    ++tick_;
    if (tick_ == 1) {
        // playerCount_ is the index of the next unturned place, because all nine cards were laid
        // at the deal.
        player(playerCount_).shown = true;
    } else if (tick_ == 10) {
        player(playerCount_).faceUp = true;
        ++playerCount_;
        setButtons("结束", true, "发牌", true);
        phase_ = CardPhase::PlayerTurn;
        playerTotal_ = handTotal(hand(0, playerCount_));
        playerText_ = std::to_string(playerTotal_);
        // A bust ends the round without pay. A ninth card that does not bust becomes a stand,
        // which standRow pays on the eight-or-more row.
        if (playerTotal_ > 21)
            roundOver();
        else if (playerCount_ == kHandCards)
            stand(); // the hand is full: the turn ends as a stand
    }
}

void BlackjackTable::dealerTick() {
    ++tick_;
    if (tick_ == 1) {
        dealer(dealerCount_).shown = true;
        return;
    }
    if (tick_ != 10) return;
    dealer(dealerCount_).faceUp = true;
    ++dealerCount_;
    // The dealer's total is worked out again from every turned dealer card each time one is
    // turned.
    const int total = handTotal(hand(kDealerPlace, dealerCount_));
    dealerText_ = std::to_string(total);
    switch (dealerMove(total, playerTotal_, dealerCount_)) {
    case DealerMove::PlayerWins:
        win(kRowWin);
        break;
    case DealerMove::Push:
        win(kRowPush);
        break;
    case DealerMove::DealerWins:
        roundOver();
        break;
    case DealerMove::Draws:
        // With tick_ at −9, the next card is shown ten ticks later on tick 1 and turned on tick
        // 10, the same pace as the first card.
        tick_ = -9;
        break;
    }
}

void BlackjackTable::layDoubleCards() {
    deck_.clear();
    for (int k = 0; k < 5; ++k) {
        doubleCard(k) = CardPlace{draw(), true, false};
        labels_[static_cast<std::size_t>(k)] = {"换牌", true, true, false};
    }
    betBoxShowsWinnings_ = true;
    // −1 means no base and no pick has been chosen yet.
    base_ = -1;
    pick_ = -1;
    phase_ = CardPhase::DoubleChoose;
}

void BlackjackTable::startDoubleUp() {
    stopRowBlink();
    questionBlink_.stop();
    questionOn_ = false;
    doublePanel_ = true;
    setButtons(betButton_.caption.c_str(), false, dealButton_.caption.c_str(), false);
    layDoubleCards();
}

void BlackjackTable::cardClicked(int i) {
    auto& label = labels_[static_cast<std::size_t>(i)];
    if (phase_ == CardPhase::DoubleChoose) {
        // The first click fixes the base and turns it up; the second records the pick and makes
        // every label unclickable.
        base_ = i;
        doubleCard(i).faceUp = true;
        label.text = "拿牌";
        phase_ = CardPhase::DoublePick;
    } else if (phase_ == CardPhase::DoublePick) {
        pick_ = i;
        label.text = "拿牌";
        for (CardLabel& l : labels_) l.clickable = false;
        phase_ = CardPhase::DoubleReveal;
        tick_ = 0;
    }
}

void BlackjackTable::doubleRevealTick() {
    ++tick_;
    // On each of ticks 9, 18 and 27 one more card is turned, skipping the base, the pick and any
    // card already up; the pick itself turns on tick 36.
    if (tick_ == 9 || tick_ == 18 || tick_ == 27) {
        for (int k = 0; k < 5; ++k) {
            if (k == base_ || k == pick_ || doubleCard(k).faceUp) continue;
            doubleCard(k).faceUp = true;
            break;
        }
    } else if (tick_ == 36) {
        doubleCard(pick_).faceUp = true;
    } else if (tick_ == 38) {
        // If judgeDouble leaves the table in Offered, a win is marked pending.
        judgeDouble(doubleCard(base_).card, doubleCard(pick_).card);
        if (phase_ == CardPhase::Offered) winPending_ = true;
    }
}

void BlackjackTable::tickGame() {
    switch (phase_) {
    case CardPhase::Dealing:
        dealTick();
        break;
    case CardPhase::Hitting:
        hitTick();
        break;
    case CardPhase::DealerTurn:
        dealerTick();
        break;
    case CardPhase::Won:
        if (++wonCounter_ >= 30) {
            betBoxShowsWinnings_ = true;
            offer(winnings_);
        }
        break;
    case CardPhase::DoubleReveal:
        doubleRevealTick();
        break;
    case CardPhase::DoubleRetry:
        // When retryTick reports that it is done, a fresh set of double-up cards is laid.
        if (retryTick()) layDoubleCards();
        break;
    default:
        break;
    }
}

} // namespace xl
