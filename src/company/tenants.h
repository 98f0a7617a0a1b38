#pragma once
// The tenants of the three building slots as the rest of the game meets them: the one question
// other rules ask, and what the tenants do in the office every frame.

#include "core/game.h"

#include <string>

namespace xl {

// Whether one of the three building slots holds a tenant of that kind.
bool hasTenant(const GameState& state, Tenant kind);

// Why the new-hardware laboratory's 开发硬件 starts nothing now ("" when it starts the set-up): the
// company builds one console only, and never two at once.
std::string consoleLabRefusal(const GameState& state);

// Every frame, from the periodic routine: each slot's picture shows its tenant, an empty slot's is
// hidden.
void placeTenantPictures(GameState& state);
// Every frame, after the pictures: while a slot holds the fate laboratory and its research runs, the
// countdown climbs by 0.2 beside that slot and, once past 100, the fate device's scene plays.
void advanceFateResearch(Game& game);

} // namespace xl
