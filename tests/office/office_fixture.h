#pragma once
// A fresh company with helpers to move its office along without the rest of the frame.

#include "game/walker_step.h"
#include "office/office_step.h"
#include "office/office_walk.h"
#include "scripted_ui.h"
#include "staff/hiring.h"

#include <functional>
#include <memory>

namespace xl::test {

struct Office {
    explicit Office(std::uint64_t seed = 7, Script script = {}) : t(newTestGame(seed, std::move(script))) {}

    std::unique_ptr<TestGame> t;
    Game& game() { return *t->game; }
    GameState& s() { return t->game->state; }
    Walker& walker(int slot) { return s().walkers[slot]; }
    Sprite& figure(int slot) { return s().sprites[slot]; }

    // The starting employee's slot (a new game always has one).
    int firstSlot() { return 0; }

    // Employs a pool member without paying or speaking; returns the slot.
    int arrive(int person) { return JoinCompany(game(), person); }
    // A pool member nobody employs yet.
    int freePoolMember() {
        for (int i = 0; i < s().schoolGradFirst; ++i)
            if (s().people[i].employed == 0) return i;
        return -1;
    }

    // The office part of one frame for every figure.
    void frame() {
        for (int k = 0; k < s().walkers.count; ++k)
            if (s().walkers[k].state >= 0) StepWalker(game(), k);
    }
    // Frames until the predicate holds; false if it never did within the limit.
    bool runUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int f = 0; f < limit; ++f) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool settle(int slot, int limit = 2000) {
        return runUntil([&] { return walker(slot).state == 0 || walker(slot).state == 6; }, limit);
    }
};

} // namespace xl::test
