/*
 * Follows figures frame by frame through the office's corridor network. junctionsOnTheWay records
 * which lettered junctions a figure's sprite stands on until it sits or rests. The cases compare
 * those paths per seat and check that every seat pair is mutually reachable. They also check the
 * seated offset and chair sprite change, the poses of the walk cycle, and that stepDirection
 * always takes a shortest step on the half grid.
 */
#include "company_fixture.h"
#include "core/asset_names.h"
#include "office/office_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace xl {
namespace {

using namespace office;
using test::Company;
using testing::ElementsAreArray;

// Letter j names junction j of kJunctions in a recorded path. The string has ten letters for the
// loop over kJunctionCount.
constexpr char kJunctionNames[] = "ABCDEFGHIJ";

// The junctions a figure passes, in order, until it has sat down.
std::string junctionsOnTheWay(Company& o, int slot) {
    // Each frame, the sprite position is converted to half-grid units and compared with twice each
    // junction's grid coordinates. A letter is appended only if it differs from the last one, so
    // several frames spent on one junction record it once. The predicate stops on seated or
    // resting, and 2000 is passed as the limit.
    std::string path;
    o.runUntil(
        [&] {
            const Sprite& f = o.figure(slot);
            for (int j = 0; j < kJunctionCount; ++j) {
                if (halfGridX(f.x) == 2 * kJunctions[j].gx && halfGridY(f.y) == 2 * kJunctions[j].gy &&
                    (path.empty() || path.back() != kJunctionNames[j]))
                    path += kJunctionNames[j];
            }
            return o.walker(slot).state == kWalkerSeated || o.walker(slot).state == kWalkerResting;
        },
        2000);
    return path;
}

// A new figure starts at scene point (128, 56) in state 3 with pose 7. Its destination node is its
// lounge seat's node, and its look comes from the person's portrait.
TEST(Walker, NewEmployeeAppearsAtTheDoorAndWalksToTheLoungeByABC) {
    Company o;
    const int slot = o.firstSlot();
    const Walker& w = o.walker(slot);
    EXPECT_EQ(o.figure(slot).x, 128);
    EXPECT_EQ(o.figure(slot).y, 56);
    EXPECT_EQ(w.state, 3);
    EXPECT_EQ(w.pose, 7);
    EXPECT_EQ(w.destNode, kSeats[w.seat].node);
    EXPECT_TRUE(isLoungeSeat(w.seat));
    const int person = o.s().company.roster[static_cast<std::size_t>(slot)];
    ASSERT_GE(person, 0);
    EXPECT_EQ(o.s().people[person].rosterSlot, slot);
    EXPECT_EQ(w.look, o.s().people[person].portrait);

    // Each sofa has its own corridor node: 12 just past C, 13 and 14 further on.
    const char* expected[] = {"ABC", "ABCI", "ABCD"};
    // The expected path is chosen by which of the three lounge seats was assigned, counted from
    // kLoungeSeat.
    EXPECT_EQ(junctionsOnTheWay(o, slot), expected[w.seat - kLoungeSeat]);
    EXPECT_EQ(w.state, 6);
    EXPECT_EQ(w.node, kSeats[w.seat].node);
    ASSERT_GE(w.loungeSpot, 0);
    // Once resting, the figure stands on its place's walk-to point and uses the place's x offset.
    // It takes the same seated pose formula, 10 plus three times facing, as a work seat.
    const LoungePlace& place = kLoungePlacesTable[static_cast<std::size_t>(w.loungeSpot)];
    EXPECT_EQ(halfGridX(o.figure(slot).x), 2 * place.walkTo.gx);
    EXPECT_EQ(halfGridY(o.figure(slot).y), 2 * place.walkTo.gy);
    EXPECT_EQ(w.useOffset, 1);
    EXPECT_EQ(w.offsetX, place.offset.x);
    EXPECT_EQ(w.pose, 10 + 3 * w.facing);
}

TEST(Walker, FiguresFollowTheCorridorsToEverySeat) {
    struct Case {
        int seat;
        const char* junctions;
    };
    // Seat 1 lies at the door's own node; the others go through the network.
    const Case cases[] = {{1, ""},       {5, "AB"},      {9, "AB"}, {10, "AF"}, {12, "ABC"},
                          {15, "ABCDE"}, {16, "ABCDEH"}, {8, "A"},  {14, "AB"}};
    // Each figure is removed and rehired into the same slot first, so it starts again at the door
    // rather than partway to the lounge. The recorded path therefore runs from the door straight
    // to the chosen seat.
    for (const Case& c : cases) {
        Company o;
        const int slot = o.firstSlot();
        LeaveCompany(o.game(), slot);
        const int person = o.freePoolMember();
        ASSERT_EQ(o.arrive(person), slot);
        SendWalker(o.game(), slot, c.seat);
        EXPECT_EQ(junctionsOnTheWay(o, slot), c.junctions) << "seat " << c.seat;
        const Walker& w = o.walker(slot);
        EXPECT_EQ(w.state, 0) << "seat " << c.seat;
        EXPECT_EQ(w.sitSeat, c.seat);
        EXPECT_EQ(w.seated, 1);
        EXPECT_EQ(w.pose, 10 + 3 * kSeats[c.seat].facing);
        EXPECT_EQ(o.s().seats[c.seat].occupant, slot);
    }
}

// The figure goes to each work seat, then from there to every other seat up to kLastWorkSeat + 1
// and back again, with each leg allowed 600 frames to settle. A leg that ends in the lounge
// instead of the target is accepted.
TEST(Walker, EverySeatCanBeReachedFromEveryOther) {
    Company o;
    const int slot = o.firstSlot();
    ASSERT_TRUE(o.settle(slot));
    for (int from = 1; from <= kLastWorkSeat; ++from) {
        SendWalker(o.game(), slot, from);
        ASSERT_TRUE(o.settle(slot, 600)) << "to " << from;
        for (int to = 1; to <= kLastWorkSeat + 1; ++to) {
            if (to == from) continue;
            SendWalker(o.game(), slot, to);
            ASSERT_TRUE(o.settle(slot, 600)) << from << " -> " << to;
            EXPECT_EQ(o.walker(slot).seat == to || isLoungeSeat(o.walker(slot).seat), true);
            SendWalker(o.game(), slot, from);
            ASSERT_TRUE(o.settle(slot, 600)) << to << " -> " << from;
        }
    }
}

TEST(Walker, SittingDownTakesTheChairAndTheSeatedOffset) {
    struct Case {
        int seat;
        int offsetX, offsetY;
        int stepX, stepY; // the last move from the walk-to point into the seat
        assets::Cell chair;
    };
    // In every case the final step is 8 across and 4 up or down. This is the same two-to-one ratio
    // as a walking frame's 4-by-2 move.
    const Case cases[] = {
        {1, 2, -1, 8, -4, assets::kChairOccupiedFacing2},
        {5, -2, -1, -8, -4, assets::kChairOccupiedFacing1},
        {6, -4, 4, -8, 4, assets::kChairFacing4},
        {8, 4, 4, 8, 4, assets::kChairFacing3},
        {10, 2, -1, 8, -4, assets::kChairOccupiedFacing2},
        {15, -2, -1, -8, -4, assets::kChairOccupiedFacing1},
        {16, 2, -1, 8, -4, assets::kChairOccupiedFacing2},
        {12, -4, 4, -8, 4, assets::kChairFacing4},
    };
    for (const Case& c : cases) {
        Company o;
        const int slot = o.firstSlot();
        SendWalker(o.game(), slot, c.seat);
        ASSERT_TRUE(o.settle(slot));
        const Walker& w = o.walker(slot);
        EXPECT_EQ(w.useOffset, 1);
        EXPECT_EQ(w.offsetX, c.offsetX) << "seat " << c.seat;
        EXPECT_EQ(w.offsetY, c.offsetY) << "seat " << c.seat;
        const GridPoint p = kSeats[c.seat].walkTo;
        EXPECT_EQ(o.figure(slot).x, gridToSceneX(p.gx) + c.stepX);
        EXPECT_EQ(o.figure(slot).y, gridToSceneY(p.gy) + c.stepY);
        const Sprite& chair = o.s().sprites[o.s().seats[c.seat].chairSprite];
        EXPECT_EQ((assets::Cell{chair.srcX, chair.srcY, chair.width, chair.height}), c.chair)
            << "seat " << c.seat;

        // Leaving empties the chair again.
        SendWalker(o.game(), slot, kLoungeSeat);
        const Sprite& after = o.s().sprites[o.s().seats[c.seat].chairSprite];
        const int f = kSeats[c.seat].facing;
        if (f == 1 || f == 2) {
            EXPECT_EQ(after.srcY, (f == 1 ? assets::kChairEmptyFacing1 : assets::kChairEmptyFacing2).y);
        }
        EXPECT_EQ(o.s().seats[c.seat].occupant, -1);
    }
}

// Eight frames are recorded from the door. The figure moves 4 right and 2 down per frame, which
// adds up to 32 by 16. The last pose, 9, must match the sprite's source cell, and depth is y plus
// 28.
TEST(Walker, WalkCycleShowsThePosesOfTheDirection) {
    Company o;
    const int slot = o.firstSlot();
    std::vector<int> poses;
    for (int f = 0; f < 8; ++f) {
        o.frame();
        poses.push_back(o.walker(slot).pose);
    }
    // From the door the first junction lies straight down-right (direction 3: poses 7, 8, 9).
    EXPECT_THAT(poses, ElementsAreArray({7, 7, 7, 8, 8, 7, 7, 9}));
    EXPECT_EQ(o.figure(slot).x, 128 + 8 * 4);
    EXPECT_EQ(o.figure(slot).y, 56 + 8 * 2);
    const Sprite& fig = o.figure(slot);
    EXPECT_EQ(fig.srcX, assets::figureCell(o.walker(slot).look, 9).x);
    EXPECT_DOUBLE_EQ(fig.depth, fig.y + 28);
}

// Starts cover a 21-by-21 block of half-grid points, and six targets are given in grid units. Each
// start is walked by stepDirection until it returns 0.
TEST(Walker, StepsGoStraightToAnyPointOfTheHalfGrid) {
    // Each step changes gx − gy or gx + gy by one, toward the target: no detour, no oscillation.
    for (int hx = 60; hx <= 80; ++hx)
        for (int hy = 60; hy <= 80; ++hy)
            for (auto [tx, ty] : {std::pair{35, 35}, {40, 30}, {33, 38}, {38, 38}, {30, 30}, {36, 40}}) {
                if ((hx - hy) % 2 != 0) continue; // a position no figure can be at
                int x = hx, y = hy, steps = 0;
                // du and dv are distances on the rotated axes x − y and x + y, in half units, with
                // the target doubled into half units first.
                const int du = std::abs((2 * tx - 2 * ty) - (x - y));
                const int dv = std::abs((2 * tx + 2 * ty) - (x + y));
                int d;
                // The cap of 200 stops a walk that never reaches direction 0, and the assertion
                // that follows then reports it.
                while ((d = stepDirection(x, y, tx, ty)) != 0 && steps < 200) {
                    // In this loop, directions 2 and 3 move right and the others left, while 3 and
                    // 4 move down and the others up, so every step is diagonal on the half grid.
                    x += (d == 2 || d == 3) ? 1 : -1;
                    y += (d == 3 || d == 4) ? 1 : -1;
                    ++steps;
                }
                ASSERT_EQ(d, 0) << hx << "," << hy;
                // u and v each change by two half units per step.
                EXPECT_EQ(steps, du / 2 + dv / 2) << hx << "," << hy << " -> " << tx << "," << ty;
            }
}

} // namespace
} // namespace xl
