// The licence windows in the running program: the licence window with its negotiation, the console
// information window and the launch window.

#include "company/licences.h"
#include "game/window_openers.h"
#include "modal_helpers.h"
#include "program.h"
#include "ui/company/console_info_window.h"
#include "ui/company/licence_dialogs.h"
#include "ui/conversation_dialog.h"
#include "ui/staff/person_widgets.h"
#include "ui/window_host.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::clickButton;
using test::whenModal;

using Program = test::InGame;

// Index in GameState::hardware of the console these tests examine; the lists show it as row 1.
constexpr int kFg = 2;

// Clicks through every conversation that comes up while `during` runs, counting them.
int conversationsSeen = 0;
// Passes the file-wide counter along, so a modal handler can reset it and read how many
// conversations came up during a single click, as the launch test does.
template <class F> void answeringConversations(F during) {
    test::answeringConversations(during, {.conversationsSeen = &conversationsSeen});
}

TEST(LicenceWindows, TheWindowDescribesTheRowClickedAndStaysOpenForALicenceHeld) {
    Program p;
    bool openAfterRefusal = false;
    QString firstSpeech, fgSpeech, fgBits;
    int rows = 0;
    answeringConversations([&] {
        // The handler is registered before the action fires, because the dialog is modal and
        // trigger() does not return until it closes.
        whenModal("fGMHLicense", [&](QWidget* w) {
            auto* d = qobject_cast<ui::LicenceDialog*>(w);
            rows = d->list()->rowCount();
            firstSpeech = d->speech();
            EXPECT_EQ(d->list()->text(0, 1), QStringLiteral("有"));
            EXPECT_EQ(d->list()->text(1, 3), QStringLiteral("任任堂"));
            EXPECT_EQ(d->list()->highlight(), 0);
            // Row 0 is already licensed, so this click is refused and the dialog stays open.
            clickButton(d, QStringLiteral("Command1")); // ＭＳＧ: held already
            openAfterRefusal = d->isVisible();
            // Selecting row 1 replaces the speech and bits texts with that console's.
            d->selectRow(1);
            fgSpeech = d->speech();
            fgBits = d->bits();
            // Command2 leaves without buying: the licence stays 0 and the funds stay at the
            // starting 450,000,000.
            clickButton(d, QStringLiteral("Command2"));
        });
        p.window.action(QStringLiteral("mKoudouLicense"))->trigger();
    });
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(firstSpeech, QStringLiteral("较早时期评价还不错的硬件，开发也容易。许可费是300万0000円"));
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(fgSpeech, QStringLiteral("人气很高的游戏机，同时开发许可也很难获得。许可费是2亿0000万0000円"));
    EXPECT_EQ(fgBits, QStringLiteral("8bit"));
    EXPECT_EQ(p.s().hardware[kFg].licensed, 0);
    EXPECT_EQ(p.s().company.funds, 450'000'000);
}

TEST(LicenceWindows, ANegotiationPlaysBothScenesAndBuysTheLicence) {
    Program p;
    answeringConversations([&] {
        whenModal("fGMHLicense", [](QWidget* w) {
            auto* d = qobject_cast<ui::LicenceDialog*>(w);
            // A double-click on row 1 starts the negotiation, and Command1_0 accepts it. The fee
            // quoted for this console in the first test is 200,000,000, so the funds go from
            // 450,000,000 down to 250,000,000.
            emit d->list()->rowDoubleClicked(1);
        });
        whenModal("fGMKoudou",
                  [](QWidget* question) { clickButton(question, QStringLiteral("Command1_0")); });
        PlayerOpens(*p.game, WindowId::Licence);
    });
    EXPECT_EQ(p.s().hardware[kFg].licensed, 1);
    EXPECT_EQ(p.s().company.funds, 250'000'000);
    EXPECT_TRUE(p.s().running) << "game time runs again";
}

TEST(LicenceWindows, TheConsoleInformationFollowsTheConsolesOnSale) {
    Program p;
    p.window.action(QStringLiteral("mInfoHard"))->trigger();
    QMdiSubWindow* w = p.windows().window(WindowId::ConsoleInfo);
    auto* info = p.windows().content<ui::ConsoleInfoWindow>(WindowId::ConsoleInfo);
    ASSERT_TRUE(w && info);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("游戏机信息"));
    EXPECT_EQ(w->x(), 0);
    // The window is placed at the left edge, below the scene window.
    EXPECT_GT(w->y(), p.windows().window(WindowId::Scene)->geometry().bottom()) << "under the scene";
    // Slot 8 of windowPlace records this window's open or closed state.
    EXPECT_EQ(p.s().windowPlace[8].state, kWindowOpen);
    ASSERT_EQ(info->list()->rowCount(), 3);
    EXPECT_EQ(info->list()->text(1, 0), QStringLiteral("ＦＧ"));
    EXPECT_EQ(info->list()->text(1, 2), QStringLiteral("30万台"));

    // Taking the console off sale drops its row (3 rows become 2), and clearing console 0's
    // licence changes its column 1 text.
    p.s().hardware[kFg].status = 2;
    p.s().hardware[0].licensed = 0;
    // waitUntil runs the event loop, so the window's own timer gets the chance to rebuild its
    // rows.
    EXPECT_TRUE(test::waitUntil([&] { return info->list()->rowCount() == 2; })) << "its timer refreshes it";
    EXPECT_EQ(info->list()->text(0, 1), QStringLiteral("无"));
    EXPECT_EQ(info->list()->text(1, 0), QStringLiteral("ＧａｍｅＢｙ"));

    w->resize(2000, 20);
    // 5399 / 15 is 359 in integer division, so even a requested width of 2000 must end at or below
    // 379 px.
    EXPECT_LE(w->width(), 5399 / 15 + 20) << "never wider than 5399 twips and its frame";
    EXPECT_GE(info->height(), 1301 / 15) << "never lower than 1301 twips";
    p.windows().close(WindowId::ConsoleInfo);
    EXPECT_EQ(p.s().windowPlace[8].state, kWindowClosed);
}

TEST(LicenceWindows, TheLaunchWindowShowsTheConsoleAndCloses) {
    Program p;
    constexpr int pc = 5;
    QString fee, maker;
    bool spokeOnClosing = false;
    answeringConversations([&] {
        whenModal("fGMHardHatubai", [&](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("新游戏机发售"));
            fee = d->findChild<QLabel*>(QStringLiteral("LabelFee"))->text();
            maker = d->findChild<QLabel*>(QStringLiteral("LabelMaker"))->text();
            // The counter is cleared just before the click, so only conversations raised by
            // closing the window are counted.
            conversationsSeen = 0;
            clickButton(d, QStringLiteral("Command1"));
            spokeOnClosing = conversationsSeen > 0;
        });
        OpenConsoleLaunchWindow(*p.game, pc);
    });
    EXPECT_EQ(fee, QStringLiteral("1亿8000万0000円"));
    EXPECT_EQ(maker, QStringLiteral("ＮＥＵ"));
    EXPECT_TRUE(spokeOnClosing) << "关闭 brings the secretary's line";
}

} // namespace
} // namespace xl
