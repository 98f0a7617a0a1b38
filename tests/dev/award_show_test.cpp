// The year-end awards: each category's bands with the judges' draws pinned, who wins among several
// own entries, and a whole show played through its windows.

#include "dev/award_show.h"
#include "market_fixture.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace xl {
namespace {

// The judges' draws, given in order; every draw is recorded with its n.
struct PinnedDraws {
    // Values handed to the judges front first, one per draw.
    std::deque<int> values;
    // The n of every draw in call order, kept even after the values have run out, so a test can
    // see a draw it did not expect.
    std::vector<int> asked;
    AwardDraw draw() {
        // The lambda captures this, so the PinnedDraws must stay alive for as long as the returned
        // AwardDraw is called; each test keeps it in scope across the passesAward or decideAward
        // call.
        return [this](int n) {
            asked.push_back(n);
            // An exhausted queue answers 0 rather than failing; a case that pins no draws but
            // still draws is caught by the asked check, not here.
            if (values.empty()) return 0;
            const int v = values.front();
            values.pop_front();
            return v;
        };
    }
};

// Sets only the four qualities and the copies sold; every other GameTitle field keeps its default,
// and sold defaults to 0.
GameTitle awardTitle(double fun, double originality, double music, double graphics, double sold = 0) {
    GameTitle t;
    t.fun = fun;
    t.originality = originality;
    t.music = music;
    t.graphics = graphics;
    t.unitsSold = sold;
    return t;
}

// Pins each band's draws and checks both the verdict and the n of every draw, so a band that draws
// when it should pass or fail outright shows up in asked. From the table: music 160 and 150 pass
// without drawing, 120 draws with n 3, 75 with n 10, and 69 fails outright. The runner-up band
// reads the mean of fun and originality, so 100 and 99 give 99.5 and n 10, while 80 and 79 give
// 79.5 and no draw.
TEST(AwardShow, EachBandDrawsOnlyItsOwnChance) {
    struct Case {
        const char* what;
        int category;
        GameTitle title;
        // Which pass of the judging runs; only the worst-award cases use 2, where fun alone
        // decides: fun 20 draws with n 2, fun 31 does not draw.
        int pass;
        std::vector<int> draws; // what the judges draw
        // Expected verdict. The table fixes which drawn value wins: at n 3 a 1 passes and a 2
        // fails, at n 10 a 1 passes and a 0 fails, and in the worst award's second pass a 0 passes
        // and a 1 fails.
        bool passes;
        std::vector<int> asked; // the n of every draw made
    };
    // The last three rows show that a million copies sold passes the best award whether or not a
    // quality band drew, even after a lost draw, while 999,999 copies fails without any draw.
    const Case cases[] = {
        {"music 160", kAwardMusic, awardTitle(0, 0, 160, 0), 1, {}, true, {}},
        {"music 150", kAwardMusic, awardTitle(0, 0, 150, 0), 1, {}, true, {}},
        {"music 120 draws 1 of 3", kAwardMusic, awardTitle(0, 0, 120, 0), 1, {1}, true, {3}},
        {"music 120 draws 2 of 3", kAwardMusic, awardTitle(0, 0, 120, 0), 1, {2}, false, {3}},
        {"music 75 draws 1 of 10", kAwardMusic, awardTitle(0, 0, 75, 0), 1, {1}, true, {10}},
        {"music 75 draws 0 of 10", kAwardMusic, awardTitle(0, 0, 75, 0), 1, {0}, false, {10}},
        {"music 69", kAwardMusic, awardTitle(0, 0, 69, 0), 1, {}, false, {}},
        {"graphics 149.5", kAwardGraphics, awardTitle(0, 0, 0, 149.5), 1, {1}, true, {3}},
        {"graphics counts, not music", kAwardGraphics, awardTitle(0, 0, 200, 10), 1, {}, false, {}},
        {"runner-up 140", kAwardRunnerUp, awardTitle(150, 130, 0, 0), 1, {1}, true, {3}},
        {"runner-up 100", kAwardRunnerUp, awardTitle(100, 100, 0, 0), 1, {1}, true, {4}},
        {"runner-up 99.5", kAwardRunnerUp, awardTitle(100, 99, 0, 0), 1, {1}, true, {10}},
        {"runner-up 79.5", kAwardRunnerUp, awardTitle(80, 79, 0, 0), 1, {}, false, {}},
        {"worst first pass at 50", kAwardWorst, awardTitle(50, 50, 0, 0), 1, {1}, true, {10}},
        {"worst first pass at 55", kAwardWorst, awardTitle(20, 90, 0, 0), 1, {}, false, {}},
        {"worst second pass fun 20", kAwardWorst, awardTitle(20, 90, 0, 0), 2, {0}, true, {2}},
        {"worst second pass fun 20 unlucky", kAwardWorst, awardTitle(20, 90, 0, 0), 2, {1}, false, {2}},
        {"worst second pass fun 31", kAwardWorst, awardTitle(31, 0, 0, 0), 2, {}, false, {}},
        {"best 210", kAwardBest, awardTitle(210, 210, 210, 210), 1, {1}, true, {2}},
        {"best 170", kAwardBest, awardTitle(170, 170, 170, 170), 1, {0}, false, {4}},
        {"best 120", kAwardBest, awardTitle(120, 120, 120, 120), 1, {1}, true, {10}},
        {"best 119", kAwardBest, awardTitle(119, 119, 119, 119), 1, {}, false, {}},
        {"best: a million copies after a lost draw",
         kAwardBest,
         awardTitle(200, 200, 200, 200, 1e6),
         1,
         {0},
         true,
         {4}},
        {"best: a million copies without a band", kAwardBest, awardTitle(0, 0, 0, 0, 1e6), 1, {}, true, {}},
        {"best: 999,999 copies", kAwardBest, awardTitle(0, 0, 0, 0, 999'999), 1, {}, false, {}},
    };
    // Each case gets its own PinnedDraws, so leftover values and recorded n never carry over to
    // the next row.
    for (const Case& c : cases) {
        PinnedDraws judges{.values = {c.draws.begin(), c.draws.end()}};
        EXPECT_EQ(passesAward(c.title, c.category, judges.draw(), c.pass), c.passes) << c.what;
        EXPECT_EQ(judges.asked, c.asked) << c.what;
    }
}

// A market fixture with helpers that create this year's own titles and set the show's list of own
// entries.
struct AwardFixture : test::MarketFixture {
    // An own title of this year with the given qualities.
    int entry(const GameTitle& values, const std::string& name) {
        // release adds a title and returns its index in s.titles; the qualities are then copied
        // onto that stored title.
        const int t = release(name);
        GameTitle& title = s.titles[t];
        title.fun = values.fun;
        title.originality = values.originality;
        title.music = values.music;
        title.graphics = values.graphics;
        title.unitsSold = values.unitsSold;
        // Stamped with the current year, which is what makes openAwardField take it as an entry.
        title.releaseYear = s.calendar.year;
        return t;
    }
    // Restarts count at 0 before writing, so each call replaces the entry list rather than adding
    // to it; the order given is the order decideAward walks.
    void enter(std::initializer_list<int> titles) {
        s.awardShow.count = 0;
        for (int t : titles) s.awardShow.ownEntry[static_cast<std::size_t>(s.awardShow.count++)] = t;
    }
};

// With pinned draws, sure (music 160) passes without drawing, lucky (120) draws with n 3, and
// hopeless (10) never draws. A 1 makes lucky pass, and since it is entered after sure it takes the
// award. A 0 fails lucky, and sure keeps the award with ownWinner 1. With only hopeless entered no
// own title passes, so one draw of n kAwardNominees is made and its value, 17, comes back as the
// winner.
TEST(AwardShow, TheLastOwnEntryThatPassesWinsAndNoneLeavesItToTheField) {
    AwardFixture f;
    const int sure = f.entry(awardTitle(0, 0, 160, 0), "甲");
    const int lucky = f.entry(awardTitle(0, 0, 120, 0), "乙");
    const int hopeless = f.entry(awardTitle(0, 0, 10, 0), "丙");
    f.enter({sure, lucky, hopeless});

    PinnedDraws winsLate{.values = {1}};
    EXPECT_EQ(decideAward(f.s, kAwardMusic, winsLate.draw()).winner, lucky);
    PinnedDraws losesLate{.values = {0}};
    const AwardOutcome kept = decideAward(f.s, kAwardMusic, losesLate.draw());
    EXPECT_EQ(kept.ownWinner, 1);
    EXPECT_EQ(kept.winner, sure);

    f.enter({hopeless});
    PinnedDraws field{.values = {17}};
    const AwardOutcome rival = decideAward(f.s, kAwardMusic, field.draw());
    EXPECT_EQ(rival.ownWinner, 0);
    EXPECT_EQ(rival.winner, 17);
    EXPECT_EQ(field.asked, std::vector<int>{kAwardNominees});
}

// The entry list puts boring before dull, yet boring wins: a title that passes the second pass
// replaces the first pass's candidate whatever its place in the list.
TEST(AwardShow, TheWorstAwardsSecondPassReplacesTheFirstPassesCandidate) {
    AwardFixture f;
    const int dull = f.entry(awardTitle(40, 40, 0, 0), "平庸");
    const int boring = f.entry(awardTitle(20, 90, 0, 0), "无聊");
    f.enter({boring, dull});
    // First pass: only `dull` (average 40) draws, and passes; second pass: `boring` draws and passes,
    // `dull` (fun 40) does not draw.
    PinnedDraws judges{.values = {1, 0}};
    const AwardOutcome worst = decideAward(f.s, kAwardWorst, judges.draw());
    EXPECT_EQ(worst.winner, boring);
    EXPECT_EQ(judges.asked, (std::vector<int>{10, 2}));
}

// Every nominee index must lie in [0, rivalTitles.count - 1) and name a rival whose maker is 0 or
// more. The entries hold only this year's own title, so old, released a year earlier, is left out,
// and the show restarts at stage 0.
TEST(AwardShow, TheFieldHoldsRivalTitlesOnlyAndTheEntriesThisYearsOwnTitles) {
    AwardFixture f;
    const int old = f.entry(awardTitle(0, 0, 0, 0), "旧作");
    f.s.titles[old].releaseYear = f.s.calendar.year - 1;
    const int fresh = f.entry(awardTitle(0, 0, 0, 0), "新作");
    openAwardField(f.game);
    for (int e : f.s.awardShow.nominee) {
        ASSERT_GE(e, 0);
        ASSERT_LT(e, f.s.rivalTitles.count - 1);
        EXPECT_GE(f.s.rivalTitles[e].maker, 0);
    }
    ASSERT_EQ(f.s.awardShow.count, 1);
    EXPECT_EQ(f.s.awardShow.ownEntry[0], fresh);
    EXPECT_EQ(f.s.awardShow.stage, 0);
}

// Plays the whole show as a player who watches every announcement and clicks it away.
void watchAwardShow(test::TestGame& t) {
    t.ui.always(WindowId::AwardCategory, [](const Request& r) {
        auto& w = modelOf<AwardAnnouncementWindow>(r);
        // The click is tried before any tick; then 100 ticks must be enough for the winner to
        // stand and for a click to close the announcement.
        EXPECT_FALSE(w.click()) << "a click before the winner has stood does nothing";
        runTicks(w, 100);
        EXPECT_TRUE(w.winnerShown());
        EXPECT_TRUE(w.click());
        return Answer::yes();
    });
    t.ui.always(WindowId::AwardShow, [](const Request& r) {
        auto& show = modelOf<AwardShowWindow>(r);
        // 100 ticks must carry the show window to its last stage before it is answered.
        runTicks(show, 100);
        EXPECT_EQ(show.stage(), kAwardLastStage);
        return Answer::yes();
    });
}

// hit passes music outright on 160 and best outright on a million copies sold. Funds rise by
// exactly 600,000,000, and the title's award ends as kAwardBest even though it also won music.
// Both numbered own-winner flags checked are set, with hit recorded as winner3.
TEST(AwardShow, AnOwnTitleThatWinsMusicAndBestKeepsTheBestAndBringsSixHundredMillion) {
    AwardFixture f;
    // Average 60 and fun 60 keep it out of the runner-up and worst awards.
    const int hit = f.entry(awardTitle(60, 60, 160, 0, 1e6), "名作");
    f.s.titles[hit].releaseYear = f.s.calendar.year;
    watchAwardShow(*f.t);
    const double before = f.s.company.funds;
    OpenAwardShow(f.game);
    EXPECT_DOUBLE_EQ(f.s.company.funds - before, 600'000'000);
    EXPECT_EQ(f.s.titles[hit].award, kAwardBest);
    EXPECT_EQ(f.s.awardShow.ownWinner3, 1);
    EXPECT_EQ(f.s.awardShow.winner3, hit);
    EXPECT_EQ(f.s.awardShow.ownWinner1, 1);
    EXPECT_EQ(f.game.ranking.entries[4].state, 1) << "the best award sets its record";
    // Every line the UI was asked to show, in order; the checks look for exact matches, and the
    // closing line must come last.
    const std::vector<std::string> lines = f.t->ui.lines();
    auto said = [&lines](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(said("我社今年发售的1款软件参加了评选！"));
    EXPECT_TRUE(said("音乐奖是～测试会社社的名作获奖了！恭喜恭喜！"));
    EXPECT_TRUE(said("天啊～！我们会社的软件被选中啦！！"));
    EXPECT_TRUE(said("获得优秀奖的达成时间排名被更新了！"));
    EXPECT_EQ(lines.back(), "那么明年再见吧！");
}

// With no own title this year nothing is paid, every own-winner flag stays 0, and no line mentions
// the number of entries. One category window is still requested for each of the five awards.
TEST(AwardShow, AYearWithoutOwnTitlesGoesToRivalsWithoutTheOpeningLine) {
    AwardFixture f;
    watchAwardShow(*f.t);
    const double before = f.s.company.funds;
    OpenAwardShow(f.game);
    EXPECT_DOUBLE_EQ(f.s.company.funds, before);
    for (int flag : {f.s.awardShow.ownWinner1, f.s.awardShow.ownWinner2, f.s.awardShow.ownWinner3,
                     f.s.awardShow.ownWinner4, f.s.awardShow.ownWinner5})
        EXPECT_EQ(flag, 0);
    const std::vector<std::string> lines = f.t->ui.lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("款软件参加了评选") != std::string::npos; }),
        0);
    EXPECT_EQ(f.t->ui.requestsFor(WindowId::AwardCategory).size(), 5u);
}

} // namespace
} // namespace xl
