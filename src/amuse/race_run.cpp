/*
 * Moves the eight horses of a race card through three stages. startRace sets the speeds and resets
 * the run state; each raceTick then advances positions, from tick 45 by script gains alone, and
 * from tick 200 counts course down towards the finish. The ScriptWindow table gives each lane and
 * script a divisor of its speed, and overlapping windows add up. Lanes whose course passes the
 * finish are appended to finishOrder, which raceLeader and raceTopThree read alongside position or
 * course depending on the stage.
 */
#include "amuse/race_run.h"

#include <algorithm>

namespace xl {

namespace {

// A window of ticks in which lanes gain or lose speed / k per tick: per lane, script 0 and script 1;
// k > 0 gains, k < 0 loses, 0 leaves the lane alone.
struct ScriptWindow {
    int first, last;
    std::array<std::array<double, 2>, kRaceLanes> k;
};

// This is large enough that the last window stays open for the rest of the race.
constexpr int kForever = 1 << 30;

// Every horse surges at the start of the stretch and again before the last bend.
constexpr ScriptWindow kWindows[] = {
    {65, 80, {{{-5, 5}, {0, 0}, {0, -4}, {0, 0}, {-4, 0}, {0, 5}, {0, 0}, {5, -3}}}},
    {110, 130, {{{0, -4}, {4, 0}, {3, 0}, {0, -3}, {0, 0}, {0, 0}, {0, 0}, {-4, 2.5}}}},
    {140, 180, {{{0, 0}, {0, -7}, {0, 0}, {5, 0}, {5, 0}, {0, 7}, {-5, 0}, {0, -7}}}},
    {200, 230, {{{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}}}},
    {231, 260, {{{-7, 8}, {9, -7}, {9, 6}, {-9, 8}, {8, -9}, {9, -7}, {-9, 12}, {-10, -11}}}},
    {261, 290, {{{9, -10}, {-7, 10}, {-9, -10}, {-6, 9}, {9, -8}, {-8, 7}, {10, -10}, {9, 11}}}},
    {290, 330, {{{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}}},
    {331, 360, {{{-8, 9}, {11, 8}, {-7, 9}, {10, 8}, {-7, -9}, {-7, -8}, {-6, -9}, {-9, -8}}}},
    {361, kForever, {{{-8, 4}, {7, -7}, {9, 6}, {-6, -6}, {9, -7}, {8, 8}, {-6, 6}, {9, -8}}}},
};

constexpr double kStretchStep = 10; // pixels a tick the camera pans, or the horses run once it stands
constexpr double kGoalPostOffset = 800;
constexpr double kStretchGapDivisor = 1.6;

void finishLanes(RaceCard& card) {
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        // A lane is in once its course is at or below −1920; lanes crossing in the same tick are
        // recorded in lane order.
        if (card.finished[lane] || card.course[lane] > kFinishCourse) continue;
        card.finished[lane] = true;
        card.finishOrder[card.finishedCount++] = lane;
    }
}

} // namespace

double raceGain(int tick, int lane, int script, double speed) {
    double gain = 0;
    for (const ScriptWindow& w : kWindows) {
        if (tick < w.first || tick > w.last) continue;
        const double k = w.k[static_cast<std::size_t>(lane)][static_cast<std::size_t>(script)];
        // At speed 36, tick 290 lies in two windows whose lane 0, script 0 divisors are 9 and 4,
        // so the lane gains 36/9 + 36/4 = 13.
        if (k > 0) gain += speed / k;
        if (k < 0) gain -= speed / -k;
    }
    return gain;
}

void startRace(const WorldTables& world, Rng& rng, RaceCard& card) {
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        double speed = world.raceHorses[card.horse[lane]].rating / 1.2;
        // A first draw of 1 adds 6; otherwise a second draw of 2 adds 4, and any other second draw
        // adds −2 plus a third draw.
        if (rng.below(12) == 1) {
            speed += 6;
        } else if (rng.below(12) != 2) {
            speed += -2 + rng.below(6);
        } else {
            speed += 4;
        }
        card.speed[lane] = speed;
        card.position[lane] = kStartPosition;
        card.course[lane] = 0;
        card.finished[lane] = false;
    }
    card.finishOrder = {};
    card.finishedCount = 0;
    card.tick = 0;
    card.stage = 0;
    card.script = 0;
    card.scroll = 0;
}

