#pragma once
// The race: three stages on an 80 ms clock. From afar every horse runs at its own speed; in the
// close-up the camera follows the leader while the script of the race makes some horses gain and
// others fall back; on the final stretch the camera pans to the goal post, stands, and each lane is
// in once its course has come 1,920 pixels. Only the start and the choice of script draw random
// numbers; drawing the race reads the card and draws none.

#include "amuse/race_card.h"

namespace xl {

inline constexpr int kCloseUpTick = 45;       // the close-up starts
inline constexpr int kFinalStretchTick = 200; // the final stretch starts
inline constexpr double kFinishCourse = -1920;
inline constexpr double kStartPosition = 40;
inline constexpr double kStretchScroll = 700;
inline constexpr double kCameraStopX = 210; // the camera stands once the goal post has come this far

// Sets every lane's speed and puts the horses at the start.
void startRace(const WorldTables& world, Rng& rng, RaceCard& card);
// One tick of the race clock: the horses move, lanes that crossed the line are in, the stage changes.
void raceTick(Rng& rng, RaceCard& card);
bool raceOver(const RaceCard& card);

// What the script makes a lane gain (> 0) or lose (< 0) in one tick: speed over the table's divisor,
// the sum of every window the tick lies in.
double raceGain(int tick, int lane, int script, double speed);

// Where the goal post stands on the final stretch, and whether the camera still pans towards it.
double goalPostX(const RaceCard& card);
bool cameraPanning(const RaceCard& card);
// The lane furthest ahead: the greatest position until the final stretch, then the least course.
int raceLeader(const RaceCard& card);
// The first three as they stand: lanes in, in their order, then the others by how far they are.
std::array<int, 3> raceTopThree(const RaceCard& card);

} // namespace xl
