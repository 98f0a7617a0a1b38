/*
 * Exercises the office's seat and lounge bookkeeping through the Company fixture. Figures are
 * hired with arrive, given seat orders through SendWalker, removed with LeaveCompany, and the game
 * is advanced with frame or settle. fillOffice builds the roster the tests share. expectConsistent
 * cross-checks the seat table, the walker array and the lounge place flags against each other
 * after each step. The cases cover storms of random orders, refused orders, the lounge's limited
 * places, a work unit that blocks moving, removal, and a full office.
 */
#include "company_fixture.h"
#include "core/asset_names.h"
#include "office/office_layout.h"

#include <gtest/gtest.h>

#include <set>

namespace xl {
namespace {

using namespace office;
using test::Company;

// Fills the office with figures: the starting employee and the next free pool members.
std::vector<int> fillOffice(Company& o, int figures) {
    // The first slot belongs to the fixture's starting employee, and each further slot is whatever
    // arrive returns for the next free pool member, so the vector lists slots in arrival order. A
    // figures value of 0 or 1 still yields that one starting slot.
    std::vector<int> slots{o.firstSlot()};
    while (static_cast<int>(slots.size()) < figures) slots.push_back(o.arrive(o.freePoolMember()));
    return slots;
}

// Seat and lounge bookkeeping agree with the figures: one figure per seat and per place.
void expectConsistent(const GameState& s) {
    // Seats run from 1 through kLastWorkSeat, so index 0 is never visited, and a negative occupant
    // marks a free seat. Each occupied seat must name a live walker (state at least 0) whose own
    // seat field points back to this seat.
    for (int seat = 1; seat <= kLastWorkSeat; ++seat) {
        const int occ = s.seats[seat].occupant;
        if (occ < 0) continue;
        ASSERT_GE(s.walkers[occ].state, 0) << "seat " << seat;
        ASSERT_EQ(s.walkers[occ].seat, seat) << "seat " << seat;
    }
    // Collects the lounge place index of every live figure on a lounge seat, so a repeated insert
    // shows two figures sharing one place.
    std::set<int> places;
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        if (w.state < 0) continue;
        // The reverse direction: a live walker on a work seat must be that seat's recorded
        // occupant, so the seat table and the walkers agree both ways.
        if (isWorkSeat(w.seat)) {
            ASSERT_EQ(s.seats[w.seat].occupant, k);
        }
        // A nonzero sitSeat means the figure is sitting, and it may only sit on the seat it holds.
        if (w.sitSeat != 0) {
            ASSERT_EQ(w.sitSeat, w.seat);
        }
        // A lounge guest with a negative loungeSpot holds no place and is skipped. Each place that
        // is held must be flagged as taken and must belong to the lounge seat the figure holds.
        if (isLoungeSeat(w.seat) && w.loungeSpot >= 0) {
            ASSERT_TRUE(places.insert(w.loungeSpot).second) << "two figures on lounge place " << w.loungeSpot;
            ASSERT_EQ(s.loungeSpotTaken[w.loungeSpot], 1);
            ASSERT_EQ(loungeSeatOfPlace(w.loungeSpot), w.seat);
        }
    }
    // The taken flags summed over all kLoungePlaces must equal the number of distinct held places,
    // so no flag stays set for a place that nobody holds.
    int taken = 0;
    for (int i = 0; i < kLoungePlaces; ++i) taken += s.loungeSpotTaken[i];
    ASSERT_EQ(taken, static_cast<int>(places.size()));
}

// A fixed seed of 99 drives 4000 frames. In each frame, three random figures among the 23 slots
// get random seat orders (the drawn number plus one). About one frame in fifty also removes a
// random figure and hires a replacement at once, and that replacement must reuse the freed slot.
// ASSERT_NO_FATAL_FAILURE ends the test at the first frame where a nested ASSERT in
// expectConsistent failed.
TEST(Seats, RandomOrdersNeverPutTwoFiguresOnOneSeat) {
    Company o(3);
    std::vector<int> slots = fillOffice(o, 23);
    Rng pick(99);
    for (int f = 0; f < 4000; ++f) {
        for (int n = 0; n < 3; ++n) {
            const int slot = slots[static_cast<std::size_t>(pick.below(23))];
            SendWalker(o.game(), slot, pick.below(19) + 1);
        }
        if (pick.below(50) == 0) {
            const int slot = slots[static_cast<std::size_t>(pick.below(23))];
            LeaveCompany(o.game(), slot);
            EXPECT_EQ(o.arrive(o.freePoolMember()), slot) << "the lowest free slot is reused";
        }
        o.frame();
        ASSERT_NO_FATAL_FAILURE(expectConsistent(o.s())) << "frame " << f;
    }
}

// slots[0] is settled on seat 6, and a repeated order to that same seat must change neither its
// state nor its sitting. slots[1] then asks for the occupied seat and is refused, so the occupant
// stays slots[0].
TEST(Seats, OrdersToTheOwnSeatOrAHeldSeatAreIgnored) {
    Company o;
    const std::vector<int> slots = fillOffice(o, 2);
    SendWalker(o.game(), slots[0], 6);
    ASSERT_TRUE(o.settle(slots[0]));
    const Walker before = o.walker(slots[0]);
    SendWalker(o.game(), slots[0], 6);
    EXPECT_EQ(o.walker(slots[0]).state, before.state);
    EXPECT_EQ(o.walker(slots[0]).sitSeat, 6);

    SendWalker(o.game(), slots[1], 6);
    EXPECT_NE(o.walker(slots[1]).seat, 6);
    EXPECT_EQ(o.s().seats[6].occupant, slots[0]);

    // A seat reserved by a figure still on its way is just as taken.
    SendWalker(o.game(), slots[0], 7);
    // slots[0] was ordered to seat 7 a moment ago and is still walking, yet its reservation
    // already blocks slots[1]. Taking seat 7 also reset seat 6's occupant to -1.
    SendWalker(o.game(), slots[1], 7);
    EXPECT_EQ(o.s().seats[7].occupant, slots[0]);
    EXPECT_EQ(o.s().seats[6].occupant, -1) << "the old seat was released";
}

// Every one of the fourteen figures must end on a lounge seat, and the number holding a place may
// not exceed kLoungePlaces.
TEST(Seats, TheThirteenthLoungeGuestHoldsNoPlace) {
    Company o;
    const std::vector<int> slots = fillOffice(o, 14);
    for (int slot : slots) ASSERT_TRUE(o.settle(slot)); // all fourteen walk to the lounge on arrival
    int withPlace = 0, without = 0;
    for (int slot : slots) {
        const Walker& w = o.walker(slot);
        EXPECT_TRUE(isLoungeSeat(w.seat));
        (w.loungeSpot >= 0 ? withPlace : without) += 1;
    }
    // Fourteen random draws may miss a free place, so a few may arrive without one before all are taken.
    EXPECT_LE(withPlace, kLoungePlaces);
    // At least two of the fourteen must be without a place. expectConsistent then confirms that
    // the placed figures hold distinct places, each flagged as taken.
    EXPECT_GE(without, 2);
    expectConsistent(o.s());

    // Leaving the lounge frees exactly the place held.
    for (int slot : slots) SendWalker(o.game(), slot, 1 + (slot % kLastWorkSeat));
    // 1 + slot % kLastWorkSeat keeps each target within 1..kLastWorkSeat for any non-negative
    // slot. After these orders every lounge place flag must be back to 0.
    for (int i = 0; i < kLoungePlaces; ++i) EXPECT_EQ(o.s().loungeSpotTaken[i], 0);
}

// A figure already resting on a lounge place gets a second order to kLoungeSeat. It must keep
// state 6 and the same flagged place rather than drawing a new one.
TEST(Seats, AFigureAlreadyInTheLoungeKeepsItsPlace) {
    Company o;
    const int slot = o.firstSlot();
    ASSERT_TRUE(o.settle(slot));
    const int place = o.walker(slot).loungeSpot;
    ASSERT_GE(place, 0);
    SendWalker(o.game(), slot, kLoungeSeat);
    EXPECT_EQ(o.walker(slot).state, 6);
    EXPECT_EQ(o.walker(slot).loungeSpot, place);
    EXPECT_EQ(o.s().loungeSpotTaken[place], 1);
}

// A work unit is planted by hand on the figure settled at seat 6. With bubbleTick nonzero, an
// order to the lounge is refused: the figure stays sitting on 6 in state 0 and no lounge place is
// flagged.
TEST(Seats, AGreatBugUnitUnderWayCannotBeMoved) {
    Company o;
    const int slot = o.firstSlot();
    SendWalker(o.game(), slot, 6);
    ASSERT_TRUE(o.settle(slot));
    Walker& w = o.walker(slot);
    w.workKind = 5;
    w.workQuality = 3;
    w.bubbleTick = 40;
    SendWalker(o.game(), slot, kLoungeSeat);
    EXPECT_EQ(w.sitSeat, 6);
    EXPECT_EQ(w.state, 0);
    for (int i = 0; i < kLoungePlaces; ++i) EXPECT_EQ(o.s().loungeSpotTaken[i], 0) << "no place held";
    // After one frame the refused figure shows emote 16. The balloon sprite is at source column
    // 792, and its x is the figure's x plus offsetX, minus 4.
    o.frame();
    EXPECT_EQ(w.emote, 16);
    const Sprite& balloon = o.s().sprites[w.emoteSprite];
    EXPECT_EQ(balloon.srcX, 792);
    EXPECT_EQ(balloon.x, o.figure(slot).x + w.offsetX - 4);

    // Once the unit is done the figure can go.
    w.bubbleTick = 0;
    // With bubbleTick cleared to 0, the same order is accepted and the figure's state becomes 3.
    SendWalker(o.game(), slot, kLoungeSeat);
    EXPECT_EQ(w.state, 3);
}

// slots[1] is settled on seat 10, given stress 70 and selected on the staff page. One frame must
// put the selection marker on screen (x above 0), so that the removal below has something to hide.
TEST(Seats, RemovingAFigureFreesEverythingItHeld) {
    Company o;
    const std::vector<int> slots = fillOffice(o, 2);
    SendWalker(o.game(), slots[1], 10);
    ASSERT_TRUE(o.settle(slots[1]));
    GameState& s = o.s();
    const int person = s.company.roster[static_cast<std::size_t>(slots[1])];
    s.people[person].stress = 70;
    s.selectedWalker = slots[1];
    s.selectedPerson = person;
    s.toolWindowPage = kToolPageStaff;
    o.frame();
    ASSERT_GT(s.sprites[s.markerSprite].x, 0);

    LeaveCompany(o.game(), slots[1]);
    EXPECT_EQ(o.walker(slots[1]).state, -1);
    EXPECT_EQ(s.seats[10].occupant, -1);
    EXPECT_EQ(s.company.roster[static_cast<std::size_t>(slots[1])], -1);
    EXPECT_EQ(s.people[person].employed, 0);
    EXPECT_EQ(s.people[person].stress, 0);
    EXPECT_EQ(s.toolWindowPage, 0);
    EXPECT_EQ(s.staffListRefresh[0], 1);
    // Hiding is checked by position: the figure's right edge and the marker must end at or left of
    // scene x 0.
    EXPECT_LE(o.figure(slots[1]).x + o.figure(slots[1]).width, 0) << "figure hidden";
    EXPECT_LE(s.sprites[s.markerSprite].x, 0) << "marker hidden";
    const Sprite& chair = s.sprites[s.seats[10].chairSprite];
    EXPECT_EQ(chair.srcY, assets::kChairEmptyFacing2.y);
    EXPECT_EQ(s.selectedWalker, -1);

    // The slot is free for the next arrival, who starts from scratch.
    o.walker(slots[1]).activity = 2;
    const int again = o.arrive(o.freePoolMember());
    EXPECT_EQ(again, slots[1]);
    EXPECT_EQ(o.walker(again).activity, 0);
}

// With 23 figures hired, officeHasRoom reports false. The random-order test fills the same 23, so
// it runs with the office at capacity and each rehire depends on the slot just freed.
TEST(Seats, AFullOfficeTakesNoMoreFigures) {
    Company o;
    fillOffice(o, 23);
    EXPECT_FALSE(officeHasRoom(o.s()));
    const int person = o.freePoolMember();
    EXPECT_EQ(JoinCompany(o.game(), person), -1);
    EXPECT_EQ(o.s().people[person].rosterSlot, -1);
    EXPECT_EQ(o.s().people[person].employed, 0) << "a refused join changes nothing";
}

} // namespace
} // namespace xl
