// Every window of the game built so far opens and closes on a fresh game without error.

#include "core/main_loop.h"
#include "game/new_game.h"
#include "modal_helpers.h"
#include "program.h"
#include "ui/conversation_dialog.h"
#include "ui/main_window.h"
#include "ui/office/office_windows.h"
#include "ui/office/scene_widget.h"
#include "ui/qt_ui.h"
#include "ui/staff/hiring_dialog.h"
#include "ui/staff/person_widgets.h"
#include "ui/staff/staff_list_window.h"
#include "ui/tool/tool_window.h"
#include "ui/yes_no_dialog.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::clickButton;
using test::whenModal;

// Every test here starts in a running game.
struct Program : test::Program {
    Program() : test::Program(Start::NewGame) {}
};

// Clicks through every conversation that comes up while `during` runs.
template <class F> void answeringConversations(F during) {
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<ui::ConversationDialog*>(QApplication::activeModalWidget())) d->advance();
    });
    clicker.start(5);
    during();
}

TEST(EveryWindow, ANewGameOpensSceneToolWindowAndStaffList) {
    Program p;
    ASSERT_TRUE(p.office().sceneWindow());
    ASSERT_TRUE(p.office().toolWindow());
    ASSERT_TRUE(p.office().staffList());
    EXPECT_EQ(p.office().sceneWindow()->windowTitle(), QStringLiteral("场景窗口"));
    EXPECT_EQ(p.office().toolWindow()->windowTitle(), QStringLiteral("工具窗口"));
    // The starting employee is hired after the windows open: a later tick lists him.
    EXPECT_TRUE(test::waitUntil(
        [&] { return p.office().staffList()->windowTitle().startsWith(QStringLiteral("自社社员 (1人)")); }));
    EXPECT_EQ(p.window.mdiArea()->subWindowList().size(), 3);
    // The tool window stands right of the scene, the staff list under it.
    EXPECT_GE(p.office().toolWindow()->x(), p.office().sceneWindow()->geometry().right());
    EXPECT_GE(p.office().staffList()->y(), p.office().sceneWindow()->geometry().bottom());

    // Once the windows are up the staff list, opened last, is the active one. Showing the scene and the
    // tool window activates them; the staff list's item then brings the list back to the front, and the
    // second time minimises it.
    ASSERT_TRUE(
        test::waitUntil([&] { return p.window.mdiArea()->activeSubWindow() == p.office().staffList(); }));
    for (const char* item : {"mWindowScene", "mWindowTool", "mInfoSyain", "mInfoSyain"})
        p.window.action(QLatin1String(item))->trigger();
    EXPECT_EQ(p.window.mdiArea()->subWindowList().size(), 3) << "shown again, never twice";
    EXPECT_TRUE(p.office().staffList()->isMinimized());

    // Closing them all and opening them from the menus brings each back once.
    p.window.closeGameWindows();
    EXPECT_TRUE(test::waitUntil([&] { return p.window.mdiArea()->subWindowList().isEmpty(); }));
    for (const char* item : {"mWindowScene", "mWindowTool", "mInfoSyain"})
        p.window.action(QLatin1String(item))->trigger();
    EXPECT_EQ(p.window.mdiArea()->subWindowList().size(), 3);
}

TEST(EveryWindow, ASecondNewGameReplacesTheWindowsOfTheFirst) {
    Program p;
    const QPointer<QMdiSubWindow> old[] = {p.office().sceneWindow(), p.office().toolWindow(),
                                           p.office().staffList()};
    answeringConversations([&] { StartNewGame(*p.game, "第二", false); });
    p.window.enterGame();
    EXPECT_NE(p.office().sceneWindow(), old[0].data());
    EXPECT_TRUE(test::waitUntil([&] { return !old[0] && !old[1] && !old[2]; }))
        << "the first game's windows are deleted";
    EXPECT_EQ(p.window.mdiArea()->subWindowList().size(), 3);
    EXPECT_TRUE(p.office().sceneWindow() && p.office().toolWindow() && p.office().staffList());
}

