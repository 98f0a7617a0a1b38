/*
 * Scores five-card poker hands and runs the poker table's round. The first 决定 deals five cards
 * from a cleared deck and the ticks turn them face up, one every 9 ticks. The player then toggles
 * hold on each card, and 决定 again redraws the rest from the same deck. Once the replaced cards
 * have turned, `judge` scores the hand: a paying hand flashes, blinks its row and is offered at
 * bet × multiplier, and any other hand ends the round.
 */
#include "amuse/poker.h"

#include <algorithm>

namespace xl {

namespace {

// Rows run from highest to lowest; the offer is bet × multiplier, so a full house on a bet of 3
// offers 60.
const std::vector<PayRow> kPokerRows = {
    {"花牌同花顺", 1000}, {"同花顺", 500}, {"炸弹", 100}, {"三带二", 20},          {"同花", 15},
    {"顺子", 10},         {"三同号", 3},   {"双对子", 2}, {"10,J,Q,K,A双对子", 1},
};

std::array<int, kRanks> rankCounts(const FiveCards& cards) {
    std::array<int, kRanks> n{};
    for (const Card& c : cards) ++n[static_cast<std::size_t>(c.rank)];
    return n;
}

int mostOfOneRank(const FiveCards& cards) {
    const auto n = rankCounts(cards);
    return *std::max_element(n.begin(), n.end());
}

constexpr int kTen = 9;

} // namespace

FiveCards firstFive(const std::vector<CardPlace>& places) {
    FiveCards h;
    for (std::size_t k = 0; k < h.size(); ++k) h[k] = places[k].card;
    return h;
}

bool isFlush(const FiveCards& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](const Card& c) { return c.suit == cards[0].suit; });
}

// A, 10, J, Q and K once each.
bool isBroadway(const FiveCards& cards) {
    const auto n = rankCounts(cards);
    return n[0] == 1 && n[9] == 1 && n[10] == 1 && n[11] == 1 && n[12] == 1;
}

// Five ranks in a row, each held once, starting from A as rank 0, so A-2-3-4-5 counts; 10-J-Q-K-A
// is caught by isBroadway, and no other run wraps past K.
bool isStraight(const FiveCards& cards) {
    if (isBroadway(cards)) return true;
    const auto n = rankCounts(cards);
    for (int low = 0; low + 5 <= kRanks; ++low) {
        bool run = true;
        for (int r = low; r < low + 5; ++r) run = run && n[static_cast<std::size_t>(r)] == 1;
        if (run) return true;
    }
    return false;
}

bool isFullHouse(const FiveCards& cards) {
    const auto n = rankCounts(cards);
    return std::count(n.begin(), n.end(), 3) == 1 && std::count(n.begin(), n.end(), 2) == 1;
}

bool isFourOfAKind(const FiveCards& cards) {
    return mostOfOneRank(cards) >= 4;
}

// Later checks overwrite earlier ones, so the strongest hand wins and the order matters. `paired`
// adds up the cards in ranks held twice or more: one pair gives 2, two pairs 4 (5a 5b 9c 9d Kb
// gives kTwoPairs), a lone three of a kind 3 (then overwritten by kThreeOfAKind), and a full house
// 5.
int handCode(const FiveCards& cards) {
    const auto n = rankCounts(cards);
    int code = kNoHand;
    for (int r : {0, kTen, 10, 11, 12})
        if (n[static_cast<std::size_t>(r)] >= 2) code = kHighPair;
    int paired = 0;
    for (const int k : n)
        if (k >= 2) paired += k;
    if (paired >= 3) code = kTwoPairs;
    if (mostOfOneRank(cards) >= 3) code = kThreeOfAKind;
    if (isStraight(cards)) code = kStraight;
    if (isFlush(cards)) code = kFlush;
    if (isFullHouse(cards)) code = kFullHouse;
    if (isFourOfAKind(cards)) code = kFourOfAKind;
    if (isFlush(cards) && isStraight(cards)) code = kStraightFlush;
    if (isFlush(cards) && isBroadway(cards)) code = kRoyalFlush;
    return code;
}

