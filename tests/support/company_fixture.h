#pragma once
// A fresh company whose office runs without the rest of the frame: employees join without paying or
// speaking, can be put straight onto a seat, and what the game said so far is forgotten on request.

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
    Sprite& figure(int slot) { return s().sprites[slot]; }
    int personAt(int slot) { return s().company.roster[static_cast<std::size_t>(slot)]; }
    StaffMember& person(int slot) { return s().people[personAt(slot)]; }

    // The starting employee's slot (a new game always has one).
    int firstSlot() { return 0; }

    // A pool member nobody employs yet.
    int freePoolMember() {
        for (int i = 0; i < s().schoolGradFirst; ++i)
            if (s().people[i].employed == 0) return i;
        return -1;
    }
    // The person joins without paying or speaking; returns the slot.
    int arrive(int person) { return JoinCompany(game(), person); }
    // A pool member nobody employs yet joins; returns the slot.
    int hire() {
        const int person = freePoolMember();
        return person >= 0 ? arrive(person) : -1;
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

    // The office part of one frame for every figure.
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
    // Frames until the figure stands still (seated or resting); false if not within the limit.
    bool settle(int slot, int limit = 2000) {
        return runUntil(
                   [&] {
                       return walker(slot).state == kWalkerSeated || walker(slot).state == kWalkerResting;
                   },
                   limit) >= 0;
    }
};

} // namespace xl::test
