// The hard-programming challenge: the wheel a talent spins, how the roulette runs and stops, and what
// each outcome does to the room and the challenger.

#include "dev/challenge.h"
#include "dev/desk_work.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace xl {
namespace {

using test::Studio;

// Expected makeup of one talent's wheel: how many slots hold each outcome, and the raw value in
// slot 0.
struct WheelCase {
    double talent;
    int failures, successes, greatSuccesses;
    int firstSlot;
};

// Each row's counts sum to 10, so the wheel has ten slots. Bands change at 80, 60, 40 and 20: from
// 80 up there are 4 failures, 4 successes and 2 great successes, 79.9 already falls to 5/4/1, and
// below 20 it is 8 failures and 2 successes. Slot 0 holds 2 from 80 up, 1 from 60, and 0 below 60.
TEST(ChallengeWheel, MoreTalentFewerFailures) {
    const WheelCase cases[] = {
        {100, 4, 4, 2, 2}, {80, 4, 4, 2, 2}, {79.9, 5, 4, 1, 1}, {60, 5, 4, 1, 1}, {59, 6, 3, 1, 0},
        {40, 6, 3, 1, 0},  {39, 7, 3, 0, 0}, {20, 7, 3, 0, 0},   {19, 8, 2, 0, 0}, {0, 8, 2, 0, 0},
    };
    for (const WheelCase& c : cases) {
        const ChallengeWheel& w = challengeWheel(c.talent);
        EXPECT_EQ(std::count(w.begin(), w.end(), kChallengeFailed), c.failures) << c.talent;
        EXPECT_EQ(std::count(w.begin(), w.end(), kChallengeSucceeded), c.successes) << c.talent;
        EXPECT_EQ(std::count(w.begin(), w.end(), kChallengeGreat), c.greatSuccesses) << c.talent;
        EXPECT_EQ(w[0], c.firstSlot) << c.talent;
    }
}

// A challenger of the given talent at desk 6 of a game in room 0.
struct Challenge : Studio {
    // Index of the developer at desk 6, filled in by the constructor.
    int dev = -1;
    // seed goes to Studio and defaults to 7; tests that need the random stop distance to vary loop
    // over seeds.
    explicit Challenge(double talent, std::uint64_t seed = 7) : Studio(seed) {
        startProject(0);
        dev = developerAt(6);
        personOf(dev).talent = talent;
        // Experience 0 with 1000 needed for the next level, so the success test can see the cap
        // when it sets 985.
        personOf(dev).experience = 0;
        personOf(dev).expToNext = 1000;
        // Points the incident at this developer and room 0; this is how the window and the scenes
        // find the challenger and the room.
        s().incidentWalker = dev;
        s().incidentRoom = 0;
        // Cleared so each test sees only the conversations its own scene adds.
        ui().conversations.clear();
    }
};

// Over 30 seeds: 5 ticks before 开始 leave the highlight at 0, and after it the wheel moves one slot
// a tick, so 12 ticks over ten slots land on 2. After 停止 the button is disabled and the wheel
// moves one slot every third tick for 5 or 6 more slots, by seed, ending on 7 or 8. It then stands
// 12 ticks and closes on the 13th, with the stopped slot's value as its outcome.
TEST(ChallengeWindow, SpinsWhenStartedSlowsForFiveOrSixSlotsAndStandsThirteenTicks) {
    std::set<int> stoppedAfter;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Challenge c(50, seed);
        ChallengeWindow w(c.game());
        EXPECT_EQ(w.line(), c.personOf(c.dev).name + "挑战高难度的程序。");
        EXPECT_EQ(w.portrait(), c.personOf(c.dev).portrait);
        EXPECT_EQ(w.buttonCaption(), "开始");
        for (int t = 0; t < 5; ++t) w.tick();
        EXPECT_EQ(w.highlight(), 0) << "nothing moves before 开始";
        w.pressButton();
        EXPECT_EQ(w.buttonCaption(), "停止");
        for (int t = 0; t < 12; ++t) w.tick();
        EXPECT_EQ(w.highlight(), 2) << "one slot a tick, 9 wraps to 0";
        w.pressButton();
        EXPECT_FALSE(w.buttonEnabled());
        int ticks = 0;
        while (w.spin() != ChallengeWindow::kStopped) {
            w.tick();
            ++ticks;
            // Keeps a wheel that never halts from hanging the test.
            ASSERT_LT(ticks, 100);
        }
        EXPECT_EQ(ticks % 3, 0) << "a slot every third tick";
        EXPECT_EQ(w.highlight(), 2 + ticks / 3);
        stoppedAfter.insert(ticks / 3);
        w.pressButton(); // does nothing now
        for (int t = 0; t < 12; ++t) w.tick();
        EXPECT_FALSE(w.closed());
        w.tick();
        EXPECT_TRUE(w.closed());
        EXPECT_EQ(w.outcome(), w.wheel()[static_cast<std::size_t>(w.highlight())]);
    }
    // Both stop distances must occur across the seeds, and no other.
    EXPECT_EQ(stoppedAfter, (std::set<int>{5, 6}));
}