PokerTable::PokerTable(Game& game) : CardTable(game, kTickMs, 5) {}

const std::vector<PayRow>& PokerTable::payRows() const {
    return kPokerRows;
}

// Each card is kept but shows its back; the labels go.
void PokerTable::clearForBet() {
    for (CardPlace& p : places_) p = CardPlace{p.card, true, false};
    hideLabels();
}

void PokerTable::dealPressed() {
    if (phase_ == CardPhase::Betting) {
        cancelEnabled_ = false;
        setButtons(betButton_.caption.c_str(), false, "决定", false);
        phase_ = CardPhase::Dealing;
        tick_ = 0;
        code_ = kNoHand;
        deck_.clear();
        for (std::size_t k = 0; k < 5; ++k) {
            places_[k] = CardPlace{CardTable::draw(), true, false};
            held_[k] = false;
        }
    } else if (phase_ == CardPhase::Holding) {
        // This is PokerTable's own draw: it replaces the unheld cards.
        draw();
    }
}

// Held cards stay; replaced_ counts the new cards so that the ticks know when the last one has
// turned, and the deck is not cleared, so a new card never repeats one already dealt.
void PokerTable::draw() {
    stopRowBlink();
    dealButton_.enabled = false;
    code_ = kNoHand;
    phase_ = CardPhase::Drawing;
    tick_ = 0;
    replaced_ = 0;
    turned_ = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        labels_[k].clickable = false;
        if (held_[k]) continue;
        places_[k] = CardPlace{CardTable::draw(), true, false};
        ++replaced_;
    }
}

void PokerTable::cardClicked(int i) {
    if (phase_ != CardPhase::Holding) return;
    const auto k = static_cast<std::size_t>(i);
    held_[k] = !held_[k];
    labels_[k].text = held_[k] ? "保留" : "换牌";
}

void PokerTable::evaluate() {
    code_ = handCode(hand());
    if (code_ == kNoHand) return;
    flash_.start(0);
    // The hand's row blinks with a period of 6, 3 ticks shown and 3 hidden.
    startRowBlink(rowOf(code_), 6);
}

void PokerTable::judge() {
    phase_ = CardPhase::Judged;
    evaluate();
    if (code_ == kNoHand) {
        roundOver();
        return;
    }
    offerWait_ = 0;
}

void PokerTable::tickGame() {
    switch (phase_) {
    case CardPhase::Dealing:
        ++tick_;
        if (tick_ % 9 == 0 && tick_ <= 45) {
            places_[static_cast<std::size_t>(tick_ / 9 - 1)].faceUp = true;
            sound(2);
        }
        if (tick_ == 45) {
            for (CardLabel& l : labels_) l = {"换牌", true, true, false};
            dealButton_.enabled = true;
            evaluate(); // a hint: nothing is paid yet
            phase_ = CardPhase::Holding;
        }
        break;
    case CardPhase::Drawing:
        // One replaced card turns every 9 ticks; with all five held, replaced_ is 0 and the hand
        // is judged on the first tick.
        if (turned_ < replaced_) {
            ++tick_;
            if (tick_ % 9 == 0) {
                for (CardPlace& p : places_) {
                    if (p.faceUp) continue;
                    p.faceUp = true;
                    ++turned_;
                    break;
                }
            }
        }
        if (turned_ == replaced_) judge();
        break;
    case CardPhase::Judged:
        // The offer comes 28 ticks after the flash has ended.
        if (flash_.running) break;
        // offerWait_ counts only once the flash has stopped; a hand with no paying row never gets
        // here, since judge has already ended the round.
        if (++offerWait_ >= 28) offer(bet_ * kPokerRows[static_cast<std::size_t>(rowOf(code_))].multiplier);
        break;
    default:
        break;
    }
}

void PokerTable::startDoubleUp() {
    CardTable::startDoubleUp();
    // From here on, the bet box shows the winnings instead of the bet.
    betBoxShowsWinnings_ = true;
}

} // namespace xl
