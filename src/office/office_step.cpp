/*
 * Runs the per-frame drawing of the office: the development rooms' boards and lamps, the work
 * seats' screens, each figure's cell, depth, balloon and marker, and the calendar pages. Timers
 * live in the game state and count calls, and every period is a multiple of the speed divisor, so
 * a larger divisor slows each animation in proportion. showFigure sets the sprite first because
 * the marker and the balloon read its position.
 */
#include "office/office_step.h"

#include "core/asset_names.h"
#include "office/office_layout.h"
#include "office/office_sprites.h"

namespace xl {

namespace a = assets;

namespace {

int speedOf(const GameState& s) {
    // A divisor of zero or less counts as 2, so no period collapses to zero.
    return s.speedDivisor > 0 ? s.speedDivisor : 2;
}

// Bounds the gauge to two digits: 150 becomes 99 and −5 becomes 0.
int clampPercent(int p) {
    return p < 0 ? 0 : p > 99 ? 99 : p;
}

} // namespace

void showRoomBoard(GameState& s, int r, const RoomBoard& b) {
    const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    RoomLamp& roomLamp = s.roomLamps[static_cast<std::size_t>(r)];
    if (room.boardSprite < 0) return;
    Sprite& board = s.sprites[room.boardSprite];
    Sprite& gauge = s.sprites[room.gaugeSprite];
    Sprite& lamp = s.sprites[roomLamp.lampSprite];
    if (b.state == 0) {
        board.x = gauge.x = lamp.x = kHiddenX;
        return;
    }
    const a::Point base = a::kBoardPos[static_cast<std::size_t>(r)];
    const int sp = speedOf(s);
    placeSprite(board, base.x, base.y);
    placeSprite(gauge, base.x + 30, base.y + 2);
    setSpriteCell(gauge, a::digitCell(clampPercent(b.percent)));
    // Out of service outranks every other state, then the console, then phases up to 2; later
    // phases hide the gauge.
    bool gaugeShown = true;
    if (b.outOfService != 0) {
        setSpriteCell(board, a::kBoardOutOfService);
        gaugeShown = false;
    } else if (b.state == 2) {
        setSpriteCell(board, a::kBoardConsole);
    } else if (b.phase <= 2) {
        setSpriteCell(board, a::kBoardDeveloping);
    } else {
        gaugeShown = false;
        if (b.bugsLeft) {
            setSpriteCell(board, a::kBoardDebugging);
        } else {
            // The blink tick is one counter in the state, not one per room: DoneA shows at call 1,
            // DoneB at call 8, and the count restarts after call 16.
            s.debugBlinkTick += 1;
            if (s.debugBlinkTick == 1) setSpriteCell(board, a::kBoardDoneA);
            if (s.debugBlinkTick == 8) setSpriteCell(board, a::kBoardDoneB);
            if (s.debugBlinkTick >= 16) s.debugBlinkTick = 0;
        }
    }
    if (!gaugeShown) gauge.x = kHiddenX;
    if (b.outOfService == 0) {
        const a::Point lp = a::kLampPos[static_cast<std::size_t>(r)];
        placeSprite(lamp, lp.x, lp.y);
        roomLamp.lampTick += 1;
        // Each room has its own lamp tick. At speed 2 the lamp takes the first cell at tick 6 and
        // the second at tick 12, where the count restarts.
        if (roomLamp.lampTick == 3 * sp) setSpriteCell(lamp, a::kLamp[0]);
        if (roomLamp.lampTick >= 6 * sp) {
            setSpriteCell(lamp, a::kLamp[1]);
            roomLamp.lampTick = 0;
        }
    }
}

void stepSeatScreen(GameState& s, int seat) {
    if (!office::isWorkSeat(seat)) return;
    Seat& st = s.seats[static_cast<std::size_t>(seat)];
    const int sp = speedOf(s);
    const bool animates =
        office::isWorkstation(seat) || (seat >= 9 && seat <= 11) || (seat >= 15 && seat <= 17);
    // The tick runs for every work seat, but only the facing screens change frame. At speed 2,
    // frame 0 comes at tick 10, frame 1 at 18 and frame 2 at 26, where the tick restarts, so frame
    // 2 holds until the next tick 10.
    st.screenTick += 1;
    if (animates) {
        if (st.screenTick == 5 * sp) st.screenFrame = 0;
        if (st.screenTick == 9 * sp) st.screenFrame = 1;
        if (st.screenTick >= 13 * sp) st.screenFrame = 2;
    }
    if (st.screenTick >= 13 * sp) st.screenTick = 0;
    if (st.computerSprite < 0) return;
    Sprite& screen = s.sprites[st.computerSprite];
    const office::ScenePoint at = office::kSeats[static_cast<std::size_t>(seat)].computer;
    placeSprite(screen, at.x, at.y);
    setSpriteCell(screen, a::seatComputerCell(seat, s.company.devComputer, st.screenFrame));
}

void updateFigureSprite(GameState& s, int slot) {
    const Walker& w = s.walkers[slot];
    Sprite& fig = s.sprites[slot];
    // An out-of-range look or pose leaves the previous cell in place.
    if (w.pose >= 1 && w.pose <= 44 && w.look >= 1 && w.look <= a::kLookCount)
        setSpriteCell(fig, a::figureCell(w.look, w.pose));
    // The depth is not rounded here: y 100 in slot 5 with bias 3 gives 131.005, and the fraction
    // orders figures at one height by slot.
    fig.depth = fig.y + slot / 1000.0 + 28 + (w.useOffset == 1 ? w.depthBias : 0);
}

void updateBalloon(GameState& s, int slot) {
    Walker& w = s.walkers[slot];
    if (w.emoteRequest > 0 && w.emote == 0 && w.emoteRequest < static_cast<int>(a::kBalloon.size())) {
        w.emote = w.emoteRequest;
        w.emoteTick = 0;
    }
    // Cleared on every call, so a request that arrives while a balloon shows, or one outside
    // kBalloon, is dropped rather than queued.
    w.emoteRequest = 0;
    if (w.emote <= 0 || w.emoteSprite < 0) return;
    const Sprite& fig = s.sprites[slot];
    const int ox = w.useOffset == 1 ? w.offsetX : 0;
    const int oy = w.useOffset == 1 ? w.offsetY : 0;
    Sprite& balloon = s.sprites[w.emoteSprite];
    placeSprite(balloon, fig.x + ox - 4, fig.y + oy - 12);
    setSpriteCell(balloon, a::kBalloon[static_cast<std::size_t>(w.emote)]);
    w.emoteTick += 1;
    // The balloon stays for 15·speed calls, which is 30 at speed 2.
    if (w.emoteTick >= 15 * speedOf(s)) {
        hideSprite(s.sprites, w.emoteSprite);
        w.emote = 0;
        w.emoteTick = 0;
    }
}

void updateSelectionMarker(GameState& s) {
    if (s.markerSprite < 0) return;
    const int slot = s.selectedWalker;
    if (s.toolWindowPage != kToolPageStaff || slot < 0 || slot >= s.walkers.count ||
        s.walkers[slot].state == kWalkerFree) {
        hideSprite(s.sprites, s.markerSprite);
        return;
    }
    const int sp = speedOf(s);
    s.markerBobTick += 1;
    if (s.markerBobTick > 5 * sp) s.markerBobTick = 1;
    const int t = s.markerBobTick;
    // At speed 2 the tick runs from 1 to 10 and lifts the marker by 4, 4, 4, 2, 2, 0, 0, 2, 2, 4;
    // a larger bob draws it higher.
    const int bob = t < 2 * sp ? 4 : t < 3 * sp ? 2 : t < 4 * sp ? 0 : t < 5 * sp ? 2 : 4;
    const Walker& w = s.walkers[slot];
    const Sprite& fig = s.sprites[slot];
    const int ox = w.useOffset == 1 ? w.offsetX : 0;
    const int oy = w.useOffset == 1 ? w.offsetY : 0;
    placeSprite(s.sprites[s.markerSprite], fig.x + ox + 2, fig.y + oy - 8 - bob);
}

void showFigure(GameState& s, int slot) {
    updateFigureSprite(s, slot);
    if (slot == s.selectedWalker) updateSelectionMarker(s);
    updateBalloon(s, slot);
}

void SetCalendarSprites(Game& game) {
    GameState& s = game.state;
    const GameCalendar& c = s.calendar;
    // A month outside 1..12 or a week outside 1..4 keeps the page already shown.
    if (c.monthSprite >= 0 && c.month >= 1 && c.month <= 12)
        setSpriteCell(s.sprites[c.monthSprite], a::monthCell(c.month));
    if (c.weekSprite >= 0 && c.week >= 1 && c.week <= 4)
        setSpriteCell(s.sprites[c.weekSprite], a::weekCell(c.week));
}

} // namespace xl
