#pragma once
// fGMSKoyou, the hiring window: a fresh choice of candidates from the hiring pool, the details of the
// one picked, and 雇用决定 to hire.

#include "staff/hiring.h"
#include "ui/modal_dialog.h"

namespace xl::ui {

class PersonPanel;
class RowList;

class HiringDialog : public ModalDialog {
    Q_OBJECT
public:
    HiringDialog(Game& game, HiringWindowModel& model, QWidget* parent = nullptr);

    const HiringWindowModel& model() const { return model_; }
    RowList* list() const { return list_; }
    PersonPanel* panel() const { return panel_; }
    void pickRow(int row);
    // 雇用决定: closes the window once someone was hired.
    void hire();

private:
    void showPicked();

    HiringWindowModel& model_;
    RowList* list_ = nullptr;
    PersonPanel* panel_ = nullptr;
};

} // namespace xl::ui
