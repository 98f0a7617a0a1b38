// The building slots in the running program: the tool window's slot lines, the choice window, a
// tenant's window and the club's two windows.

#include "game/window_openers.h"
#include "modal_helpers.h"
#include "program.h"
#include "ui/amuse/club_dialogs.h"
#include "ui/company/tenant_dialogs.h"
#include "ui/staff/person_widgets.h"
#include "ui/tool/tool_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::clickButton;
using test::whenModal;

using Program = test::InGame;

// Slot n is shown on the label CompanyLine(17 + n), e.g. slot 1 on CompanyLine18. A missing tool
// window yields nullptr, which the caller asserts against.
QLabel* slotLine(Program& p, int slot) {
    auto* tool = p.window.findChild<ui::ToolWindow*>();
    return tool ? tool->findChild<QLabel*>(QStringLiteral("CompanyLine%1").arg(17 + slot)) : nullptr;
}

TEST(TenantWindows, AClickOnASlotLineOpensTheChoiceAndADoubleClickSetsUpTheRow) {
    Program p;
    // Funds of 100,000,000 fall to 40,000,000 below, so setting up the hot spring costs
    // 60,000,000.
    p.s().company.funds = 100'000'000;
    QLabel* line = slotLine(p, 1);
    ASSERT_TRUE(line);
    QString description;
    bool stayedAfterRefusal = false;
    test::answeringConversations([&] {
        whenModal("fGMTenaSel", [&](QWidget* w) {
            auto* d = qobject_cast<ui::TenantChoiceDialog*>(w);
            EXPECT_EQ(d->list()->rowCount(), 9);
            EXPECT_EQ(d->list()->text(2, 0), QStringLiteral("旧货店"));
            d->selectRow(0); // the school costs more than the company has
            clickButton(d, QStringLiteral("Command1"));
            // Visibility is read right after the refused click, while the choice window should
            // still be open.
            stayedAfterRefusal = d->isVisible();
            // rowPressed only selects the row and updates the description; rowDoubleClicked is
            // what sets up the tenant and closes the window.
            emit d->list()->rowPressed(1);
            description = d->description();
            emit d->list()->rowDoubleClicked(1);
        });
        QTest::mouseClick(line, Qt::LeftButton);
    });
    EXPECT_TRUE(stayedAfterRefusal);
    EXPECT_EQ(description, QStringLiteral("可以去温泉，让全部社员压力减低。"));
    EXPECT_EQ(p.s().tenantSlots[1].kind, kTenantHotSpring);
    EXPECT_EQ(p.s().company.funds, 40'000'000);
    // The slot line's text changes after the handler returns, so the check waits instead of
    // reading it at once.
    EXPECT_TRUE(test::waitUntil([&] { return line->text() == QStringLiteral("社员温泉"); }));
}

TEST(TenantWindows, ATenantsWindowShowsItsFeeAndCommandsAndCancelsLeavingTheSlot) {
    Program p;
    p.s().tenantSlots[0].kind = kTenantLawOffice;
    QStringList buttons;
    QString fee;
    whenModal("fGMTenantBengo", [&](QWidget* w) {
        // Buttons are read in this fixed order and absent ones are skipped, so the list comparison
        // checks both the captions and which buttons exist.
        for (const char* name : {"Command2", "Command4", "Command3", "Command1"})
            if (auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name))) buttons << b->text();
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("LabelS1_3"))) fee = l->text();
        clickButton(w, QStringLiteral("Command1"));
    });
    // Slot 0 is already occupied, so PlayerOpens brings up that tenant's own window
    // (fGMTenantBengo) instead of the choice list.
    PlayerOpens(*p.game, WindowId::TenantChoice, 0);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("和零售店交涉"), QStringLiteral("和运输公司交涉"),
                                    QStringLiteral("关闭"), QStringLiteral("取消")}));
    EXPECT_EQ(fee, QStringLiteral("1500万0000円"));
    EXPECT_EQ(p.s().tenantSlots[0].kind, kTenantLawOffice);
}

// Without coins a card table keeps the games window and says why; after 取消 the club is still there.
TEST(TenantWindows, TheClubsGamesWindowOpensOverTheClubAndRefusesTablesWithoutCoins) {
    Program p;
    p.s().tenantSlots[2].kind = kTenantClub;
    p.s().company.casinoCoins = 0;
    bool gamesStayed = false;
    bool clubAfterGames = false;
    test::answeringConversations([&] {
        whenModal("fGMTenantCasino", [&](QWidget* club) {
            // The games handler is registered inside the club handler, so it is armed only while
            // the club window is open and catches the window opened by Command3.
            whenModal("fGMTenantCasinoSn", [&](QWidget* games) {
                clickButton(games, QStringLiteral("Command1_1")); // 扑克牌
                gamesStayed = games->isVisible();
                clickButton(games, QStringLiteral("Command1_3")); // 取消
            });
            clickButton(club, QStringLiteral("Command3")); // 游戏
            clubAfterGames = club->isVisible();
            clickButton(club, QStringLiteral("Command1"));
        });
        PlayerOpens(*p.game, WindowId::TenantChoice, 2);
    });
    EXPECT_TRUE(gamesStayed);
    EXPECT_TRUE(clubAfterGames);
    EXPECT_EQ(p.s().tenantSlots[2].kind, kTenantClub);
}

} // namespace
} // namespace xl
