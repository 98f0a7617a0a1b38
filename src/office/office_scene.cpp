/*
 * Maps the office scene between window client coordinates and scene coordinates and hit-tests
 * scene points against fixed isometric regions. It also orders the visible sprites by depth and
 * turns mouse moves and clicks into changes of GameState. Regions are tested in the skewed
 * coordinates c = y + x/2 and d = y − x/2, optionally bounded in x. At zoom 1 client points are
 * halved and the scroll is counted in scene pixels; at any other zoom they map one to one. The
 * front end acts on the returned SceneClick.
 */
#include "office/office_scene.h"

#include "core/beginner_stage.h"
#include "office/selection.h"

#include "core/asset_names.h"
#include "core/numbers.h"
#include "office/office_layout.h"
#include "office/office_sprites.h"
#include "office/office_walk.h"

#include <algorithm>

namespace xl {

namespace a = assets;
using office::isLoungeSeat;
using office::kLoungeSeat;

namespace {

// c and d run along the two floor axes of the isometric office.
double cOf(ScenePos p) {
    // p.x / 2 is a double division, so c and d keep half pixels; for example, (100, 40) gives c =
    // 90 and d = −10.
    return p.y + p.x / 2;
}
double dOf(ScenePos p) {
    return p.y - p.x / 2;
}

// A diamond between open bounds on c and d, optionally cut by an inclusive band on x. A point
// lying exactly on any c or d bound is outside.
struct Region {
    int cMin, cMax; // exclusive
    int dMin, dMax;
    bool boundedX = false;
    int xMin = 0, xMax = 0; // inclusive
    bool holds(ScenePos p) const {
        const double c = cOf(p), d = dOf(p);
        if (boundedX && (p.x < xMin || p.x > xMax)) return false;
        return c > cMin && c < cMax && d > dMin && d < dMax;
    }
};

// The arguments take x first, but the fields store c, then d, then x.
constexpr Region withX(int xMin, int xMax, int cMin, int cMax, int dMin, int dMax) {
    return {cMin, cMax, dMin, dMax, true, xMin, xMax};
}

// In the order they are tested; a later match replaces an earlier one.
struct SeatRegion {
    int seat;
    Region region;
};
// Seat 5 is listed before seat 4. Their regions overlap near x 272..287, and since seatRegionAt
// keeps the last match, seat 4 wins there.
constexpr SeatRegion kSeatRegions[] = {
    {1, withX(146, 191, 133, 176, -27, -2)}, {2, withX(178, 223, 165, 208, -27, -2)},
    {3, withX(210, 255, 197, 240, -27, -2)}, {5, withX(272, 319, 244, 271, -59, -18)},
    {4, withX(242, 287, 229, 272, -27, -2)}, {6, withX(178, 223, 212, 255, 20, 47)},
    {7, withX(210, 255, 244, 287, 20, 47)},  {8, withX(146, 191, 212, 239, 36, 77)},
    {9, withX(193, 238, 260, 287, 36, 77)},  {10, withX(130, 175, 212, 255, 68, 95)},
    {11, withX(162, 207, 244, 287, 68, 95)}, {12, withX(274, 319, 308, 351, 20, 47)},
    {13, withX(306, 351, 340, 383, 20, 47)}, {14, withX(242, 287, 308, 335, 36, 77)},
    {15, withX(289, 334, 356, 383, 36, 77)}, {16, withX(226, 271, 308, 351, 68, 95)},
    {17, withX(258, 303, 340, 383, 68, 95)},
};
constexpr Region kLoungeRegion = withX(306, 415, 292, 383, -60, 0);
// These regions have no x band; their index is the building slot number.
constexpr Region kBuildingSlots[] = {
    {190, 274, 124, 208},
    {270, 354, 124, 208},
    {398, 482, -2, 80},
};
constexpr Region kRoomBoards[] = {
    {228, 260, 34, 69},
    {324, 356, 34, 69},
};
constexpr Region kWorkstationArea = withX(160, 309, 118, 244, -74, -28);

// A selection counts only while its index lies inside the walker table and its walker is not free,
// so an index left over from an emptied slot selects nothing.
bool walkerSelected(const GameState& s) {
    return s.selectedWalker >= 0 && s.selectedWalker < s.walkers.count &&
           s.walkers[s.selectedWalker].state != kWalkerFree;
}

// At zoom 1 the window shows client/2 scene pixels from the scroll. When that view would run past
// the right or bottom edge, the scroll is set so the view ends at the edge, and both values are
// then floored at 0. Example: with a client width of 600 and a scroll of 200, 400 + 600 > 932, so
// the scroll becomes 466 − 300 = 166.
void pullBackScroll(GameState& s, int clientWidth, int clientHeight) {
    if (2 * s.sceneScrollX + clientWidth > kSceneBufferWidth)
        s.sceneScrollX = Int(kSceneWidth - clientWidth / 2.0);
    if (2 * s.sceneScrollY + clientHeight > 2 * kSceneHeight)
        s.sceneScrollY = Int(kSceneHeight - clientHeight / 2.0);
    s.sceneScrollX = std::max(0, s.sceneScrollX);
    s.sceneScrollY = std::max(0, s.sceneScrollY);
}

} // namespace

// Walks the draw list in order, skips hidden sprites, and inserts each remaining id into the
// sorted prefix held in the drawKey and drawOrder fields of records 0..n−1. Those fields are used
// by position, whichever sprite owns the record. Example: keys 5, 3, 5 in list order come out as
// 3, 5, 5, with the first 5 still ahead of the second.
void buildDrawOrder(GameState& s) {
    SpriteTable& sp = s.sprites;
    int n = 0;
    for (int k = 0; k < sp.drawListCount; ++k) {
        const int id = sp[k].drawList;
        const Sprite& spr = sp[id];
        if (!spriteShown(spr)) continue;
        // Insertion sort as the list grows: an entry moves left only past strictly larger keys.
        int i = n;
        while (i > 0 && sp[i - 1].drawKey > spr.depth) {
            sp[i].drawKey = sp[i - 1].drawKey;
            sp[i].drawOrder = sp[i - 1].drawOrder;
            --i;
        }
        sp[i].drawKey = spr.depth;
        sp[i].drawOrder = id;
        ++n;
    }
    s.sprites.visibleSpriteCount = n;
}

// Ids below walkers.count are treated as figures. A figure's seat offset is added only while
// useOffset is exactly 1.
BufferPoint spriteDrawPosition(const GameState& s, int id) {
    const Sprite& spr = s.sprites[id];
    BufferPoint p{spr.x - s.sceneScrollX, spr.y - s.sceneScrollY};
    if (id < s.walkers.count && s.walkers[id].useOffset == 1) {
        p.x += s.walkers[id].offsetX;
        p.y += s.walkers[id].offsetY;
    }
    return p;
}

SceneView visibleBufferPart(const GameState& s, int clientWidth, int clientHeight) {
    // Integer halving rounds down: a client 601 pixels wide shows 300 buffer pixels at zoom 1.
    if (s.sceneZoom == 1) return {clientWidth / 2, clientHeight / 2};
    return {clientWidth, clientHeight};
}

ScenePos clientToScene(const GameState& s, int cx, int cy) {
    // At zoom 1 this equals cx/2 + scroll, kept as a double, so odd client pixels land on half
    // scene pixels; for example, cx 101 with scroll 10 gives 60.5.
    if (s.sceneZoom == 1) return {(cx + 2.0 * s.sceneScrollX) / 2, (cy + 2.0 * s.sceneScrollY) / 2};
    return {static_cast<double>(cx + s.sceneScrollX), static_cast<double>(cy + s.sceneScrollY)};
}

// There is no early exit: the last region in the table that holds the point decides, and 0 means
// no seat.
int seatRegionAt(ScenePos p) {
    int seat = 0;
    for (const SeatRegion& r : kSeatRegions)
        if (r.region.holds(p)) seat = r.seat;
    return seat;
}

bool inLounge(ScenePos p) {
    return kLoungeRegion.holds(p);
}

// Unlike seats, the first holding region wins here.
int buildingSlotAt(ScenePos p) {
    for (int k = 0; k < 3; ++k)
        if (kBuildingSlots[k].holds(p)) return k;
    return -1;
}

int roomBoardAt(ScenePos p) {
    for (int r = 0; r < 2; ++r)
        if (kRoomBoards[r].holds(p)) return r;
    return -1;
}

bool inWorkstationArea(ScenePos p) {
    return kWorkstationArea.holds(p);
}

// A plain rectangle in scene pixels with inclusive edges, not skewed like the regions.
bool onSecretary(ScenePos p) {
    return p.x >= 104 && p.x <= 114 && p.y >= 80 && p.y <= 104;
}

// The hit box runs from x0+2 to x0+14 and from y0+2 to y0+30 around the figure's top-left,
// including its seated offset. Free walkers never match, and the lowest matching slot is returned.
int figureAt(const GameState& s, ScenePos p) {
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        if (w.state == kWalkerFree) continue;
        const Sprite& fig = s.sprites[k];
        const int ox = w.useOffset == 1 ? w.offsetX : 0;
        const int oy = w.useOffset == 1 ? w.offsetY : 0;
        const int x0 = fig.x + ox, y0 = fig.y + oy;
        if (p.x >= x0 + 2 && p.x <= x0 + 14 && p.y >= y0 + 2 && p.y <= y0 + 30) return k;
    }
    return -1;
}

