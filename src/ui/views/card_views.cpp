// The club, its games window and its card tables: blackjack, poker and card exchange.

#include "ui/amuse/card_table_dialog.h"
#include "ui/amuse/club_dialogs.h"
#include "ui/window_views.h"

namespace xl::ui {

void addCardViews(ViewList& views) {
    views.push_back(modalOf<BlackjackDialog, BlackjackTable>(WindowId::Blackjack));
    views.push_back(modalOf<PokerDialog, PokerTable>(WindowId::Poker));
    views.push_back(modalOf<CardExchangeDialog, CardExchangeTable>(WindowId::CardExchange));
    views.push_back(modalOf<ClubDialog, ClubWindowModel>(WindowId::TenantClub));
    views.push_back(modalOf<ClubGamesDialog, ClubGamesModel>(WindowId::ClubGames));
}

} // namespace xl::ui
