#pragma once
// The employees' own part of a figure's frame, besides the work at the desks: stretching at a seat
// with nothing to do and recovering on the lounge sofas, training a skill at a workstation, a speed
// burst running out, and the stress limit — the secretary's standing orders to rest and come back,
// and quitting when stress stays at its maximum.

#include "core/game.h"

namespace xl {

inline constexpr const char* kQuitLine = "会社的环境太糟糕！我要离开这种会社！！";
inline constexpr double kMaxStress = 100;

// A figure sitting at the desk of an idle room or at a workstation without training stretches now
// and then; on a lounge sofa it does the same and sheds stress, a trainee on a break included.
void IdleAndLounge(Game& game, int slot);

// A figure training at a workstation: points towards the skill's next level, the icon and percentage
// over the workstation, stress twice as fast as desk work; the skill's level goes up once its points
// are reached. At stress 100 training stands still.
void TrainAtWorkstation(Game& game, int slot);

// A speed burst shows its balloon and counts its frames down.
void SpeedSkillTick(Game& game, int slot);

// The frames needed for one batch of training points at a development speed.
double trainingInterval(double devSpeed);

// The seat a figure sent to rest comes back to: the one it sits on, or the work seat it is walking to.
int restReturnSeat(const Walker& walker);

// Quitting at stress 100, then the secretary's rest and return orders. False when the employee quit:
// nothing else is done for the slot in this frame.
bool StressLimit(Game& game, int slot);

} // namespace xl
