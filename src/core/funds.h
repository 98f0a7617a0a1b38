#pragma once
// Money in and out, and the end of the company. What the company buys is sold by the subsystem that
// owns the thing (company/equipment, staff/hiring, dev/release, …), each through core/purchase.

#include "core/game.h"

namespace xl {

// Every income or expense the player should see in the week, month and year balances.
void AddMoney(GameState& state, double amount);
inline void AddMoney(Game& game, double amount) {
    AddMoney(game.state, amount);
}

// Funds below zero: the company is dissolved, the staff say goodbye, and the title screen returns.
void CheckBankruptcy(Game& game);

} // namespace xl
