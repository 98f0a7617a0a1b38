// A game from its alpha meeting to its reviews and a reshipment, played with the real windows.

#include "dev/alpha_beta.h"
#include "dev/completion.h"
#include "dev/planning_meeting.h"
#include "dev/project_setup.h"
#include "dev/reshipment.h"
#include "modal_helpers.h"
#include "program.h"
#include "ui/conversation_dialog.h"
#include "ui/dev/meeting_dialog.h"
#include "ui/dev/release_dialogs.h"
#include "ui/dev/review_dialogs.h"
#include "ui/staff/person_widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::clickButton;
using test::whenModal;

// Clicks through every conversation, and the hall of fame should it come, while `during` runs.
template <class F> void answeringConversations(F during) {
    // Only the hall of fame is closed; questions are left for the test's own handlers.
    test::answeringConversations(during, {.closeHallOfFame = true});
}

using Program = test::InGame;

// Room 0 with a project under way.
void startGame(Program& p) {
    // The draft skips the set-up dialogs, and currentRoom 0 makes the alpha, beta and completion
    // windows below act on room 0.
    GameState& s = p.game->state;
    s.projectDraft = ProjectDraft{.console = 0, .targetAge = 1, .workTotal = 400, .cost = 20'000'000};
    s.setupRoom = 0;
    answeringConversations([&] { StartProject(*p.game, 0); });
    s.currentRoom = 0;
}

// An ASSERT here returns only from this helper, so a wrong dialog is still reported but the caller
// goes on.
void choose(QWidget* d, int row) {
    auto* meeting = qobject_cast<ui::MeetingDialog*>(d);
    ASSERT_TRUE(meeting);
    EXPECT_GE(meeting->list()->rowCount(), 1);
    meeting->chooseRow(row);
    EXPECT_EQ(meeting->list()->highlight(), row);
    // proceed() accepts the chosen row, which closes the meeting window and lets its opener
    // return.
    meeting->proceed();
}

TEST(ReleaseWindows, AGameGoesThroughItsMeetingsToTheMarketAndItsReviews) {
    Program p;
    GameState& s = p.game->state;
    startGame(p);
    DevRoom& room = s.devRooms[0];

    int themes = 0;
    answeringConversations([&] {
        whenModal("fGMalpha", [&](QWidget* d) {
            // Rows counted before choose() closes the dialog.
            themes = qobject_cast<ui::MeetingDialog*>(d)->list()->rowCount();
            EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("α版完成 ")));
            choose(d, 1);
        });
        openAlphaWindow(*p.game);
    });
    EXPECT_GE(themes, 5);
    EXPECT_EQ(room.phase, kAlphaDone);
    EXPECT_GE(room.theme, 0);

    answeringConversations([&] {
        whenModal("fGMbeta", [](QWidget* d) { choose(d, 0); });
        openBetaWindow(*p.game);
    });
    EXPECT_EQ(room.phase, kBetaDone);
    EXPECT_GE(room.genre, 0);

    // The phase is set straight to complete so no development has to run; capacity 45 is what
    // makes the release window offer a 48KB cartridge.
    room.phase = kGameComplete;
    room.bugs = 2;
    room.capacity = 45;
    room.fun = 60;
    const double funds = s.company.funds;
    // Four modal windows come in turn: completion, media, shipping, then cross reviews.
    answeringConversations([&] {
        whenModal("fGMKansei", [](QWidget* d) { clickButton(d, QStringLiteral("Command1")); });
        whenModal("fGMMedia", [](QWidget* d) { clickButton(d, QStringLiteral("Command1")); });
        whenModal("fGMSyukka", [&](QWidget* d) {
            auto* release = qobject_cast<ui::ReleaseDialog*>(d);
            ASSERT_TRUE(release);
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelMedium"))->text(),
                      QStringLiteral("48KB卡带"));
            release->nameEdit()->setText(QStringLiteral("星\"砾"));
            clickButton(d, QStringLiteral("Command1"));
            // The refusal keeps the dialog open and creates no title.
            EXPECT_TRUE(d->isVisible()) << "a name with a double quote is refused";
            EXPECT_EQ(s.titles.count, 0);
            release->nameEdit()->setText(QStringLiteral("星砾物语"));
            // Holding the amount button down for ten ticks steps the amount to 4000 copies;
            // releaseButtons() ends the hold before the release is confirmed.
            release->press(ShippingWindow::kHoldAmount, -1);
            for (int t = 0; t < 10; ++t) release->tick();
            release->releaseButtons();
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelAmount"))->text(), QStringLiteral("4000份"));
            clickButton(d, QStringLiteral("Command1"));
        });
        whenModal("fGMCrossR", [](QWidget* d) {
            auto* review = qobject_cast<ui::ReviewDialog*>(d);
            ASSERT_TRUE(review);
            EXPECT_FALSE(review->closeButton()->isEnabled());
            // At most 91 ticks, stopping as soon as the model allows closing; the close button
            // must then be enabled.
            for (int t = 0; t < 91 && !review->model().canClose(); ++t) review->tick();
            EXPECT_TRUE(review->closeButton()->isEnabled());
            EXPECT_FALSE(d->findChild<QLabel*>(QStringLiteral("Comment3"))->text().isEmpty());
            review->closeButton()->click();
        });
        openCompletionWindow(*p.game);
    });
    ASSERT_EQ(s.titles.count, 1);
    EXPECT_EQ(s.titles[0].name, "星砾物语");
    EXPECT_EQ(s.titles[0].stock, 4000);
    // 4000 copies at 1400 yen each, 5'600'000 in all.
    EXPECT_EQ(s.company.funds, funds - 4000 * 1400);
    EXPECT_EQ(room.state, kRoomIdle);
    // chartEntry links the new title to its row in the rival chart.
    EXPECT_EQ(s.rivalTitles[s.titles[0].chartEntry].name, "星砾物语");
    EXPECT_TRUE(s.running) << "game time runs again after the chain";

    // Sold out: a click on its stock makes more.
    s.titles[0].stock = 0;
    // Zero stock and no release this week let the reshipment go ahead.
    s.company.releasedThisWeek = 0;
    answeringConversations([&] {
        whenModal("fGMSyukkaSai", [](QWidget* d) {
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelTitle"))->text(),
                      QStringLiteral("-- 星砾物语的收支表 --"));
            clickButton(d, QStringLiteral("Command1"));
        });
        ReshipTitle(*p.game, 0);
    });
    // A reshipment makes the same 4000 copies again.
    EXPECT_EQ(s.titles[0].stock, 4000);
}

} // namespace
} // namespace xl
