// Desk work's share of a 40 ms frame: twenty employees, twelve of them at the desks of two rooms with
// a game each, the other eight resting, through the whole stepFrame.

#include "app/autopilot.h"
#include "dev/planning_meeting.h"
#include "dev/project_setup.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "office/office_layout.h"
#include "office/office_walk.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kEmployees = 20;

struct BusyRooms {
    xl::AutoPilot pilot;
    xl::ManualClock clock;
    std::unique_ptr<xl::Game> game;

    BusyRooms() {
        game = std::make_unique<xl::Game>(pilot, clock, 5);
        pilot.attach(game.get());
        xl::StartNewGame(*game, "测试", false);
        xl::GameState& s = game->state;
        for (int person = 0; person < s.schoolGradFirst; ++person) {
            int employed = 0;
            for (const xl::StaffMember& p : s.people) employed += p.employed;
            if (employed == kEmployees) break;
            if (s.people[person].employed == 0) xl::JoinCompany(*game, person);
        }
        for (int r = 0; r < xl::kProjectRooms; ++r) {
            s.projectDraft = xl::ProjectDraft{.console = 0, .targetAge = 0, .workTotal = 400, .cost = 0};
            s.setupRoom = r;
            xl::DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
            room.focusFun = room.focusOriginality = room.focusGraphics = room.focusMusic = 25;
            xl::StartProject(*game, r);
            // Far from every threshold, so the rooms work all the time the benchmark runs.
            room.workTotal = 1e12;
        }
        int desk = xl::office::kFirstDesk;
        for (int k = 0; k < s.walkers.count && desk <= xl::office::kLastDesk; ++k)
            if (s.walkers[k].state != xl::kWalkerFree) xl::SendWalker(*game, k, desk++);
        for (int f = 0; f < 400; ++f) frame(); // everyone has sat down
    }

    void frame() {
        xl::GameState& s = game->state;
        // Nothing is sold yet: the payroll must not end the company during long runs, and nobody may
        // tire to the point of working no more.
        if (s.company.funds < 1e9) s.company.funds = 1e12;
        if (s.calendar.weekTick == 0)
            for (xl::StaffMember& p : s.people) p.stress = 0;
        clock.now += xl::kFrameMs;
        if (xl::stepFrame(*game) == xl::FrameResult::GameEnded) std::abort();
    }
};

void BM_StepFrameTwoBusyRooms(benchmark::State& st) {
    BusyRooms office;
    for (auto _ : st) office.frame();
    double points = 0;
    for (int r = 0; r < xl::kProjectRooms; ++r)
        points += office.game->state.devRooms[static_cast<std::size_t>(r)].workDone;
    st.counters["workDone"] = points;
}
BENCHMARK(BM_StepFrameTwoBusyRooms);

} // namespace
