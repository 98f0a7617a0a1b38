/*
 * Registers every sprite of the office scene into the sprite table and links each to the state
 * record that owns it. It first resets the walkers, seat occupants and lounge spots. It then
 * registers the figures, the per-seat objects, the balloons, the room, furniture and calendar
 * sprites, and the overlays, and finally rebuilds the draw list. Most objects are registered at
 * their real place and then parked off the left edge. Overlays that must stack above the scene get
 * a fixed depth in place of the one computed at registration.
 */
#include "office/office_setup.h"

#include "office/office_layout.h"
#include "office/office_sprites.h"

namespace xl {

using namespace office;
namespace a = assets;

namespace {

constexpr int kFigureDepthOffset = 1000;
constexpr int kWorkDepth = 2000;   // work bubbles and counters: above everything else of the office
constexpr int kMarkerDepth = 1500; // above every balloon, below the work bubbles
constexpr int kPointerDepth = 3000;
// Each figure's balloon gets kBalloonDepth plus the figure's index, so balloons sort by figure and
// stay below kMarkerDepth for as long as the index stays under 1000.
constexpr int kBalloonDepth = 500;
constexpr int kGlowDepthOffset = 20;      // behind the head it surrounds
constexpr int kTrainingDepthOffset = 50;  // training icon and percentage: point y + 50
constexpr int kRoomGaugeDepthOffset = 29; // 2 px below the board's top, and drawn over the board
constexpr int kStartingSecretary = 1;     // a new company starts with the second secretary of the list

// Figure looks of the 23 office figures; each is replaced by the employee's own look on hiring.
constexpr int lookOfFigure(int i) {
    // Figures 0..20 cycle through looks 1, 2, 3; figure 7, for example, gets 7 % 3 + 1 = 2. Figure
    // 21 gets look 1, and any later figure gets look 3.
    if (i < 21) return i % 3 + 1;
    return i == 21 ? 1 : 3;
}

// Facings 1 and 2 use the empty-chair cells, facing 3 has its own cell, and every other value
// falls to the facing-4 cell.
a::Cell chairCell(int facing) {
    switch (facing) {
    case 1:
        return a::kChairEmptyFacing1;
    case 2:
        return a::kChairEmptyFacing2;
    case 3:
        return a::kChairFacing3;
    default:
        return a::kChairFacing4;
    }
}

// Registers an object at its real place (so its depth is right) and then hides it off the left edge.
int registerHidden(SpriteTable& sp, int x, int y, a::Cell cell, int depthOffset) {
    const int id = registerSprite(sp, x, y, cell, depthOffset);
    // Only x changes, so y and the depth computed from the real place are kept.
    sp[id].x = kHiddenX;
    return id;
}

} // namespace

// Returns without change when the secretary sprite is missing, the index lies outside the
// secretary list, or the portrait lies outside 1..kLookCount; the previous picture then stays.
void setSecretarySprite(GameState& s, int secretary) {
    if (s.secretarySprite < 0 || secretary < 0 || secretary >= s.secretaries.count) return;
    const int portrait = s.secretaries[secretary].portrait;
    if (portrait < 1 || portrait > a::kLookCount) return;
    setSpriteCell(s.sprites[s.secretarySprite], a::secretaryCell(portrait));
}

void RegisterOfficeScene(Game& game) {
    GameState& s = game.state;
    SpriteTable& sp = s.sprites;

    // Resets walker records 0..32, marks every seat empty with occupant −1, and frees every lounge
    // spot before any sprite is registered.
    for (int k = 0; k <= 32; ++k) s.walkers[k] = Walker{};
    for (Seat& seat : s.seats) seat.occupant = -1;
    s.loungeSpotTaken.fill(0);
    s.walkers[2].spare263 = 1;

    s.walkers.count = kOfficeFigures;
    for (int i = 0; i < kOfficeFigures; ++i) {
        s.walkers[i].look = lookOfFigure(i);
        registerSprite(sp, -16, -8, {0, 0, a::kFigureWidth, a::kFigureHeight}, kFigureDepthOffset);
    }

    for (int seat = 1; seat <= kLastWorkSeat; ++seat) {
        const SeatInfo& info = kSeats[seat];
        Seat& st = s.seats[seat];
        // Chairs facing 1 or 2 take the front depth offset; all other chairs take the back offset.
        const bool front = info.facing == 1 || info.facing == 2;
        st.chairSprite =
            registerSprite(sp, a::kChairPos[seat].x, a::kChairPos[seat].y, chairCell(info.facing),
                           front ? a::kChairFrontDepthOffset : a::kChairBackDepthOffset);
        st.computerSprite =
            registerHidden(sp, info.computer.x, info.computer.y,
                           a::seatComputerCell(seat, s.company.devComputer, 0), a::kComputerDepthOffset);
        st.glowSprite =
            registerHidden(sp, info.glow.x, info.glow.y,
                           a::glowCell(info.glowCellY ? info.glowCellY : 359, 0), kGlowDepthOffset);
        // Only workstations 1..5 get a training icon and gauge. The gauge sits 14 px lower, and
        // its depth offset is 14 smaller, so both end up at point y + 50.
        if (isWorkstation(seat)) {
            st.trainIconSprite =
                registerHidden(sp, info.training.x, info.training.y, a::kTrainingIcon, kTrainingDepthOffset);
            st.gaugeSprite = registerHidden(sp, info.training.x, info.training.y + kTrainingGaugeBelow,
                                            a::digitCell(0), kTrainingDepthOffset - kTrainingGaugeBelow);
        }
    }
    for (int seat = kFirstDesk; seat <= kLastDesk; ++seat) {
        Seat& st = s.seats[seat];
        // Bubbles and counters start at (0, 0), and the fixed kWorkDepth replaces their registered
        // depth, so their later position does not change their stacking.
        st.bubbleSprite = registerHidden(sp, 0, 0, a::bubbleSmallCell(0), 0);
        sp[st.bubbleSprite].depth = kWorkDepth;
        st.counterSprite = registerHidden(sp, 0, 0, a::digitCell(0), 0);
        sp[st.counterSprite].depth = kWorkDepth;
    }
    // One balloon for every figure, so that any employee can show one.
    for (int k = 0; k < s.walkers.count; ++k) {
        const int id = registerHidden(sp, 0, 0, a::kBalloon[1], 0);
        sp[id].depth = kBalloonDepth + k;
        s.walkers[k].emoteSprite = id;
    }
    for (int r = 0; r < 2; ++r) {
        DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
        const a::Point board = a::kBoardPos[static_cast<std::size_t>(r)];
        room.boardSprite = registerHidden(sp, board.x, board.y, a::kBoardDeveloping, a::kBoardDepthOffset);
        room.gaugeSprite =
            registerHidden(sp, board.x + 30, board.y + 2, a::digitCell(0), kRoomGaugeDepthOffset);
    }
    for (int r = 0; r < 2; ++r) {
        const a::Point lamp = a::kLampPos[static_cast<std::size_t>(r)];
        s.roomLamps[static_cast<std::size_t>(r)].lampSprite =
            registerHidden(sp, lamp.x, lamp.y, a::kLamp[0], a::kLampDepthOffset);
    }
    s.devComputerSprite = registerSprite(sp, a::kDevComputerPos.x, a::kDevComputerPos.y,
                                         a::devComputerCell(s.company.devComputer), a::kComputerDepthOffset);
    // The sprite is registered with the first portrait's cell; the next call swaps in the starting
    // secretary's portrait when it is valid.
    s.secretarySprite = registerSprite(sp, a::kSecretaryPos.x, a::kSecretaryPos.y, a::secretaryCell(1),
                                       a::kSecretaryDepthOffset);
    setSecretarySprite(s, kStartingSecretary);
    s.backupDeviceSprite = registerHidden(sp, a::kBackupDevicePos.x, a::kBackupDevicePos.y,
                                          a::kBackupDevice[0], a::kBackupDeviceDepthOffset);
    // A month or week below 1 falls back to month 4 or week 1 for the calendar cells.
    s.calendar.monthSprite =
        registerSprite(sp, a::kCalendarMonthPos.x, a::kCalendarMonthPos.y,
                       a::monthCell(s.calendar.month >= 1 ? s.calendar.month : 4), a::kCalendarDepthOffset);
    s.calendar.weekSprite =
        registerSprite(sp, a::kCalendarWeekPos.x, a::kCalendarWeekPos.y,
                       a::weekCell(s.calendar.week >= 1 ? s.calendar.week : 1), a::kCalendarDepthOffset);
    s.cursorSprite = registerHidden(sp, 0, 0, a::kPointerEmployee, 0);
    sp[s.cursorSprite].depth = kPointerDepth;
    // Tenant sprites are parked at kHiddenY instead of kHiddenX; the rest of each sprite's
    // registration is kept.
    for (int k = 0; k < 3; ++k) {
        const a::Point p = a::kTenantPos[static_cast<std::size_t>(k)];
        const int id = registerSprite(sp, p.x, p.y, a::kTenant[0], a::kTenantDepthOffset);
        sp[id].y = kHiddenY;
        s.tenantSlots[static_cast<std::size_t>(k)].sprite = id;
    }
    // The fate counter starts at slot 0's base, 2 px lower, with a fixed depth of 161 + 500 = 661.
    s.tenantState.fateCounterSprite =
        registerHidden(sp, kFateCounterBase[0].x, kFateCounterBase[0].y + 2, a::digitCell(0), 0);
    sp[s.tenantState.fateCounterSprite].depth = kFateCounterBase[0].y + kFateCounterDepth;
    s.markerSprite = registerHidden(sp, 0, 0, a::kSelectionMarker, 0);
    sp[s.markerSprite].depth = kMarkerDepth;

    // Runs once, after every registration, so that all the new sprites enter the draw list.
    rebuildDrawList(sp);
}

} // namespace xl
