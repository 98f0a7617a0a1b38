/*
 * Checks the table name and the deck text at once and returns what is wrong with them, but defers
 * the start itself to the event loop through a zero-delay single shot. There a new company is
 * started, the window enters the game, the scene is zoomed if asked, try-out coins are added, the
 * deck is stacked and the table is opened as the club opens it.
 */
#include "ui/amuse/card_table_start.h"

#include "core/settings.h"
#include "game/new_game.h"
#include "game/window_openers.h"
#include "ui/main_window.h"

#include <QTimer>

namespace xl::ui {

std::optional<QString> openCardTableAtStart(MainWindow& window, Game& game, const QString& table,
                                            const QString& deck, bool zoomed) {
    WindowId id = WindowId::Blackjack;
    if (table == QStringLiteral("blackjack"))
        id = WindowId::Blackjack;
    else if (table == QStringLiteral("poker"))
        id = WindowId::Poker;
    else if (table == QStringLiteral("exchange"))
        id = WindowId::CardExchange;
    else
        return QStringLiteral("not a card game (blackjack, poker, exchange): %1").arg(table);
    const auto cards = parseCards(deck.toStdString());
    if (!cards) return QStringLiteral("not a deck of cards such as \"Ka 10b Ad\": %1").arg(deck);
    // Window and game are captured by reference, so both must outlive the queued call; the parsed
    // cards are copied into the lambda.
    QTimer::singleShot(0, &window, [&window, &game, id, zoomed, cards = *cards] {
        StartNewGame(game, "测试", false);
        window.enterGame();
        if (zoomed) SetSceneZoom(game.state, 1);
        game.state.company.casinoCoins += kTryOutCoins;
        // The deck is stacked before PlayerOpens so that this table is the next one opened and
        // deals these cards first.
        stackNextCardTable(cards);
        PlayerOpens(game, id);
    });
    return std::nullopt;
}

} // namespace xl::ui
