#pragma once
// A building slot opened from the scene or the tool window: the tenant choice for an empty slot, else
// the window of its tenant — the company's own tenants or the amusements' club — and, after the
// new-hardware laboratory's window, the own console's set-up.

#include "core/window_openers.h"

namespace xl {

// `slot` 0..2 becomes GameState.selectedTenantSlot; any other subject opens the selected slot again.
Answer OpenTenantSlot(Game& game, int slot);

// Registers OpenTenantSlot as the opener of WindowId::TenantChoice, the subject being the slot.
void addTenantSlotOpener(WindowOpeners& openers);

} // namespace xl
