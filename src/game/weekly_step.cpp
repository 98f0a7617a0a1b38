/*
 * Advances the game by one week. The weekly counters reset, sales shift, the week number moves on,
 * and events tied to the date fire in a fixed order around the month rollover. Checks made before
 * the rollover see week 5 as the end of a month's fourth week; checks made after it see the new
 * month at week 1. The beginner-mode end returns to the title and stops the step, so nothing later
 * runs that week.
 */
#include "game/weekly_step.h"

#include "company/licences.h"
#include "company/loan_repayment.h"
#include "company/tenants.h"
#include "core/beginner_stage.h"
#include "core/funds.h"
#include "core/messages.h"
#include "dev/award_show.h"
#include "dev/dev_room.h"
#include "dev/rival_market.h"
#include "dev/sales.h"
#include "dev/trade_show.h"
#include "staff/contracts.h"
#include "staff/people.h"
#include "world/console_market.h"

namespace xl {

namespace {

void payroll(Game& game) {
    AddMoney(game, -monthlySalaryTotal(game.state));
}

} // namespace

void WeeklyStep(Game& game) {
    GameState& s = game.state;
    CompanyState& c = s.company;
    GameCalendar& cal = s.calendar;

    c.releasedThisWeek = 0;
    c.strengthenedThisWeek = 0;
    shiftWeeklySales(s);
    cal.week += 1;
    ReleaseRivalTitles(s);

    // Week 5 here means the fourth week of the month has just ended.
    if (cal.year == 2 && cal.month == 12 && cal.week == 5 && inBeginnerMode(s)) {
        SecretarySays(game, "初学者模式就此结束，请开始玩普通模式吧。");
        ReturnToTitle(game);
        return;
    }

    // This runs before the rollover, so month 3 week 5 is the end of March, just before it becomes
    // April week 1.
    if (cal.month == 3 && cal.week == 5) RunContractRenewal(game);
    if (cal.month == 12 && cal.week == 4) {
        SecretarySays(game, "年末逼近了，全日本游戏评选即将开幕。");
        OpenAwardShow(game);
    }
    tickRoomsWeekly(game);

    c.balanceWeek = 0;
    // Week 5 rolls over to week 1 of the next month, and month 13 to January of the next year.
    // Payroll runs only at this rollover, so salaries are paid once a month.
    if (cal.week >= 5) {
        cal.week = 1;
        cal.month += 1;
        c.balanceMonth = 0;
        if (cal.month == 13) {
            c.balanceYear = 0;
            cal.month = 1;
            cal.year += 1;
        }
        payroll(game);
    }

    AnnounceConsoles(game);
    CountDownConsoles(game, OpenConsoleLaunchWindow);
    countDownRecalls(game);
    GrowInstalledBases(s);

    // After the rollover, week 1 can only come from a month change, so each trade show fires
    // exactly once: in the week the new month begins.
    if (cal.month == 10 && cal.week == 1) {
        SecretarySays(game, "Gamedex秋最近开幕了。我们会社的游戏也参展宣传一下吧。");
        OpenTradeShow(game);
    }
    if (cal.month == 4 && cal.week == 1) {
        SecretarySays(game, "Gamedex春最近开幕了。我们会社的游戏也参展宣传一下吧。");
        OpenTradeShow(game);
    }
    RepayDueLoans(game);
    if (cal.month == 4 && cal.week == 2 && hasTenant(s, kTenantGameSchool)) OfferGraduates(game);
}

} // namespace xl
