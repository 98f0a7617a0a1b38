#pragma once
// Card tables laid out by hand: cards written "Ka", "10b", "Ad" (rank, then suit a..d = 0..3), and a
// test game with coins in the purse.

#include "amuse/cards_table.h"
#include "amuse/poker.h"
#include "scripted_ui.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xl::test::cards {

inline std::vector<Card> hand(std::string_view text) {
    auto cards = parseCards(text);
    if (!cards) throw std::invalid_argument("no such cards: " + std::string(text));
    return *cards;
}

inline FiveCards fiveCards(std::string_view text) {
    const auto h = hand(text);
    FiveCards f;
    std::copy(h.begin(), h.end(), f.begin());
    return f;
}

inline Card card(std::string_view text) {
    return hand(text).at(0);
}

// `wanted` padded to `n` cards with cards from the back of the deck that none of `taken` holds.
inline std::vector<Card> padded(std::vector<Card> wanted, std::size_t n, const std::vector<Card>& taken) {
    for (int i = 51; wanted.size() < n && i >= 0; --i) {
        const Card c{i / 13, i % 13};
        bool used = false;
        for (const Card& t : taken) used = used || t == c;
        for (const Card& w : wanted) used = used || w == c;
        if (!used) wanted.push_back(c);
    }
    return wanted;
}

inline std::unique_ptr<TestGame> gameWithCoins(double coins) {
    auto g = newTestGame();
    g->s().company.casinoCoins = coins;
    return g;
}

inline void bet(CardTable& table, int coins) {
    for (int k = 0; k < coins; ++k) table.pressBet();
}

template <class Table> int settle(Table& table) {
    return runTicks(table, 100'000);
}

} // namespace xl::test::cards
