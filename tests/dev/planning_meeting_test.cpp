// The planning meeting's split and lines, the planning document and what deciding, meeting again and
// cancelling do.

#include "core/beginner_stage.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace xl {
namespace {

using test::Studio;

// The set-up window's draft for room r: console 0 (ＭＳＧ) and 全年龄.
void draftFor(GameState& s, int r) {
    s.setupRoom = r;
    // Work 400 and cost 20,000,000 are the figures later checked as copied into the room and paid
    // from the funds.
    s.projectDraft =
        ProjectDraft{.kind = kOwnGame, .console = 0, .targetAge = 0, .workTotal = 400, .cost = 20'000'000};
}

// Each of the seven opinions starts below 100: opinions 0 to 4 leave a remainder of 12, and
// opinions 5 and 6 leave 2. distributeFocus must hand all of the remainder out, keep each share
// between its start and its start plus the remainder, and yield more than three different splits
// over 300 draws.
TEST(PlanningMeeting, EveryOpinionsSplitAddsUpToAHundredWithinItsRemainder) {
    Studio st;
    for (int k = 0; k < 7; ++k) {
        const FocusShares start = meetingOpinion(k).start;
        int sum = 0;
        for (int v : start) sum += v;
        const int remainder = 100 - sum;
        EXPECT_EQ(remainder, k <= 4 ? 12 : 2) << "opinion " << k;
        std::set<FocusShares> seen;
        for (int i = 0; i < 300; ++i) {
            const FocusShares shares = distributeFocus(st.game(), start);
            int total = 0;
            for (std::size_t c = 0; c < 4; ++c) {
                EXPECT_GE(shares[c], start[c]);
                EXPECT_LE(shares[c], start[c] + remainder);
                total += shares[c];
            }
            EXPECT_EQ(total, 100);
            seen.insert(shares);
        }
        EXPECT_GT(seen.size(), 3u) << "the remainder is drawn, not handed out the same way each time";
    }
}

TEST(PlanningMeeting, TheRemainderGoesRoundFromFunFirst) {
    // Over many meetings fun, visited first in every round, gets the most of the remainder on average.
    Studio st;
    // Each run starts from a total of 88 and ends at 100, so whatever the draws, the four gains
    // must add up to 12 per run.
    std::array<int, 4> gained{};
    for (int i = 0; i < 2000; ++i) {
        const FocusShares shares = distributeFocus(st.game(), {22, 22, 22, 22});
        for (std::size_t c = 0; c < 4; ++c) gained[c] += shares[c] - 22;
    }
    EXPECT_GT(gained[0], gained[3]);
    EXPECT_EQ(gained[0] + gained[1] + gained[2] + gained[3], 2000 * 12);
}

// The meeting's lines for a company with `titles` released games, keyed by the opinion they open with.
std::map<std::string, std::vector<std::string>> meetingsSeen(int titles) {
    // Tries seeds 1 to 399 until seven different opinion lines have been seen, one for each
    // opinion.
    std::map<std::string, std::vector<std::string>> seen;
    for (std::uint64_t seed = 1; seen.size() < 7 && seed < 400; ++seed) {
        Studio st(seed);
        GameState& s = st.s();
        s.titles.count = titles;
        draftFor(s, 0);
        startScene(st.game(), kScenePlanningMeeting);
        std::vector<std::string> lines = st.ui().lines();
        // With three or fewer released titles the meeting opens with the console and target line,
        // which puts the opinion at index 1. With four or more, the opinion is the first line.
        const std::size_t opening = titles <= 3 ? 1 : 0;
        // A run that produced no opinion line is skipped rather than recorded.
        if (lines.size() <= opening) continue;
        seen[lines[opening]] = lines;
    }
    return seen;
}

TEST(PlanningMeeting, LinesDependOnHowManyGamesTheCompanyHasReleased) {
    // Two, three and four released titles sit on both sides of each boundary the lines depend on.
    const auto early = meetingsSeen(2);
    ASSERT_EQ(early.size(), 7u);
    for (const auto& [first, lines] : early) {
        EXPECT_EQ(lines.front(), "硬件ＭＳＧ对象用户全年龄是吗……");
    }
    const auto& music = early.at("是这样啊，将重点放在音乐上试试吧。");
    EXPECT_EQ(music, (std::vector<std::string>{
                         "硬件ＭＳＧ对象用户全年龄是吗……", "是这样啊，将重点放在音乐上试试吧。",
                         "就算音乐再动听，其他方面不行还是卖不动的。", "不过音乐发烧友说不定还是会买的。",
                         "总之，这次将音乐作为开发重点试试吧。", "说不定会卖的很好……"}));

    const auto three = meetingsSeen(3);
    const auto& fun = three.at("是这样啊，我认为游戏趣味性是最重要的。");
    EXPECT_EQ(fun, (std::vector<std::string>{"硬件ＭＳＧ对象用户全年龄是吗……",
                                             "是这样啊，我认为游戏趣味性是最重要的。",
                                             "以趣味性为重点的话，其他部分稍微牺牲些也是可以接受的。"}))
        << "the opening line but none of the early ones";

    const auto four = meetingsSeen(4);
    EXPECT_EQ(four.at("是这样啊，将重点放在音乐上试试吧。").back(), "说不定会卖的很好……");
    EXPECT_EQ(four.at("嗯～是这样啊，那就将画面和音乐作为重点进行开发吧。").back(),
              "嗯～但是趣味性和独创性也是很重要的……");
    for (const auto& [first, lines] : four) EXPECT_NE(lines.front(), "硬件ＭＳＧ对象用户全年龄是吗……");
}

TEST(PlanningMeeting, DevelopersSpeakInAWindowCaptionedSecretaryAndTheSplitGoesToTheSetupRoom) {
    Studio st;
    GameState& s = st.s();
    // Room 1 is the set-up room, so the split must reach room 1 and leave room 0 at zero.
    draftFor(s, 1);
    startScene(st.game(), kScenePlanningMeeting);
    ASSERT_FALSE(st.ui().conversations.empty());
    for (const Conversation& c : st.ui().conversations) {
        EXPECT_EQ(c.caption, "秘书");
        EXPECT_EQ(c.speaker.rfind("开发者　", 0), 0u) << c.speaker;
    }
    const DevRoom& r = st.room(1);
    EXPECT_EQ(r.focusFun + r.focusOriginality + r.focusGraphics + r.focusMusic, 100);
    EXPECT_EQ(st.room(0).focusFun, 0);
    const auto scenes = st.ui().requestsFor(WindowId::EventScene);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0].caption, "企划会议中");
    EXPECT_EQ(s.meetingKind, kScenePlanningMeeting);
    EXPECT_EQ(st.ui().requestsFor(WindowId::PlanningDoc).size(), 1u) << "the document follows the meeting";
}

