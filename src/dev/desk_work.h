#pragma once
// Work at the desks of a development room. Every few seconds a developer starts a unit of work: fun,
// originality, graphics, music, plain speed or — now and then — bugs, and in a finished game the hunt
// for bugs. Its icon rises over the desk; a great unit glows and charges up to 50 points before they
// land. The points go into the room's project, the developer gains experience and tires, and now and
// then work brings on an incident.

#include "core/game.h"

namespace xl {

// The person of a roster slot, nullptr for a free slot.
StaffMember* personAt(GameState& state, int slot);
// Experience grows up to what the next level needs, never past it.
void addExperience(StaffMember& person, double amount);

// The kind of a game room's unit for the draw v = Int(Rnd × 300): the room's focus shares decide a
// third of the units, one in thirty makes bugs, the rest is plain work.
int gameUnitKind(const DevRoom& room, int v);
// The quality a unit of the kind rolls for the person (one draw): 1 normal, 2 good, 3 great.
int rollQuality(Game& game, const StaffMember& person, int kind);
// Frames of desk work before the next unit may start, for a development speed.
double framesBetweenUnits(const GameState& state, double devSpeed);

// Before the figure's sitting-down step: a great unit's glow at the desk, and the balloons of a
// stressed employee sitting anywhere.
void DeskGlow(Game& game, int slot);
// The figure's frame at a desk of a room with a project: screen, tiredness, stretching and typing,
// starting, drawing and applying units, the hint balloons, the phase machine and the incidents.
void DeskWork(Game& game, int slot);

} // namespace xl
