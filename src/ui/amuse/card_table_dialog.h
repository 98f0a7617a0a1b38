#pragma once
// The club's card tables (fCasinoBJ, fCasinoPoker, fCasinoCC): the felt with its cards, the payout
// table, the purse, the bet box and the three buttons; each game adds its own parts. The table's
// model decides everything; the dialog forwards its timer, its clicks and (card exchange) its keys,
// and draws what the model says. Cards are drawn at twice the size while the scene is zoomed.

#include "amuse/blackjack.h"
#include "amuse/card_exchange.h"
#include "amuse/poker.h"
#include "ui/modal_dialog.h"

#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace xl::ui {

// One card place: nothing, the back, or the face built from its layers.
class CardView : public QWidget {
    Q_OBJECT
public:
    CardView(int zoom, QWidget* parent);
    void show(const CardPlace& place);
    void setClickable(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int zoom_;
    CardPlace place_;
    bool clickable_ = false;
};

class CardTableDialog : public ModalDialog {
    Q_OBJECT
public:
    CardTableDialog(Game& game, CardTable& table, const char* objectName, const char* caption,
                    QWidget* parent);

    CardTable& table() { return *table_; }
    void tick();

protected:
    // Lays out the common parts around the game's felt of `feltSize` (zoomed card units); the game's
    // own parts go on the felt and below it.
    void build(QSize feltSize, int payRowHeight);
    virtual void refreshGame() {}
    void refresh();
    int zoom() const { return zoom_; }
    int cardW() const;
    int cardH() const;
    // A card place; with `label` >= 0 a click on the card counts as a click on that card label.
    CardView* addCard(int place, QPoint at, int label = -1);
    bool eventFilter(QObject* watched, QEvent* e) override;
    QLabel* addCardLabel(int label, QPoint at);
    QLabel* plainLabel(const QString& text, QRect at, QWidget* parent = nullptr);

    CardTable* table_;
    QWidget* panel_ = nullptr; // the window's background, which flashes
    QWidget* felt_ = nullptr;
    QWidget* below_ = nullptr; // under the felt: the game's own parts
    std::vector<CardView*> cards_;
    std::vector<QLabel*> cardLabels_;
    std::vector<std::pair<CardView*, int>> clickableCards_;
    std::vector<QLabel*> rowCaptions_;
    std::vector<QLabel*> rowValues_;
    QLabel* purse_ = nullptr;
    QLabel* betBox_ = nullptr;
    QLabel* question_ = nullptr;
    QLabel* gameOver_ = nullptr;
    QLabel* retry_ = nullptr;
    QWidget* figures_ = nullptr;
    std::array<QLabel*, 3> figureValues_{};
    QPushButton* betButton_ = nullptr;
    QPushButton* dealButton_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer timer_;
    std::array<const char*, 3> figureCaptions_{"初始获得的枚数", "现在赢得的枚数", "翻倍成功后枚数"};
    const char* explanation_ = "翻倍是指，如果翻出的数比最初翻出的数大，就可以赢取双倍的游戏币。";

private:
    int zoom_;
};

class BlackjackDialog : public CardTableDialog {
    Q_OBJECT
public:
    BlackjackDialog(Game& game, BlackjackTable& table, QWidget* parent = nullptr);

protected:
    void refreshGame() override;

private:
    BlackjackTable* bj_;
    QLabel* playerTotal_ = nullptr;
    QLabel* dealerTotal_ = nullptr;
    QWidget* doublePanel_ = nullptr;
    QLabel* doubleGameOver_ = nullptr;
};

class PokerDialog : public CardTableDialog {
    Q_OBJECT
public:
    PokerDialog(Game& game, PokerTable& table, QWidget* parent = nullptr);
};

class CardExchangeDialog : public CardTableDialog {
    Q_OBJECT
public:
    CardExchangeDialog(Game& game, CardExchangeTable& table, QWidget* parent = nullptr);

protected:
    void refreshGame() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    CardExchangeTable* cc_;
    QLabel* exchanges_ = nullptr;
    QLabel* bonus_ = nullptr;
    std::vector<QLabel*> bonusCaptions_;
    std::vector<QLabel*> bonusValues_;
    std::vector<QLabel*> tracker_;
    QWidget* crossRow_ = nullptr;
    QWidget* crossColumn_ = nullptr;
};

} // namespace xl::ui
