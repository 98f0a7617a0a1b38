#pragma once
// Trying a card table out straight from the command line (xingli --card-table GAME), without a club
// in the building: a new company with coins to play, and the table opened through its opener as the
// club opens it. A deck written out (--card-deck "Ka 10b …") is
// dealt first, so that a particular hand can be shown; with `zoomed` the scene is zoomed first
// (放大画面 → 放大), and the table draws its cards at twice the size.

#include "amuse/cards_table.h"
#include "core/game.h"

#include <QString>

#include <optional>

namespace xl::ui {

class MainWindow;

inline constexpr double kTryOutCoins = 500;

// Checks the arguments; on success starts the company and the table once the event loop runs.
// Returns what is wrong with them otherwise.
std::optional<QString> openCardTableAtStart(MainWindow& window, Game& game, const QString& table,
                                            const QString& deck, bool zoomed);

// The cards the next table opened deals first (empty: none).
void stackNextCardTable(std::vector<Card> cards);

} // namespace xl::ui
