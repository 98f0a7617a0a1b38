#pragma once

#include "ui/modal_dialog.h"

namespace xl::ui {

// fGMKoudou: the yes/no question window.
class YesNoDialog : public ModalDialog {
    Q_OBJECT
public:
    YesNoDialog(Game& game, const QString& question, QWidget* parent = nullptr);
};

} // namespace xl::ui
