// The club's card tables: blackjack, poker and card exchange.

#include "ui/amuse/card_table_dialog.h"
#include "ui/window_views.h"

namespace xl::ui {

void addCardViews(ViewList& views) {
    views.push_back(modalOf<BlackjackDialog, BlackjackTable>(WindowId::Blackjack));
    views.push_back(modalOf<PokerDialog, PokerTable>(WindowId::Poker));
    views.push_back(modalOf<CardExchangeDialog, CardExchangeTable>(WindowId::CardExchange));
}

} // namespace xl::ui
