// The own console's windows in the running program: the set-up window and the project window it
// opens, the release window and the own-console window it opens.

#include "company/own_console.h"
#include "core/messages.h"
#include "game/window_openers.h"
#include "modal_helpers.h"
#include "program.h"
#include "ui/company/own_console_dialogs.h"
#include "ui/staff/person_widgets.h"
#include "ui/window_host.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::clickButton;
using test::whenModal;

using Program = test::InGame;

// Returns "(none)" when no label has that name, so a missing label fails the comparison with a
// readable value instead of dereferencing null.
QString labelText(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QString::fromUtf8(name));
    return l ? l->text() : QStringLiteral("(none)");
}

TEST(OwnConsoleWindows, TheSetUpRefusesShortFundsThenStartsAndTheProjectWindowFollowsTheRoom) {
    Program p;
    // 2亿5000万 is less than the 3亿 the cartridge set-up costs but enough for the CD-ROM one: the
    // funds end at 50'000'000, so that set-up took 200'000'000.
    p.s().company.funds = 250'000'000;
    QString costShown, handheldPrice;
    bool openAfterRefusal = false;
    // The handler is queued before PlayerOpens because the dialog's exec() blocks; its timer fires
    // from inside that nested event loop.
    test::answeringConversations([&] {
        whenModal("fGMTenantHardS", [&](QWidget* w) {
            auto* d = qobject_cast<ui::ConsoleSetupDialog*>(w);
            // The handheld row's price is read before any choice, from row 1, column 1 of the
            // second group.
            handheldPrice = d->group(1)->text(1, 1);
            EXPECT_EQ(d->group(0)->highlight(), 0);
            d->choose(0, 1);
            d->choose(1, kHandheldConsole);
            d->choose(2, kCartridge);
            costShown = d->costText();
            clickButton(d, QStringLiteral("Command1")); // 3亿 against 2亿5000万
            // Read right after the refused click: the dialog still being visible is what a refusal
            // looks like here.
            openAfterRefusal = d->isVisible();
            d->choose(2, kCdRom);
            clickButton(d, QStringLiteral("Command1"));
        });
        // Returns only once the second Command1 has accepted the set-up and closed the dialog.
        PlayerOpens(*p.game, WindowId::ConsoleSetup);
    });
    EXPECT_EQ(handheldPrice, QStringLiteral("1亿0000万0000円"));
    EXPECT_EQ(costShown, QStringLiteral("3亿0000万0000円"));
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(p.s().devRooms[1].state, kRoomConsole);
    EXPECT_EQ(p.s().company.funds, 50'000'000);

    QMdiSubWindow* w = p.windows().window(WindowId::ConsoleProject);
    auto* project = p.windows().content<ui::ConsoleProjectWindow>(WindowId::ConsoleProject);
    ASSERT_TRUE(w && project);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("游戏机开发中"));
    // Project window's entries: open flag at index 5 and place record at index 7 of the state's
    // window tables.
    EXPECT_EQ(p.s().windowOpen[5], 1);
    EXPECT_EQ(p.s().windowPlace[7].state, kWindowOpen);
    EXPECT_EQ(labelText(project, "LabelForm"), QStringLiteral("携带型游戏"));
    EXPECT_EQ(labelText(project, "LabelTechnique2"), QStringLiteral("关"));
    // Only the state changes; the window picks this up on its own refresh, so the label is polled
    // rather than read at once.
    p.s().devRooms[1].hwPartDoneC = 1;
    p.s().devRooms[1].workDone = 500;
    EXPECT_TRUE(
        test::waitUntil([&] { return labelText(project, "LabelTechnique2") == QStringLiteral("开"); }));
    // The total of 2500 points comes from the handheld, CD-ROM project started above.
    EXPECT_EQ(labelText(project, "LabelProgress"), QStringLiteral("500/2500点"));

    // Making the room idle is all that closes the window, and closing it clears both of its state
    // entries.
    p.s().devRooms[1].state = kRoomIdle;
    EXPECT_TRUE(test::waitUntil([&] { return !p.windows().isOpen(WindowId::ConsoleProject); }))
        << "it closes itself once no room builds the console";
    EXPECT_EQ(p.s().windowOpen[5], 0);
    EXPECT_EQ(p.s().windowPlace[7].state, kWindowClosed);
}

TEST(OwnConsoleWindows, TheReleaseNamesTheConsoleAndTheMenuShowsIt) {
    Program p;
    test::answeringConversations([&] { p.window.action(QStringLiteral("mInfoOwnHard"))->trigger(); });
    EXPECT_FALSE(p.windows().isOpen(WindowId::OwnConsole)) << "nothing released yet";

    p.s().company.funds = 1'000'000'000;
    ASSERT_TRUE(StartConsoleProject(*p.game, 0, kHomeConsole, kCdRom));
    p.s().currentRoom = 0;
    bool hasCancel = true;
    test::answeringConversations([&] {
        whenModal("fGMSyukkaH", [&](QWidget* d) {
            hasCancel = d->findChild<QPushButton*>(QStringLiteral("Command2")) != nullptr;
            d->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("星机"));
            clickButton(d, QStringLiteral("Command1"));
        });
        ConsoleReleaseWindow window(*p.game);
        Ask(*p.game,
            Request{.window = WindowId::ConsoleRelease, .caption = window.caption(), .model = &window});
    });
    EXPECT_FALSE(hasCancel);
    ASSERT_EQ(p.s().hardware.count, 12);
    EXPECT_EQ(p.s().hardware[11].name, "星机");
    auto* own = p.windows().content<ui::OwnConsoleWindow>(WindowId::OwnConsole);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->installedBase(), QStringLiteral("10万0000台"));
    EXPECT_EQ(labelText(own, "LabelName"), QStringLiteral("星机"));
    p.s().hardware[11].installedBase = 12;
    EXPECT_TRUE(test::waitUntil([&] { return own->installedBase() == QStringLiteral("12万0000台"); }));
}

} // namespace
} // namespace xl
