#pragma once
// fGMKontesuto, 全日本游戏评选: the stage, the introduction and the board of five categories, filled as
// the host announces them; fGMKontesutoHp, 游戏评选发表: one category's names flickering on white until
// the winner stands, closed by a click once it has stood a moment.

#include "dev/award_show.h"
#include "ui/modal_dialog.h"

#include <QTimer>

#include <array>

class QLabel;

namespace xl::ui {

class AwardShowDialog : public ModalDialog {
    Q_OBJECT
public:
    AwardShowDialog(Game& game, AwardShowWindow& model, QWidget* parent = nullptr);
    void tick();

private:
    void refresh();

    AwardShowWindow* model_;
    std::array<QLabel*, kAwardCategories> titles_{};
    std::array<QLabel*, kAwardCategories> companies_{};
    QTimer timer_;
    // The board follows the announcement while the stage's tick waits for it: a timer is never fired
    // again while its own timeout is still running.
    QTimer boardTimer_;
};

class AwardAnnouncementDialog : public ModalDialog {
    Q_OBJECT
public:
    AwardAnnouncementDialog(Game& game, AwardAnnouncementWindow& model, QWidget* parent = nullptr);
    void tick();
    void click();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    AwardAnnouncementWindow* model_;
    QLabel* label_ = nullptr;
    QTimer timer_;
};

} // namespace xl::ui
