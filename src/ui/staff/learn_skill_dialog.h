#pragma once
// fGMWSTech, 学习技能: the skills the person may learn next with their hours and experience cost, the
// chosen one's description, and 学习 to start training at the workstation.

#include "staff/skill_learning.h"
#include "ui/modal_dialog.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace xl::ui {

class RowList;

class LearnSkillDialog : public ModalDialog {
    Q_OBJECT
public:
    // Without a window of the game's own it shows the choice of the person on the staff page.
    LearnSkillDialog(Game& game, LearnSkillWindow& window, QWidget* parent = nullptr);

    const LearnSkillWindow& window() const { return *window_; }
    RowList* list() const { return list_; }
    QString description() const;
    bool learnEnabled() const;
    void pickRow(int row);
    // 学习: closes the window once training has started.
    void learn();

private:
    LearnSkillWindow* window_ = nullptr;
    RowList* list_ = nullptr;
    QScrollArea* listArea_ = nullptr;
    QLabel* description_ = nullptr;
    QPushButton* learn_ = nullptr;
};

} // namespace xl::ui