// Each later test overwrites the earlier one. The secretary therefore beats the lounge, which
// beats the boards, and an employee's label shows only when no other place is under the pointer.
ScenePlace pointerPlaceAt(const GameState& s, ScenePos p) {
    ScenePlace place = ScenePlace::None;
    if (figureAt(s, p) >= 0) place = ScenePlace::Employee;
    if (buildingSlotAt(p) >= 0) place = ScenePlace::BuildingSlot;
    if (inWorkstationArea(p)) place = ScenePlace::Workstations;
    if (kRoomBoards[0].holds(p)) place = ScenePlace::Room0Board;
    if (kRoomBoards[1].holds(p)) place = ScenePlace::Room1Board;
    if (inLounge(p)) place = ScenePlace::Lounge;
    if (onSecretary(p)) place = ScenePlace::Secretary;
    return place;
}

// A right drag sets scroll = anchor − cx/2, which keeps the point stored at the last button press
// under the pointer. The seat under the pointer is remembered even with no button held, and it
// stays remembered after the pointer leaves every seat.
bool sceneMouseMove(GameState& s, int cx, int cy, bool rightButtonHeld, int clientWidth, int clientHeight) {
    if (rightButtonHeld && s.sceneZoom == 1) {
        s.sceneScrollX = Int(s.sceneAnchorX - cx / 2.0);
        s.sceneScrollY = Int(s.sceneAnchorY - cy / 2.0);
        pullBackScroll(s, clientWidth, clientHeight);
    }
    const ScenePos p = clientToScene(s, cx, cy);
    if (const int seat = seatRegionAt(p)) s.seatTarget = seat;

    // Without a label sprite nothing is placed and the system pointer stays.
    if (s.cursorSprite < 0) return false;
    Sprite& label = s.sprites[s.cursorSprite];
    // The label is hidden first, so returning for None leaves it hidden.
    hideSprite(s.sprites, s.cursorSprite);
    a::Cell cell{};
    switch (pointerPlaceAt(s, p)) {
    case ScenePlace::None:
        return false;
    case ScenePlace::Employee:
        cell = a::kPointerEmployee;
        break;
    case ScenePlace::BuildingSlot:
        cell = a::kPointerBuilding;
        break;
    case ScenePlace::Workstations:
        cell = a::kPointerWorkstations;
        break;
    case ScenePlace::Room0Board:
        cell = a::kPointerRoom0;
        break;
    case ScenePlace::Room1Board:
        cell = a::kPointerRoom1;
        break;
    case ScenePlace::Lounge:
        cell = a::kPointerLounge;
        break;
    case ScenePlace::Secretary:
        cell = a::kPointerSecretary;
        break;
    }
    setSpriteCell(label, cell);
    placeSprite(label, Int(p.x), Int(p.y));
    return true;
}

