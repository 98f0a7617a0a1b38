#pragma once
// fGMGameDexSn, Gamedex参展: the rooms developing a game and the released titles, each row marked by a
// click (a light-green bar), the fee, 决定参展 and 取消. fGMGameDexKs, Gamedex举办中: the hall, the record
// and the visitors counted while the caption's dots run; 关闭 stays disabled, the show closes itself.

#include "dev/trade_show.h"
#include "ui/modal_dialog.h"

#include <QTimer>

class QLabel;
class QPushButton;
class QScrollArea;

namespace xl::ui {

class MarkedRowList;

class GamedexSelectDialog : public ModalDialog {
    Q_OBJECT
public:
    GamedexSelectDialog(Game& game, GamedexSelectWindow& model, QWidget* parent = nullptr);

    void clickRoom(int room);
    void clickTitle(int row);
    void exhibit();

private:
    void refresh();

    GamedexSelectWindow* model_;
    MarkedRowList* rooms_ = nullptr;
    MarkedRowList* titles_ = nullptr;
    QLabel* fee_ = nullptr;
};

class GamedexShowDialog : public ModalDialog {
    Q_OBJECT
public:
    GamedexShowDialog(Game& game, GamedexShowWindow& model, QWidget* parent = nullptr);
    void tick();

private:
    void refresh();

    GamedexShowWindow* model_;
    QLabel* visitors_ = nullptr;
    QPushButton* close_ = nullptr;
    QTimer timer_;
};

} // namespace xl::ui
