/*
 * Implements the card text format, the deck, and the round flow that the three games share.
 * Presses are routed by `phase_`: a bet press places a coin, takes the offer or acts in play, and
 * a deal press starts the double-up from an offer or hands over to the game. `tick()` advances the
 * flash and blinks, then runs one of collecting, the dealer-card double-up or the game's
 * `tickGame()`. A round ends in `roundOver()`, reached when collecting runs dry or a double-up is
 * lost, which clears the bet and buttons for the next bet.
 */
#include "amuse/cards_table.h"

#include <algorithm>
#include <stdexcept>

namespace xl {

// The rank must lie in 0..12; the array is indexed without a check.
const char* rankText(int rank) {
    static constexpr const char* kTexts[kRanks] = {"A", "2", "3",  "4", "5", "6", "7",
                                                   "8", "9", "10", "J", "Q", "K"};
    return kTexts[static_cast<std::size_t>(rank)];
}

// Each word's last letter is the suit (a..d gives 0..3) and the rest must equal a rankText
// exactly, so "10b" is rank 9, suit 1, while "1b" or "Ke" fails the whole parse; an empty or
// all-space text gives an empty vector.
std::optional<std::vector<Card>> parseCards(std::string_view text) {
    std::vector<Card> cards;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // find gives npos for the last word; min clamps it to the end.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const char suit = word.back();
        if (word.size() < 2 || suit < 'a' || suit > 'd') return std::nullopt;
        const std::string_view rank = word.substr(0, word.size() - 1);
        int found = -1;
        for (int r = 0; r < kRanks; ++r)
            if (rank == rankText(r)) found = r;
        if (found < 0) return std::nullopt;
        cards.push_back(Card{suit - 'a', found});
    }
    return cards;
}

void CardDeck::clear() {
    used_ = {};
    dealtCount_ = 0;
}

// Stacked cards come first and must not repeat a card dealt since the last clear; otherwise suit
// and rank are drawn again until an undealt pair comes, which ends because left() > 0 means one
// exists.
Card CardDeck::draw(Rng& rng) {
    if (left() <= 0) throw std::logic_error("a card was drawn from an empty deck");
    Card c;
    if (!stacked_.empty()) {
        c = stacked_.front();
        stacked_.erase(stacked_.begin());
        if (dealt(c)) throw std::logic_error("a stacked card was dealt twice");
    } else {
        do {
            c.suit = rng.below(kSuits);
            c.rank = rng.below(kRanks);
        } while (dealt(c));
    }
    // Indexed rank first, then suit, the same way dealt() reads it.
    used_[static_cast<std::size_t>(c.rank)][static_cast<std::size_t>(c.suit)] = true;
    ++dealtCount_;
    return c;
}

CardTable::CardTable(Game& game, int tickMs, int places)
    : game_(game), places_(static_cast<std::size_t>(places)), tickMs_(tickMs) {}

// Holds the same checks as placeBet, plus the phase and the button, so the view can grey BET out;
// at a bet of 50 it is false.
bool CardTable::canBet() const {
    return phase_ == CardPhase::Betting && betButton_.enabled && purse() >= 1 && bet_ < kMostBet;
}

void CardTable::pressBet() {
    if (closed_ || !betButton_.enabled) return;
    if (phase_ == CardPhase::Offered)
        startCollecting();
    else if (phase_ == CardPhase::Betting)
        placeBet();
    else
        betPressedInPlay();
}

void CardTable::pressDeal() {
    if (closed_ || !dealButton_.enabled) return;
    if (phase_ == CardPhase::Offered)
        startDoubleUp();
    else
        dealPressed();
}

// In the dealer-card double-up the click is handled here, not by the game: every label locks, the
// chosen one reads 拿牌, and the reveal starts counting from tick 0.
void CardTable::clickCard(int i) {
    if (closed_ || i < 0 || i >= 5 || !labels_[static_cast<std::size_t>(i)].clickable) return;
    if (phase_ == CardPhase::DoubleChoose && !ownDoubleUp()) {
        // The dealer's card is card 1; the player picks one of the other four.
        if (i == 0) return;
        for (CardLabel& l : labels_) l.clickable = false;
        labels_[static_cast<std::size_t>(i)].text = "拿牌";
        pick_ = i;
        phase_ = CardPhase::DoubleReveal;
        tick_ = 0;
        return;
    }
    cardClicked(i);
}

