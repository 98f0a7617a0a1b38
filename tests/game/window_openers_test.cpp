/*
 * Tests the window opener registry and the openers the game registers for its windows. A window
 * accepts only one opener, and addChild accepts only child windows. The parameterized suite sets
 * up a state, clears earlier conversations and opens one window through PlayerOpens. For a modal
 * window it checks for exactly one request carrying a model, or none when refused. For a child
 * window it checks whether the window ended up open, and then it compares any refusal with the
 * lines the scripted UI recorded.
 */
#include "core/beginner_stage.h"
#include "dev/dev_room.h"
#include "dev/reshipment.h"
#include "game/window_openers.h"
#include "scripted_ui.h"
#include "staff/hiring.h"
#include "world/save_slots.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace xl {
namespace {

TEST(WindowOpeners, OneOpenerPerWindowAndOnlyChildWindowsOpenWithoutAsking) {
    WindowOpeners openers;
    openers.addChild(WindowId::Scene);
    // A second registration for an id that already has an opener throws, whether it comes through
    // addChild or add.
    EXPECT_THROW(openers.addChild(WindowId::Scene), std::logic_error);
    EXPECT_THROW(openers.add(WindowId::Scene, [](Game&, int) { return Answer{}; }), std::logic_error);
    // addChild rejects a non-child window such as Hiring, and the rejected call leaves no opener
    // behind, as the nullptr from find confirms.
    EXPECT_THROW(openers.addChild(WindowId::Hiring), std::logic_error)
        << "a modal window is asked with its model, never just shown";
    EXPECT_EQ(openers.find(WindowId::Hiring), nullptr);
    EXPECT_NE(openers.find(WindowId::Scene), nullptr);
}

TEST(WindowOpeners, TheGameHasOneForEveryWindowAMenuAnIconOrTheAutopilotOpens) {
    for (const WindowId id : {WindowId::Scene, WindowId::Tool, WindowId::StaffList, WindowId::OwnTitles,
                              WindowId::SalesChart, WindowId::ConsoleInfo, WindowId::Help, WindowId::About,
                              WindowId::SaveGame, WindowId::LoadGame, WindowId::Hiring, WindowId::Licence,
                              WindowId::ProjectKind, WindowId::Release, WindowId::Reshipment})
        EXPECT_TRUE(hasOpener(id)) << windowInfo(id).form;
    EXPECT_FALSE(hasOpener(WindowId::Challenge)) << "only the game's own rules open the challenge";
}

// What an opener does when the player opens a window in a state that allows it or refuses it: the
// window asked for with its model, or the secretary's line and no window.
struct OpenCase {
    const char* name;
    WindowId id;
    int subject;
    std::function<void(GameState&)> setUp;
    bool asked;          // the window's request reached the port
    const char* refusal; // the line said instead, "" for none
};

class OpenersCheckFirst : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenersCheckFirst, AndBuildTheModelTheWindowShows) {
    const OpenCase& c = GetParam();
    auto t = test::newTestGame();
    if (c.setUp) c.setUp(t->s());
    // Lines spoken while the game was built or set up are dropped, so the refusal check sees only
    // what PlayerOpens said.
    t->ui.conversations.clear();
    PlayerOpens(*t->game, c.id, c.subject);
    const std::vector<Request> asked = t->ui.requestsFor(c.id);
    // Child windows are shown without a request, so only their open state is checked; modal
    // windows must send exactly one request when allowed and none when refused.
    if (windowInfo(c.id).kind == WindowKind::Child) {
        EXPECT_EQ(t->ui.isOpen(c.id), c.asked);
    } else {
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_NE(asked[0].model, nullptr) << "the view never builds a model of its own";
        }
    }
    // When refusal is empty the lines are not compared at all, so those cases do not assert
    // silence.
    if (*c.refusal) {
        EXPECT_EQ(t->ui.lines(), std::vector<std::string>{c.refusal});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenersCheckFirst,
    ::testing::Values(OpenCase{"Hiring", WindowId::Hiring, kNoSubject, nullptr, true, ""},
                      OpenCase{"SaveGame", WindowId::SaveGame, kNoSubject, nullptr, true, ""},
                      OpenCase{"SaveInBeginnerMode", WindowId::SaveGame, kNoSubject,
                               [](GameState& s) { s.beginnerStage = kGuideHire; }, false,
                               kBeginnerCannotSave},
                      OpenCase{"DeskOfAnIdleRoom", WindowId::DeskWindow1, kNoSubject, nullptr, false, ""},
                      OpenCase{"DeskOfABusyRoom", WindowId::DeskWindow2, kNoSubject,
                               [](GameState& s) { s.devRooms[1].state = kRoomGame; }, true, ""},
                      OpenCase{"ReshipARecalledTitle", WindowId::Reshipment, 0,
                               [](GameState& s) {
                                   // Title 0 gets status 2 and a recall order, which the
                                   // reshipment opener refuses with kRecalledLine.
                                   s.titles.append({.name = "旧作", .status = 2});
                                   s.titles[0].recallState = kRecallOrdered;
                               },
                               false, kRecalledLine},
                      OpenCase{"ReshipTwiceInAWeek", WindowId::Reshipment, 0,
                               [](GameState& s) {
                                   s.titles.append({.name = "旧作", .status = 2});
                                   // A releasedThisWeek of 1 is enough to refuse another shipment
                                   // that week.
                                   s.company.releasedThisWeek = 1;
                               },
                               false, kShippedThisWeekLine},
                      OpenCase{"Reship", WindowId::Reshipment, 0,
                               [](GameState& s) { s.titles.append({.name = "旧作", .status = 2}); }, true,
                               ""}),
    [](const ::testing::TestParamInfo<OpenCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace xl