TEST(PlanningMeeting, TheSceneWindowRunsItsScriptOnTheFirstTickAndCountsTicks) {
    Studio st;
    draftFor(st.s(), 0);
    // The window is built directly so its ticks can be counted; nothing plays until the first
    // tick.
    SceneWindowModel scene(st.game(), kScenePlanningMeeting);
    EXPECT_EQ(scene.caption(), "企划会议中");
    EXPECT_EQ(scene.picture(), 0);
    EXPECT_FALSE(scene.closed());
    scene.tick();
    EXPECT_TRUE(scene.closed());
    EXPECT_EQ(scene.ticks(), 1);
    const std::size_t lines = st.ui().lines().size();
    scene.tick();
    EXPECT_EQ(st.ui().lines().size(), lines) << "a closed scene plays nothing more";
    EXPECT_TRUE(scene.takeAfterClosing()) << "the document waits for the window to close";
}

TEST(PlanningMeeting, KindsWithoutAScriptOpenNoWindow) {
    Studio st;
    // sceneLook gives a caption and picture even for kinds such as kSceneBreakdown and
    // kSceneImageSpace. sceneScripted decides whether a scene runs, and startScene opens no window
    // for kSceneKindCount.
    EXPECT_TRUE(sceneScripted(kScenePlanningMeeting));
    EXPECT_FALSE(sceneScripted(kSceneKindCount));
    EXPECT_EQ(std::string(sceneLook(kSceneBreakdown).caption), "开发设备故障");
    EXPECT_EQ(sceneLook(kSceneImageSpace).picture, 27);
    startScene(st.game(), kSceneKindCount);
    EXPECT_TRUE(st.ui().requestsFor(WindowId::EventScene).empty());
}