// A failure adds 60 bugs (3 to 63) and 6 to capacity (20 to 26) even when the game is already
// complete. It takes three conversation windows and leaves the challenger's experience at 0.
TEST(ChallengeOutcome, FailureCostsSixtyBugsAndSixOfSizeEvenInAFinishedGame) {
    Challenge c(10);
    c.room(0).phase = kGameComplete;
    c.room(0).bugs = 3;
    c.room(0).capacity = 20;
    startScene(c.game(), challengeScene(kChallengeFailed));
    EXPECT_EQ(c.room(0).bugs, 63);
    EXPECT_EQ(c.room(0).capacity, 26);
    const std::string name = c.personOf(c.dev).name;
    const auto& talk = c.ui().conversations;
    ASSERT_EQ(talk.size(), 3u);
    EXPECT_EQ(talk[0].lines, std::vector<std::string>{"啊！出大事了！" + name + "挑战高难度程序失败了！！"});
    EXPECT_EQ(talk[1].lines, std::vector<std::string>{"第1开发室的错误增加了60个！！"});
    EXPECT_EQ(talk[2].speaker, "社员　" + name);
    EXPECT_EQ(c.personOf(c.dev).experience, 0);
}

// Qualities start at 1, 2, 3 and 4, so a sum of 10 plus the gain shows that the full 40 or 100
// went into the room's qualities. Across 30 seeds the second window must name each of the four
// qualities, so every quality gets picked.
TEST(ChallengeOutcome, SuccessAddsItsPointsToOneQualityAndExperienceToTheChallenger) {
    for (const int outcome : {kChallengeSucceeded, kChallengeGreat}) {
        const double gain = outcome == kChallengeGreat ? 100 : 40;
        std::set<std::string> qualities;
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Challenge c(90, seed);
            DevRoom& r = c.room(0);
            r.fun = 1, r.originality = 2, r.graphics = 3, r.music = 4;
            c.personOf(c.dev).experience = 985;
            startScene(c.game(), challengeScene(outcome));
            EXPECT_EQ(r.fun + r.originality + r.graphics + r.music, 10 + gain);
            EXPECT_EQ(r.bugs, 0);
            // 985 plus 30 would be 1015; the challenger stops at the 1000 set as expToNext.
            EXPECT_EQ(c.personOf(c.dev).experience, 1000) << "30 more, up to what the next level needs";
            const auto& talk = c.ui().conversations;
            ASSERT_EQ(talk.size(), 3u);
            const std::string name = c.personOf(c.dev).name;
            EXPECT_EQ(talk[0].lines.front(),
                      name + (outcome == kChallengeGreat ? "挑战高难度程序，获得了巨大成功！！"
                                                         : "挑战高难度程序，成功了！！"));
            qualities.insert(talk[1].lines.front());
            EXPECT_EQ(talk[2].speaker, "社员　" + name);
        }
        const std::string n = std::to_string(static_cast<int>(gain));
        EXPECT_EQ(qualities, (std::set<std::string>{"第1开发室的趣味性增加了" + n + "点！！",
                                                    "第1开发室的独创性增加了" + n + "点！！",
                                                    "第1开发室的画面增加了" + n + "点！！",
                                                    "第1开发室的音乐增加了" + n + "点！！"}));
    }
}

// With talent 80, slot 0 holds the great success. The reply answers without pressing a button, so
// the window ends with the highlight still at 0, and openChallengeWindow applies that slot: the
// qualities rise by 100 and meetingKind becomes the great-success scene.
TEST(ChallengeWindow, TheWheelsOutcomeDecidesTheScene) {
    EXPECT_EQ(challengeScene(kChallengeFailed), kSceneFatalBug);
    EXPECT_EQ(challengeScene(kChallengeSucceeded), kSceneChallengeSuccess);
    EXPECT_EQ(challengeScene(kChallengeGreat), kSceneChallengeGreatSuccess);
    // A talent of 80 starts on a great success: stopped where it stands it plays scene 17.
    Challenge c(80);
    c.ui().reply(WindowId::Challenge, [](const Request& r) {
        auto* w = &modelOf<ChallengeWindow>(r);
        EXPECT_EQ(w->highlight(), 0);
        return Answer::yes();
    });
    const double before = c.room(0).fun + c.room(0).originality + c.room(0).graphics + c.room(0).music;
    openChallengeWindow(c.game());
    EXPECT_EQ(c.room(0).fun + c.room(0).originality + c.room(0).graphics + c.room(0).music, before + 100);
    EXPECT_EQ(c.s().meetingKind, kSceneChallengeGreatSuccess);
}

} // namespace
} // namespace xl
