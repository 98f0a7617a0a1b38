#pragma once
// A company whose employees can be put straight onto a seat and whose office runs without the rest
// of the frame; what the game said so far is forgotten on request.

#include "game/walker_step.h"
#include "office/office_layout.h"
#include "office/office_walk.h"
#include "scripted_ui.h"

#include <functional>
#include <memory>

namespace xl::test {

struct Company {
    explicit Company(std::uint64_t seed = 7, Script script = {}) : t(newTestGame(seed, std::move(script))) {}

    std::unique_ptr<TestGame> t;
    Game& game() { return *t->game; }
    GameState& s() { return t->game->state; }
    ScriptedUi& ui() { return t->ui; }
    Walker& walker(int slot) { return s().walkers[slot]; }
    int personAt(int slot) { return s().company.roster[static_cast<std::size_t>(slot)]; }
    StaffMember& person(int slot) { return s().people[personAt(slot)]; }

    // A pool member nobody employs yet joins; returns the slot.
    int hire() {
        for (int i = 0; i < s().schoolGradFirst; ++i)
            if (s().people[i].employed == 0) return JoinCompany(game(), i);
        return -1;
    }
    // Moves the figure of the slot onto a work seat and sits it down at once.
    void sitAt(int slot, int seat) {
        SendWalker(game(), slot, seat);
        Walker& w = walker(slot);
        w.state = kWalkerSeated;
        w.sitSeat = seat;
        w.seated = 1;
        w.facing = office::kSeats[static_cast<std::size_t>(seat)].facing;
        w.pose = 10 + 3 * w.facing;
    }
    // Forgets every window the game has opened so far.
    void forgetTalk() {
        ui().requests.clear();
        ui().conversations.clear();
        ui().questions.clear();
    }

    void frame() {
        for (int k = 0; k < s().walkers.count; ++k)
            if (s().walkers[k].state != kWalkerFree) StepWalker(game(), k);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the predicate holds; the number of frames it took, or −1 if not within the limit.
    int runUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int f = 0; f < limit; ++f) {
            if (done()) return f;
            frame();
        }
        return done() ? limit : -1;
    }
};

} // namespace xl::test
