/*
 * Runs a chain game on CardTable in which a hand card that matches the top card by suit or rank
 * can be exchanged, and the exchanged card becomes the new top card. dealPressed resets the card
 * tracker and deals five cards. Each click starts an exchange that tickGame carries out over three
 * ticks, ending in finishExchange. finishExchange draws a replacement, adds any poker-hand bonus,
 * and ends the chain when nothing matches or the deck is spent. The pay is a row chosen by the
 * number of exchanges plus the bonuses gathered along the way.
 */
#include "amuse/card_exchange.h"

#include <algorithm>

namespace xl {

namespace {

// Row r is the one exchangeRow returns, and each multiplier applies to the bet.
const std::vector<PayRow> kRewardRows = {
    {"10-13张", 1},  {"14-16张", 2},  {"17-19张", 3},  {"20-22张", 4},  {"23-25张", 6},
    {"26-27张", 8},  {"28-29张", 10}, {"30-31张", 13}, {"32-33张", 17}, {"34-35张", 20},
    {"36-37张", 25}, {"38-39张", 30}, {"40-41张", 40}, {"42-43张", 50}, {"44-45张", 55},
    {"46-47张", 60}, {"48-49张", 70}, {"50-51张", 80}, {"52张", 100},
};

// The order matches ExchangeBonus.row: 0 is a straight flush, 1 four of a kind, 2 a full house and
// 3 a flush.
const std::vector<PayRow> kBonusRows = {{"同花顺", 20}, {"炸弹", 5}, {"三带二", 2}, {"同花", 1}};

bool matches(const Card& a, const Card& b) {
    return a.suit == b.suit || a.rank == b.rank;
}

} // namespace

int exchangeRow(int exchanges) {
    // The first exchange count of each row: 10-13, 14-16, 17-19, 20-22, 23-25, then pairs up to 52.
    static constexpr std::array<int, 19> kFrom = {10, 14, 17, 20, 23, 26, 28, 30, 32, 34,
                                                  36, 38, 40, 42, 44, 46, 48, 50, 52};
    int row = -1;
    for (std::size_t r = 0; r < kFrom.size(); ++r)
        if (exchanges >= kFrom[r]) row = static_cast<int>(r);
    return row;
}

ExchangeBonus exchangeBonus(const FiveCards& cards) {
    ExchangeBonus b;
    // Later, higher checks overwrite earlier ones, so a straight flush, which is also a flush,
    // ends as {20, 0}.
    if (isFlush(cards)) b = {1, 3};
    if (isFullHouse(cards)) b = {2, 2};
    if (isFourOfAKind(cards)) b = {5, 1};
    if (isFlush(cards) && isStraight(cards)) b = {20, 0};
    return b;
}

const std::vector<PayRow>& exchangeBonusRows() {
    return kBonusRows;
}

CardExchangeTable::CardExchangeTable(Game& game) : CardTable(game, kTickMs, 6) {}

const std::vector<PayRow>& CardExchangeTable::payRows() const {
    return kRewardRows;
}

bool CardExchangeTable::canExchange(int i) const {
    if (phase_ != CardPhase::Choosing) return false;
    // Before the first exchange there is no top card, so any card may start the chain.
    return !top_ || matches(places_[static_cast<std::size_t>(i)].card, *top_);
}

void CardExchangeTable::pressKey(char key) {
    if (key >= '1' && key <= '5')
        clickCard(key - '1');
    else if (key == 'q')
        pressBet();
    else if (key == 'w')
        pressDeal();
}

void CardExchangeTable::explainRules() {
    // The secretary explains between rounds only: the table's clock stands meanwhile.
    if (!canClose()) return;
    SecretarySays(game_, "反复交换相同花色或相同数字纸牌的游戏。交换的次数越多，赢得的游戏币也越多。");
}

void CardExchangeTable::clearForBet() {
    bonusTotal_ = 0;
    questionOn_ = false;
    questionBlink_.stop();
    for (CardPlace& p : places_) p = CardPlace{p.card, true, false};
    hideLabels();
    bonusBlink_.stop();
    bonusRow_ = -1;
}

void CardExchangeTable::dealPressed() {
    if (phase_ != CardPhase::Betting) return;
    // Every card goes back to the deck in the tracker before the five new cards are marked as in
    // the hand.
    tracker_.fill(Tracked::InDeck);
    cancelEnabled_ = false;
    setButtons(betButton_.caption.c_str(), false, "决定", false);
    phase_ = CardPhase::Choosing;
    exchanges_ = 0;
    deck_.clear();
    top_.reset();
    for (std::size_t k = 0; k < 5; ++k) {
        places_[k] = CardPlace{CardTable::draw(), true, true};
        setTracked(places_[k].card, Tracked::InHand);
        labels_[k] = {"换牌", true, true, true};
    }
    // The opening hand can already win a bonus before any exchange.
    evaluateBonus();
    places_[kTopPlace] = CardPlace{{}, true, false};
}

void CardExchangeTable::cardClicked(int i) {
    if (phase_ != CardPhase::Choosing) return;
    sound(2);
    if (!canExchange(i)) return;
    // The first exchange hides the empty top place and stops the opening bonus blink; the bonus
    // stays counted in bonusTotal_.
    if (exchanges_ == 0) {
        places_[kTopPlace].shown = false;
        bonusBlink_.stop();
        bonusRow_ = -1;
    }
    exchanging_ = i;
    tick_ = 0;
    phase_ = CardPhase::Exchanging;
}

void CardExchangeTable::colourLabels() {
    for (std::size_t k = 0; k < 5; ++k) labels_[k].red = top_ && matches(places_[k].card, *top_);
}

void CardExchangeTable::evaluateBonus() {
    const ExchangeBonus b = exchangeBonus(hand());
    if (b.multiplier == 0) return;
    // Bonuses add up across the chain; at a bet of 10, a flush adds 10 and a later full house adds
    // 20 more.
    bonusTotal_ += b.multiplier * bet_;
    bonusRow_ = b.row;
    bonusBlink_.start(11);
    flash_.start(1);
}

void CardExchangeTable::finishExchange() {
    phase_ = CardPhase::Choosing;
    auto& place = places_[static_cast<std::size_t>(exchanging_)];
    place = CardPlace{CardTable::draw(), true, true};
    setTracked(place.card, Tracked::InHand);
    // The old top card leaves play, so the tracker marks it as gone rather than back in the deck.
    setTracked(*top_, Tracked::Gone);
    ++exchanges_;
    colourLabels();
    evaluateBonus();
    // The chain ends when no card matches the top card, or when the deck is spent: with all 52
    // cards dealt there is nothing to exchange a matching card for.
    const bool anyMatch = std::any_of(places_.begin(), places_.begin() + 5,
                                      [&](const CardPlace& p) { return matches(p.card, *top_); });
    if (anyMatch && deck_.left() > 0) return;
    for (CardLabel& l : labels_) l.clickable = false;
    // The chain pays if it reached ten exchanges or collected any bonus. For example, 12 exchanges
    // at a bet of 5 give 5 × 1 = 5 plus bonuses, while 9 exchanges with no bonus pay nothing.
    if (exchanges_ >= 10 || bonusTotal_ > 0) {
        const int row = exchangeRow(exchanges_);
        const int reward = row < 0 ? 0 : bet_ * kRewardRows[static_cast<std::size_t>(row)].multiplier;
        flash_.start(1);
        offer(reward + bonusTotal_);
    } else {
        roundOver();
    }
}

void CardExchangeTable::tickGame() {
    bonusBlink_.tick();
    if (phase_ != CardPhase::Exchanging) return;
    ++tick_;
    if (tick_ == 1) {
        // On tick 1 the clicked card becomes the top card, and on tick 3 finishExchange replaces
        // it in the hand.
        top_ = places_[static_cast<std::size_t>(exchanging_)].card;
        places_[kTopPlace] = CardPlace{*top_, true, true};
    } else if (tick_ == 3) {
        finishExchange();
    }
}

CollectStep CardExchangeTable::collectStep(int winnings) const {
    if (winnings >= 150) return {10, 10};
    return {1, winnings >= 50 ? 20 : 40};
}

void CardExchangeTable::collectingStarts() {
    // When collecting starts, the bonus row blink is stopped and its row cleared.
    bonusBlink_.stop();
    bonusRow_ = -1;
}

void CardExchangeTable::startDoubleUp() {
    bonusBlink_.stop();
    bonusRow_ = -1;
    CardTable::startDoubleUp();
}

} // namespace xl
