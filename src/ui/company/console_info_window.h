#pragma once
// fGMGameHardInfo, 游戏机信息: a small list of the consoles on sale with the licence, the consoles in
// use and the maker, following the game on its 100 ms timer.

#include "core/game.h"

#include <QTimer>
#include <QWidget>

namespace xl::ui {

class RowList;

class ConsoleInfoWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConsoleInfoWindow(Game& game, QWidget* parent = nullptr);

    void refresh(); // one timer tick; public for tests
    RowList* list() const { return list_; }
    QSize sizeHint() const override;

private:
    Game& game_;
    QTimer timer_;
    RowList* list_ = nullptr;
};

} // namespace xl::ui
