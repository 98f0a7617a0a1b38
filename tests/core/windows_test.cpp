/*
 * Tests the window table, the window state and the scripted UI port. Table rows must stand in id
 * order, and open and placement slots must not be shared. setWindowShow has to keep windowOpen and
 * windowPlace in step. Starting a new game closes the old windows in table order and then opens
 * kGameWindows in order. The scripted port answers each Ask from that window's queued replies and
 * records every request it receives.
 */
#include "core/messages.h"
#include "core/window_state.h"
#include "game/new_game.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <set>

namespace xl {
namespace {

TEST(WindowTable, RowsStandInIdOrderAndSlotsAreNotShared) {
    std::set<int> openSlots, placeSlots;
    for (int i = 0; i < kWindowCount; ++i) {
        const WindowInfo& w = windowTable()[static_cast<std::size_t>(i)];
        EXPECT_EQ(static_cast<int>(w.id), i) << w.form;
        EXPECT_FALSE(w.form.empty());
        // Only child windows carry an open slot, each below kWindowOpenSlots and used by one
        // window only.
        if (w.openSlot >= 0) {
            EXPECT_LT(w.openSlot, kWindowOpenSlots);
            EXPECT_TRUE(openSlots.insert(w.openSlot).second) << w.form;
            EXPECT_EQ(w.kind, WindowKind::Child) << w.form;
        }
        if (w.placeSlot >= 0) {
            // Entry 0 is the main window's; 11..15 are spare.
            EXPECT_GE(w.placeSlot, 1);
            EXPECT_LE(w.placeSlot, 10);
            EXPECT_TRUE(placeSlots.insert(w.placeSlot).second) << w.form;
        }
    }
    // Ten distinct slots, all within 1..10, means every one of those entries is taken.
    EXPECT_EQ(placeSlots.size(), 10u) << "every child entry 1..10 of the placement table has its window";
}

TEST(WindowState, OpeningMinimisingAndClosingKeepBothBooks) {
    GameState s;
    setWindowShow(s, WindowId::DeskWindow2, kWindowOpen);
    // For DeskWindow2, the open slot is 2 and the placement entry is 6.
    EXPECT_EQ(s.windowOpen[2], 1);
    EXPECT_EQ(s.windowPlace[6].state, kWindowOpen);
    setWindowShow(s, WindowId::DeskWindow2, kWindowMinimised);
    // windowOpen only tells open from closed, while windowPlace keeps the exact show state.
    EXPECT_EQ(s.windowOpen[2], 1) << "a minimised window is still open";
    EXPECT_EQ(s.windowPlace[6].state, kWindowMinimised);
    EXPECT_EQ(windowShow(s, WindowId::DeskWindow2), kWindowMinimised);
    setWindowShow(s, WindowId::DeskWindow2, kWindowClosed);
    EXPECT_EQ(s.windowOpen[2], 0);
    EXPECT_EQ(s.windowPlace[6].state, kWindowClosed);
}

TEST(WindowState, ANewGameOpensItsWindowsInOrderAfterClosingTheOldOnes) {
    auto t = test::newTestGame();
    EXPECT_EQ(t->ui.opened, std::vector<WindowId>(kGameWindows.begin(), kGameWindows.end()));
    EXPECT_EQ(windowShow(t->s(), WindowId::StaffList), kWindowOpen);
    EXPECT_EQ(t->s().windowOpen[4], 1);

    t->ui.opened.clear();
    // The first game's four open windows are closed before the new game's set is opened again.
    StartNewGame(*t->game, "第二", false);
    // Closed in the window table's order, opened in the game's.
    EXPECT_EQ(t->ui.closed, (std::vector<WindowId>{WindowId::Scene, WindowId::Tool, WindowId::StaffList,
                                                   WindowId::OwnTitles}));
    EXPECT_EQ(t->ui.opened, std::vector<WindowId>(kGameWindows.begin(), kGameWindows.end()));
}

TEST(ScriptedPort, AnswersEachWindowFromItsScriptAndRecordsTheRequest) {
    test::TestGame t;
    // Answers with the index of the last choice, so two choices give 1.
    t.ui.reply(WindowId::Alpha,
               [](const Request& r) { return Answer::chose(static_cast<int>(r.choices.size()) - 1); });
    const Answer a =
        Ask(*t.game, Request{.window = WindowId::Alpha, .kind = AskKind::Choose, .choices = {"甲", "乙"}});
    EXPECT_TRUE(a.accepted);
    EXPECT_EQ(a.choice, 1);
    // Out of answers: the window is closed without a choice.
    EXPECT_FALSE(Ask(*t.game, Request{.window = WindowId::Alpha}).accepted);
    ASSERT_EQ(t.ui.requestsFor(WindowId::Alpha).size(), 2u);
    EXPECT_EQ(t.ui.requestsFor(WindowId::Alpha)[0].choices[1], "乙");
}

} // namespace
} // namespace xl
