/*
 * Moves the office figures. SendWalker gives a figure a seat or a lounge place and starts it
 * walking. walkStep, run once per frame, routes the figure through junctions and nodes, plays its
 * sit-down and takes one step. A figure's roster slot is also its sprite id, and the sprite's
 * position is the figure's position. Seat occupants, taken lounge places and the company roster
 * are kept in step by SendWalker, PlaceNewWalker, JoinCompany and RemoveWalker.
 */
#include "office/office_walk.h"

#include "office/selection.h"

#include "office/office_layout.h"
#include "office/office_sprites.h"

#include <initializer_list>

namespace xl {

using namespace office;

namespace {

bool in(int d, std::initializer_list<int> set) {
    for (int v : set)
        if (v == d) return true;
    return false;
}

int speedOf(const GameState& s) {
    return s.speedDivisor > 0 ? s.speedDivisor : 2;
}

// Pixel change of one step in direction 1..4 (half a grid unit on each axis).
ScenePoint stepDelta(int dir, int speed) {
    // Integer division: speed 2 gives 4 and 2 pixels per call, and speed 1 gives 8 and 4.
    const int dx = 8 / speed, dy = 4 / speed;
    switch (dir) {
    case 1:
        return {-dx, -dy};
    case 2:
        return {dx, -dy};
    case 3:
        return {dx, dy};
    case 4:
        return {-dx, dy};
    default:
        return {0, 0};
    }
}

// The empty chair a seat facing up-left or up-right shows; the chairs of the other seats never change.
void showEmptyChair(GameState& s, int seat) {
    if (!isWorkSeat(seat)) return;
    const int facing = kSeats[seat].facing;
    if (facing != 1 && facing != 2) return;
    const int id = s.seats[seat].chairSprite;
    if (id < 0) return;
    setSpriteCell(s.sprites[id], facing == 1 ? assets::kChairEmptyFacing1 : assets::kChairEmptyFacing2);
}

void showOccupiedChair(GameState& s, int seat, int facing) {
    const int id = s.seats[seat].chairSprite;
    if (id < 0 || (facing != 1 && facing != 2)) return;
    setSpriteCell(s.sprites[id], facing == 1 ? assets::kChairOccupiedFacing1 : assets::kChairOccupiedFacing2);
}

void hideDeskObjects(GameState& s, int seat) {
    const Seat& st = s.seats[seat];
    hideSprite(s.sprites, st.bubbleSprite);
    hideSprite(s.sprites, st.counterSprite);
    hideSprite(s.sprites, st.glowSprite);
}

void hideTraining(GameState& s, int seat) {
    hideSprite(s.sprites, s.seats[seat].trainIconSprite);
    hideSprite(s.sprites, s.seats[seat].gaugeSprite);
}

void freeLoungePlace(GameState& s, Walker& w) {
    // The place is released only if it indexes the table, but the figure loses its claim in any
    // case.
    if (w.loungeSpot >= 0 && w.loungeSpot < kLoungePlaces) s.loungeSpotTaken[w.loungeSpot] = 0;
    w.loungeSpot = -1;
}

int loungePlacesTaken(const GameState& s) {
    int n = 0;
    for (int i = 0; i < kLoungePlaces; ++i) n += s.loungeSpotTaken[i] == 1;
    return n;
}

// A lounge walker without a place (all twelve were taken) heads for the first sofa's first place.
const LoungePlace& placeOf(const Walker& w) {
    return kLoungePlacesTable[w.loungeSpot >= 0 ? w.loungeSpot : 0];
}

GridPoint seatPoint(const Walker& w) {
    return isLoungeSeat(w.seat) ? placeOf(w).walkTo : kSeats[w.seat].walkTo;
}

void sitDown(GameState& s, int slot) {
    Walker& w = s.walkers[slot];
    Sprite& fig = s.sprites[slot];
    const int sp = speedOf(s);
    const int f = w.facing;
    const int t = w.animTick;
    if (isWorkSeat(w.seat)) {
        // At a work seat with speed 2: the standing pose comes at tick 0, the occupied chair and
        // pose 24+f at 4, the final offsets at 6, and at 8 the figure sits, shifted by kInto into
        // the chair. animTick is not reset here; SendWalker does that.
        if (t == 0) w.pose = 3 * f - 2;
        if (t == 2 * sp) {
            showOccupiedChair(s, w.seat, f);
            w.pose = 24 + f;
            w.useOffset = 1;
            if (f == 3) w.offsetX = 4, w.offsetY = 2;
            if (f == 4) w.offsetX = -4, w.offsetY = 2;
        }
        if (t == 3 * sp) {
            static constexpr ScenePoint kOffsets[5] = {{0, 0}, {-2, -1}, {2, -1}, {4, 2}, {-4, 2}};
            w.offsetX = kOffsets[f].x;
            w.offsetY = kOffsets[f].y;
        }
        if (t >= 4 * sp) {
            if ((w.seat >= 6 && w.seat <= 8) || (w.seat >= 12 && w.seat <= 14)) w.offsetY = 4;
            w.pose = 10 + 3 * f;
            w.sitSeat = w.seat;
            static constexpr ScenePoint kInto[5] = {{0, 0}, {-8, -4}, {8, -4}, {8, 4}, {-8, 4}};
            fig.x += kInto[f].x;
            fig.y += kInto[f].y;
            w.state = kWalkerSeated;
            w.seated = 1;
            return;
        }
    } else {
        if (t == 2 * sp) {
            const LoungePlace& p = placeOf(w);
            w.useOffset = 1;
            // Without a place the figure keeps the zero offsets and bias that SendWalker left.
            if (w.loungeSpot >= 0) {
                w.offsetX = p.offset.x;
                w.offsetY = p.offset.y;
                w.depthBias = p.depthBias;
            }
            w.pose = 11 + 3 * f;
        }
        // The lounge sit ends at 4·speed with animTick reset, unlike the work-seat path.
        if (t >= 4 * sp) {
            w.pose = 10 + 3 * f;
            w.state = kWalkerResting;
            w.animTick = 0;
            return;
        }
    }
    w.animTick += 1;
}

} // namespace

// While a great bug unit is charging, SendWalker refuses to move the figure.
bool greatBugUnitCharging(const Walker& w) {
    return w.workKind == kWorkBug && w.workQuality == kGreatUnit && w.bubbleTick > 0;
}

int stepDirection(int hx, int hy, int tx, int ty) {
    // Head coordinates are half-grid, so the target grid point is doubled. The figure first steers
    // onto the diagonal through the target, then follows it. For example, head (0,0) with target
    // (2,1) gives T (4,2): direction 2 raises hx−hy toward 2, and once they are equal, direction 3
    // runs along the line.
    const int Tx = 2 * tx, Ty = 2 * ty;
    if (hx == Tx && hy == Ty) return 0;
    if (hx <= Tx && hy <= Ty) return Tx - Ty == hx - hy ? 3 : (Tx - Ty > hx - hy ? 2 : 4);
    if (hx > Tx && hy < Ty) return Tx + Ty == hx + hy ? 4 : (Tx + Ty < hx + hy ? 1 : 3);
    if (hx >= Tx && hy >= Ty) return Tx - Ty == hx - hy ? 1 : (Tx - Ty < hx - hy ? 4 : 2);
    return Tx + Ty == hx + hy ? 2 : (Tx + Ty > hx + hy ? 3 : 1);
}

int headingJunction(int node, int d) {
    // For the figure's current node and its destination node d, gives the junction to walk to
    // next; unlisted nodes head for A.
    switch (node) {
    case 1:
        return kA;
    case 2:
        return in(d, {1, 7, 10}) ? kA : kB;
    case 3:
        return in(d, {1, 2, 6, 7, 8, 10}) ? kB : kC;
    case 4:
        return in(d, {1, 2, 3, 6, 7, 8, 10, 12, 13}) ? kC : kD;
    case 5:
        return in(d, {1, 2, 3, 4, 6, 7, 8, 10, 12, 13, 14}) ? kD : kE;
    case 6:
        return kB;
    case 7:
        return in(d, {1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 14}) ? kA : kF;
    case 8:
        return in(d, {1, 2, 3, 4, 5, 6, 7, 9, 12, 13, 14}) ? kB : kG;
    case 9:
        return in(d, {8, 10, 11}) ? kH : kE;
    case 10:
        return in(d, {1, 7}) ? kF : kG;
    case 11:
        return in(d, {4, 5, 9, 12, 13, 14}) ? kH : kG;
    case 12:
        return in(d, {13, 14}) ? kI : kC;
    case 13:
        return in(d, {4, 5, 9, 11, 14}) ? kJ : kI;
    case 14:
        return in(d, {12, 13}) ? kJ : kD;
    default:
        return kA;
    }
}

int arrivalNode(int junction, int d) {
    // Gives the node a figure counts as being at when it stands on a junction, heading for d; this
    // is d itself when adjacent. From node 2 to node 10: the heading is A, arriving at A gives
    // node 7, from 7 the heading is F, and F yields 10.
    switch (junction) {
    case kA:
        return in(d, {1, 2, 7}) ? d : d == 10 ? 7 : 2;
    case kB:
        return in(d, {2, 6, 8}) ? d : in(d, {1, 7}) ? 2 : d == 10 ? 8 : 3;
    case kC:
        return d == 4 ? d : in(d, {1, 2, 3, 6, 7, 8, 10}) ? 3 : in(d, {12, 13}) ? 12 : 4;
    case kD:
        return d == 4 ? d : in(d, {1, 2, 3, 6, 7, 8, 10, 12}) ? 4 : in(d, {13, 14}) ? 14 : 5;
    case kE:
        return d == 9 ? d : d == 11 ? 9 : 5;
    case kF:
        return in(d, {7, 10}) ? d : in(d, {8, 9, 11}) ? 10 : 7;
    case kG:
        return in(d, {8, 10, 11}) ? d : d == 7 ? 10 : d == 9 ? 11 : 8;
    case kH:
        return in(d, {9, 11}) ? d : in(d, {3, 4, 5, 12, 13, 14}) ? 9 : 11;
    case kI:
        return d == 12 ? d : in(d, {13, 14}) ? 13 : 12;
    case kJ:
        return in(d, {13, 14}) ? d : d == 12 ? 13 : 14;
    default:
        return d;
    }
}

void SendWalker(Game& game, int slot, int seat) {
    GameState& s = game.state;
    if (slot < 0 || slot >= s.walkers.count) return;
    Walker& w = s.walkers[slot];
    if (w.state == kWalkerFree) return;
    if (isLoungeSeat(seat)) {
        // Already resting or on the way there: a second lounge order would free its place while the
        // figure keeps sitting on it.
        if (isLoungeSeat(w.seat)) return;
        seat = kLoungeSeat;
    }
    // Refused when the figure already sits on that seat, or when the work seat is taken, including
    // by this figure while it walks there.
    if (seat < 1 || seat > kLastSeat || seat == w.sitSeat) return;
    if (isWorkSeat(seat) && s.seats[seat].occupant != -1) return;
    if (greatBugUnitCharging(w)) {
        // Balloon 16 answers the refusal; updateBalloon shows it on a later frame if no balloon is
        // up.
        w.emoteRequest = 16;
        return;
    }

    // The place is drawn only once the order is sure to go ahead, so a refusal never holds one.
    int place = -1;
    // Up to 14 random draws look for a free place. If all of them miss, the figure goes to
    // kLoungeSeat with no place and heads for place 0.
    if (seat == kLoungeSeat && loungePlacesTaken(s) < kLoungePlaces) {
        for (int k = 0; k < 14; ++k) {
            const int i = game.rng.below(kLoungePlaces);
            if (s.loungeSpotTaken[i] == 0) {
                s.loungeSpotTaken[i] = 1;
                place = i;
                seat = loungeSeatOfPlace(i);
                break;
            }
        }
    }

    const int old = w.seat;
    // A figure leaving a lounge place can only be bound for a work seat here, since a second
    // lounge order returned above.
    if (isLoungeSeat(old)) {
        freeLoungePlace(s, w);
    } else if (isWorkSeat(old)) {
        hideSprite(s.sprites, s.seats[old].computerSprite);
        if (isDesk(old)) hideDeskObjects(s, old);
        if (isWorkstation(old) && w.activity == kActivityTraining) hideTraining(s, old);
        // Also while still sitting down: the chair may already show someone on it.
        showEmptyChair(s, old);
        s.seats[old].occupant = -1;
    }

    if (isWorkSeat(seat)) s.seats[seat].occupant = slot;
    if (isLoungeSeat(seat)) w.loungeSpot = place;
    // Offsets, charge and the unit in progress are dropped, so the walk starts from a standing
    // figure.
    w.sitSeat = 0;
    w.useOffset = 0;
    w.offsetX = 0;
    w.offsetY = 0;
    w.depthBias = 0;
    w.seated = 0;
    w.bubbleTick = 0;
    w.chargeTimer = 0;
    w.workQuality = 0;
    w.seat = seat;
    // Routing runs from the current node toward the seat's node; routeWalker aims at the first
    // junction.
    w.destNode = kSeats[seat].node;
    w.state = kWalkerCorridor;
    w.animTick = 0;
}

int PlaceNewWalker(Game& game, int person) {
    GameState& s = game.state;
    int slot = -1;
    for (int k = 0; k < s.walkers.count; ++k) {
        if (s.walkers[k].state == kWalkerFree) {
            slot = k;
            break;
        }
    }
    if (slot < 0) return -1;
    Walker& w = s.walkers[slot];
    // Whatever the previous holder of the slot was doing (training, a skill) must not carry over.
    const int balloon = w.emoteSprite;
    const int spare = w.spare263;
    w = Walker{};
    w.emoteSprite = balloon;
    w.spare263 = spare;

    Sprite& fig = s.sprites[slot];
    placeSprite(fig, kDoor.x, kDoor.y);
    w.node = kDoorNode;
    w.targetX = halfGridX(kDoor.x) / 2;
    w.targetY = halfGridY(kDoor.y) / 2;
    w.pose = kDoorPose;
    // SendWalker ignores free slots, so the figure must be live before it gets its lounge order.
    w.state = kWalkerSeated;
    SendWalker(game, slot, kLoungeSeat);
    s.company.roster[static_cast<std::size_t>(slot)] = person;
    StaffMember& p = s.people[person];
    p.rosterSlot = slot;
    w.look = p.portrait;
    setSpriteCell(fig, assets::figureCell(w.look, w.pose));
    return slot;
}

bool officeHasRoom(const GameState& s) {
    for (int k = 0; k < s.walkers.count; ++k)
        if (s.walkers[k].state == kWalkerFree) return true;
    return false;
}

int JoinCompany(Game& game, int person) {
    GameState& s = game.state;
    // Room is checked before employed is set, so a full office never leaves a person marked
    // employed without a figure.
    if (person < 0 || person >= s.people.count || s.people[person].employed == 1 || !officeHasRoom(s))
        return -1;
    s.people[person].employed = 1;
    const int slot = PlaceNewWalker(game, person);
    s.staffListRefresh[0] = 1;
    return slot;
}

void LeaveCompany(Game& game, int slot) {
    RemoveWalker(game, slot);
}

void RemoveWalker(Game& game, int slot) {
    GameState& s = game.state;
    if (slot < 0 || slot >= s.walkers.count) return;
    Walker& w = s.walkers[slot];
    if (w.state == kWalkerFree) return;
    const int seat = w.seat;
    // Desk overlays are found by the assigned seat, and the training display by the seat actually
    // sat on.
    if (isDesk(seat)) {
        hideSprite(s.sprites, s.seats[seat].bubbleSprite);
        hideSprite(s.sprites, s.seats[seat].counterSprite);
    }
    if (isWorkstation(w.sitSeat)) hideTraining(s, w.sitSeat);
    w.animTick = 0;
    w.offsetX = 0;
    w.offsetY = 0;
    w.useOffset = 0;
    w.depthBias = 0;
    w.seated = 0;
    w.facing = 0;
    w.bubbleTick = 0;
    w.charge = 0;
    w.skillActive = 0;
    w.state = kWalkerFree;
    if (isWorkSeat(seat)) {
        s.seats[seat].occupant = -1;
        hideSprite(s.sprites, s.seats[seat].computerSprite);
        if (isDesk(seat)) hideSprite(s.sprites, s.seats[seat].glowSprite);
        showEmptyChair(s, seat);
    }
    // Freed before loungeSpot is reset below, which would otherwise lose the place.
    if (isLoungeSeat(seat)) freeLoungePlace(s, w);
    hideSprite(s.sprites, slot);
    // A balloon or the selection marker left behind would hang in the air: no step moves them now.
    hideSprite(s.sprites, w.emoteSprite);
    w.emote = 0;
    w.emoteTick = 0;
    w.emoteRequest = 0;

    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    if (person >= 0 && person < s.people.count) {
        s.people[person].employed = 0;
        s.people[person].stress = 0;
    }
    s.company.roster[static_cast<std::size_t>(slot)] = -1;
    if (s.selectedWalker == slot || (person >= 0 && s.selectedPerson == person)) {
        selectEmployee(s, -1);
        hideSprite(s.sprites, s.markerSprite);
    }
    w.sitSeat = 0;
    w.seat = 0;
    w.loungeSpot = -1;
    // The tool window drops back to the company page, since the staff page may be showing the
    // person just removed.
    s.toolWindowPage = kToolPageCompany;
    s.staffListRefresh[0] = 1;
}

void routeWalker(GameState& s, int slot) {
    Walker& w = s.walkers[slot];
    const Sprite& fig = s.sprites[slot];
    if (w.state == kWalkerCorridor) {
        // The target is re-aimed at the next junction on every call. The node changes only when
        // the figure stands exactly on a junction, its half-grid position equal to twice the
        // junction's grid point, and the first match in kArrivalOrder wins.
        const GridPoint j = kJunctions[static_cast<std::size_t>(headingJunction(w.node, w.destNode))];
        w.targetX = j.gx;
        w.targetY = j.gy;
        const int hx = halfGridX(fig.x), hy = halfGridY(fig.y);
        for (Junction a : kArrivalOrder) {
            if (hx == 2 * kJunctions[a].gx && hy == 2 * kJunctions[a].gy) {
                w.node = arrivalNode(a, w.destNode);
                break;
            }
        }
        // Reaching the destination node falls straight into the seat leg in the same call.
        if (w.node == w.destNode) w.state = kWalkerToSeat;
    }
    if (w.state == kWalkerToSeat) {
        const GridPoint p = seatPoint(w);
        w.targetX = p.gx;
        w.targetY = p.gy;
        w.facing = kSeats[w.seat].facing;
        // Only an exact stop on the seat's point starts sitting down; facing is taken from the
        // seat on every call.
        if (halfGridX(fig.x) == 2 * p.gx && halfGridY(fig.y) == 2 * p.gy) w.state = kWalkerSittingDown;
    }
}

void sitDownStep(GameState& s, int slot) {
    if (s.walkers[slot].state == kWalkerSittingDown) sitDown(s, slot);
}

void stepAlongPath(GameState& s, int slot) {
    Walker& w = s.walkers[slot];
    // A seated figure has been shifted off its target into the chair, so stepping would walk it
    // back.
    if (w.state == kWalkerSeated) return;
    Sprite& fig = s.sprites[slot];
    const int sp = speedOf(s);
    const int d = stepDirection(halfGridX(fig.x), halfGridY(fig.y), w.targetX, w.targetY);
    w.stepDir = d;
    if (d == 0) return;
    const ScenePoint delta = stepDelta(d, sp);
    fig.x += delta.x;
    fig.y += delta.y;
    w.stepTick += 1;
    // Walk cycle at speed 2: pose 3d−2 at ticks 2 and 6, 3d−1 at tick 4, and 3d at tick 8, where
    // the count restarts. Direction 3 therefore shows poses 7, 8, 7, 9.
    if (w.stepTick == sp || w.stepTick == 3 * sp) w.pose = 3 * d - 2;
    if (w.stepTick == 2 * sp) w.pose = 3 * d - 1;
    if (w.stepTick >= 4 * sp) {
        w.pose = 3 * d;
        w.stepTick = 0;
    }
}

void walkStep(GameState& s, int slot) {
    // Routing runs first, so a state reached this frame lets the sit-down run, and the step aims
    // at the new target, in the same call.
    routeWalker(s, slot);
    sitDownStep(s, slot);
    stepAlongPath(s, slot);
}

} // namespace xl
