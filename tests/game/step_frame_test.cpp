/*
 * Runs a fresh test game frame by frame and checks the main loop's calendar and money rules. A
 * week is 200 frames and a month four weeks. Balances clear at their own boundaries before the
 * monthly payroll, and a pause freezes time. The game ends in the very frame where funds go
 * negative or beginner mode runs out.
 */
#include "core/funds.h"
#include "core/messages.h"
#include "game/step_frame.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::newTestGame;

void runFrames(Game& game, int n) {
    for (int i = 0; i < n; ++i) stepFrame(game);
}

TEST(MainLoop, NewGameStartsInAprilOfYearOneWithTheLoopRunning) {
    auto t = newTestGame();
    const GameCalendar& cal = t->s().calendar;
    EXPECT_EQ(cal.year, 1);
    EXPECT_EQ(cal.month, 4);
    EXPECT_EQ(cal.week, 1);
    EXPECT_EQ(cal.weekTick, 0);
    EXPECT_EQ(t->s().company.funds, 450'000'000);
    EXPECT_TRUE(t->s().running);
    EXPECT_EQ(t->s().speedDivisor, 2);
}

TEST(MainLoop, AWeekIsExactly200Frames) {
    auto t = newTestGame();
    // After 199 frames the tick sits at 199 in week 1; the 200th frame turns it over to week 2,
    // tick 0.
    runFrames(*t->game, 199);
    EXPECT_EQ(t->s().calendar.week, 1);
    EXPECT_EQ(t->s().calendar.weekTick, 199);
    stepFrame(*t->game);
    EXPECT_EQ(t->s().calendar.week, 2);
    EXPECT_EQ(t->s().calendar.weekTick, 0);
    stepFrame(*t->game);
    EXPECT_EQ(t->s().calendar.weekTick, 1);
}

TEST(MainLoop, WeekTickNeverExceedsAWeek) {
    auto t = newTestGame();
    // framesPerWeek is read from the state each frame; the tick may reach it but never pass it.
    for (int i = 0; i < 2000; ++i) {
        stepFrame(*t->game);
        ASSERT_LE(t->s().calendar.weekTick, framesPerWeek(t->s()));
    }
}

