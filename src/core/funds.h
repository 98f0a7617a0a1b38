#pragma once
// Money in and out, the company's growth purchases and the end of the company.

#include "core/game.h"

namespace xl {

// Every income or expense the player should see in the week, month and year balances.
void AddMoney(GameState& state, double amount);
inline void AddMoney(Game& game, double amount) {
    AddMoney(game.state, amount);
}

// The secretary's standing order to buy productivity when the company is rich; tried every frame
// from frame 160 of the week while no expansion was done this week.
void TryAutomaticProductivityRaise(Game& game);

// 购买备份设备: explains, asks, and buys the device that protects projects against the virus.
void BuyBackupDevice(Game& game);

// Funds below zero: the company is dissolved, the staff say goodbye, and the title screen returns.
void CheckBankruptcy(Game& game);

} // namespace xl