double goalPostX(const RaceCard& card) {
    return -card.scroll - kGoalPostOffset;
}

bool cameraPanning(const RaceCard& card) {
    // The scroll is 700 when the stretch starts, which puts the post at −1500; since the scroll
    // falls 10 a tick, the post reaches 210 after 171 ticks.
    return goalPostX(card) < kCameraStopX;
}

void raceTick(Rng& rng, RaceCard& card) {
    if (raceOver(card)) return;
    if (card.stage == 0) {
        for (int lane = 0; lane < kRaceLanes; ++lane) card.position[lane] += 7 + card.speed[lane] / 3;
    } else if (card.stage == 1) {
        for (int lane = 0; lane < kRaceLanes; ++lane)
            card.position[lane] += raceGain(card.tick, lane, card.script, card.speed[lane]);
    } else {
        const bool panning = cameraPanning(card);
        // While the camera pans, the horses' screen positions move only by their gains; once it
        // stands, they also move by the stretch step.
        if (panning) card.scroll -= kStretchStep;
        for (int lane = 0; lane < kRaceLanes; ++lane) {
            // The horses run leftwards: a gain lowers both coordinates.
            const double gain = raceGain(card.tick, lane, card.script, card.speed[lane]);
            card.course[lane] -= kStretchStep + gain;
            card.position[lane] -= (panning ? 0 : kStretchStep) + gain;
        }
        finishLanes(card);
    }
    ++card.tick;
    // The tick is checked after the increment, so 45 ticks run from afar before the close-up picks
    // one of the two scripts.
    if (card.tick == kCloseUpTick) {
        card.script = rng.below(2);
        card.stage = 1;
    } else if (card.tick == kFinalStretchTick) {
        card.stage = 2;
        const double lead = *std::max_element(card.position.begin(), card.position.end());
        for (int lane = 0; lane < kRaceLanes; ++lane) {
            // The field keeps its spread: with the leader at 500, a horse at 420 starts 80 / 1.6 =
            // 50 behind on both coordinates.
            const double gap = (lead - card.position[lane]) / kStretchGapDivisor;
            card.position[lane] = gap;
            card.course[lane] = gap;
        }
        card.scroll = kStretchScroll;
    }
}

bool raceOver(const RaceCard& card) {
    return card.finishedCount == kRaceLanes;
}

int raceLeader(const RaceCard& card) {
    int leader = 0;
    for (int lane = 1; lane < kRaceLanes; ++lane) {
        // The strict comparison leaves the lower lane in front on a tie.
        const bool ahead = card.stage < 2 ? card.position[lane] > card.position[leader]
                                          : card.course[lane] < card.course[leader];
        if (ahead) leader = lane;
    }
    return leader;
}

std::array<int, 3> raceTopThree(const RaceCard& card) {
    PerLane<int> order{};
    int n = 0;
    for (int k = 0; k < card.finishedCount; ++k) order[n++] = card.finishOrder[k];
    const int in = n;
    for (int lane = 0; lane < kRaceLanes; ++lane)
        if (!card.finished[lane]) order[n++] = lane;
    // Only the lanes still running are sorted, and the stable sort keeps lane order among equal
    // distances.
    std::stable_sort(order.begin() + in, order.end(), [&card](int a, int b) {
        return card.stage < 2 ? card.position[a] > card.position[b] : card.course[a] < card.course[b];
    });
    return {order[0], order[1], order[2]};
}

} // namespace xl