TEST(MainLoop, FourWeeksMakeAMonthAndDecemberRollsIntoTheNextYear) {
    auto t = newTestGame();
    // 800 frames are four weeks, landing on month 5, week 1.
    runFrames(*t->game, 4 * 200);
    EXPECT_EQ(t->s().calendar.month, 5);
    EXPECT_EQ(t->s().calendar.week, 1);

    GameState& s = t->s();
    s.secretarySettings.autoRaise = 2;
    for (StaffMember& p : s.people) p.employed = 0; // the starting employee stays out of it
    s.people.append({.name = "甲", .portrait = 1, .employed = 1, .salary = 300'000});
    // One frame before the year's end: week 4 of December at tick 199.
    s.calendar = {.year = 1, .month = 12, .week = 4, .weekTick = 199};
    s.company.balanceWeek = 10;
    s.company.balanceMonth = 20;
    s.company.balanceYear = 30;
    stepFrame(*t->game);
    EXPECT_EQ(s.calendar.year, 2);
    EXPECT_EQ(s.calendar.month, 1);
    EXPECT_EQ(s.calendar.week, 1);
    // The balances restart first; January's salaries are the new year's first expense.
    EXPECT_EQ(s.company.balanceWeek, -300'000);
    EXPECT_EQ(s.company.balanceMonth, -300'000);
    EXPECT_EQ(s.company.balanceYear, -300'000);
}

TEST(MainLoop, BalancesClearAtTheirOwnBoundariesOnly) {
    auto t = newTestGame();
    GameState& s = t->s();
    // The frame ends week 2 only, so the month and year balances keep their 5.
    s.calendar.week = 2;
    s.calendar.weekTick = 199;
    s.company.balanceWeek = s.company.balanceMonth = s.company.balanceYear = 5;
    stepFrame(*t->game);
    EXPECT_EQ(s.company.balanceWeek, 0);
    EXPECT_EQ(s.company.balanceMonth, 5);
    EXPECT_EQ(s.company.balanceYear, 5);
}

TEST(MainLoop, MonthlyPayrollPaysEveryEmployedPerson) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.secretarySettings.autoRaise = 2;
    for (StaffMember& p : s.people) p.employed = 0; // the starting employee stays out of it
    s.people.append({.name = "甲", .portrait = 1, .employed = 1, .salary = 300'000});
    s.people.append({.name = "乙", .portrait = 2, .employed = 0, .salary = 500'000});
    s.people.append({.name = "丙", .portrait = 3, .employed = 1, .salary = 400'000});
    s.calendar.week = 4;
    s.calendar.weekTick = 199;
    stepFrame(*t->game);
    // Only the two employed people are paid: 300,000 + 400,000 = 700,000, and the unemployed
    // 500,000 is skipped.
    EXPECT_EQ(s.company.funds, 450'000'000 - 700'000);
    EXPECT_EQ(s.company.balanceMonth, -700'000);
}

TEST(MainLoop, PlayerPauseFreezesTheSimulation) {
    auto t = newTestGame();
    GameState& s = t->s();
    runFrames(*t->game, 10);
    s.paused = 1;
    // 5000 paused frames move nothing, and the first unpaused frame resumes from tick 10.
    runFrames(*t->game, 5000);
    EXPECT_EQ(s.calendar.weekTick, 10);
    EXPECT_EQ(s.calendar.week, 1);
    s.paused = 0;
    stepFrame(*t->game);
    EXPECT_EQ(s.calendar.weekTick, 11);
}

TEST(MainLoop, FundsBelowZeroEndTheGameInTheSameFrame) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.people.append({.name = "甲", .portrait = 1, .employed = 1, .salary = 1'000});
    // Funds of 500 against a 1,000 salary at the month's end go to -500. That same frame reports
    // GameEnded, stops the loop, clears inProgress and returns to the title once.
    s.company.funds = 500;
    s.calendar.week = 4;
    s.calendar.weekTick = 199;
    EXPECT_EQ(stepFrame(*t->game), FrameResult::GameEnded);
    EXPECT_FALSE(s.running);
    EXPECT_FALSE(s.inProgress);
    EXPECT_EQ(t->ui.titleReturns, 1);
    ASSERT_FALSE(t->ui.lines().empty());
    EXPECT_EQ(t->ui.lines().front(), "会社的资金出现赤字了！");
    EXPECT_EQ(t->ui.lines().back(), "社员也很遗憾。感谢您长期以来的照顾，您辛苦了。");
}

TEST(MainLoop, ZeroFundsAreNotBankruptcy) {
    auto t = newTestGame();
    // Bankruptcy is strictly below zero: 0 continues and -1 ends.
    t->s().company.funds = 0;
    EXPECT_EQ(stepFrame(*t->game), FrameResult::Continue);
    t->s().company.funds = -1;
    EXPECT_EQ(stepFrame(*t->game), FrameResult::GameEnded);
}

TEST(MainLoop, BeginnerModeEndsAfterTheLastWeekOfYearTwoWithoutPayingSalaries) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.beginnerStage = 3;
    s.secretarySettings.autoRaise = 2;
    s.people.append({.name = "甲", .portrait = 1, .employed = 1, .salary = 1'000});
    // At the last frame of year 2, stage 3 ends the game and funds stay at 450,000,000, so the
    // month-end salary of 1,000 is not paid.
    s.calendar = {.year = 2, .month = 12, .week = 4, .weekTick = 199};
    EXPECT_EQ(stepFrame(*t->game), FrameResult::GameEnded);
    EXPECT_EQ(s.company.funds, 450'000'000);
    EXPECT_EQ(t->ui.titleReturns, 1);
    EXPECT_EQ(t->ui.lines().back(), "初学者模式就此结束，请开始玩普通模式吧。");
}

TEST(MainLoop, RunFlagFollowsPauseAndResumeTime) {
    auto t = newTestGame();
    PauseTime(*t->game);
    EXPECT_FALSE(t->s().running);
    ResumeTime(*t->game);
    EXPECT_TRUE(t->s().running);
}

} // namespace
} // namespace xl
