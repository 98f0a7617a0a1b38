#pragma once
// fGMCrossR (游戏新作互动调查): four reviewers, each with a face, a rolling score, a mood that appears
// before the score stops, and a comment; 关闭 wakes up with the verdict. fGMCrossRDen (恭喜！！): the
// hall of fame's two celebration pictures taking turns.

#include "dev/review.h"
#include "ui/modal_dialog.h"

#include <QTimer>

#include <array>

class QLabel;
class QPushButton;

namespace xl::ui {

class ReviewDialog : public ModalDialog {
    Q_OBJECT
public:
    ReviewDialog(Game& game, ReviewWindow& model, QWidget* parent = nullptr);

    ReviewWindow& model() { return *model_; }
    void tick();
    QPushButton* closeButton() const { return close_; }

private:
    void refresh();

    ReviewWindow* model_;
    std::array<QLabel*, kReviewers> scores_{};
    std::array<QLabel*, kReviewers> moods_{};
    std::array<QLabel*, kReviewers> comments_{};
    QPushButton* close_ = nullptr;
    QTimer timer_;
};

class HallOfFameDialog : public ModalDialog {
    Q_OBJECT
public:
    HallOfFameDialog(Game& game, HallOfFameWindow& model, QWidget* parent = nullptr);
    void tick();

private:
    HallOfFameWindow* model_;
    QLabel* picture_ = nullptr;
    int shown_ = -1;
    QTimer timer_;
};

} // namespace xl::ui
