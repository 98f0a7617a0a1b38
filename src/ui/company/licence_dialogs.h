#pragma once
// fGMHLicense, the licence window: the consoles on sale with whether the company may develop for
// them, and 开发许可交涉 to send the secretary; fGMHardHatubai, the announcement of a console that
// goes on sale.

#include "company/licences.h"
#include "ui/modal_dialog.h"

class QLabel;

namespace xl::ui {

class RowList;
class ShadowLabel;

class LicenceDialog : public ModalDialog {
    Q_OBJECT
public:
    LicenceDialog(Game& game, LicenceWindowModel& model, QWidget* parent = nullptr);

    RowList* list() const { return list_; }
    QString speech() const;
    QString bits() const;
    void selectRow(int row);
    // 开发许可交涉: closes the window once the secretary sets out.
    void negotiate();

private:
    void showSelected();

    LicenceWindowModel& model_;
    RowList* list_ = nullptr;
    ShadowLabel* speech_ = nullptr;
    QLabel* bits_ = nullptr;
    QLabel* picture_ = nullptr;
};

class ConsoleLaunchDialog : public ModalDialog {
    Q_OBJECT
public:
    ConsoleLaunchDialog(Game& game, ConsoleLaunchWindowModel& model, QWidget* parent = nullptr);

    ConsoleLaunchWindowModel& model() const { return *model_; }
    // 关闭: the secretary's line, then the window closes.
    void pressClose();

private:
    ConsoleLaunchWindowModel* model_ = nullptr;
};

} // namespace xl::ui
