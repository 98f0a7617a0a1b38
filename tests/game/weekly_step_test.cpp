/*
 * Calls WeeklyStep directly on test games set to chosen dates and checks what one week's end does.
 * This covers calendar events that fire only on their week and loans falling due a year after they
 * were taken. It also covers rival titles released on block timetables and console announcements,
 * launches, end of sale and installed-base growth. The weekly resets of flags, sales history and
 * rooms out of service are checked too. Effects are observed through the lines and windows the
 * scripted UI recorded, which said and countSaid search.
 */
#include "company/loan_repayment.h"
#include "dev/market_list.h"
#include "game/weekly_step.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace xl {
namespace {

using test::newTestGame;
using test::TestGame;

bool said(const TestGame& t, const std::string& line) {
    const auto lines = t.ui.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int countSaid(const TestGame& t, const std::string& line) {
    const auto lines = t.ui.lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The weekly step that runs at the end of week `week` of `month`.
std::unique_ptr<TestGame> stepFrom(int month, int week, const std::function<void(GameState&)>& setup = {}) {
    // Only month and week are set, so the year and the rest stay as a new game has them; setup
    // runs after the date, so it may change the date too.
    auto t = newTestGame();
    GameState& s = t->s();
    s.calendar.month = month;
    s.calendar.week = week;
    if (setup) setup(s);
    WeeklyStep(*t->game);
    return t;
}

struct CalendarEvent {
    const char* name;
    int month, week; // the week whose end fires the event
    std::function<void(GameState&)> setup;
    std::function<bool(const TestGame&)> fired;
};

void withSchool(GameState& s) {
    // Gives the state the tenant slot kind the graduates event looks for;
    // GraduatesNeedTheGameSchool shows that without it no contract windows open.
    s.tenantSlots[1].kind = 0;
}

// ContractRenewal and SpringTradeShow share the end of March, week 4. Payroll is seen as a
// negative month balance after June's fourth week.
const CalendarEvent kEvents[] = {
    {"ContractRenewal",
     3,
     4,
     {},
     [](const TestGame& t) {
         return !t.ui.requestsFor(WindowId::Renewal).empty() &&
                said(t, "已经到了三月末了，下一年的合约已经更新了，无法支付合约金的社员将会辞职……");
     }},
    {"YearEndAwards",
     12,
     3,
     {},
     [](const TestGame& t) { return said(t, "年末逼近了，全日本游戏评选即将开幕。"); }},
    {"AutumnTradeShow",
     9,
     4,
     {},
     [](const TestGame& t) { return said(t, "Gamedex秋最近开幕了。我们会社的游戏也参展宣传一下吧。"); }},
    {"SpringTradeShow",
     3,
     4,
     {},
     [](const TestGame& t) { return said(t, "Gamedex春最近开幕了。我们会社的游戏也参展宣传一下吧。"); }},
    {"SchoolGraduates", 4, 1, withSchool,
     [](const TestGame& t) { return t.ui.requestsFor(WindowId::Contract).size() >= 2; }},
    {"Payroll", 6, 4, {}, [](const TestGame& t) { return t.game->state.company.balanceMonth < 0; }},
};

class CalendarEvents : public ::testing::TestWithParam<CalendarEvent> {};

// Moves a date by whole weeks, four to a month.
std::pair<int, int> weeksFrom(int month, int week, int weeks) {
    // Dates become an index over the 48 weeks, and the double modulo wraps negatives. For example,
    // month 1, week 1 moved by -1 gives index 47, which is month 12, week 4.
    int index = (month - 1) * 4 + (week - 1) + weeks;
    index = (index % 48 + 48) % 48;
    return {index / 4 + 1, index % 4 + 1};
}

TEST_P(CalendarEvents, FireOnTheirDateAndNotTheWeekBeforeOrAfter) {
    const CalendarEvent& e = GetParam();
    // Checks the event on its date, then with the same setup one week before and one after,
    // wrapping across the year's end.
    EXPECT_TRUE(e.fired(*stepFrom(e.month, e.week, e.setup))) << "on the date";
    for (int off : {-1, 1}) {
        const auto [month, week] = weeksFrom(e.month, e.week, off);
        EXPECT_FALSE(e.fired(*stepFrom(month, week, e.setup))) << "month " << month << " week " << week;
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, CalendarEvents, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarEvents, GraduatesNeedTheGameSchool) {
    auto t = stepFrom(4, 1);
    EXPECT_TRUE(t->ui.requestsFor(WindowId::Contract).empty());
    EXPECT_FALSE(said(*t, "已经到四月了，游戏专科学校的学生也到了毕业的时间。今年优秀的人才有2人。"));
}

TEST(CalendarEvents, TheEndOfMarchRenewsAndThenOpensTheSpringShowInTheSameStep) {
    auto t = stepFrom(3, 4);
    const auto lines = t->ui.lines();
    const auto renewal =
        std::find(lines.begin(), lines.end(),
                  "已经到了三月末了，下一年的合约已经更新了，无法支付合约金的社员将会辞职……");
    const auto show =
        std::find(lines.begin(), lines.end(), "Gamedex春最近开幕了。我们会社的游戏也参展宣传一下吧。");
    ASSERT_NE(renewal, lines.end());
    ASSERT_NE(show, lines.end());
    // Within one step the renewal line comes before the spring show line, and the step ends with
    // the date moved on to April, week 1.
    EXPECT_LT(renewal, show);
    EXPECT_EQ(t->s().calendar.month, 4);
    EXPECT_EQ(t->s().calendar.week, 1);
}

struct LoanRow {
    const char* name;
    int year, month, week; // the date the step reaches
    bool repaid;
};

class LoanRepayment : public ::testing::TestWithParam<LoanRow> {};

// A loan of 50,000,000 円 taken in year 1, month 6, week 2.
TEST_P(LoanRepayment, FallsDueOneYearAfterItWasTaken) {
    const LoanRow& row = GetParam();
    auto t = newTestGame();
    GameState& s = t->s();
    // Tier 2 lends loanAmount(2) = 50,000,000; repaying it takes 65,000,000 from funds, and only
    // on the due step.
    s.loans[1] = Loan{.tier = 2, .yearTaken = 1, .monthTaken = 6, .weekTaken = 2};
    // The step moves the week on: start one week earlier, inside the month.
    s.calendar = {.year = row.year, .month = row.month, .week = row.week - 1};
    const double funds = s.company.funds;
    WeeklyStep(*t->game);
    EXPECT_EQ(s.loans[1].tier == 0, row.repaid);
    EXPECT_EQ(s.company.funds, row.repaid ? funds - 65'000'000 : funds);
    EXPECT_EQ(said(*t, "一年前贷款的5000万0000円今天到期了。加上利息一共需要还6500万0000円。"), row.repaid);
}

// Only the step that reaches year 2, month 6, week 2 repays. A week either side, the date of
// taking, or two years on leaves the loan alone.
INSTANTIATE_TEST_SUITE_P(Dates, LoanRepayment,
                         ::testing::Values(LoanRow{"OneYearLater", 2, 6, 2, true},
                                           LoanRow{"AWeekEarly", 2, 6, 1, false},
                                           LoanRow{"AWeekLate", 2, 6, 3, false},
                                           LoanRow{"TheSameDateOfTheYearTaken", 1, 6, 2, false},
                                           LoanRow{"TwoYearsLater", 3, 6, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoanRepayment, EveryTierHasItsAmount) {
    EXPECT_EQ(loanAmount(1), 10'000'000);
    EXPECT_EQ(loanAmount(2), 50'000'000);
    EXPECT_EQ(loanAmount(3), 100'000'000);
    EXPECT_EQ(loanAmount(4), 200'000'000);
    // Tier 0, the tier a repaid loan is left with, lends 0.
    EXPECT_EQ(loanAmount(0), 0);
}

TEST(RivalReleases, TheFirstStepBringsOutTheFirstTitleOfBlockZero) {
    auto t = newTestGame();
    GameState& s = t->s();
    const int before = s.rivalTitles.count;
    // The first step releases block 0's first title into the market list, sets chartOrderReset and
    // moves block 0's week counter to 1, while block 1's stays at 0.
    WeeklyStep(*t->game);
    ASSERT_EQ(s.rivalTitles.count, before + 1);
    const RivalTitle& e = s.rivalTitles[before];
    EXPECT_EQ(e.name, "最终火焰");
    EXPECT_EQ(e.maker, 6);
    EXPECT_EQ(e.salesCurveB, 1000);
    EXPECT_EQ(e.salesCurveA, 120);
    EXPECT_EQ(s.chartOrderReset, 1);
    EXPECT_EQ(s.rivalMarket.blockWeek[0], 1);
    EXPECT_EQ(s.rivalMarket.blockWeek[1], 0) << "block 1 sleeps until a console has launched";

    // Block 0's timetable has nothing for week 1; its next title comes on the third step.
    WeeklyStep(*t->game);
    EXPECT_EQ(s.rivalTitles.count, before + 1) << "nothing in week 1";
    WeeklyStep(*t->game);
    EXPECT_EQ(s.rivalTitles[s.rivalTitles.count - 1].name, "宇宙战舰武藏");
}

TEST(RivalReleases, ABlockWakesWithItsConsoleLaunchAndRunsItsTimetableOnce) {
    auto t = newTestGame();
    GameState& s = t->s();
    // Two console launches wake blocks 1 and 2; block 0 is set far past its timetable so it adds
    // nothing.
    s.consolesLaunched = 2;
    s.rivalMarket.blockWeek[0] = 100; // block 0 is long done
    const int before = s.rivalTitles.count;
    // Twenty steps release all ten titles of blocks 1 and 2; block 1's counter reaches 20 and
    // block 3 stays at 0.
    for (int week = 0; week < 20; ++week) WeeklyStep(*t->game);
    // Block 1 has five titles, block 2 five; block 3 needs a third launch.
    EXPECT_EQ(s.rivalTitles.count, before + 10);
    EXPECT_EQ(s.rivalTitles[before].name, "吸血鬼猎人");
    EXPECT_EQ(s.rivalMarket.blockWeek[1], 20);
    EXPECT_EQ(s.rivalMarket.blockWeek[3], 0);
}

TEST(RivalReleases, AFullMarketListTurnsTheTitleAwayWithANotice) {
    auto t = newTestGame();
    GameState& s = t->s();
    while (s.rivalTitles.count < s.rivalTitles.capacity()) AddRivalTitle(s, "填充", 0, 0, 0, 0, 0);
    WeeklyStep(*t->game);
    EXPECT_EQ(s.rivalTitles.count, s.rivalTitles.capacity());
    // The title is refused with a secretary's note in statusText, yet block 0's counter still
    // moves on to 1.
    EXPECT_EQ(s.statusText, "“销售排行榜已满，最终火焰无法登上排行榜了。”　秘书的留言");
    EXPECT_EQ(s.rivalMarket.blockWeek[0], 1);
}

// Consoles: the company qualifies for the first announcement (ＰＣ－凡人, index 5).
std::unique_ptr<TestGame> readyForAConsole() {
    // Funds of 1,000,000,000 and four releases since the last launch clear both thresholds that
    // the next test probes.
    auto t = newTestGame();
    t->s().company.funds = 1'000'000'000;
    t->s().releasesSinceConsoleLaunch = 4;
    return t;
}

TEST(Consoles, NothingIsAnnouncedWithoutTheFundsOrFourReleases) {
    // Each pair misses one threshold by a step: 149,999,999 in funds with four releases, or ample
    // funds with three releases.
    for (const auto& [funds, releases] : {std::pair{149'999'999.0, 4}, std::pair{1e9, 3}}) {
        auto t = newTestGame();
        t->s().company.funds = funds;
        t->s().releasesSinceConsoleLaunch = releases;
        for (int week = 0; week < 3; ++week) WeeklyStep(*t->game);
        for (const GameHardware& h : t->s().hardware) EXPECT_EQ(h.launchCountdown, 0) << h.name;
    }
}

TEST(Consoles, TheFirstAnnouncementIsIdThreeAndItLaunchesOnItsWeek) {
    auto t = readyForAConsole();
    GameState& s = t->s();
    Game& game = *t->game;
    constexpr int pc = 5;
    ASSERT_EQ(s.hardware[pc].id, 3);
    WeeklyStep(game);
    EXPECT_TRUE(said(*t, "ＮＥＵ社有情报显示，他们正在开发新的游戏机……"));
    // The announcement resets the release count and starts the countdown, which the same step
    // already lowers to 23.
    EXPECT_EQ(s.releasesSinceConsoleLaunch, 0);
    EXPECT_EQ(s.hardware[pc].launchCountdown, 23) << "counted down in the step that announced it";
    for (const GameHardware& h : s.hardware) {
        if (h.id != 3) {
            EXPECT_EQ(h.launchCountdown, 0) << "one announcement a week";
        }
    }

    // Steps 2 to 23 keep the console unreleased; the near-launch notice is first said in step 20
    // and not repeated.
    for (int week = 2; week <= 23; ++week) {
        WeeklyStep(game);
        EXPECT_EQ(s.hardware[pc].status, 0) << "week " << week;
        EXPECT_EQ(countSaid(*t, "ＮＥＵ社的新游戏机发售日临近了。"), week >= 20 ? 1 : 0) << "week " << week;
    }
    s.releasesSinceConsoleLaunch = 4; // the next rule waits for the launch, not for releases
    // The 24th step launches it with status 1, countdown 0, consolesLaunched 1 and
    // launchedHardware at index 5, and grants no licence.
    WeeklyStep(game);
    EXPECT_EQ(s.hardware[pc].status, 1);
    EXPECT_EQ(s.hardware[pc].launchCountdown, 0);
    EXPECT_EQ(s.consolesLaunched, 1);
    EXPECT_EQ(s.launchedHardware, pc);
    EXPECT_TRUE(said(*t, "这是一台很有趣的游戏机，务必要取得它的开发许可。"));
    EXPECT_EQ(s.hardware[pc].licensed, 0) << "a launch brings no licence";
}

TEST(Consoles, AnAnnouncementStartsTheEndOfTheConsolesItReplaces) {
    auto t = readyForAConsole();
    GameState& s = t->s();
    // Six launches and 2,000,000,000 in funds make more than one announcement rule eligible in the
    // same week.
    s.consolesLaunched = 6;
    s.company.funds = 2'000'000'000;
    WeeklyStep(*t->game);
    // Rule 7 (ＰｌａｙＳｔａｒ２, index 7) comes before rule 8 in index order and takes the week.
    EXPECT_EQ(s.hardware[7].launchCountdown, 23);
    EXPECT_EQ(s.hardware[9].launchCountdown, 0);
    EXPECT_EQ(s.hardware[8].endCountdown, 13) << "ＭｅｇａＤＸ: 14, counted once";
    EXPECT_EQ(s.hardware[3].endCountdown, 16) << "ＳＦＧ: 17";
    EXPECT_TRUE(said(*t, "索迷社有情报显示，他们正在开发新的游戏机……"));
}

TEST(Consoles, AnEndCountdownWarnsAtTwelveAndEndsTheSaleAtZero) {
    auto t = newTestGame();
    GameState& s = t->s();
    constexpr int msg = 0;
    // Fourteen weeks to the end of sale for index 0.
    s.hardware[msg].endCountdown = 14;
    const std::string warning = "千代社的ＭＳＧ似乎三个月的销售期结束了。";
    const std::string ended = "千代社的ＭＳＧ终止销售了。";
    for (int week = 1; week <= 14; ++week) {
        WeeklyStep(*t->game);
        // The warning is said once, in step 2 when the countdown reaches 12, and the status turns
        // to 2 at step 14.
        EXPECT_EQ(countSaid(*t, warning), week >= 2 ? 1 : 0) << "week " << week;
        EXPECT_EQ(s.hardware[msg].status, week >= 14 ? 2 : 1) << "week " << week;
    }
    EXPECT_TRUE(said(*t, "销售结束后，不能再在这款游戏机上开发新游戏了。"));
    EXPECT_TRUE(said(*t, ended));
    EXPECT_TRUE(said(*t, "无法进行新的开发了。"));
    EXPECT_EQ(s.hardware[msg].licensed, 0);
    WeeklyStep(*t->game);
    EXPECT_EQ(countSaid(*t, ended), 1);
}

TEST(Consoles, InstalledBasesGrowForTheirWeeksOnly) {
    auto t = newTestGame();
    GameState& s = t->s();
    constexpr int fg = 2;
    constexpr int windSwan = 1; // announced later, grows all the same
    const double fgBase = s.hardware[fg].installedBase;
    const double swanBase = s.hardware[windSwan].installedBase;
    WeeklyStep(*t->game);
    // The first step adds (88 + 100) × 20 / 900 ≈ 4.18 to index 2's base, leaving momentum 9 and
    // 87 growth weeks.
    EXPECT_NEAR(s.hardware[fg].installedBase - fgBase, (88 + 100) * 20.0 / 900, 1e-9);
    EXPECT_EQ(s.hardware[fg].growthMomentum, 9);
    EXPECT_EQ(s.hardware[fg].growthWeeks, 87);
    EXPECT_GT(s.hardware[windSwan].installedBase, swanBase);
    // After 88 steps in all, weeks and momentum are spent and the base stops changing.
    for (int week = 2; week <= 88; ++week) WeeklyStep(*t->game);
    EXPECT_EQ(s.hardware[fg].growthWeeks, 0);
    EXPECT_EQ(s.hardware[fg].growthMomentum, 0);
    const double grown = s.hardware[fg].installedBase;
    WeeklyStep(*t->game);
    EXPECT_EQ(s.hardware[fg].installedBase, grown);
}

TEST(WeeklyStep, ClearsTheWeeksFlagsAndMovesTheSalesHistory) {
    auto t = newTestGame();
    GameState& s = t->s();
    GameTitle title;
    title.name = "星砾物语";
    title.status = 2;
    title.weeklySales[0] = 500;
    // Registers a title with 500 sales in the newest week so the shift is visible.
    registerGameTitle(s, title);
    s.company.releasedThisWeek = 1;
    s.company.strengthenedThisWeek = 1;
    WeeklyStep(*t->game);
    EXPECT_EQ(s.company.releasedThisWeek, 0);
    EXPECT_EQ(s.company.strengthenedThisWeek, 0);
    // The step zeroes the newest week's slot after moving its 500 into the next one.
    EXPECT_EQ(s.titles[0].weeklySales[0], 0);
    EXPECT_EQ(s.titles[0].weeklySales[1], 500);
}

TEST(WeeklyStep, ARoomOutOfServiceComesBackAfterItsWeeks) {
    auto t = newTestGame();
    DevRoom& room = t->s().devRooms[1];
    room.outOfService = 1;
    room.outOfServiceWeeks = 2;
    // With two weeks out of service, the room is still out after one step and back after the
    // second, with its counter at 0.
    WeeklyStep(*t->game);
    EXPECT_EQ(room.outOfService, 1);
    WeeklyStep(*t->game);
    EXPECT_EQ(room.outOfService, 0);
    EXPECT_EQ(room.outOfServiceWeeks, 0);
}

} // namespace
} // namespace xl
