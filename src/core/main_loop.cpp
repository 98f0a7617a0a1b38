#include "core/main_loop.h"

#include "core/funds.h"
#include "core/office_step.h"
#include "core/periodic.h"
#include "core/weekly_step.h"

namespace xl {

void RunMainLoop(Game& game) {
    game.state.speedDivisor = 2;
    game.state.inProgress = true;
    game.state.running = true;
}

void PauseTime(Game& game) {
    game.state.running = false;
}
void ResumeTime(Game& game) {
    game.state.running = true;
}

FrameResult stepFrame(Game& game) {
    GameState& s = game.state;
    s.frameStart = game.clock.nowMs();

    if (s.paused == 0) {
        GameCalendar& cal = s.calendar;
        cal.weekTick += 1;
        if (cal.weekTick >= 80 * s.speedDivisor && s.company.strengthenedThisWeek == 0)
            TryAutomaticProductivityRaise(game);
        if (cal.weekTick >= framesPerWeek(s)) {
            cal.weekTick = 0;
            WeeklyStep(game);
            // The weekly step can end the game (the beginner mode's last week): nothing else runs.
            if (!s.inProgress) return FrameResult::GameEnded;
        }
        RunPeriodicRoutine(game);
        UpdateRoomDisplays(game);
        for (int k = 0; k < s.walkers.count; ++k) {
            if (s.walkers[k].state >= 0) StepWalker(game, k);
        }
        if (s.company.funds < 0) {
            CheckBankruptcy(game);
            return FrameResult::GameEnded;
        }
        SetCalendarSprites(game);
    }
    return s.inProgress ? FrameResult::Continue : FrameResult::GameEnded;
}

} // namespace xl