void CardTable::pressCancel() {
    if (cancelEnabled_) closed_ = true;
}

// The first coin of a round (bet_ 0) forgets the last round's offer and winnings. Each press moves
// one coin from the purse into the bet and the staked total, raises the pay table's factor to the
// bet, and lets the game clear its table.
void CardTable::placeBet() {
    // An empty purse or a full bet: the press does nothing.
    if (purse() < 1 || bet_ >= kMostBet) return;
    if (bet_ == 0) {
        offeredThisRound_ = false;
        initialWinnings_ = 0;
        winnings_ = 0;
        betBoxShowsWinnings_ = false;
    }
    cancelEnabled_ = false;
    stopRowBlink();
    figuresShown_ = false;
    gameOver_ = false;
    retryShown_ = false;
    ++bet_;
    game_.state.company.casinoCoins -= 1;
    staked_ += 1;
    sound(1);
    rowFactor_ = bet_;
    dealButton_.enabled = true;
    clearForBet();
}

// initialWinnings_ keeps only the round's first offer: after a won double-up turns 10 into 20, it
// still reads 10.
void CardTable::offer(int winnings) {
    winnings_ = winnings;
    if (!offeredThisRound_) initialWinnings_ = winnings;
    offeredThisRound_ = true;
    figuresShown_ = true;
    questionOn_ = true;
    questionBlink_.start(11);
    phase_ = CardPhase::Offered;
    setButtons("结束", true, "挑战", true);
    cancelEnabled_ = false;
}

void CardTable::startCollecting() {
    if (questionBlinksWhileCollecting()) {
        questionBlink_.visible = false;
    } else {
        questionBlink_.stop();
        questionOn_ = false;
    }
    setButtons(betButton_.caption.c_str(), false, dealButton_.caption.c_str(), false);
    phase_ = CardPhase::Collecting;
    collectTicks_ = 0;
    collectingStarts();
}

// Coins move only on every second tick. With the default step, winnings of 300 move at 10 ms, 100
// at 25 ms and 40 at 50 ms; the step is asked again each time, so the count slows as the winnings
// fall below 300 and 50.
void CardTable::collectTick() {
    if (++collectTicks_ % 2 != 0) return;
    if (winnings_ >= 1) {
        const CollectStep step = collectStep(winnings_);
        const int coins = std::min(step.coins, winnings_);
        winnings_ -= coins;
        game_.state.company.casinoCoins += coins;
        returned_ += coins;
        tickMs_ = step.intervalMs;
        sound(1);
    }
    // With winnings already at zero, the round ends on the first even tick.
    if (winnings_ <= 0) roundOver();
}

void CardTable::roundOver() {
    bet_ = 0;
    winnings_ = 0;
    phase_ = CardPhase::Betting;
    cancelEnabled_ = true;
    setButtons("下注", true, "决定", false);
    questionBlink_.stop();
    questionOn_ = false;
    gameOver_ = true;
    for (CardLabel& l : labels_) l.clickable = false;
    roundEnds();
}

void CardTable::startRowBlink(int row, int period) {
    blinkRow_ = row;
    rowBlink_.start(period);
}

void CardTable::stopRowBlink() {
    rowBlink_.stop();
    blinkRow_ = -1;
}

void CardTable::setButtons(const char* bet, bool betOn, const char* deal, bool dealOn) {
    betButton_ = {bet, betOn};
    dealButton_ = {deal, dealOn};
}

void CardTable::hideLabels() {
    for (CardLabel& l : labels_) l = CardLabel{};
}

void CardTable::startDoubleUp() {
    setButtons(betButton_.caption.c_str(), false, dealButton_.caption.c_str(), false);
    questionBlink_.stop();
    questionOn_ = false;
    hideLabels();
    deck_.clear();
    phase_ = CardPhase::DoubleDeal;
    tick_ = 0;
}

