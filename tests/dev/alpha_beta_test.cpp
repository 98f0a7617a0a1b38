// The alpha and beta meetings: which themes the staff propose for a target group, what choosing a
// theme or a genre costs and adds, the good-match bonus, refusals, stopping the project from the
// meeting, and a game going from its thresholds through both meetings to completion.

#include "core/money_text.h"
#include "core/purchase.h"
#include "dev/alpha_beta.h"
#include "dev/completion.h"
#include "dev_fixture.h"
#include "world/genre_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace xl {
namespace {

using test::Studio;

// On a miss these helpers record a test failure and return 0 (rowOf returns -1), so the test keeps
// running.
int themeNamed(const GameState& s, const std::string& name) {
    for (int i = 0; i < s.themes.count; ++i)
        if (s.themes[i].name == name) return i;
    ADD_FAILURE() << "no theme " << name;
    return 0;
}

int genreNamed(const GameState& s, const std::string& name) {
    for (int i = 0; i < s.genres.count; ++i)
        if (s.genres[i].name == name) return i;
    ADD_FAILURE() << "no genre " << name;
    return 0;
}

// Translates a table index into the window's row position, since rows list only the indices on
// offer.
int rowOf(const MeetingWindow& w, int index) {
    for (int row = 0; row < static_cast<int>(w.rows().size()); ++row)
        if (w.rows()[static_cast<std::size_t>(row)].index == index) return row;
    ADD_FAILURE() << "index " << index << " is not listed";
    return -1;
}

TEST(ThemeProposals, AtLeastFiveDifferentThemesLeaningToTheTargetGroup) {
    Studio st;
    GameState& s = st.s();
    for (int target = 0; target < s.targetAges.count; ++target) {
        // How many of the 600 lists each theme appeared in, for this target.
        std::vector<int> seen(static_cast<std::size_t>(s.themes.count), 0);
        constexpr int kLists = 600;
        for (int n = 0; n < kLists; ++n) {
            const std::vector<int> list = proposeThemes(st.game(), target);
            ASSERT_GE(list.size(), 5u) << "target " << target;
            EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << "no theme twice";
            if (list.size() > 5) {
                // Only the draw among suitable themes can go past five, and it runs in index order.
                EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
                for (const int t : list) EXPECT_TRUE(themeSuitsTargetAge(s, t, target));
            }
            for (const int t : list) seen[static_cast<std::size_t>(t)] += 1;
        }
        double suitable = 0, unsuitable = 0;
        int suitableCount = 0;
        for (int t = 0; t < s.themes.count; ++t) {
            const double share = seen[static_cast<std::size_t>(t)] / static_cast<double>(kLists);
            if (themeSuitsTargetAge(s, t, target)) {
                suitable += share;
                ++suitableCount;
            } else {
                unsuitable += share;
            }
        }
        ASSERT_GT(suitableCount, 0);
        suitable /= suitableCount;
        // When every theme suits, each one is expected to appear in about 1 of 6 lists, give or
        // take 0.03.
        if (suitableCount == s.themes.count) {
            EXPECT_NEAR(suitable, 1.0 / 6, 0.03) << "全年龄: every theme is drawn at 1/6";
            continue;
        }
        unsuitable /= s.themes.count - suitableCount;
        // A suitable theme has to turn up more than three times as often as an unsuitable one.
        EXPECT_GT(suitable, 3 * unsuitable) << "target " << s.targetAges[target].name;
    }
}

TEST(ThemeProposals, ThemesForNobodyElseOnlyFillTheListToFive) {
    Studio st;
    GameState& s = st.s();
    // No theme then suits target 1, and every theme suits target 6.
    for (GameTheme& t : s.themes) t.ageClass = 7; // every theme for 老年人 alone
    double longer = 0;
    for (int n = 0; n < 200; ++n) {
        // With nothing suitable, the list is filled to exactly five. When all themes suit, its
        // length averages themes.count / 6, within 1.
        EXPECT_EQ(proposeThemes(st.game(), 1).size(), 5u) << "小学生: the passes stop at five";
        longer += proposeThemes(st.game(), 6).size();
    }
    EXPECT_NEAR(longer / 200, s.themes.count / 6.0, 1.0) << "老年人: every theme suits";
}

// Room 0 in the middle of a project: phase and the theme of the case, funds plenty.
struct Meeting : Studio {
    Meeting() {
        startProject(0);
        s().currentRoom = 0;
        s().company.genreLibraryLevel = 100; // every genre on offer
        ui().conversations.clear();
    }
};

TEST(AlphaWindow, ChoosingAThemePaysItAddsItsWorkAndRaisesTheFame) {
    Meeting m;
    GameState& s = m.s();
    const int toy = themeNamed(s, "玩具");
    // The candidates are shown in the order given, so "玩具" is on row 1.
    AlphaWindow w(m.game(), {3, toy, 9});
    EXPECT_EQ(w.caption(), "α版完成 " + MoneyText(s.company.funds, 0) + "円");
    EXPECT_EQ(w.selectedRow(), 0) << "the first row is chosen on opening";
    ASSERT_EQ(w.rows().size(), 3u);
    EXPECT_EQ(w.rows()[1].name, "玩具");
    EXPECT_EQ(w.rows()[1].work, "+60");
    EXPECT_EQ(w.rows()[1].price, "300万0000円");
    w.select(1);
    const double funds = s.company.funds, work = m.room(0).workTotal;
    m.room(0).fame = 5;
    s.company.fame = 14; // a third of it, whole: 4
    EXPECT_TRUE(w.proceed());
    EXPECT_TRUE(w.closed());
    EXPECT_EQ(s.company.funds, funds - 3'000'000);
    EXPECT_EQ(m.room(0).workTotal, work + 60) << "exactly the amount its row shows";
    EXPECT_EQ(m.room(0).theme, toy);
    EXPECT_EQ(m.room(0).phase, kAlphaDone);
    EXPECT_EQ(m.room(0).fame, 9);
    EXPECT_EQ(m.ui().lines(),
              (std::vector<std::string>{"游戏内容是玩具啊，原来如此。以这个版本为基础，向β版迈进吧。",
                                        "利用会社的宣传网络，游戏的知名度提升到9%！"}));
    EXPECT_EQ(m.ui().conversations[1].caption, "社员") << "the secretary speaks in a 社员 window here";
    // The window is already closed, so a second proceed is refused and the funds stay as they
    // were.
    EXPECT_FALSE(w.proceed()) << "a second click pays nothing more";
    EXPECT_EQ(s.company.funds, funds - 3'000'000);
}

TEST(AlphaWindow, WithoutTheMoneyNothingHappensAndAnotherThemeMayBeChosen) {
    Meeting m;
    GameState& s = m.s();
    const int dear = themeNamed(s, "战国");  // 20,000,000
    const int cheap = themeNamed(s, "教育"); // 3,000,000
    // Row 0 (the 20,000,000 theme) is selected on opening, and the funds of 10,000,000 cannot
    // cover it.
    AlphaWindow w(m.game(), {dear, cheap});
    s.company.funds = 10'000'000;
    const DevRoom before = m.room(0);
    EXPECT_FALSE(w.proceed());
    EXPECT_FALSE(w.closed());
    // The whole room is compared, so no field may change on a refusal.
    EXPECT_EQ(m.room(0), before);
    EXPECT_EQ(s.company.funds, 10'000'000);
    EXPECT_EQ(m.ui().lines(), std::vector<std::string>{kNoMoneyLine});
    w.select(1);
    EXPECT_TRUE(w.proceed());
    EXPECT_EQ(m.room(0).theme, cheap);
    // 10,000,000 − 3,000,000.
    EXPECT_EQ(s.company.funds, 7'000'000);
}

TEST(BetaWindow, ListsTheGenresTheLibraryAllows) {
    Meeting m;
    GameState& s = m.s();
    s.company.genreLibraryLevel = 15;
    BetaWindow w(m.game());
    std::vector<int> listed;
    for (const MeetingWindow::Row& r : w.rows()) listed.push_back(r.index);
    // Rows follow offeredGenres in its order.
    EXPECT_EQ(listed, offeredGenres(s));
    for (const int g : listed) EXPECT_LE(s.genres[g].requiredLibraryLevel, 15);
    EXPECT_EQ(listed.size(), 4u) << "解谜 (15), 娱乐 (2), 桌面 (6) and 数据库 (4)";
}

struct MatchCase {
    const char* name;
    const char* target;
    const char* theme;
    const char* genre;
    bool bonus;
};

class GenreMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(GenreMatch, AGoodMatchAddsTwentyFunExceptForAllAges) {
    const MatchCase& c = GetParam();
    Meeting m;
    GameState& s = m.s();
    DevRoom& room = m.room(0);
    // The room's target age is set to the age whose name matches.
    for (int a = 0; a < s.targetAges.count; ++a)
        if (s.targetAges[a].name == c.target) room.targetAge = a;
    room.theme = themeNamed(s, c.theme);
    room.phase = kAlphaDone;
    // The bonus takes fun from 30 to 50. The same theme and genre pair for 全年龄 stays at 30.
    room.fun = 30;
    const int genre = genreNamed(s, c.genre);
    BetaWindow w(m.game());
    w.select(rowOf(w, genre));
    const double funds = s.company.funds, work = room.workTotal;
    ASSERT_TRUE(w.proceed());
    EXPECT_EQ(room.genre, genre);
    EXPECT_EQ(room.phase, kBetaDone);
    // The beta meeting adds the genre's own work and charges its own cost.
    EXPECT_EQ(room.workTotal, work + s.genres[genre].devWork);
    EXPECT_EQ(s.company.funds, funds - s.genres[genre].cost);
    EXPECT_EQ(room.fun, c.bonus ? 50 : 30);
    const std::string pair = std::string("游戏类型为") + c.genre + "，内容是" + c.theme;
    if (c.bonus) {
        EXPECT_EQ(m.ui().lines(),
                  (std::vector<std::string>{pair + "搭配的不错！", "这款游戏的趣味性增加了20点。"}));
    } else {
        EXPECT_EQ(m.ui().lines(), std::vector<std::string>{pair + "，继续加油制作吧！"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GenreMatch,
    ::testing::Values(MatchCase{"ToysAndActionForPupils", "小学生", "玩具", "动作", true},
                      MatchCase{"ToysAndActionForAllAges", "全年龄", "玩具", "动作", false},
                      MatchCase{"ToysAndADatabase", "小学生", "玩具", "数据库", false},
                      MatchCase{"PeriodDramaSimulationForTheOld", "老年人", "历史剧", "模拟", true},
                      MatchCase{"FengShuiFortuneForYoungAdults", "青年", "风水", "占卜", true},
                      MatchCase{"FengShuiFortuneForAllAges", "全年龄", "风水", "占卜", false},
                      MatchCase{"HorrorRacingForHighSchool", "高中生", "恐怖", "赛车", false},
                      MatchCase{"MahjongCardsForMiddleAge", "中年人", "麻将", "卡片", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeetingWindow, StoppingAsksThenIdlesTheRoomAndUpsetsItsDevelopers) {
    Meeting m;
    GameState& s = m.s();
    const int dev = m.developerAt(7);
    // Stopping adds 20 stress, taking 10 to 30.
    m.personOf(dev).stress = 10;
    m.ui().openWindow(WindowId::DeskWindow1);
    BetaWindow w(m.game());
    // No yes/no answer has been queued here, and the meeting stays open with the room still on its
    // game.
    EXPECT_FALSE(w.stop()) << "否 leaves the meeting as it was";
    EXPECT_EQ(m.room(0).state, kRoomGame);
    EXPECT_FALSE(w.closed());
    m.ui().conversations.clear();
    m.ui().answerYesNo(true);
    const double funds = s.company.funds;
    EXPECT_TRUE(w.stop());
    EXPECT_TRUE(w.closed());
    EXPECT_EQ(m.room(0).state, kRoomIdle);
    EXPECT_EQ(m.personOf(dev).stress, 30);
    EXPECT_EQ(s.company.funds, funds);
    // Stopping also closes the open desk window.
    EXPECT_FALSE(m.ui().isOpen(WindowId::DeskWindow1));
    const auto& talk = m.ui().conversations;
    ASSERT_EQ(talk.size(), 4u);
    EXPECT_EQ(talk[0].lines, std::vector<std::string>{"到目前为止制作的一切都将白费，这样可以吗？"});
    EXPECT_EQ(talk[1].lines, std::vector<std::string>{"第1开发室的游戏被终止了。"});
    EXPECT_EQ(talk[2].caption, "社员");
    EXPECT_EQ(talk[3].lines, std::vector<std::string>{"第1开发室人员的压力正在急速上升。"});
    EXPECT_FALSE(w.proceed()) << "a stopped meeting chooses nothing";
}

TEST(MeetingWindow, TheFifthLineOfAStoppedMeetingSpeaksOfTheAlphaVersion) {
    std::set<std::string> heard;
    // Seeds run until all seven distinct developer lines have been heard, or 40 tries have passed.
    for (std::uint64_t seed = 1; seed <= 40 && heard.size() < 7; ++seed) {
        Meeting m;
        m.game().rng.reseed(seed);
        const int dev = m.developerAt(6);
        m.ui().answerYesNo(true);
        AlphaWindow w(m.game(), {0});
        ASSERT_TRUE(w.stop());
        for (const Conversation& c : m.ui().conversations)
            if (c.speaker == "社员　" + m.personOf(dev).name) heard.insert(c.lines.front());
    }
    EXPECT_EQ(heard.size(), 7u);
    // The alpha meeting's set contains the line about the α version and not the other wording.
    EXPECT_TRUE(heard.contains("嗯嗯嗯、到这里为止，要停止α版的开发～"));
    EXPECT_FALSE(heard.contains("嗯嗯嗯、这个就制作到这里吧，虽然已经开发了一定程度……"));
}

TEST(BetaWindow, OpensWithTheDevelopersWordOnTheGameSoFar) {
    // 10 and 30 are the upper ends of the first two fame bands. 31 falls in the third.
    for (const double fame : {10.0, 30.0, 31.0}) {
        Meeting m;
        m.room(0).fame = fame;
        m.room(0).theme = themeNamed(m.s(), "宇宙");
        m.ui().always(WindowId::Beta, [](const Request& r) {
            auto* w = &modelOf<BetaWindow>(r);
            EXPECT_TRUE(w && w->proceed());
            return Answer::yes();
        });
        openBetaWindow(m.game());
        const std::vector<std::string> lines = m.ui().lines();
        ASSERT_GE(lines.size(), 4u);
        // The second line depends on fame: up to 10, up to 30, or above 30.
        const char* fameLine = fame <= 10 ? "花费大量心血制作的游戏知名度却很低。多做些宣传吧！"
                               : fame <= 30
                                   ? "虽然知名度已经非常高了，但是在发售前还是再稍微做些宣传吧。"
                                   : "知名度已经很高了！如果让更多的人知道的话，也许可以卖的更多吧！";
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
                  (std::vector<std::string>{"β版终于完成了……大致的形态已经出来了。", fameLine,
                                            "接下来，针对完成版决定游戏的类型吧。",
                                            "游戏类型与内容密不可分，内容是宇宙是吗……"}))
            << "fame " << fame;
        EXPECT_EQ(m.ui().conversations.front().caption, "社员");
    }
}

// A game from its first threshold to completion, the meetings answered by choosing their first row.
TEST(RoomPhase, ANewGameHoldsBothMeetingsOnItsWayToCompletion) {
    Studio st;
    st.startProject(0);
    const int dev = st.developerAt(6);
    // Experience starts at 0, so the totals 10, 30 and 70 below are the cumulative gains: 10, then
    // 20, then 40.
    st.personOf(dev).expToNext = 1000;
    st.personOf(dev).experience = 0;
    GameState& s = st.s();
    auto choose = [](const Request& r) {
        auto* w = &modelOf<MeetingWindow>(r);
        EXPECT_TRUE(w && w->proceed());
        return Answer::yes();
    };
    st.ui().always(WindowId::Alpha, choose);
    st.ui().always(WindowId::Beta, choose);
    DevRoom& room = st.room(0);

    // Even though both thresholds are passed at once, one check advances only to alpha.
    room.workDone = 0.82 * room.workTotal; // past both thresholds at once
    checkRoomPhase(st.game(), dev, 0);
    EXPECT_EQ(room.phase, kAlphaDone) << "alpha first; beta only at a later evaluation";
    EXPECT_GE(room.theme, 0);
    EXPECT_EQ(st.ui().requestsFor(WindowId::Alpha).size(), 1u);
    EXPECT_TRUE(st.ui().requestsFor(WindowId::Beta).empty());
    EXPECT_EQ(st.personOf(dev).experience, 10);

    // Set again because the alpha meeting added the theme's work to workTotal, so the old value no
    // longer reaches 82%.
    room.workDone = 0.82 * room.workTotal;
    checkRoomPhase(st.game(), dev, 0);
    EXPECT_EQ(room.phase, kBetaDone);
    EXPECT_GE(room.genre, 0);
    EXPECT_EQ(st.personOf(dev).experience, 30);

    room.workDone = room.workTotal;
    checkRoomPhase(st.game(), dev, 0);
    EXPECT_EQ(room.phase, kGameComplete);
    EXPECT_EQ(st.ui().requestsFor(WindowId::Completion).size(), 1u);
    EXPECT_EQ(st.ui().requestsFor(WindowId::Completion).front().caption, "游戏软件完成");
    EXPECT_EQ(s.currentRoom, 0);
    EXPECT_EQ(st.personOf(dev).experience, 70);
}

TEST(RoomPhase, AStoppedAlphaMeetingLeavesNothingToEvaluate) {
    Studio st;
    st.startProject(0);
    const int dev = st.developerAt(6);
    st.ui().answerYesNo(true);
    st.ui().always(WindowId::Alpha, [](const Request& r) {
        // The stop is answered yes, so the room goes idle inside the alpha meeting.
        modelOf<MeetingWindow>(r).stop();
        return Answer{};
    });
    // Even with all the work done, an idle room leads to neither a beta meeting nor completion.
    st.room(0).workDone = st.room(0).workTotal;
    checkRoomPhase(st.game(), dev, 0);
    EXPECT_EQ(st.room(0).state, kRoomIdle);
    EXPECT_TRUE(st.ui().requestsFor(WindowId::Beta).empty());
    EXPECT_TRUE(st.ui().requestsFor(WindowId::Completion).empty());
}

} // namespace
} // namespace xl
