#pragma once
// The club fGMTenantCasino and its games window fGMTenantCasinoSn: each draws its model and forwards
// the player's clicks to it.

#include "amuse/club.h"
#include "ui/modal_dialog.h"

namespace xl::ui {

class ClubDialog : public ModalDialog {
    Q_OBJECT
public:
    ClubDialog(Game& game, ClubWindowModel& model, QWidget* parent = nullptr);
    // 游戏: the games window over this one, and the table chosen there.
    void play();
    // 关闭: the window closes once the club is gone.
    void demolish();

private:
    ClubWindowModel& model_;
};

class ClubGamesDialog : public ModalDialog {
    Q_OBJECT
public:
    ClubGamesDialog(Game& game, ClubGamesModel& model, QWidget* parent = nullptr);
    void choose(ClubGamesModel::Choice choice);
    void buyCoins();

private:
    ClubGamesModel& model_;
};

} // namespace xl::ui
