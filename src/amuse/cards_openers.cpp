/*
 * Opens one of the three card tables as a window after the purse check, and registers an opener
 * for each of them. `OpenCardTable` picks the table type by window id and hands it to `openTable`,
 * which builds the model on its own stack, passes it to `Ask`, and then flags the main window to
 * come back to the front.
 */
#include "amuse/cards_openers.h"

#include "amuse/blackjack.h"
#include "amuse/card_exchange.h"
#include "amuse/poker.h"
#include "core/messages.h"

namespace xl {

namespace {

// The model is a local passed by address, so it lives only as long as this call; an empty purse
// gives the secretary's line and an empty Answer before any table is built.
template <class Table> Answer openTable(Game& game, WindowId id, const char* caption) {
    if (const auto refusal = cardTableRefusal(game.state)) {
        SecretarySays(game, *refusal);
        return Answer{};
    }
    Table table(game);
    Ask(game, Request{.window = id, .caption = caption, .model = &table});
    // The main window comes back to the front once a card table has gone.
    game.state.raiseMainWindow = 1;
    return Answer::yes();
}

} // namespace

Answer OpenCardTable(Game& game, WindowId table) {
    switch (table) {
    case WindowId::Blackjack:
        return openTable<BlackjackTable>(game, table, "二十一点");
    case WindowId::Poker:
        return openTable<PokerTable>(game, table, "扑克牌");
    case WindowId::CardExchange:
        return openTable<CardExchangeTable>(game, table, "交换纸牌");
    // Any other window id opens nothing.
    default:
        return Answer{};
    }
}

void addCardOpeners(WindowOpeners& openers) {
    // The opener's int argument is ignored; each lambda captures its own table id.
    for (const WindowId table : {WindowId::Blackjack, WindowId::Poker, WindowId::CardExchange})
        openers.add(table, [table](Game& g, int) { return OpenCardTable(g, table); });
}

} // namespace xl
