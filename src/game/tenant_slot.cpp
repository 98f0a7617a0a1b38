/*
 * Opens whatever a building slot holds. A slot index from 0 to kTenantSlots−1 becomes the
 * selection, and any other index keeps the old one. The slot's kind then picks the tenant choice
 * (negative kind), the club, or the tenant window, whose end may lead on to the console set-up.
 */
#include "game/tenant_slot.h"

#include "amuse/club.h"
#include "company/tenant_windows.h"
#include "game/window_openers.h"

#include <algorithm>
#include <cstddef>

namespace xl {

Answer OpenTenantSlot(Game& game, int slot) {
    GameState& s = game.state;
    if (slot >= 0 && slot < kTenantSlots) s.selectedTenantSlot = slot;
    // The clamp also repairs a stored selection that is out of range, so the tenantSlots index
    // below stays valid even for a bad subject.
    s.selectedTenantSlot = std::clamp(s.selectedTenantSlot, 0, kTenantSlots - 1);
    const int kind = s.tenantSlots[static_cast<std::size_t>(s.selectedTenantSlot)].kind;
    if (kind < 0) return OpenTenantChoice(game);
    if (kind == kTenantClub) return OpenClub(game);
    const TenantWindowEnd end = OpenTenantWindow(game);
    // The laboratory's window has gone before the set-up window comes.
    if (end.consoleSetUp) return PlayerOpens(game, WindowId::ConsoleSetup);
    return Answer{};
}

void addTenantSlotOpener(WindowOpeners& openers) {
    openers.add(WindowId::TenantChoice, [](Game& game, int slot) { return OpenTenantSlot(game, slot); });
}

} // namespace xl
