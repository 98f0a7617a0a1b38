#include "amuse/cards_openers.h"

#include "amuse/blackjack.h"
#include "amuse/card_exchange.h"
#include "amuse/poker.h"
#include "core/messages.h"

namespace xl {

namespace {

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

void addCardOpeners(WindowOpeners& openers) {
    openers.add(WindowId::Blackjack,
                [](Game& g, int) { return openTable<BlackjackTable>(g, WindowId::Blackjack, "二十一点"); });
    openers.add(WindowId::Poker,
                [](Game& g, int) { return openTable<PokerTable>(g, WindowId::Poker, "扑克牌"); });
    openers.add(WindowId::CardExchange, [](Game& g, int) {
        return openTable<CardExchangeTable>(g, WindowId::CardExchange, "交换纸牌");
    });
}

} // namespace xl
