#pragma once
// One way into every window the player opens — a menu item, an icon, a click in the scene or in a
// list, and the autopilot playing as a player: the window's opener. It runs the checks that may refuse
// the window (with the secretary's line), builds the window's model, asks through the port, and does
// what follows once the window has closed. A front end never builds a model itself.
//
// Each subsystem registers the openers of its own windows in one function of its own
// (`addStaffOpeners` in staff/staff_openers.h, …); game/window_openers assembles them once, and a
// second opener for one window stops the program at its start.

#include "core/game.h"

#include <array>
#include <functional>

namespace xl {

// What a window is opened for — a room, a title, a person — or kNoSubject.
inline constexpr int kNoSubject = -1;

// Returns the window's answer: `accepted` when the window did what it is for (a game was loaded, a
// person hired); Answer{} when it was refused or cancelled.
using WindowOpener = std::function<Answer(Game& game, int subject)>;

class WindowOpeners {
public:
    // The opener of a window; a second one for the same window throws std::logic_error.
    void add(WindowId id, WindowOpener opener);
    // A child window that opens without checks: the port shows it, or brings it back.
    void addChild(WindowId id);
    // nullptr for a window the player cannot open.
    const WindowOpener* find(WindowId id) const;

private:
    std::array<WindowOpener, kWindowCount> openers_{};
};

// The windows of the game's shell: help and the about box.
void addCoreOpeners(WindowOpeners& openers);

} // namespace xl
