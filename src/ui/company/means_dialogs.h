#pragma once
// The company's means: the bank fGMBank, the computer shop fGMComK, the skill shop fGMTechKau and the
// weekly expansion fGMSeisanZ. Each draws its model and forwards the player's clicks to it.

#include "company/bank.h"
#include "company/expansion.h"
#include "company/shops.h"
#include "ui/modal_dialog.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

namespace xl::ui {

class RowList;
class ShadowLabel;

class BankDialog : public ModalDialog {
    Q_OBJECT
public:
    BankDialog(Game& game, BankWindowModel& model, QWidget* parent = nullptr);

    QRadioButton* option(int i) const { return options_[static_cast<std::size_t>(i)]; }
    QString rowText(int slot, int column) const;
    // 借贷: the loan or the refusal, and the window closes.
    void borrow();

private:
    BankWindowModel& model_;
    std::array<QRadioButton*, kBankOptions> options_{};
    std::array<std::array<QLabel*, 3>, kLoanSlots> cells_{};
};

class ComputerShopDialog : public ModalDialog {
    Q_OBJECT
public:
    ComputerShopDialog(Game& game, ComputerShopModel& model, QWidget* parent = nullptr);

    RowList* list() const { return list_; }
    QString speech() const;
    void selectComputer(int computer);
    // 购买: closes the window once the computer is bought.
    void buy();

private:
    void showSelected();

    ComputerShopModel& model_;
    RowList* list_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* name_ = nullptr;
    ShadowLabel* speech_ = nullptr;
};

class SkillShopDialog : public ModalDialog {
    Q_OBJECT
public:
    SkillShopDialog(Game& game, SkillShopModel& model, QWidget* parent = nullptr);

    RowList* list() const { return list_; }
    QPushButton* buyButton() const { return buy_; }
    QString description() const;
    void selectSkill(int skill);
    void buy();

private:
    void showSelected();

    SkillShopModel& model_;
    RowList* list_ = nullptr;
    QLabel* description_ = nullptr;
    QPushButton* buy_ = nullptr;
};

class ExpansionDialog : public ModalDialog {
    Q_OBJECT
public:
    ExpansionDialog(Game& game, ExpansionWindowModel& model, QWidget* parent = nullptr);
    // 决定: the week's expansion, or the refusal; the window closes either way.
    void decide();

private:
    ExpansionWindowModel& model_;
};

} // namespace xl::ui