TEST(PlanningDocument, ShowsTheDraftAndTheSplit) {
    Studio st;
    GameState& s = st.s();
    draftFor(s, 1);
    DevRoom& r = st.room(1);
    r.focusFun = 41, r.focusOriginality = 19, r.focusGraphics = 18, r.focusMusic = 22;
    // Room 1 appears as 第2 in the caption. The 450,000,000 funds are written in 亿 and 万 groups,
    // and the 20,000,000 cost as 2000万0000円.
    PlanningDocument d(s);
    EXPECT_EQ(d.caption(), "第2策划案 资金4亿5000万0000円");
    EXPECT_EQ(d.consoleName(), "ＭＳＧ");
    EXPECT_EQ(d.targetName(), "全年龄");
    EXPECT_EQ(d.shares(), (std::array<std::string, 4>{"41%", "19%", "18%", "22%"}));
    EXPECT_EQ(d.workText(), "400");
    EXPECT_EQ(d.costText(), "2000万0000円");
    EXPECT_EQ(d.consolePicture(), 0);
}

TEST(PlanningDocument, DecidingPaysStartsTheRoomAndOpensItsDeskWindow) {
    Studio st;
    GameState& s = st.s();
    s.beginnerStage = kGuideDecide;
    draftFor(s, 1);
    DevRoom& r = st.room(1);
    // These leftovers are set so that each check below shows starting the project clears them.
    r.bugs = 9, r.capacity = 3, r.fun = 8, r.phase = 3, r.genre = 2, r.theme = 4, r.skillUses[3] = 2,
    r.outOfService = 1, r.adCount = 5;
    // The scripted UI answers the planning document with kDecideDevelopment. opened is cleared so
    // that only the windows opened by deciding are compared.
    st.ui().reply(WindowId::PlanningDoc, [](const Request&) { return Answer::chose(kDecideDevelopment); });
    st.ui().opened.clear();
    openPlanningDocument(st.game());
    // Funds fall by the draft cost of 20,000,000, and the same amount is booked against the week.
    EXPECT_EQ(s.company.funds, 450'000'000 - 20'000'000);
    EXPECT_EQ(s.company.balanceWeek, -20'000'000) << "paid as an expense of the week";
    EXPECT_EQ(r.state, kRoomGame);
    EXPECT_EQ(r.workTotal, 400);
    EXPECT_EQ(r.workDone, 0);
    EXPECT_EQ(r.bugs, 0);
    EXPECT_EQ(r.capacity, 0);
    EXPECT_EQ(r.fun, 0);
    EXPECT_EQ(r.phase, kBeforeAlpha);
    EXPECT_EQ(r.genre, -1);
    EXPECT_EQ(r.theme, -1);
    EXPECT_EQ(r.skillUses[3], 0);
    EXPECT_EQ(r.outOfService, 0);
    EXPECT_EQ(r.adCount, 0);
    // weekCount starts at 1, not 0; console, targetAge and kind come from the draft.
    EXPECT_EQ(r.weekCount, 1);
    EXPECT_EQ(r.console, 0);
    EXPECT_EQ(r.targetAge, 0);
    EXPECT_EQ(r.kind, kOwnGame);
    // Room 1's desk window is DeskWindow2, and deciding moves the guide from kGuideDecide to
    // kGuideSeatStaff.
    EXPECT_EQ(st.ui().opened, (std::vector<WindowId>{WindowId::DeskWindow2}));
    EXPECT_EQ(s.beginnerStage, kGuideSeatStaff);
}

