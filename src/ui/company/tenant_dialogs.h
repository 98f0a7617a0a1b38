#pragma once
// The building slots' windows: the tenant choice fGMTenaSel, the window of each of the company's own
// tenants (one view for the eight of them: school, hot spring, used-goods shop, training institute,
// law office, fate and productivity laboratories, new-hardware laboratory) and the trainee choice
// fGMTenantTechSel. Each draws its model and forwards the player's clicks to it.

#include "company/tenant_windows.h"
#include "ui/modal_dialog.h"

#include <vector>

class QLabel;
class QPushButton;

namespace xl::ui {

class RowList;

class TenantChoiceDialog : public ModalDialog {
    Q_OBJECT
public:
    TenantChoiceDialog(Game& game, TenantChoiceModel& model, QWidget* parent = nullptr);

    RowList* list() const { return list_; }
    QString description() const;
    void selectRow(int row);
    // 决定: the window closes once the tenant stands in the slot.
    void decide();

private:
    void showSelected();

    TenantChoiceModel& model_;
    RowList* list_ = nullptr;
    QLabel* description_ = nullptr;
};

class TenantDialog : public ModalDialog {
    Q_OBJECT
public:
    TenantDialog(Game& game, TenantWindowModel& model, QWidget* parent = nullptr);

    // The tenant's own commands, in the model's order.
    const std::vector<QPushButton*>& actionButtons() const { return actions_; }
    void act(int action);
    void demolish();

private:
    TenantWindowModel& model_;
    std::vector<QPushButton*> actions_;
};

class TraineeDialog : public ModalDialog {
    Q_OBJECT
public:
    TraineeDialog(Game& game, TraineeChoiceModel& model, QWidget* parent = nullptr);

    RowList* list() const { return list_; }
    void selectRow(int row);
    // 进行研修: the window closes once the person is trained.
    void train();

private:
    TraineeChoiceModel& model_;
    RowList* list_ = nullptr;
};

} // namespace xl::ui
