#pragma once
// The secretary's windows: fGMHisyoK, to replace her with another, and fGMHisyoSet, her three standing
// orders and a talk with her.

#include "staff/secretary.h"
#include "ui/modal_dialog.h"

#include <array>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace xl::ui {

class RowList;

class SecretaryHireDialog : public ModalDialog {
    Q_OBJECT
public:
    SecretaryHireDialog(Game& game, SecretaryHireModel& model, QWidget* parent = nullptr);

    RowList* list() const { return list_; }
    void selectRow(int row);
    // 雇用: closes once the new secretary is hired.
    void hire();

private:
    void showSelected();

    SecretaryHireModel& model_;
    RowList* list_ = nullptr;
    QLabel* portrait_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* description_ = nullptr;
};

class SecretarySettingsDialog : public ModalDialog {
    Q_OBJECT
public:
    SecretarySettingsDialog(Game& game, SecretarySettingsModel& model, QWidget* parent = nullptr);

    QRadioButton* raiseOption(int v) const { return raise_[static_cast<std::size_t>(v)]; }
    QRadioButton* restOption(int v) const { return rest_[static_cast<std::size_t>(v)]; }
    QRadioButton* returnOption(int v) const { return return_[static_cast<std::size_t>(v)]; }
    QGroupBox* returnGroup() const { return returnGroup_; }

private:
    void showReturnGroup();

    SecretarySettingsModel& model_;
    std::array<QRadioButton*, 3> raise_{};
    std::array<QRadioButton*, 4> rest_{};
    std::array<QRadioButton*, 3> return_{};
    QGroupBox* returnGroup_ = nullptr;
};

} // namespace xl::ui
