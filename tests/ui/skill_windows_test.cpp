// The level-up and learning windows, and the staff page's 升级, 学习 and 使用 driving them.

#include "modal_helpers.h"
#include "office/office_walk.h"
#include "program.h"
#include "ui/conversation_dialog.h"
#include "ui/staff/learn_skill_dialog.h"
#include "ui/staff/level_up_dialog.h"
#include "ui/staff/person_widgets.h"
#include "ui/tool/tool_window.h"
#include "ui/window_host.h"
#include "ui/yes_no_dialog.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::answeringConversations;
using test::clickButton;
using test::whenModal;

// Every test here starts paused, with the first roster member selected on the tool window's staff
// page, so that tool() actions apply to that person.
struct Program : test::InGame {
    Program() {
        // The starting employee selected on the staff page; the office stands still around it.
        GameState& st = s();
        st.paused = 1;
        st.selectedWalker = 0;
        st.selectedPerson = st.company.roster[0];
        st.toolWindowPage = kToolPageStaff;
    }
    StaffMember& person() { return s().people[s().company.roster[0]]; }
    // tool() looks the window up on each call instead of keeping a pointer, so it always returns
    // the current content of the Tool sub-window.
    ui::ToolWindow* tool() {
        return qobject_cast<ui::ToolWindow*>(windows().window(WindowId::Tool)->widget());
    }
    // SendWalker sets a destination; the fields set next make walker 0 count as seated at once,
    // without ticks for the walk.
    void seatAt(int seat) {
        SendWalker(*game, 0, seat);
        Walker& w = s().walkers[0];
        w.state = kWalkerSeated;
        w.sitSeat = seat;
        w.seated = 1;
    }
};

// fun is fixed at 10 so the gain on row 0 can be read back exactly in the last check.
TEST(LevelUpDialog, RollsUntilEveryRowIsFixedThenLetsItselfBeClosed) {
    Program p;
    p.person().fun = 10;
    LevelUpWindow window(*p.game, p.s().company.roster[0]);
    ui::LevelUpDialog dialog(*p.game, window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("等级提升"));
    // Close stays disabled for each of the 51 ticks, t = 0 to 50, and is enabled only after them.
    for (int t = 0; t <= 50; ++t) {
        EXPECT_FALSE(dialog.closeEnabled()) << "tick " << t;
        answeringConversations([&] { dialog.tick(); }, {.sayYes = true});
    }
    EXPECT_TRUE(dialog.closeEnabled());
    EXPECT_EQ(dialog.rowText(0), QString::fromStdString(window.rowText(0)));
    // The gain shown on row 0 has been added to fun: 10 + rowGain(0).
    EXPECT_EQ(p.person().fun, 10 + window.rowGain(0));
}

TEST(ToolWindow, LevelUpFromTheStaffPage) {
    Program p;
    StaffMember& m = p.person();
    // Experience equal to expToNext is the threshold at which levelUp has something to do.
    m.experience = m.expToNext;
    const int level = m.level;
    const double fee = m.contractFee;
    p.tool()->refresh();
    answeringConversations(
        [&] {
            whenModal("fGMLevelUP", [](QWidget* w) {
                auto* d = qobject_cast<ui::LevelUpDialog*>(w);
                ASSERT_TRUE(d);
                // The dialog rolls on its own timer here, so the handler waits for closeEnabled
                // before pressing Command1; pressing earlier would hit a disabled button.
                ASSERT_TRUE(test::waitUntil([d] { return d->closeEnabled(); }));
                clickButton(d, QStringLiteral("Command1"));
            });
            p.tool()->levelUp();
        },
        {.sayYes = true});
    EXPECT_EQ(m.level, level + 1);
    EXPECT_EQ(m.experience, 0);
    // The contract fee grows by half and is rounded down, e.g. 1,000,001 × 1.5 = 1,500,001.5
    // becomes 1,500,001.
    EXPECT_EQ(m.contractFee, std::floor(fee * 1.5));
    EXPECT_TRUE(p.s().running) << "time runs again";
}

TEST(ToolWindow, UseIsEnabledOnlyForALearnedSkillLine) {
    Program p;
    StaffMember& m = p.person();
    m.skillSlots = 2;
    p.tool()->refresh();
    p.tool()->chooseSkillLine(0);
    EXPECT_FALSE(p.tool()->useEnabled());
    m.skillLevel[5] = 1;
    p.tool()->chooseSkillLine(0);
    EXPECT_TRUE(p.tool()->useEnabled());
    p.tool()->chooseSkillLine(1);
    EXPECT_FALSE(p.tool()->useEnabled());
}

TEST(ToolWindow, UseRelievesStressAtADesk) {
    Program p;
    StaffMember& m = p.person();
    m.skillSlots = 1;
    m.skillLevel[5] = 3;
    m.experience = 200;
    m.stress = 70;
    // Room 0 is set to kRoomGame and the walker is seated at seat 6 so that the use happens at a
    // desk, as the test name requires.
    p.s().devRooms[0].state = kRoomGame;
    p.seatAt(6);
    p.tool()->refresh();
    p.tool()->chooseSkillLine(0);
    answeringConversations([&] { p.tool()->useSkill(); }, {.sayYes = true});
    EXPECT_EQ(m.stress, 0);
    // The cost is read from useCost at index 3, the skill's level, so the deduction follows the
    // learned level.
    EXPECT_EQ(m.experience, 200 - p.s().skills[5].useCost[3]);
}

TEST(LearnSkillDialog, LearnStartsTrainingAtTheWorkstation) {
    Program p;
    // Two owned skills (2 and 6) make two rows, and pickRow(1) selects skill 6, the one training
    // then starts on.
    p.s().skills[2].owned = 3;
    p.s().skills[6].owned = 3;
    StaffMember& m = p.person();
    m.skillSlots = 1;
    m.experience = 400;
    p.seatAt(2);
    whenModal("fGMWSTech", [](QWidget* w) {
        auto* d = qobject_cast<ui::LearnSkillDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->list()->rowCount(), 2);
        d->pickRow(1);
        EXPECT_EQ(d->description(), QStringLiteral("增加开发中游戏软件的趣味性点数。"));
        clickButton(d, QStringLiteral("Command1"));
    });
    p.tool()->learnSkill();
    EXPECT_EQ(p.s().walkers[0].activity, kActivityTraining);
    EXPECT_EQ(p.s().walkers[0].trainingSkill, 6);
    // Learning cost half of the 400 experience: 200 are left.
    EXPECT_EQ(m.experience, 200);
}

TEST(LearnSkillDialog, WithNothingToLearnTheListIsHidden) {
    Program p;
    p.seatAt(1);
    LearnSkillWindow window(*p.game, p.s().selectedPerson);
    ui::LearnSkillDialog dialog(*p.game, window);
    dialog.show();
    EXPECT_FALSE(dialog.learnEnabled());
    EXPECT_FALSE(dialog.list()->isVisible());
    // With no owned skills the list is hidden and the description carries the explanatory text
    // instead.
    EXPECT_EQ(dialog.description(), QStringLiteral("　没有购买技能。"));
    dialog.reject();
}

} // namespace
} // namespace xl
