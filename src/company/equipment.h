#pragma once
// What the company buys for itself: productivity, which the secretary buys on a standing order when the
// company is rich, and the backup device that protects projects against the virus.

#include "core/game.h"

namespace xl {

inline constexpr Question kAskBuyBackupDevice{"company.buyBackupDevice"};

// The secretary's standing order to buy productivity when the company is rich; tried every frame
// from frame 160 of the week while no expansion was done this week.
void TryAutomaticProductivityRaise(Game& game);

// 购买备份设备: explains, asks, and buys the device that protects projects against the virus.
void BuyBackupDevice(Game& game);

} // namespace xl