// Over 30 ticks, 再试一次！ shows at 5, hides at 15, shows at 20 and hides at 30, and the double-up
// then starts over; a sound marks each of those four moments when the game asks for it.
bool CardTable::retryTick() {
    ++retryCount_;
    if (retryCount_ == 5 || retryCount_ == 20 || retryCount_ == 15 || retryCount_ == 30) {
        retryShown_ = retryCount_ == 5 || retryCount_ == 20;
        if (retrySounds()) sound(2);
    }
    return retryCount_ >= 30;
}

// A higher first card loses, since roundOver zeroes the winnings. An equal one retries. A higher
// pick flashes from step 1 and offers twice the winnings, which may be doubled again: first K (12)
// against pick A (13) wins.
void CardTable::judgeDouble(const Card& first, const Card& pick) {
    if (cardStrength(first) > cardStrength(pick)) {
        roundOver();
    } else if (cardStrength(first) == cardStrength(pick)) {
        phase_ = CardPhase::DoubleRetry;
        retryCount_ = 0;
    } else {
        flash_.start(1);
        offer(doubledWinnings());
    }
}

void CardTable::dealerDoubleTick() {
    const auto place = [this](int k) -> CardPlace& {
        return places_[static_cast<std::size_t>(doublePlace() + k)];
    };
    switch (phase_) {
    case CardPhase::DoubleDeal:
        if (tick_ < 18) ++tick_;
        // Ticks 3, 6, 9, 12 and 15 show the backs of places 0..4 one by one; at 18 the five cards
        // are drawn, only the first face up.
        if (tick_ % 3 == 0 && tick_ <= 15) place(tick_ / 3 - 1) = CardPlace{{}, true, false};
        if (tick_ == 18) {
            for (int k = 0; k < 5; ++k) place(k) = CardPlace{draw(), true, k == 0};
            for (int k = 1; k < 5; ++k) labels_[static_cast<std::size_t>(k)] = {"换牌", true, true, false};
            phase_ = CardPhase::DoubleChoose;
        }
        break;
    case CardPhase::DoubleReveal:
        ++tick_;
        // Ticks 1, 10 and 19 each turn one of the three unpicked cards; at 28 the pick turns and
        // is judged.
        if (tick_ == 1 || tick_ == 10 || tick_ == 19) {
            for (int k = 1; k < 5; ++k) {
                if (k == pick_ || place(k).faceUp) continue;
                place(k).faceUp = true;
                break;
            }
        } else if (tick_ == 28) {
            place(pick_).faceUp = true;
            judgeDouble(place(0).card, place(pick_).card);
        }
        break;
    case CardPhase::DoubleRetry:
        // The retry deals a fresh double-up from a cleared deck.
        if (retryTick()) {
            hideLabels();
            deck_.clear();
            phase_ = CardPhase::DoubleDeal;
            tick_ = 0;
        }
        break;
    default:
        break;
    }
}

void CardTable::tick() {
    if (closed_) return;
    flash_.advance(flashSteps());
    rowBlink_.tick();
    questionBlink_.tick();
    const bool dealerDouble =
        !ownDoubleUp() && (phase_ == CardPhase::DoubleDeal || phase_ == CardPhase::DoubleReveal ||
                           phase_ == CardPhase::DoubleRetry);
    if (phase_ == CardPhase::Collecting)
        collectTick();
    else if (dealerDouble)
        dealerDoubleTick();
    else
        tickGame();
}

bool CardTable::settled() const {
    if (closed_) return true;
    switch (phase_) {
    case CardPhase::Betting:
    case CardPhase::PlayerTurn:
    case CardPhase::Holding:
    case CardPhase::Choosing:
    case CardPhase::Offered:
    case CardPhase::DoubleChoose:
    case CardPhase::DoublePick:
        return true;
    default:
        return false;
    }
}

std::optional<std::string> cardTableRefusal(const GameState& state) {
    if (state.company.casinoCoins <= 0) return "游戏币一枚也没有了。请购买游戏币。";
    return std::nullopt;
}

// The default collecting step moves 1 coin each time, 10 ms apart from 300 winnings, 25 ms from
// 50, and otherwise 50 ms.
CollectStep CardTable::collectStep(int winnings) const {
    return {1, winnings >= 300 ? 10 : winnings >= 50 ? 25 : 50};
}

} // namespace xl