void sceneMouseLeave(GameState& s) {
    hideSprite(s.sprites, s.cursorSprite);
}

// The anchor uses integer cx/2, the same units as a zoom-1 drag. The tests exclude one another in
// the order building slot, room board, workstation area, secretary. The tool page falls back to
// the company page unless the workstation area was hit. Whatever figureAt returns, −1 included,
// goes to selectEmployee.
SceneClick sceneLeftDown(Game& game, int cx, int cy) {
    GameState& s = game.state;
    s.sceneAnchorX = cx / 2 + s.sceneScrollX;
    s.sceneAnchorY = cy / 2 + s.sceneScrollY;
    const ScenePos p = clientToScene(s, cx, cy);
    SceneClick click;
    s.toolWindowPage = kToolPageCompany;
    if (const int slot = buildingSlotAt(p); slot >= 0) {
        click = {SceneClick::OpenTenantSlot, slot};
    } else if (const int room = roomBoardAt(p); room >= 0) {
        click = {SceneClick::OpenRoom, room};
    } else if (inWorkstationArea(p)) {
        s.toolWindowPage = kToolPageWorkstation;
    } else if (onSecretary(p)) {
        click = {SceneClick::SecretaryAdvice, -1};
    }
    selectEmployee(s, figureAt(s, p));
    // The marker follows the selection at the next frame; until then it must not stay on the old one.
    if (s.toolWindowPage != kToolPageStaff) hideSprite(s.sprites, s.markerSprite);
    return click;
}

