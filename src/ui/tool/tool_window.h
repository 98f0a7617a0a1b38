#pragma once
// fGMInfo, the tool window: the company page, the staff page of the selected employee and the
// workstation page, redrawn from the game every 100 ms.

#include "core/game.h"
#include "office/office_tool_window.h"

#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace xl::ui {

class ImageButton;
class PersonPanel;
class ValueBar;

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(Game& game, QWidget* parent = nullptr);

    // One tick of the 100 ms timer; public for tests.
    void refresh();
    int shownPage() const;
    bool skillPanelShown() const { return skillPanel_; }
    int chosenSkillLine() const { return selectedSkill_; }
    bool useEnabled() const;
    // 升级, 解雇社员, 学习, 使用, 显示技能, 显示能力 and a skill line, as the mouse would.
    void levelUp();
    void dismiss();
    void learnSkill();
    void useSkill();
    void showSkills(bool skills);
    void chooseSkillLine(int line);
    // A click on the company page's line of building slot 0..2: the slot's tenant or the choice.
    void openTenantSlot(int slot);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* buildCompanyPage();
    QWidget* buildStaffPage();
    QWidget* buildWorkstationPage();
    void refreshCompany();
    void refreshStaff();
    void refreshWorkstation();
    void connectButton(ImageButton* b, int index);

    Game& game_;
    QTimer timer_;
    QStackedWidget* pages_ = nullptr;

    // Company page: one value label per line, in the order companyPage lists them.
    std::vector<QLabel*> company_;

    // Staff page.
    PersonPanel* person_ = nullptr;
    QLabel* salary_ = nullptr;
    QLabel* fee_ = nullptr;
    QLabel* stress_ = nullptr;
    ValueBar* stressBar_ = nullptr;
    QWidget* trainingBox_ = nullptr;
    QLabel* trainingSkill_ = nullptr;
    QLabel* trainingProgress_ = nullptr;
    ValueBar* trainingBar_ = nullptr;
    QLabel* description_ = nullptr;
    QLabel* useCost_ = nullptr;
    ImageButton* levelUp_ = nullptr;
    ImageButton* dismiss_ = nullptr;
    ImageButton* skillsButton_ = nullptr;
    ImageButton* abilitiesButton_ = nullptr;
    QPushButton* learn_ = nullptr;
    QPushButton* use_ = nullptr;
    bool skillPanel_ = false;
    int shownPerson_ = -1;
    int selectedSkill_ = -1; // line of the skill chosen for 使用

    // Workstation page.
    QLabel* ownedSkills_ = nullptr;
    QLabel* genres_ = nullptr;
};

} // namespace xl::ui
