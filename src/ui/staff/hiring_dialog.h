#pragma once
// fGMSKoyou, the hiring window: a fresh choice of candidates from the hiring pool, the details of the
// one picked, and 雇用决定 to hire.

#include "staff/hiring.h"
#include "ui/modal_dialog.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace xl::ui {

class AbilityRadar;
class RowList;
class SpeedTalentBars;

class HiringDialog : public ModalDialog {
    Q_OBJECT
public:
    explicit HiringDialog(Game& game, QWidget* parent = nullptr);

    const HiringWindowModel& model() const { return model_; }
    RowList* list() const { return list_; }
    void pickRow(int row);
    // 雇用决定: closes the window once someone was hired.
    void hire();

private:
    void showPicked();

    HiringWindowModel model_;
    RowList* list_ = nullptr;
    QLabel* portrait_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* abilities_[5] = {};
    AbilityRadar* radar_ = nullptr;
    SpeedTalentBars* bars_ = nullptr;
    QScrollArea* skillArea_ = nullptr;
    QWidget* skillPanel_ = nullptr;
    QVBoxLayout* skillLayout_ = nullptr;
};

} // namespace xl::ui
