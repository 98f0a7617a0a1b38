// The card tables. The pilot plays `AutoPilot::cards.rounds` rounds at a table (1 unless the runner's
// --casino asks for more), then closes it; every round stakes one coin, and winnings are always
// collected, never doubled up. A table the purse cannot pay for is closed at once.
// - blackjack: hits below 17, stands on 17 or more;
// - poker: holds every card whose rank it holds twice or more, and the whole hand when it already
//   makes a straight or better; exchanges the rest;
// - card exchange: of the cards that match the top card, gives away the odd one out — the one the
//   fewest of the other four share a suit or a rank with (the leftmost on a tie) — so that the hand
//   keeps together in a suit, which carries the chain further and makes flushes (payback about 0.25
//   against 0.16 for the opposite choice and 0.22 for the leftmost card).

#include "amuse/blackjack.h"
#include "amuse/card_exchange.h"
#include "amuse/poker.h"
#include "app/autopilot.h"
#include "app/pilot/pilot.h"

#include <stdexcept>

namespace xl {

namespace {

constexpr int kTableTickLimit = 100'000;
constexpr int kStandOn = 17;
// More player moves than any round can take: a table that stops answering is a fault, not a game.
constexpr int kMovesPerRound = 1000;

template <class Table, class Move> Answer playTable(AutoPilot& pilot, Table& table, Move move) {
    for (std::uint64_t round = 0; round < pilot.cards.rounds && table.canBet(); ++round) {
        table.pressBet();
        table.pressDeal();
        for (int moves = 0;; ++moves) {
            if (moves > kMovesPerRound) throw std::logic_error("a card table stopped answering the pilot");
            runTicks(table, kTableTickLimit);
            if (table.phase() == CardPhase::Betting) break;
            if (table.phase() == CardPhase::Offered)
                table.pressBet(); // collect
            else
                move(table);
        }
        ++pilot.cards.played;
    }
    pilot.cards.staked += table.coinsStaked();
    pilot.cards.returned += table.coinsReturned();
    table.pressCancel();
    return Answer{};
}

void blackjackMove(BlackjackTable& table) {
    if (table.playerTotal() < kStandOn)
        table.pressDeal();
    else
        table.pressBet();
}

void pokerMove(PokerTable& table) {
    const FiveCards hand = table.hand();
    const bool keepAll = handCode(hand) >= kStraight;
    for (int i = 0; i < 5; ++i) {
        int same = 0;
        for (const Card& c : hand) same += c.rank == hand[static_cast<std::size_t>(i)].rank ? 1 : 0;
        if ((keepAll || same >= 2) != table.held(i)) table.clickCard(i);
    }
    table.pressDeal();
}

void exchangeMove(CardExchangeTable& table) {
    // The odd one out among the cards that may go; the leftmost on a tie.
    const FiveCards hand = table.hand();
    int best = -1;
    int fewest = -1;
    for (int i = 0; i < 5; ++i) {
        if (!table.canExchange(i)) continue;
        const Card& c = hand[static_cast<std::size_t>(i)];
        int matches = 0;
        for (int k = 0; k < 5; ++k) {
            const Card& o = hand[static_cast<std::size_t>(k)];
            if (k != i && (o.suit == c.suit || o.rank == c.rank)) ++matches;
        }
        if (fewest < 0 || matches < fewest) {
            best = i;
            fewest = matches;
        }
    }
    if (best >= 0) table.clickCard(best);
}

} // namespace

void addCardRules(PilotRules& rules) {
    rules.answerWith<BlackjackTable>(WindowId::Blackjack, [](Game&, AutoPilot& pilot, BlackjackTable& t) {
        return playTable(pilot, t, blackjackMove);
    });
    rules.answerWith<PokerTable>(WindowId::Poker, [](Game&, AutoPilot& pilot, PokerTable& t) {
        return playTable(pilot, t, pokerMove);
    });
    rules.answerWith<CardExchangeTable>(
        WindowId::CardExchange,
        [](Game&, AutoPilot& pilot, CardExchangeTable& t) { return playTable(pilot, t, exchangeMove); });
}

} // namespace xl