TEST(EveryWindow, ToolWindowShowsEachPageAndBothPanels) {
    Program p;
    auto* tool = qobject_cast<ui::ToolWindow*>(p.office().toolWindow()->widget());
    ASSERT_TRUE(tool);
    GameState& s = p.game->state;
    for (int page : {1, 2, 0, 1}) {
        s.toolWindowPage = page;
        s.selectedPerson = s.company.roster[0];
        s.selectedWalker = 0;
        tool->refresh();
        EXPECT_EQ(tool->shownPage(), page);
    }
    tool->showSkills(true);
    EXPECT_TRUE(tool->skillPanelShown());
    tool->chooseSkillLine(0);
    tool->showSkills(false);
    EXPECT_FALSE(tool->skillPanelShown());
}

TEST(EveryWindow, HiringDialogCancelsAndHires) {
    Program p;
    whenModal("fGMSKoyou", [](QWidget* d) { clickButton(d, QStringLiteral("Command2")); });
    p.window.action(QStringLiteral("mKoudouKoyou"))->trigger();
    EXPECT_EQ(p.game->state.company.funds, 450'000'000) << "取消 hires nobody";

    answeringConversations([&] {
        whenModal("fGMSKoyou", [](QWidget* d) { clickButton(d, QStringLiteral("Command1")); });
        p.office().openHiring();
    });
    int employed = 0;
    for (const StaffMember& m : p.game->state.people) employed += m.employed;
    EXPECT_EQ(employed, 2);
    auto* list = qobject_cast<ui::StaffListWindow*>(p.office().staffList()->widget());
    ASSERT_TRUE(list);
    EXPECT_TRUE(test::waitUntil([&] { return list->list()->rowCount() == 2; }));
}

TEST(EveryWindow, DismissingFromTheToolWindowEmptiesTheStaffList) {
    Program p;
    GameState& s = p.game->state;
    auto* tool = qobject_cast<ui::ToolWindow*>(p.office().toolWindow()->widget());
    auto* list = qobject_cast<ui::StaffListWindow*>(p.office().staffList()->widget());
    ASSERT_TRUE(tool && list);
    list->refresh();
    emit list->list()->rowPressed(0);
    EXPECT_EQ(s.toolWindowPage, 1);
    tool->refresh();
    EXPECT_EQ(tool->shownPage(), 1);
    answeringConversations([&] {
        whenModal("fGMKoudou",
                  [](QWidget* question) { clickButton(question, QStringLiteral("Command1_0")); });
        tool->dismiss();
    });
    EXPECT_EQ(s.company.roster[0], -1);
    EXPECT_EQ(tool->shownPage(), 0);
    list->refresh();
    EXPECT_EQ(list->list()->rowCount(), 0);
}

TEST(EveryWindow, AStaffListClickStartsTheStaffPageAtTheFirstSkillLine) {
    Program p;
    GameState& s = p.game->state;
    auto* tool = qobject_cast<ui::ToolWindow*>(p.office().toolWindow()->widget());
    auto* list = qobject_cast<ui::StaffListWindow*>(p.office().staffList()->widget());
    ASSERT_TRUE(tool && list);
    StaffMember& m = s.people[s.company.roster[0]];
    m.skillSlots = 2;
    m.skillLevel[0] = 1;
    m.skillLevel[1] = 1;
    list->refresh();
    emit list->list()->rowPressed(0);
    tool->refresh();
    EXPECT_EQ(tool->chosenSkillLine(), 0);
    tool->chooseSkillLine(1);
    EXPECT_EQ(tool->chosenSkillLine(), 1);
    // The same name again: the tool window's person does not change, the chosen line does.
    emit list->list()->rowPressed(0);
    tool->refresh();
    EXPECT_EQ(tool->chosenSkillLine(), 0);
}

TEST(EveryWindow, SceneFollowsTheZoomSetting) {
    Program p;
    ui::SceneWidget* scene = p.office().sceneWidget();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->maximumSize(), QSize(466, 290));
    p.window.action(QStringLiteral("mZoomDouble"))->trigger();
    scene->redraw();
    EXPECT_EQ(scene->maximumSize(), QSize(932, 580));
    QTest::mouseClick(scene, Qt::LeftButton, {}, QPoint(100, 100));
    p.window.action(QStringLiteral("mZoomNormal"))->trigger();
    scene->redraw();
    EXPECT_EQ(scene->maximumSize(), QSize(466, 290));
    EXPECT_EQ(p.game->state.sceneScrollX, 0);
}

} // namespace
} // namespace xl