// The anchor is stored before the selection check, so a right drag scrolls even with nobody
// selected. A seat region or the lounge updates seatTarget, and the lounge wins when both match.
// With neither, the walker is sent to the seat last crossed by the pointer.
void sceneRightDown(Game& game, int cx, int cy) {
    GameState& s = game.state;
    s.sceneAnchorX = cx / 2 + s.sceneScrollX;
    s.sceneAnchorY = cy / 2 + s.sceneScrollY;
    if (!walkerSelected(s)) return;
    const ScenePos p = clientToScene(s, cx, cy);
    if (inWorkstationArea(p)) return;
    if (const int seat = seatRegionAt(p)) s.seatTarget = seat;
    if (inLounge(p)) s.seatTarget = kLoungeSeat;
    OrderSelectedTo(game, s.seatTarget);
}

// The walker slot doubles as the roster index, and an empty roster entry counts as zero stress.
// The order goes through when stress is at most the rest threshold, when the rest setting is 0, or
// when the target is a lounge sofa, and restingForStress is then cleared. Otherwise the walker
// only gets emoteRequest 1 and stays where it is. The beginner stage advances either way.
void OrderSelectedTo(Game& game, int target) {
    GameState& s = game.state;
    if (!walkerSelected(s)) return;
    AdvanceBeginnerStage(game, kGuideSeatStaff);
    const int slot = s.selectedWalker;
    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    const double stress = person >= 0 ? s.people[person].stress : 0;
    const int restAt = s.secretarySettings.restAt;
    if (stress <= restStress(restAt) || restAt == 0 || isLoungeSeat(target)) {
        s.walkers[slot].restingForStress = 0;
        SendWalker(game, slot, target);
    } else {
        s.walkers[slot].emoteRequest = 1;
    }
}

// At any zoom other than 1 the whole office fits, so the scroll is reset to zero.
void ApplyZoom(GameState& s, int clientWidth, int clientHeight) {
    if (s.sceneZoom != 1) {
        s.sceneScrollX = 0;
        s.sceneScrollY = 0;
        return;
    }
    pullBackScroll(s, clientWidth, clientHeight);
}

// The minimum is 60 × 60 at both zooms. The maximum is the doubled picture at zoom 1 and the
// office background at any other zoom.
SceneSizeLimits sceneSizeLimits(const GameState& s) {
    // Outer limits of 1001 × 1001 to 7109 × 4599 twips (13980 × 8700 doubled) less the window frame:
    // the client area never shows more than the whole office.
    if (s.sceneZoom == 1) return {60, 60, kSceneBufferWidth, 2 * kSceneHeight};
    return {60, 60, kSceneWidth, kSceneHeight};
}

} // namespace xl
