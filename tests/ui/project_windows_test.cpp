// A project from the scene's room board to the desk window, played with the real windows.

#include "core/window_state.h"
#include "dev/dev_room.h"
#include "dev/planning_meeting.h"
#include "dev/project_setup.h"
#include "modal_helpers.h"
#include "program.h"
#include "ui/conversation_dialog.h"
#include "ui/dev/desk_window.h"
#include "ui/dev/project_dialogs.h"
#include "ui/office/scene_widget.h"
#include "ui/staff/person_widgets.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::answeringConversations;
using test::clickButton;
using test::whenModal;

using Program = test::InGame;

// Inside room 0's board: c = y + x / 2 = 244, d = y − x / 2 = 50.5.
constexpr QPoint kRoom0Board(193, 147);

TEST(ProjectWindows, AClickOnAnIdleRoomLeadsToAProjectAtItsDesks) {
    Program p;
    GameState& s = p.game->state;
    ui::SceneWidget* scene = p.windows().sceneWidget();
    ASSERT_TRUE(scene);
    bool sequelOpen = false;
    // All three handlers are queued before the click; each polls until its own dialog is the
    // active modal, and they come in turn: fGMKaihatuS, then fGMKaihatu, then fGMKikakusyo.
    answeringConversations([&] {
        whenModal("fGMKaihatuS", [&](QWidget* d) {
            // Read before Command2 closes the dialog.
            sequelOpen = d->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled();
            clickButton(d, QStringLiteral("Command2"));
        });
        whenModal("fGMKaihatu", [](QWidget* d) {
            auto* setup = qobject_cast<ui::ProjectSetupDialog*>(d);
            ASSERT_TRUE(setup);
            EXPECT_EQ(setup->consoleList()->highlight(), 0);
            // Target row 6 makes the work 180 points, the workTotal the room ends with.
            setup->chooseTargetRow(6);
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelWork"))->text(), QStringLiteral("180点"));
            clickButton(d, QStringLiteral("Command1"));
        });
        whenModal("fGMKikakusyo", [](QWidget* d) { clickButton(d, QStringLiteral("Command1_0")); });
        // The click blocks while the whole chain of modal dialogs runs inside its event loops.
        QTest::mouseClick(scene, Qt::LeftButton, {}, kRoom0Board);
    });
    EXPECT_TRUE(sequelOpen) << "sequels and manga adaptations are part of the game";
    EXPECT_EQ(s.devRooms[0].state, kRoomGame);
    EXPECT_EQ(s.devRooms[0].workTotal, 180);
    // The new game's funds, 450'000'000 by this check, less the 10'500'000 the set-up charged.
    EXPECT_EQ(s.company.funds, 450'000'000 - 10'500'000);
    QMdiSubWindow* desk = p.windows().window(WindowId::DeskWindow1);
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->windowTitle(), QStringLiteral("第１开发室-α版开发中"));
    EXPECT_EQ(windowShow(s, WindowId::DeskWindow1), kWindowOpen);
    // Desk window 1 is index 1 of windowOpen, and desk window 2 is index 2.
    EXPECT_EQ(s.windowOpen[1], 1);
    EXPECT_TRUE(s.running) << "game time runs again after the chain";

    // A second click on the busy room brings its window back and sets up nothing more.
    desk->showMinimized();
    QTest::mouseClick(scene, Qt::LeftButton, {}, kRoom0Board);
    EXPECT_FALSE(desk->isMinimized());
    // Unchanged funds prove the second click started no new set-up.
    EXPECT_EQ(s.company.funds, 450'000'000 - 10'500'000);
}

TEST(ProjectWindows, TheDeskWindowFollowsTheRoomAndClosesWhenItIsIdle) {
    Program p;
    GameState& s = p.game->state;
    // A preset draft and setupRoom let StartProject start the project directly, with no set-up
    // dialogs.
    s.projectDraft = ProjectDraft{.console = 0, .targetAge = 0, .workTotal = 400, .cost = 20'000'000};
    s.setupRoom = 1;
    s.devRooms[1].focusFun = 25;
    answeringConversations([&] { StartProject(*p.game, 1); });
    QMdiSubWindow* frame = p.windows().window(WindowId::DeskWindow2);
    ASSERT_TRUE(frame);
    auto* desk = qobject_cast<ui::DeskWindow*>(frame->widget());
    ASSERT_TRUE(desk);
    // 123 of 400 is 30.75%, and the label shows 30%, so the percentage is truncated.
    s.devRooms[1].workDone = 123;
    s.devRooms[1].bugs = 4;
    EXPECT_TRUE(test::waitUntil([&] {
        return desk->findChild<QLabel*>(QStringLiteral("LabelProgress"))->text() ==
               QStringLiteral("123/400点");
    }));
    EXPECT_EQ(desk->findChild<QLabel*>(QStringLiteral("LabelPercent"))->text(), QStringLiteral("30%"));
    EXPECT_EQ(desk->findChild<QLabel*>(QStringLiteral("LabelBugs"))->text(), QStringLiteral("4"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("第２开发室-α版开发中"));

    // The game size opens the media prices of the room's console.
    whenModal("fGMMedia", [](QWidget* d) {
        EXPECT_EQ(d->findChild<ui::RowList*>(QStringLiteral("MediaList"))->rowCount(), 4);
        clickButton(d, QStringLiteral("Command1"));
    });
    // Blocks in the media dialog's exec() until the handler above clicks Command1.
    desk->showMedia();

    // As with the console project window, an idle room closes its desk window and clears its
    // state.
    s.devRooms[1].state = kRoomIdle;
    EXPECT_TRUE(test::waitUntil([&] { return !p.windows().isOpen(WindowId::DeskWindow2); }));
    EXPECT_EQ(windowShow(s, WindowId::DeskWindow2), kWindowClosed);
    EXPECT_EQ(s.windowOpen[2], 0);
}

TEST(ProjectWindows, StoppingAsksFirstAndIdlesTheRoom) {
    Program p;
    GameState& s = p.game->state;
    s.projectDraft = ProjectDraft{.console = 0, .targetAge = 0, .workTotal = 400, .cost = 20'000'000};
    s.setupRoom = 0;
    answeringConversations([&] { StartProject(*p.game, 0); });
    auto* desk = p.windows().content<ui::DeskWindow>(WindowId::DeskWindow1);
    ASSERT_TRUE(desk);
    answeringConversations([&] {
        // The stop is confirmed first; Command1_0 is the button that agrees to stop.
        whenModal("fGMKoudou", [](QWidget* d) { clickButton(d, QStringLiteral("Command1_0")); });
        desk->stop();
    });
    EXPECT_EQ(s.devRooms[0].state, kRoomIdle);
    // The room goes idle at once, but the window is closed later, so it is polled.
    EXPECT_TRUE(test::waitUntil([&] { return !p.windows().isOpen(WindowId::DeskWindow1); }));
}

} // namespace
} // namespace xl
