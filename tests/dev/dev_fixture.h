#pragma once
// A company ready for projects: scene windows play to their end as their timer would make them, and
// developers can be put straight onto a desk without walking there.

#include "core/event_scene.h"
#include "dev/dev_room.h"
#include "dev/planning_meeting.h"
#include "dev/project_setup.h"
#include "game/walker_step.h"
#include "office/office_layout.h"
#include "office/office_walk.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace xl::test {

// Reseeds the generator so that its next draws Int(Rnd × n) come out as listed, {n, value} each.
inline void nextDraws(Game& game, std::initializer_list<std::pair<int, int>> draws) {
    for (std::uint64_t seed = 1; seed < 1'000'000; ++seed) {
        Rng probe(seed);
        bool fits = true;
        for (const auto& [n, value] : draws) fits = fits && probe.below(n) == value;
        if (fits) {
            game.rng.reseed(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed draws that";
}

struct Studio {
    explicit Studio(std::uint64_t seed = 7) : t(newTestGame(seed)) {
        t->ui.always(WindowId::EventScene, playScene);
    }

    std::unique_ptr<TestGame> t;
    Game& game() { return *t->game; }
    GameState& s() { return t->game->state; }
    ScriptedUi& ui() { return t->ui; }
    DevRoom& room(int r) { return s().devRooms[static_cast<std::size_t>(r)]; }

    // A project in room r as the set-up window and an even meeting would leave it, paid and started.
    void startProject(int r, int console = 0, int target = 0) {
        GameState& st = s();
        ProjectDraft& d = st.projectDraft;
        d.kind = kOwnGame;
        d.console = console;
        d.targetAge = target;
        d.workTotal = st.hardware[console].devWork + st.targetAges[target].devWork;
        d.cost = st.hardware[console].devCost + st.targetAges[target].devCost;
        st.setupRoom = r;
        room(r).focusFun = room(r).focusOriginality = room(r).focusGraphics = room(r).focusMusic = 25;
        StartProject(game(), r);
    }

    // A new employee (the next one nobody employs) sitting at the seat already; returns the slot.
    int developerAt(int seat) {
        int person = -1;
        for (int i = 0; i < s().schoolGradFirst && person < 0; ++i)
            if (s().people[i].employed == 0) person = i;
        const int slot = JoinCompany(game(), person);
        sitAt(slot, seat);
        return slot;
    }
    // Moves the figure of the slot onto the seat and sits it down at once.
    void sitAt(int slot, int seat) {
        SendWalker(game(), slot, seat);
        Walker& w = s().walkers[slot];
        w.state = kWalkerSeated;
        w.sitSeat = seat;
        w.seated = 1;
        w.facing = office::kSeats[static_cast<std::size_t>(seat)].facing;
        w.pose = 10 + 3 * w.facing;
    }
    StaffMember& personOf(int slot) { return s().people[s().company.roster[static_cast<std::size_t>(slot)]]; }

    // Every figure's frame, without the rest of the game's frame.
    void frame() {
        for (int k = 0; k < s().walkers.count; ++k)
            if (s().walkers[k].state != kWalkerFree) StepWalker(game(), k);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};

} // namespace xl::test
