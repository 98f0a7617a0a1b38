#pragma once
// fKeibaModosi, 中奖结果: what each winning bet of the race returns; 接收 takes it.

#include "amuse/racecourse.h"
#include "ui/modal_dialog.h"

namespace xl::ui {

class RacePayoutDialog : public ModalDialog {
    Q_OBJECT
public:
    RacePayoutDialog(Game& game, RacePayoutWindow& model, QWidget* parent = nullptr);
};

} // namespace xl::ui
