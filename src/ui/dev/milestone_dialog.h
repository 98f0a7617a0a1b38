#pragma once
// fGMOuri: a title of the company has sold 100,000, 250,000, 500,000 or 1,000,000 copies. The
// request's caption and text are the window's; its initialChoice picks the picture (0..3).

#include "ui/modal_dialog.h"

namespace xl::ui {

class MilestoneDialog : public ModalDialog {
    Q_OBJECT
public:
    MilestoneDialog(Game& game, const Request& request, QWidget* parent = nullptr);

    // The window's picture for milestone 0..3: a medal with the copies it celebrates.
    static QPixmap medal(int milestone);
};

} // namespace xl::ui