TEST(PlanningDocument, MeetingAgainTwiceThenCancellingPaysNothing) {
    Studio st;
    GameState& s = st.s();
    draftFor(s, 0);
    // Replies are used in order: two kMeetAgain answers, then kCancelProject. The meeting
    // therefore runs three times, with one document each time.
    for (int i = 0; i < 2; ++i)
        st.ui().reply(WindowId::PlanningDoc, [](const Request&) { return Answer::chose(kMeetAgain); });
    st.ui().reply(WindowId::PlanningDoc, [](const Request&) { return Answer::chose(kCancelProject); });
    startScene(st.game(), kScenePlanningMeeting);
    EXPECT_EQ(st.ui().requestsFor(WindowId::EventScene).size(), 3u);
    EXPECT_EQ(st.ui().requestsFor(WindowId::PlanningDoc).size(), 3u);
    const std::vector<std::string> lines = st.ui().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "这份策划案被推翻了，再次召开企划会议。"), 2);
    // Neither meeting again nor cancelling pays anything, and the room stays idle.
    EXPECT_EQ(s.company.funds, 450'000'000);
    EXPECT_EQ(st.room(0).state, kRoomIdle);
    const DevRoom& r = st.room(0);
    EXPECT_EQ(r.focusFun + r.focusOriginality + r.focusGraphics + r.focusMusic, 100)
        << "the last meeting's split stays in the room";
}

TEST(PlanningDocument, RefusesWhenTheFundsNoLongerCoverTheCost) {
    Studio st;
    GameState& s = st.s();
    draftFor(s, 0);
    // One yen below the 20,000,000 cost.
    s.company.funds = 19'999'999;
    st.ui().opened.clear();
    EXPECT_FALSE(StartProject(st.game(), 0));
    EXPECT_EQ(st.ui().lines(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(s.company.funds, 19'999'999);
    EXPECT_EQ(st.room(0).state, kRoomIdle);
    EXPECT_TRUE(st.ui().opened.empty());
    s.company.funds = 20'000'000;
    EXPECT_TRUE(StartProject(st.game(), 0)) << "exactly the cost is enough";
    EXPECT_EQ(s.company.funds, 0);
}

TEST(PlanningDocument, ASequelInheritsThirtyPercentOfItsBaseTitle) {
    Studio st;
    GameState& s = st.s();
    // Base title 0 carries the five values a sequel inherits.
    s.titles.append(
        {.name = "勇者传说", .fun = 123, .originality = 50, .music = 9, .graphics = 77, .fame = 64});
    draftFor(s, 0);
    s.projectDraft.kind = kSequel;
    s.projectDraft.sequelBase = 0;
    EXPECT_TRUE(StartProject(st.game(), 0));
    const DevRoom& r = st.room(0);
    // 30% with the fraction dropped: 123 × 0.3 = 36.9 gives 36, 50 gives 15, 77 gives 23, 9 gives
    // 2 and 64 gives 19.
    EXPECT_EQ(r.fun, 36);
    EXPECT_EQ(r.originality, 15);
    EXPECT_EQ(r.graphics, 23);
    EXPECT_EQ(r.music, 2);
    EXPECT_EQ(r.fame, 19);
    EXPECT_EQ(r.kind, kSequel);
    // source keeps the index of the base title.
    EXPECT_EQ(r.source, 0);
    EXPECT_EQ(st.ui().lines(), (std::vector<std::string>{"【勇者传说】的续作，趣味性、独创性、音乐、",
                                                         "画面、知名度的数值部分将被继承。"}));
}

} // namespace
} // namespace xl
