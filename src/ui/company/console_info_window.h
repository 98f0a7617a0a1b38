#pragma once
// fGMGameHardInfo, 游戏机信息: a small list of the consoles on sale with the licence, the consoles in
// use and the maker, following the game on its 100 ms timer.

#include "core/game.h"
#include "ui/list_window.h"

namespace xl::ui {

class RowList;

class ConsoleInfoWindow : public ListWindow {
    Q_OBJECT
public:
    explicit ConsoleInfoWindow(Game& game, QWidget* parent = nullptr);

    void refresh() override;
    RowList* list() const { return list_; }

private:
    Game& game_;
    RowList* list_ = nullptr;
};

} // namespace xl::ui
