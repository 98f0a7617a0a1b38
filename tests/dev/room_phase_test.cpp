// The development rooms: the phase machine at and around its thresholds, the weekly count of a broken
// room, abandoning a project, and what the desk window and the board show. The meetings that a new
// game's thresholds hold are tested with their windows (alpha_beta_test.cpp).

#include "core/asset_names.h"
#include "core/beginner_stage.h"
#include "dev/desk_work.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::Studio;

// A company with a game in room 0 at `done` of 400 points, one developer at desk 6 (slot returned
// by developer()).
struct RoomAt : Studio {
    // Slot of the developer seated at desk 6, filled by the constructor.
    int dev = -1;
    // Experience 0 with expToNext 1000 makes any gain from one check visible and keeps the cap out
    // of reach unless a test raises the experience.
    explicit RoomAt(double done, int phase = kBeforeAlpha) {
        startProject(0);
        room(0).workDone = done;
        room(0).phase = phase;
        dev = developerAt(6);
        personOf(dev).experience = 0;
        personOf(dev).expToNext = 1000;
        ui().conversations.clear();
    }
    // A sequel of a released title, so the thresholds need no meeting.
    void makeSequel() {
        // The base title at slot 0 has genre 3 and theme 5, which the sequel room takes over at
        // alpha and at beta.
        s().titles.append({.name = "前作", .genre = 3, .theme = 5});
        room(0).kind = kSequel;
        room(0).source = 0;
    }
    // Evaluates room 0 as crossed by dev, the developer whose experience the threshold rewards.
    void check() { checkRoomPhase(game(), dev, 0); }
};

// A row: starting progress out of 400, phase before and after one check, and the developer's
// experience afterwards.
struct ThresholdCase {
    const char* name;
    double done; // of 400
    int phase;
    int phaseAfter;
    double experience;
};

class Thresholds : public ::testing::TestWithParam<ThresholdCase> {};

// A room already past alpha or beta gets the theme and genre those steps would have left. The gain
// is 10 at alpha, 20 at beta and 40 at completion, and a room 380 points in but before alpha moves
// only to alpha, one phase per check.
TEST_P(Thresholds, MoveASequelOnExactlyAtTheirShareOfTheWork) {
    const ThresholdCase& c = GetParam();
    RoomAt r(c.done, c.phase);
    r.makeSequel();
    if (c.phase >= kAlphaDone) r.room(0).theme = 5;
    if (c.phase >= kBetaDone) r.room(0).genre = 3;
    r.check();
    EXPECT_EQ(r.room(0).phase, c.phaseAfter);
    EXPECT_EQ(r.personOf(r.dev).experience, c.experience) << "only the developer who crossed it";
}

