#pragma once
// fGMKoudo, 挑战高难度程序: the challenger's portrait and the roulette of ten slots; 开始 sets the highlight
// running, 停止 lets it run out, and the window closes by itself a little after it stands.

#include "dev/challenge.h"
#include "ui/modal_dialog.h"

#include <QTimer>

#include <array>

class QLabel;
class QPushButton;

namespace xl::ui {

class ChallengeDialog : public ModalDialog {
    Q_OBJECT
public:
    ChallengeDialog(Game& game, ChallengeWindow& model, QWidget* parent = nullptr);

    ChallengeWindow& model() { return *model_; }
    void pressButton();
    void tick();

private:
    void refresh();

    ChallengeWindow* model_;
    std::array<QLabel*, kChallengeSlots> slots_{};
    QPushButton* button_ = nullptr;
    QTimer timer_;
};

} // namespace xl::ui
