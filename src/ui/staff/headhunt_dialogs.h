#pragma once
// Headhunting: the rival developers the player may lure (fGMHikinukiSel), the negotiation itself
// with its clock (fGMHikinuki), and its two small windows, the fee raise (fGMHikinukiKeS) and the gift
// (fGMHikinukiKnS).

#include "staff/headhunting.h"
#include "ui/modal_dialog.h"

#include <QTimer>

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

namespace xl::ui {

class PersonPanel;
class RowList;

class HeadhuntSelectDialog : public ModalDialog {
    Q_OBJECT
public:
    HeadhuntSelectDialog(Game& game, HeadhuntSelectWindow& model, QWidget* parent = nullptr);
    RowList* list() const { return list_; }
    void select(int row);
    void startTalks();

private:
    HeadhuntSelectWindow& model_;
    RowList* list_ = nullptr;
    PersonPanel* panel_ = nullptr;
};

class HeadhuntDialog : public ModalDialog {
    Q_OBJECT
public:
    HeadhuntDialog(Game& game, HeadhuntWindow& model, QWidget* parent = nullptr);
    HeadhuntWindow& model() { return model_; }
    // The offers as shown: rival fee, rival gift, own fee, own gift.
    QString offerText(int k) const;
    QString rivalBubbleText() const;
    QString ownBubbleText() const;

private:
    void tick();
    void refresh();

    HeadhuntWindow& model_;
    QTimer timer_;
    std::array<QLabel*, 4> offers_{};
    QLabel* rivalBubble_ = nullptr;
    QLabel* ownBubble_ = nullptr;
    QLabel* thought_ = nullptr;
    QLabel* timeLeft_ = nullptr;
    QProgressBar* timeBar_ = nullptr;
    QPushButton* fee_ = nullptr;
    QPushButton* gift_ = nullptr;
};

class HeadhuntFeeDialog : public ModalDialog {
    Q_OBJECT
public:
    HeadhuntFeeDialog(Game& game, HeadhuntFeeWindow& model, QWidget* parent = nullptr);
    void raise(int button);

private:
    HeadhuntFeeWindow& model_;
};

class HeadhuntGiftDialog : public ModalDialog {
    Q_OBJECT
public:
    HeadhuntGiftDialog(Game& game, HeadhuntGiftWindow& model, QWidget* parent = nullptr);
    void give(int button);

private:
    HeadhuntGiftWindow& model_;
};

} // namespace xl::ui
