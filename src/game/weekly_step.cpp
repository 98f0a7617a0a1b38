#include "game/weekly_step.h"

#include "core/beginner_stage.h"
#include "core/funds.h"
#include "core/messages.h"
#include "dev/dev_room.h"

namespace xl {

void WeeklyStep(Game& game) {
    GameState& s = game.state;
    CompanyState& c = s.company;
    GameCalendar& cal = s.calendar;

    c.releasedThisWeek = 0;
    c.strengthenedThisWeek = 0;
    cal.week += 1;

    // Week 5 here means the fourth week of the month has just ended.
    if (cal.year == 2 && cal.month == 12 && cal.week == 5 && inBeginnerMode(s)) {
        SecretarySays(game, "初学者模式就此结束，请开始玩普通模式吧。");
        ReturnToTitle(game);
        return;
    }

    tickRoomsWeekly(game);
    c.balanceWeek = 0;
    if (cal.week >= 5) {
        cal.week = 1;
        cal.month += 1;
        c.balanceMonth = 0;
        double payroll = 0;
        for (const StaffMember& p : s.people)
            if (p.employed == 1) payroll += p.salary;
        if (cal.month == 13) {
            c.balanceYear = 0;
            cal.month = 1;
            cal.year += 1;
        }
        AddMoney(game, -payroll);
    }
}

} // namespace xl
