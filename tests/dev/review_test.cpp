// The reviews: the scores a game's value allows, the moods and comments, the window's timing, the
// verdict around the hall-of-fame threshold, and a release that enters the hall of fame.

#include "core/timed_window.h"
#include "dev/release.h"
#include "dev/review.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace xl {
namespace {

using test::Studio;

// One row of the score table: the game's value and appeal, and the lowest and highest score a
// reviewer may give.
struct RangeCase {
    double value, appeal;
    int low, high;
};

// Below 130 scores run 1..3, 130 gives 2..4, and from 200 each further 50 lifts both ends by one,
// up to 6..8 at 350. From 400 the appeal matters: 400 with 1.99 gives 7..8 but with 2 gives 7..9,
// and 800 with 1.99 gives 8..10 but with 2.5 gives 7..10. Below 400 a high appeal changes nothing,
// as 399.9 with 5 still gives 6..8.
TEST(ReviewScores, FollowTheValueBandsAndAppealWidensTheTop) {
    const RangeCase cases[] = {
        {0, 1, 1, 3},        {129.9, 1, 1, 3},   {130, 1, 2, 4},    {199.9, 1, 2, 4},  {200, 1, 3, 5},
        {249.9, 1, 3, 5},    {250, 1, 4, 6},     {300, 1, 5, 7},    {350, 1, 6, 8},    {399.9, 1, 6, 8},
        {400, 1.99, 7, 8},   {400, 2, 7, 9},     {449.9, 1, 7, 8},  {450, 1.99, 8, 9}, {450, 2, 7, 9},
        {799.9, 1.99, 8, 9}, {800, 1.99, 8, 10}, {800, 2.5, 7, 10}, {1e6, 1, 8, 10},   {399.9, 5, 6, 8},
    };
    for (const RangeCase& c : cases) {
        const ScoreRange r = scoreRange(c.value, c.appeal);
        EXPECT_EQ(r.low, c.low) << c.value << " appeal " << c.appeal;
        EXPECT_EQ(r.high, c.high) << c.value << " appeal " << c.appeal;
    }
}

// The four points sum to 400 and are multiplied by the appeal and a popularity factor, which is
// 1.0 at popularity 3 and 1.7 at 10: 400 × 1.5 × 1.7 = 1020.
TEST(ReviewScores, TheValueWeighsTheThemesPopularity) {
    Studio st;
    GameState& s = st.s();
    s.themes[3].popularity = 3;
    const GameTitle t{
        .theme = 3, .fun = 100, .originality = 100, .music = 100, .graphics = 100, .appeal = 1.5};
    EXPECT_DOUBLE_EQ(reviewValue(s, t), 400 * 1.5 * 1.0);
    s.themes[3].popularity = 10;
    EXPECT_DOUBLE_EQ(reviewValue(s, t), 400 * 1.5 * 1.7);
}

// Both tables are indexed by score, so entry 0 is unused, and score 9 has mood -1. Every comment
// must be non-empty and keep no '&', and the checks on 9 and 1 show the company, genre and theme
// names written into the text.
TEST(ReviewScores, MoodsAndCommentsByBand) {
    const int moods[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, -1, 4};
    const std::size_t comments[] = {0, 9, 9, 8, 8, 11, 11, 9, 9, 8, 5};
    for (int score = 1; score <= 10; ++score) {
        EXPECT_EQ(moodOf(score), moods[score]) << score;
        const std::vector<std::string> texts = reviewComments(score, "类型G", "内容T", "会社C");
        EXPECT_EQ(texts.size(), comments[score]) << score;
        for (const std::string& text : texts) {
            EXPECT_EQ(text.find('&'), std::string::npos);
            EXPECT_FALSE(text.empty());
        }
    }
    const std::vector<std::string> nine = reviewComments(9, "G", "T", "星砾");
    EXPECT_EQ(nine[5], "星砾真是天才！我觉得这位社长真是太棒了。希望今后还能制作出如此出色的游戏！");
    const std::vector<std::string> low = reviewComments(1, "射击", "宇宙", "C");
    EXPECT_EQ(low[1], "最差劲的游戏。射击类型的宇宙游戏，但是没能把特色体现出来。这个我不会购买的。");
}

// A title just released with the points of the case, and the review window on it.
struct Reviewed : Studio {
    // Only fun is set, so the points sum to points and, at the popularity factor 1.0, the review
    // value is points × appeal; the review counters and the hall-of-fame flag start at zero.
    explicit Reviewed(double points, double appeal = 1, int kind = 0) {
        GameState& st = s();
        st.themes[0].popularity = 3; // the value is the points times the appeal
        st.titles.append({.name = "新作",
                          .kind = kind,
                          .seriesName = "系列",
                          .theme = 0,
                          .fun = points,
                          .appeal = appeal});
        st.reviewTick = 0;
        st.reviewDone = 0;
        st.enteredHallOfFame = 0;
        ui().conversations.clear();
    }
};

// At 500 every score lies in 8..9. Reviewer 0's mood appears after tick 10, and reviewDone counts
// up after ticks 20, 40, 60 and 80, one reviewer per 20 ticks; only the 91st tick permits closing
// and gives the verdict, whose line begins with the point total.
TEST(ReviewWindow, ScoresOneReviewerEveryTwoSecondsAndClosesOnlyAfterTheVerdict) {
    Reviewed r(500); // 8..9
    GameState& s = r.s();
    ReviewWindow w(r.game());
    for (int tick = 0; tick < 90; ++tick) {
        EXPECT_FALSE(w.canClose()) << tick;
        EXPECT_EQ(w.moodShown(0), tick > 10) << tick;
        EXPECT_EQ(w.scored(1), tick > 40) << tick;
        EXPECT_EQ(s.reviewDone, tick > 80 ? 4 : tick > 60 ? 3 : tick > 40 ? 2 : tick > 20 ? 1 : 0) << tick;
        w.tick();
    }
    EXPECT_FALSE(w.canClose()) << "90 ticks in: still the ninth second";
    for (int k = 0; k < kReviewers; ++k) {
        const int score = s.reviewScores[static_cast<std::size_t>(k)];
        EXPECT_GE(score, 8);
        EXPECT_LE(score, 9);
        EXPECT_EQ(w.shownScore(k), score);
        EXPECT_EQ(w.mood(k), moodOf(score));
        EXPECT_FALSE(w.comment(k).empty());
    }
    w.tick();
    EXPECT_TRUE(w.canClose());
    EXPECT_EQ(r.ui().lines().front().substr(0, std::string("合计点数").size()), "合计点数");
}

// Reviewer 3 stays unscored for 20 ticks while the digit shown for it changes, taking more than
// three values, each within 1..10.
TEST(ReviewWindow, UnscoredReviewersRollTheirDigits) {
    Reviewed r(500);
    ReviewWindow w(r.game());
    std::set<int> rolled;
    for (int tick = 0; tick < 20; ++tick) {
        w.tick();
        rolled.insert(w.shownScore(3));
        EXPECT_FALSE(w.scored(3));
    }
    EXPECT_GT(rolled.size(), 3u);
    for (const int digit : rolled) {
        EXPECT_GE(digit, 1);
        EXPECT_LE(digit, 10);
    }
}

// One verdict row: a case name, the four final scores, the project kind, whether the hall of fame
// is entered and the secretary's lines.
struct VerdictCase {
    const char* name;
    std::array<int, 4> scores;
    int kind;
    bool hallOfFame;
    std::vector<std::string> lines;
};

class ReviewVerdict : public ::testing::TestWithParam<VerdictCase> {};

// After 90 ticks all four reviewers are scored; overwriting reviewScores and clearing the lines
// before the 91st tick makes the verdict use the case's scores, and an entry sets the flag, raises
// the company's count by one and requests one hall-of-fame window.
TEST_P(ReviewVerdict, AtAndAroundTheThresholds) {
    const VerdictCase& c = GetParam();
    Reviewed r(500, 1, c.kind);
    GameState& s = r.s();
    const int count = s.company.hallOfFameCount;
    ReviewWindow w(r.game());
    for (int tick = 0; tick < 90; ++tick) w.tick();
    s.reviewScores = c.scores;
    r.ui().conversations.clear();
    w.tick();
    EXPECT_EQ(r.ui().lines(), c.lines);
    EXPECT_EQ(s.enteredHallOfFame, c.hallOfFame ? 1 : 0);
    EXPECT_EQ(s.company.hallOfFameCount, count + (c.hallOfFame ? 1 : 0));
    EXPECT_EQ(r.ui().requestsFor(WindowId::HallOfFame).size(), c.hallOfFame ? 1u : 0u);
}

const std::string kHallOfFame32 = "合计点数32点被选入Famio通杂志的殿堂了！这款游戏想不大卖都很难了。";
const std::string kSequelsAllowed = "因为入选了殿堂，所以这款游戏可以开发续作了。";
const std::string kNoMoreSequels = "没有入选殿堂，《系列》系列无法再开发续作了。";

// The totals sit at the edges: 32 enters and 31 does not, 24 and 23 get different lines, as do 12
// and 11. An entry adds the sequel line for kinds 0 and 1, kind 1 without an entry adds the line
// ending its series, and kind 2 with 4 points gets only the total.
INSTANTIATE_TEST_SUITE_P(
    Table, ReviewVerdict,
    ::testing::Values(
        VerdictCase{"ThirtyTwoEntersTheHallOfFame", {8, 8, 8, 8}, 0, true, {kHallOfFame32, kSequelsAllowed}},
        VerdictCase{
            "ASequelThatEntersMayContinue", {10, 10, 6, 6}, 1, true, {kHallOfFame32, kSequelsAllowed}},
        VerdictCase{"ThirtyOneDoesNot", {8, 8, 8, 7}, 0, false, {"合计点数31点。得分非常高，看来会很畅销。"}},
        VerdictCase{"ASequelWithThirtyOneEndsItsSeries",
                    {8, 8, 8, 7},
                    1,
                    false,
                    {"合计点数31点。得分非常高，看来会很畅销。", kNoMoreSequels}},
        VerdictCase{"TwentyFour", {6, 6, 6, 6}, 0, false, {"合计点数24点。得分非常高，看来会很畅销。"}},
        VerdictCase{
            "TwentyThree", {6, 6, 6, 5}, 0, false, {"合计点数23点。得分有一点低，下一款游戏继续加油吧！"}},
        VerdictCase{"Twelve", {3, 3, 3, 3}, 0, false, {"合计点数12点。得分有一点低，下一款游戏继续加油吧！"}},
        VerdictCase{
            "Eleven", {3, 3, 3, 2}, 0, false, {"合计点数11点……但这只是杂志的评价，说不定市场反响会不错……"}},
        VerdictCase{"AMangaGameKeepsQuiet",
                    {1, 1, 1, 1},
                    2,
                    false,
                    {"合计点数4点……但这只是杂志的评价，说不定市场反响会不错……"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first four ticks show picture 0, the next three picture 1, then two of 0 and one of 1, so
// the turns are not of equal length.
TEST(HallOfFameWindow, TheTwoPicturesTakeTurns) {
    HallOfFameWindow w;
    std::vector<int> pictures;
    for (int t = 0; t < 10; ++t) {
        w.tick();
        pictures.push_back(w.picture());
    }
    EXPECT_EQ(pictures, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 0, 0, 1}));
}

// The release window is confirmed and the review window run for 200 ticks, well past the verdict
// at tick 91; with each point at 600 the value is far above 800, so appeal below 2 gives scores of
// at least 8 and a total of at least 32.
TEST(Release, AReleaseTheReviewersLoveEntersTheHallOfFame) {
    Studio st;
    GameState& s = st.s();
    st.startProject(0);
    DevRoom& room = st.room(0);
    room.phase = kGameComplete;
    room.theme = 0;
    room.genre = 0;
    room.fun = room.originality = room.graphics = room.music = 600; // a value far beyond 800
    s.currentRoom = 0;
    s.themes[0].popularity = 3;
    st.ui().reply(WindowId::Release, [](const Request& r) {
        modelOf<ReleaseWindow>(r).confirm();
        return Answer{};
    });
    st.ui().reply(WindowId::Review, [](const Request& r) {
        auto* w = &modelOf<ReviewWindow>(r);
        runTicks(*w, 200);
        return Answer::yes();
    });
    const int count = s.company.hallOfFameCount;
    openReleaseWindow(st.game());
    ASSERT_EQ(s.titles.count, 1);
    // Appeal below 2 scores 8..10 at this value, 2 and more 7..10: only the former is sure to enter.
    if (s.titles[0].appeal < 2) {
        EXPECT_EQ(s.titles[0].hallOfFame, 1);
    }
    // Whatever the appeal, the title's flag and a one-step rise of the company's count go
    // together.
    EXPECT_EQ(s.titles[0].hallOfFame == 1, s.company.hallOfFameCount == count + 1);
    EXPECT_EQ(s.enteredHallOfFame, 0) << "the release reads the flag and clears it";
}

} // namespace
} // namespace xl
