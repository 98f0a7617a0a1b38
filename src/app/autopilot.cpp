#include "app/autopilot.h"

#include "app/pilot/pilot.h"
#include "core/game.h"
#include "core/window_state.h"
#include "game/window_openers.h"
#include "office/office_walk.h"

#include <cstdio>

namespace xl {

Answer AutoPilot::ask(const Request& r) {
    const Policy& policy = pilotRules().answers[static_cast<std::size_t>(r.window)];
    if (!game_) return Answer{};
    readGuide(*game_, *this);
    if (!policy) return Answer{};
    const Answer answer = policy(*game_, *this, r);
    readGuide(*game_, *this);
    return answer;
}

void AutoPilot::play(Game& game) {
    // A move opens windows as the player does, and the pilot answers them for this game.
    if (!game_) attach(&game);
    // The guide is read before and after every move: one move can take it on by more than one stage.
    readGuide(game, *this);
    for (const Move& move : pilotRules().moves) {
        move(game, *this);
        readGuide(game, *this);
    }
}

void AutoPilot::openWindow(WindowId id) {
    open_.insert(id);
    if (!game_) return;
    setWindowShow(game_->state, id, kWindowOpen);
    if (id == WindowId::Guide) readGuide(*game_, *this);
}

void AutoPilot::closeWindow(WindowId id) {
    if (open_.erase(id) == 0) return;
    if (game_) setWindowShow(game_->state, id, kWindowClosed);
}

void AutoPilot::playSound(int) {}

void AutoPilot::returnToTitle() {
    atTitle = true;
    while (!open_.empty()) closeWindow(*open_.begin());
}

int AutoPilot::hireUpTo(Game& game, int staff, double reserve) {
    const GameState& s = game.state;
    auto employed = [&] {
        int n = 0;
        for (const StaffMember& p : s.people) n += p.employed;
        return n;
    };
    if (!game_) attach(&game);
    int hired = 0;
    hiring = Hiring{.reserve = reserve};
    while (employed() < staff && officeHasRoom(s)) {
        // The policy (staff_rules.cpp) hires one or cancels.
        if (!PlayerOpens(game, WindowId::Hiring).accepted) break;
        ++hired;
    }
    hiring.reset();
    return hired;
}

} // namespace xl
