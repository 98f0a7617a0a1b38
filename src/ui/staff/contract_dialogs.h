#pragma once
// The contract windows: fGMSKoyouKz, the yearly renewal of every employee's contract, and
// fGMKeiyakuS, one person's contract (a renewal or a school graduate's offer). Each drives the model
// the game hands over with its request, or a model of its own when opened on its own.

#include "staff/contracts.h"
#include "ui/modal_dialog.h"

class QLabel;

namespace xl::ui {

class PersonPanel;
class RowList;

class RenewalDialog : public ModalDialog {
    Q_OBJECT
public:
    RenewalDialog(Game& game, RenewalWindowModel& model, QWidget* parent = nullptr);
    ~RenewalDialog() override;

    RenewalWindowModel& model() { return *model_; }
    RowList* checks() const { return checks_; }
    RowList* list() const { return list_; }
    QLabel* total() const { return total_; }
    void toggle(int row);
    void pickRow(int row);
    // 决定: closes the window once the renewal is settled.
    void decide();

private:
    void showChecks();
    void showPicked();

    RenewalWindowModel* model_;
    RowList* checks_ = nullptr;
    RowList* list_ = nullptr;
    PersonPanel* panel_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* funds_ = nullptr;
};

class ContractDialog : public ModalDialog {
    Q_OBJECT
public:
    ContractDialog(Game& game, ContractWindowModel& model, QWidget* parent = nullptr);
    ~ContractDialog() override;

    ContractWindowModel& model() { return *model_; }
    void pressFirst();
    void pressSecond();

private:
    ContractWindowModel* model_;
};

} // namespace xl::ui
