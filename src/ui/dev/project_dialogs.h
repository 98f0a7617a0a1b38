#pragma once
// The windows that set a project up: what kind of game (fGMKaihatuS), for which console and target
// group (fGMKaihatu), and the media prices of a project's console (fGMMedia).

#include "dev/project_setup.h"
#include "ui/modal_dialog.h"

class QLabel;
class QPushButton;

namespace xl::ui {

class RowList;

// 游戏的开发: 原创, sequel or manga adaptation.
class ProjectKindDialog : public ModalDialog {
    Q_OBJECT
public:
    explicit ProjectKindDialog(Game& game, QWidget* parent = nullptr);
    Answer answer() const override;
    void choose(int kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* own_ = nullptr;
    int chosen_ = -1;
};

// 游戏开发 游戏选择: draws its model; 企划会议 closes it only when the model lets the meeting start.
class ProjectSetupDialog : public ModalDialog {
    Q_OBJECT
public:
    ProjectSetupDialog(Game& game, ProjectSetupWindow& model, QWidget* parent = nullptr);

    ProjectSetupWindow& model() { return *model_; }
    RowList* consoleList() const { return consoles_; }
    RowList* targetList() const { return targets_; }
    void chooseConsoleRow(int row);
    void chooseTargetRow(int row);
    void confirm();

private:
    void refresh();

    ProjectSetupWindow* model_;
    RowList* consoles_ = nullptr;
    RowList* targets_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* bits_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* totalWork_ = nullptr;
    QLabel* totalCost_ = nullptr;
    QPushButton* meeting_ = nullptr;
};

// 载体的单价: the media tiers of the console and what a copy costs on each.
class MediaPriceDialog : public ModalDialog {
    Q_OBJECT
public:
    MediaPriceDialog(Game& game, const MediaPriceWindow& model, QWidget* parent = nullptr);
    RowList* list() const { return list_; }

private:
    RowList* list_ = nullptr;
};

} // namespace xl::ui
