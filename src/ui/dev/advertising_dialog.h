#pragma once
// fGMSendenBaitai, 宣传媒体: the six media with what a campaign costs; 决定 or a double click runs the
// chosen one in the scene window.

#include "dev/advertising.h"
#include "ui/modal_dialog.h"

namespace xl::ui {

class RowList;

class AdvertisingDialog : public ModalDialog {
    Q_OBJECT
public:
    AdvertisingDialog(Game& game, AdvertisingWindow& model, QWidget* parent = nullptr);

    AdvertisingWindow& model() { return *model_; }
    RowList* list() const { return list_; }
    void chooseRow(int row);
    void decide();
    void cancel();

private:
    void refresh();

    AdvertisingWindow* model_;
    RowList* list_ = nullptr;
};

} // namespace xl::ui