// 50 % of 400 is 200, 81 % is 324. The theme (5) and genre (3) of the base title add their amounts,
// so the share drops at each step.
INSTANTIATE_TEST_SUITE_P(
    Table, Thresholds,
    ::testing::Values(ThresholdCase{"JustBeforeAlpha", 199.99, kBeforeAlpha, kBeforeAlpha, 0},
                      ThresholdCase{"Alpha", 200, kBeforeAlpha, kAlphaDone, 10},
                      ThresholdCase{"JustBeforeBeta", 323.99, kAlphaDone, kAlphaDone, 0},
                      ThresholdCase{"Beta", 324, kAlphaDone, kBetaDone, 20},
                      ThresholdCase{"BetaNeedsAlphaFirst", 380, kBeforeAlpha, kAlphaDone, 10},
                      ThresholdCase{"CompleteNeedsAllTheWork", 399.9, kBetaDone, kBetaDone, 0},
                      ThresholdCase{"Complete", 400, kBetaDone, kGameComplete, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// At 200 alpha is reached, the base title's theme 5 is copied and its devWork added to the 400 of
// workTotal, with two secretary lines. Filling the enlarged total then yields beta, genre 3 and
// its devWork, but not completion in the same check.
TEST(RoomPhase, ASequelTakesTheBaseTitlesThemeAndGenreAndTheirWork) {
    RoomAt r(200);
    r.makeSequel();
    GameState& s = r.s();
    r.check();
    EXPECT_EQ(r.room(0).theme, 5);
    EXPECT_EQ(r.room(0).workTotal, 400 + s.themes[5].devWork);
    EXPECT_EQ(r.ui().lines(), (std::vector<std::string>{"第1开发室开发的游戏的α版完成了。",
                                                        "【前作】的续作，所以游戏的内容延续为【" +
                                                            s.themes[5].name + "】。"}));
    r.room(0).workDone = r.room(0).workTotal;
    r.check();
    EXPECT_EQ(r.room(0).phase, kBetaDone) << "beta, then completion only at a later evaluation";
    EXPECT_EQ(r.room(0).genre, 3);
    EXPECT_EQ(r.room(0).workTotal, 400 + s.themes[5].devWork + s.genres[3].devWork);
}

// 995 plus the 10 of alpha would be 1005; the gain stops at expToNext, 1000.
TEST(RoomPhase, ExperienceStopsAtWhatTheNextLevelNeeds) {
    RoomAt r(200);
    r.makeSequel();
    r.personOf(r.dev).experience = 995;
    r.check();
    EXPECT_EQ(r.personOf(r.dev).experience, 1000);
}

// Completion makes room 0 the current room and says one line; a second check on the complete room
// says nothing more.
TEST(RoomPhase, CompletionSaysSoAndStartsTheBugHunt) {
    RoomAt r(400, kBetaDone);
    r.check();
    EXPECT_EQ(r.room(0).phase, kGameComplete);
    EXPECT_EQ(r.s().currentRoom, 0);
    EXPECT_EQ(r.ui().lines(), std::vector<std::string>{"第1开发室开发的游戏完成了。"});
    r.check();
    EXPECT_EQ(r.ui().lines().size(), 1u) << "phase 3 has no threshold of its own";
}

// With nobody seated, 2000 frames leave the work at 0 and the phase before alpha.
TEST(RoomPhase, ARoomWithoutDevelopersMakesNoProgress) {
    Studio st;
    st.startProject(0);
    st.frames(2000); // the starting employee rests in the lounge meanwhile
    EXPECT_EQ(st.room(0).workDone, 0);
    EXPECT_EQ(st.room(0).phase, kBeforeAlpha);
}

// Each weekly tick counts outOfServiceWeeks down and the room is repaired when it reaches 0, so 2
// weeks take two ticks; a broken room whose count is already 0 is not repaired.
TEST(RoomPhase, ABrokenRoomWorksAgainAfterItsWeeks) {
    Studio st;
    st.room(1).outOfService = 1;
    st.room(1).outOfServiceWeeks = 2;
    tickRoomsWeekly(st.game());
    EXPECT_EQ(st.room(1).outOfService, 1);
    EXPECT_EQ(st.room(1).outOfServiceWeeks, 1);
    tickRoomsWeekly(st.game());
    EXPECT_EQ(st.room(1).outOfService, 0);
    EXPECT_EQ(st.room(1).outOfServiceWeeks, 0);
    st.room(0).outOfService = 1; // broken with no weeks counted: stays so
    tickRoomsWeekly(st.game());
    EXPECT_EQ(st.room(0).outOfService, 1);
}

// No yes answer is set, so the question is asked once and the room compares equal to its copy from
// before.
TEST(Abandon, NoLeavesTheProjectAsItWas) {
    RoomAt r(100);
    const DevRoom before = r.room(0);
    EXPECT_FALSE(AbandonProject(r.game(), 0));
    EXPECT_EQ(r.room(0), before);
    EXPECT_EQ(r.ui().questions, std::vector<std::string>{"真要停止这个游戏的开发吗？"});
}

// By the stress results, desks 6 and 11 belong to room 0 and desk 12 does not. Each developer of
// the room gains 20 stress capped at 99 (90 gives 99, 10 gives 30), the open desk window closes,
// and the four conversations are the question, a developer's speech, one unchecked and the
// secretary's closing lines.
TEST(Abandon, YesUpsetsTheRoomsDevelopersAndIdlesTheRoom) {
    RoomAt r(100);
    const int second = r.developerAt(11);
    const int elsewhere = r.developerAt(12);
    r.personOf(r.dev).stress = 90;
    r.personOf(second).stress = 10;
    r.personOf(elsewhere).stress = 10;
    r.ui().answerYesNo(true);
    r.ui().openWindow(WindowId::DeskWindow1);
    const double funds = r.s().company.funds;
    EXPECT_TRUE(AbandonProject(r.game(), 0));
    EXPECT_EQ(r.room(0).state, kRoomIdle);
    EXPECT_EQ(r.personOf(r.dev).stress, 99) << "capped at 99";
    EXPECT_EQ(r.personOf(second).stress, 30);
    EXPECT_EQ(r.personOf(elsewhere).stress, 10);
    EXPECT_EQ(r.s().company.funds, funds) << "nothing is refunded";
    EXPECT_FALSE(r.ui().isOpen(WindowId::DeskWindow1));
    const auto& talk = r.ui().conversations;
    ASSERT_EQ(talk.size(), 4u);
    EXPECT_EQ(talk[0].lines, std::vector<std::string>{"到目前为止制作的一切都将白费，这样可以吗？"});
    EXPECT_EQ(talk[1].caption, "社员");
    EXPECT_EQ(talk[1].speaker, "社员　" + r.personOf(r.dev).name);
    EXPECT_EQ(talk[3].lines,
              (std::vector<std::string>{"第1开发室人员的压力正在急速上升。", "第1开发室的游戏被终止了。"}));
    EXPECT_EQ(r.room(0).workDone, 100) << "the rest stays until the next project";
}

// Room 1 has no one seated, so between the question and the closing lines no developer speaks; the
// room number in the text is one-based.
TEST(Abandon, WithNobodySeatedOnlyTheSecretarySpeaks) {
    Studio st;
    st.startProject(1);
    st.ui().answerYesNo(true);
    EXPECT_TRUE(AbandonProject(st.game(), 1));
    EXPECT_EQ(st.ui().lines(),
              (std::vector<std::string>{"到目前为止制作的一切都将白费，这样可以吗？",
                                        "第2开发室人员的压力正在急速上升。", "第2开发室的游戏被终止了。"}));
}

// Values are truncated, not rounded: 12.7 shows 12, 48.9 shows 48KB, 15.2 shows 15%, 7.5 shows 7
// bugs, and progress 123.9 of 400 shows 123/400 and 30%. An unchosen genre or theme shows -未定-.
TEST(DeskWindow, ShowsTheProjectAsText) {
    RoomAt r(123.9);
    DevRoom& room = r.room(0);
    room.fun = 12.7, room.originality = 3, room.graphics = 40, room.music = 0;
    room.focusFun = 40, room.focusOriginality = 20, room.focusGraphics = 20, room.focusMusic = 20;
    room.capacity = 48.9;
    room.bugs = 7.5;
    room.fame = 15.2;
    DeskWindowView v = deskWindowView(r.s(), 0);
    EXPECT_TRUE(v.open);
    EXPECT_EQ(v.caption, "第１开发室-α版开发中");
    EXPECT_EQ(v.points, (std::array<std::string, 4>{"12", "3", "40", "0"}));
    EXPECT_EQ(v.focus, (std::array<std::string, 4>{"40%", "20%", "20%", "20%"}));
    EXPECT_EQ(v.capacity, "48KB");
    EXPECT_EQ(v.fame, "15%");
    EXPECT_EQ(v.console, "ＭＳＧ");
    EXPECT_EQ(v.genre, "-未定-");
    EXPECT_FALSE(v.genreChosen);
    EXPECT_EQ(v.theme, "-未定-");
    EXPECT_EQ(v.target, "全年龄");
    EXPECT_EQ(v.project, "原创游戏");
    EXPECT_EQ(v.progress, "123/400点");
    EXPECT_EQ(v.percent, "30%");
    EXPECT_EQ(v.bugs, "7");

    // Captions for phases 0 to 3 of room 2, whose number is written full-width and one-based.
    const char* const captions[] = {"第２开发室-α版开发中", "第２开发室-β版开发中", "第２开发室-完成版开发中",
                                    "第２开发室-完成　检测错误中"};
    r.startProject(1);
    for (int phase = 0; phase < 4; ++phase) {
        r.room(1).phase = phase;
        EXPECT_EQ(deskWindowView(r.s(), 1).caption, captions[phase]);
    }
    // A manga project names the manga at slot source, a chosen genre shows its name, and an idle
    // room makes the view closed.
    r.room(1).kind = kMangaGame;
    r.room(1).source = 0;
    EXPECT_EQ(deskWindowView(r.s(), 1).project, "漫画《" + r.s().manga[0].title + "》游戏化");
    r.room(1).genre = 2;
    EXPECT_EQ(deskWindowView(r.s(), 1).genre, r.s().genres[2].name);
    r.room(1).state = kRoomIdle;
    EXPECT_FALSE(deskWindowView(r.s(), 1).open) << "an idle room's window closes itself";
}

// Before completion release is refused, and before alpha advertising is refused; once complete, at
// the guide's ship-from-desk step, release sets showMediaTier to 1 and moves the guide on to
// confirming the release.
TEST(DeskWindow, ReleaseAndAdvertiseWaitForTheirPhase) {
    RoomAt r(0);
    pressRelease(r.game(), 0);
    pressAdvertise(r.game(), 0);
    EXPECT_EQ(r.ui().lines(),
              (std::vector<std::string>{"因为还没完成，所以不能发售。", "在α版完成之前，无法进行宣传。"}));
    r.room(0).phase = kGameComplete;
    r.s().beginnerStage = kGuideShipFromDesk;
    pressRelease(r.game(), 0);
    EXPECT_EQ(r.s().showMediaTier, 1);
    EXPECT_EQ(r.s().beginnerStage, kGuideConfirmRelease);
}

// 123 of 400 is 30.75 %, shown as the digit cell for 30 on the gauge; an idle room's board sits at
// negative x, and an out-of-service room switches the board's art and moves the gauge off-screen.
TEST(RoomBoard, ShowsTheProgressOfABusyRoomAndHidesAnIdleOne) {
    RoomAt r(123);
    GameState& s = r.s();
    UpdateRoomDisplays(r.game());
    const Sprite& board = s.sprites[r.room(0).boardSprite];
    const Sprite& gauge = s.sprites[r.room(0).gaugeSprite];
    EXPECT_EQ(board.x, assets::kBoardPos[0].x);
    EXPECT_EQ(board.srcX, assets::kBoardDeveloping.x);
    EXPECT_EQ(gauge.srcX, assets::digitCell(30).x);
    EXPECT_EQ(gauge.srcY, assets::digitCell(30).y);
    EXPECT_GT(gauge.depth, board.depth) << "the percentage shows in the board's window";
    EXPECT_LT(s.sprites[r.room(1).boardSprite].x, 0);
    r.room(0).outOfService = 1;
    UpdateRoomDisplays(r.game());
    EXPECT_EQ(board.srcX, assets::kBoardOutOfService.x);
    EXPECT_LT(gauge.x, 0);
}

} // namespace
} // namespace xl
