#pragma once
// One world built by a new game, shared read-only by the catalogue tests.

#include "scripted_ui.h"

namespace xl::test {

inline const GameState& freshWorld() {
    static const std::unique_ptr<TestGame> world = newTestGame();
    return world->s();
}

} // namespace xl::test
