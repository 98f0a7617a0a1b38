#include "game/step_frame.h"

#include "company/equipment.h"
#include "core/beginner_stage.h"
#include "core/funds.h"
#include "core/messages.h"
#include "dev/dev_room.h"
#include "game/periodic.h"
#include "game/walker_step.h"
#include "game/weekly_step.h"
#include "office/office_step.h"
#include "world/autosave.h"

namespace xl {

namespace {

// At the end of the frame, not inside the weekly step, so that the file holds a state between
// frames as a player's save does and a loaded autosave plays on exactly as the game did.
void autosaveAtMonthStart(Game& game) {
    const GameState& s = game.state;
    if (!game.autosave || !s.inProgress || inBeginnerMode(s) || s.company.funds < 0) return;
    if (writeAutosave(game.paths, s, game.rng)) SecretarySays(game, kAutosaveFailedLine);
}

} // namespace

FrameResult stepFrame(Game& game) {
    GameState& s = game.state;
    s.frameStart = game.clock.nowMs();

    bool monthBegan = false;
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
            monthBegan = cal.week == 1;
        }
        RunPeriodicRoutine(game);
        UpdateRoomDisplays(game);
        for (int k = 0; k < s.walkers.count; ++k) {
            if (s.walkers[k].state != kWalkerFree) StepWalker(game, k);
        }
        if (s.company.funds < 0) {
            CheckBankruptcy(game);
            return FrameResult::GameEnded;
        }
        SetCalendarSprites(game);
        if (monthBegan) autosaveAtMonthStart(game);
    }
    return s.inProgress ? FrameResult::Continue : FrameResult::GameEnded;
}

} // namespace xl
