// The windows of derived games and headhunting as the player meets them: the sequel chooser with and
// without a title to continue, and the negotiation's buttons opening the fee and gift windows.

#include "dev/series.h"
#include "modal_helpers.h"
#include "program.h"
#include "staff/headhunting.h"
#include "ui/dev/series_dialogs.h"
#include "ui/staff/headhunt_dialogs.h"
#include "ui/staff/person_widgets.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::answeringConversations;
using test::clickButton;
using test::whenModal;

using Program = test::InGame;

TEST(SequelChooserDialog, WithoutATitleOnlyCancelLeavesAndWithOneItAsks) {
    Program p;
    {
        // The chooser is built before any title exists, so it has nothing to list, and only cancel
        // can close the dialog.
        SequelChooser empty(*p.game);
        ui::SequelChooserDialog dialog(*p.game, empty);
        EXPECT_FALSE(dialog.decideButton()->isEnabled());
        EXPECT_EQ(dialog.list()->rowCount(), 0);
    }
    // Appending to titles after the first chooser is destroyed shows that a chooser reads the
    // titles when it is constructed.
    GameTitle& t = p.s().titles.append();
    t.name = t.seriesName = "星之传说";
    t.hallOfFame = 1;
    SequelChooser chooser(*p.game);
    ui::SequelChooserDialog dialog(*p.game, chooser);
    ASSERT_TRUE(dialog.decideButton()->isEnabled());
    EXPECT_EQ(dialog.list()->text(0, 0), QStringLiteral("星之传说"));
    EXPECT_EQ(dialog.list()->text(0, 1), QStringLiteral("1作"));
    EXPECT_EQ(dialog.list()->highlight(), 0);
    // decide asks for confirmation through a conversation; sayYes answers it, and only then does
    // chooser.chosen() become true.
    answeringConversations([&] { dialog.decide(); }, {.sayYes = true});
    EXPECT_TRUE(chooser.chosen());
}

TEST(HeadhuntDialog, TheButtonsOpenTheFeeAndGiftWindowsWhileTheClockStands) {
    Program p;
    GameState& s = p.s();
    // The first headhunting target is taken as the candidate. Funds of 100,000,000 cover both the
    // raised fee and the 50,000,000 gift checked below.
    s.candidatePicked = headhuntTargets(s).front();
    s.poachMode = kPoachRival;
    s.company.funds = 100'000'000;
    HeadhuntWindow talks(*p.game);
    ui::HeadhuntDialog dialog(*p.game, talks);
    // The fee window is modal, so its handler must be registered before the click that opens it;
    // otherwise the click would block.
    whenModal("fGMHikinukiKeS", [](QWidget* d) { clickButton(d, QStringLiteral("Command1")); });
    clickButton(&dialog, QStringLiteral("Command1"));
    // One press of Command1 in the fee window adds 10,000,000 to the candidate's contract fee.
    EXPECT_EQ(talks.ownFee(), s.people[s.candidatePicked].contractFee + 10'000'000);
    EXPECT_EQ(dialog.offerText(2), QString::fromStdString(talks.offerTexts()[2]));
    EXPECT_EQ(dialog.ownBubbleText(), QStringLiteral("增加1000万円合约金吧。"));

    answeringConversations([&] {
        whenModal("fGMHikinukiKnS", [](QWidget* d) { clickButton(d, QStringLiteral("Command4")); });
        clickButton(&dialog, QStringLiteral("Command2"));
    });
    EXPECT_EQ(talks.ownGift(), 50'000'000);
    // The gift is paid out at once: 100,000,000 − 50,000,000 leaves 50,000,000.
    EXPECT_EQ(s.company.funds, 50'000'000);
    EXPECT_EQ(talks.clock(), 0) << "the clock stood still";
}

} // namespace
} // namespace xl
