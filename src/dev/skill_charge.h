#pragma once
// A skill used from the tool window (other than a speed burst or stress relief) charges at its user's
// desk once no unit is under way: an icon over the desk counts the charge down, and at 0 the skill acts
// on the room's project — less game size or fewer bugs, more graphics, music, fun or originality, or for
// the own console one of its technical parts. Each effect gives less the more often this project has
// had it already.

#include "core/game.h"

#include <string>

namespace xl {

// DevRoom.skillUses counter of an effect: 0 capacity cut, 1 graphics, 2 bug cut, 3 music, 4 fun,
// 5 originality; −1 for the effects that never reach a room.
int skillUseCounter(int effectKind);

// The effect in percent for the user's level (1..3) in the skill and the uses of the effect so far in
// this project; draws once.
int skillEffectPercent(Game& game, int effectKind, int level, int uses);

// Applies an effect of `percent` to room r (0, 1) and returns what the secretary says about it.
std::string applySkillEffect(GameState& state, int room, int effectKind, int percent);

// The own console's technique a skill of this effect switches on (hwPartDoneA..D), nullptr for the
// effects that switch on none.
int DevRoom::*consoleTechniqueOf(int effectKind);

// The figure's skill at its desk in room r, after the unit of this frame: starts the charge when the
// desk is free, counts it down while the room is in service, and fires it at 0.
void ChargeSkill(Game& game, int slot, int room);

} // namespace xl
