#pragma once
// fGMLevelUP, 等级提升: the portrait and name of the person, and the seven abilities whose gains roll
// until each is fixed in turn; 关闭 opens once all seven are.

#include "staff/levels.h"
#include "ui/modal_dialog.h"

#include <QTimer>

#include <array>

class QLabel;
class QPushButton;

namespace xl::ui {

class LevelUpDialog : public ModalDialog {
    Q_OBJECT
public:
    // Without a window of the game's own the numbers roll for nobody.
    LevelUpDialog(Game& game, LevelUpWindow& window, QWidget* parent = nullptr);

    const LevelUpWindow& window() const { return *window_; }
    QString rowText(int row) const;
    bool closeEnabled() const;
    // One tick of the 100 ms timer; public for tests.
    void tick();

private:
    void showRows();

    LevelUpWindow* window_ = nullptr;
    QTimer timer_;
    std::array<QLabel*, LevelUpWindow::kRows> values_{};
    QPushButton* close_ = nullptr;
};

} // namespace xl::ui
