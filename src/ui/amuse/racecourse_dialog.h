#pragma once
// fKeibaMain, 赛马场: the field of the race with its forecasts, the bet pages (单胜式 with a row per
// horse, 连胜式 with a tab per first horse and a row per second), the race picture while the horses
// run, the result panel, 比赛开始 and 返回. The window's one timer runs at the period the model asks
// for; + and − repeat while held.

#include "amuse/racecourse.h"
#include "ui/modal_dialog.h"

#include <QTimer>

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace xl::ui {

class RaceCanvas;

class RacecourseDialog : public ModalDialog {
    Q_OBJECT
public:
    RacecourseDialog(Game& game, RacecourseWindow& model, QWidget* parent = nullptr);

    RacecourseWindow& model() { return *model_; }
    void tick();

private:
    struct BetRow {
        QLabel* colour = nullptr; // the second horse's colour on the exacta page
        QLabel* caption = nullptr;
        QLabel* odds = nullptr;
        QLabel* bet = nullptr;
        QPushButton* minus = nullptr;
        QPushButton* plus = nullptr;
    };
    QWidget* buildHorseList();
    QWidget* buildBetPanel();
    QWidget* buildResultPanel();
    void fillHorseList();
    void refresh();
    void restartTimer();

    RacecourseWindow* model_;
    RacecourseWindow::Phase shownPhase_;
    int shownRace_ = -1;
    QLabel* raceNumber_ = nullptr;
    QLabel* cash_ = nullptr;
    QStackedWidget* view_ = nullptr; // the horse list, or the race while it runs
    RaceCanvas* canvas_ = nullptr;
    std::array<std::array<QLabel*, 9>, kRaceLanes> list_{};
    QPushButton* winPage_ = nullptr;
    QPushButton* exactaPage_ = nullptr;
    std::array<QPushButton*, kRaceLanes> tabs_{};
    QWidget* tabRow_ = nullptr;
    std::array<BetRow, kRaceLanes> rows_{};
    std::array<QLabel*, RacecourseWindow::kResultItems> result_{};
    QPushButton* start_ = nullptr;
    QPushButton* leave_ = nullptr;
    QTimer timer_;
};

} // namespace xl::ui
