#pragma once
// The card tables' windows: blackjack, poker and card exchange, each opened with coins in the purse.

#include "core/window_openers.h"

namespace xl {

void addCardOpeners(WindowOpeners& openers);
// One of the three tables (Blackjack, Poker, CardExchange), after the same check as its menu item: the
// club's games window leads there.
Answer OpenCardTable(Game& game, WindowId table);

} // namespace xl
