/*
 * Tests the office scene. It covers depth sorting into the draw list, draw positions with figure
 * offsets and scrolling, and the floor hit regions with their pointer labels. It also covers
 * clicks that select figures, pick tool pages and send walkers to seats, and zoomed scrolling by
 * right-drag. Region points are built with at() from the two floor diagonals, so bounds read as
 * ranges of c and d. Most tests start from a fresh Company, let the starting employee settle and
 * click at its middle.
 */
#include "company_fixture.h"
#include "core/asset_names.h"
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/office_sprites.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace xl {
namespace {

using namespace office;
using test::Company;
using testing::ElementsAre;

// Returns the ids in drawing order, taken from the first visibleSpriteCount entries that
// buildDrawOrder filled.
std::vector<int> drawn(const GameState& s) {
    std::vector<int> ids;
    for (int k = 0; k < s.sprites.visibleSpriteCount; ++k) ids.push_back(s.sprites[k].drawOrder);
    return ids;
}

TEST(DrawOrder, SortsByDepthKeepingIdOrderForEqualKeysAndSkipsHiddenSprites) {
    auto s = std::make_unique<GameState>();
    SpriteTable& sp = s->sprites;
    const assets::Cell cell{0, 0, 16, 32};
    // id: 0 depth 50, 1 depth 40, 2 at y = 0, 3 depth 40, 4 right edge at 0, 5 depth 40, 6 right edge at 1
    registerSprite(sp, 10, 30, cell, 20);
    registerSprite(sp, 10, 20, cell, 20);
    registerSprite(sp, 10, 0, cell, 0);
    registerSprite(sp, 30, 30, cell, 10);
    registerSprite(sp, -16, 50, cell, 0);
    registerSprite(sp, 50, 35, cell, 5);
    registerSprite(sp, -15, 50, cell, 0);
    rebuildDrawList(sp);
    buildDrawOrder(*s);
    // Id 2 (y 0) and id 4 (right edge at 0) are skipped. The three depth-40 sprites keep id order
    // 1, 3, 5, and ids 0 and 6 tie at 50 with 0 first.
    EXPECT_THAT(drawn(*s), ElementsAre(1, 3, 5, 0, 6));
    EXPECT_EQ(s->sprites[0].drawKey, 40);
    EXPECT_EQ(s->sprites[4].drawKey, 50);

    // A figure at a fractional key sorts between whole ones.
    sp[0].depth = 40.5;
    buildDrawOrder(*s);
    EXPECT_THAT(drawn(*s), ElementsAre(1, 3, 5, 0, 6));
    sp[6].depth = 40;
    buildDrawOrder(*s);
    EXPECT_THAT(drawn(*s), ElementsAre(1, 3, 5, 6, 0));
}

TEST(DrawOrder, ANewGameDrawsTheOfficeFurnitureAndNothingHidden) {
    Company o;
    buildDrawOrder(o.s());
    const GameState& s = o.s();
    ASSERT_GT(s.sprites.visibleSpriteCount, 20);
    for (int k = 0; k < s.sprites.visibleSpriteCount; ++k) {
        const Sprite& spr = s.sprites[s.sprites[k].drawOrder];
        EXPECT_TRUE(spriteShown(spr)) << s.sprites[k].drawOrder;
        if (k > 0) {
            // Keys never decrease along the draw list.
            EXPECT_LE(s.sprites[k - 1].drawKey, s.sprites[k].drawKey);
        }
    }
    EXPECT_THAT(drawn(s), testing::Contains(0)) << "the starting employee at the door";
    // The selection marker stays hidden until a figure is selected.
    EXPECT_THAT(drawn(s), testing::Not(testing::Contains(s.markerSprite)));
    EXPECT_THAT(drawn(s), testing::Contains(s.secretarySprite));
    EXPECT_THAT(drawn(s), testing::Contains(s.calendar.monthSprite));
}

TEST(DrawOrder, SeatedFiguresAreDrawnWithTheirOffsetAndTheScroll) {
    Company o;
    GameState& s = o.s();
    Walker& w = o.walker(0);
    o.figure(0).x = 100;
    o.figure(0).y = 80;
    w.offsetX = -4;
    w.offsetY = 2;
    // With useOffset 0 the stored x is used. With useOffset 1 and a scroll of (10, 5), the
    // position is 100 − 4 − 10 = 86 and 80 + 2 − 5 = 77.
    w.useOffset = 0;
    EXPECT_EQ(spriteDrawPosition(s, 0).x, 100);
    w.useOffset = 1;
    s.sceneScrollX = 10;
    s.sceneScrollY = 5;
    EXPECT_EQ(spriteDrawPosition(s, 0).x, 86);
    EXPECT_EQ(spriteDrawPosition(s, 0).y, 77);
    // Other sprites ignore the figure offsets.
    EXPECT_EQ(spriteDrawPosition(s, s.secretarySprite).x, s.sprites[s.secretarySprite].x - 10);
}

// A scene point from the two floor coordinates c = y + x / 2 and d = y − x / 2.
ScenePos at(double c, double d) {
    // Inverting c = y + x/2 and d = y − x/2 gives x = c − d and y = (c + d)/2, so at(155, −15) is
    // (170, 70).
    return {c - d, (c + d) / 2};
}

TEST(SceneRegions, EveryPlaceAnswersInsideAndNotOnItsBorder) {
    struct Case {
        const char* place;
        ScenePos inside;
        ScenePos border; // just on an exclusive bound
        // The defaults mean "not this kind of place": seat 0, slot and board −1, both flags false.
        int seat = 0;
        int slot = -1;
        int board = -1;
        bool lounge = false;
        bool workstations = false;
    };
    // Each border point moves one floor coordinate from the inside point onto a bound the region
    // excludes.
    const Case cases[] = {
        {"seat 1", at(155, -15), at(133, -15), 1},
        {"seat 2", at(187, -15), at(208, -15), 2},
        {"seat 3", at(219, -15), at(219, -27), 3},
        {"seat 4", at(251, -15), at(251, -2), 4},
        {"seat 5", at(258, -40), at(271, -40), 5},
        {"seat 6", at(234, 34), at(234, 20), 6},
        {"seat 7", at(266, 34), at(266, 47), 7},
        {"seat 8", at(226, 56), at(239, 56), 8},
        {"seat 9", at(274, 56), at(260, 56), 9},
        {"seat 10", at(234, 82), at(234, 95), 10},
        {"seat 11", at(266, 82), at(244, 82), 11},
        {"seat 12", at(330, 34), at(330, 47), 12},
        {"seat 13", at(362, 34), at(383, 34), 13},
        {"seat 14", at(322, 56), at(322, 36), 14},
        {"seat 15", at(370, 56), at(370, 77), 15},
        {"seat 16", at(330, 82), at(308, 82), 16},
        {"seat 17", at(362, 82), at(362, 68), 17},
        {"lounge", at(338, -30), at(338, 0), 0, -1, -1, true},
        {"slot 0", at(230, 166), at(190, 166), 0, 0},
        {"slot 1", at(312, 166), at(312, 208), 0, 1},
        {"slot 2", at(440, 40), at(482, 40), 0, 2},
        {"board 0", at(244, 50), at(244, 34), 0, -1, 0},
        {"board 1", at(340, 50), at(340, 69), 0, -1, 1},
        {"workstations", at(180, -50), at(180, -28), 0, -1, -1, false, true},
    };
    // Every query runs at every inside point, so each place is also shown to fall into no other
    // category.
    for (const Case& c : cases) {
        EXPECT_EQ(seatRegionAt(c.inside), c.seat) << c.place;
        EXPECT_EQ(buildingSlotAt(c.inside), c.slot) << c.place;
        EXPECT_EQ(roomBoardAt(c.inside), c.board) << c.place;
        EXPECT_EQ(inLounge(c.inside), c.lounge) << c.place;
        EXPECT_EQ(inWorkstationArea(c.inside), c.workstations) << c.place;

        // A border is checked only for the kind of place its case names.
        EXPECT_TRUE(c.seat == 0 || seatRegionAt(c.border) != c.seat) << c.place << " border";
        EXPECT_TRUE(c.slot < 0 || buildingSlotAt(c.border) != c.slot) << c.place << " border";
        EXPECT_TRUE(c.board < 0 || roomBoardAt(c.border) != c.board) << c.place << " border";
        EXPECT_TRUE(!c.lounge || !inLounge(c.border)) << c.place << " border";
        EXPECT_TRUE(!c.workstations || !inWorkstationArea(c.border)) << c.place << " border";
    }
    // Where seats 5 and 4 overlap, seat 4 (tested later) wins.
    ASSERT_TRUE(seatRegionAt(at(260, -20)) != 0);
    EXPECT_EQ(seatRegionAt(at(260, -20)), 4);
    // x bounds are inclusive.
    EXPECT_TRUE(onSecretary({104, 80}));
    EXPECT_TRUE(onSecretary({114, 104}));
    // x 114 is inside and 115 is not, so 114 is the last x that counts.
    EXPECT_FALSE(onSecretary({115, 90}));
}

TEST(SceneRegions, PointerLabelsFollowTheirOrderAndHideOverTheFloor) {
    Company o;
    GameState& s = o.s();
    // The label is held by reference, so it reflects each move.
    const Sprite& label = s.sprites[s.cursorSprite];
    struct Case {
        ScenePos p;
        assets::Cell cell;
    };
    const Case cases[] = {
        {{109, 90}, assets::kPointerSecretary},       {at(338, -30), assets::kPointerLounge},
        {at(244, 50), assets::kPointerRoom0},         {at(340, 50), assets::kPointerRoom1},
        {at(180, -50), assets::kPointerWorkstations}, {at(230, 166), assets::kPointerBuilding},
    };
    for (const Case& c : cases) {
        // The call returns true when a label is shown, and the label is placed at the pointer's x.
        EXPECT_TRUE(sceneMouseMove(s, static_cast<int>(c.p.x), static_cast<int>(c.p.y), false, 466, 290));
        EXPECT_EQ(label.srcX, c.cell.x);
        EXPECT_EQ(label.srcY, c.cell.y);
        EXPECT_EQ(label.x, static_cast<int>(c.p.x));
    }
    // A figure standing in the lounge shows the lounge label: later places win.
    SendWalker(o.game(), 0, kLoungeSeat);
    ASSERT_TRUE(o.settle(0));
    const Sprite& fig = o.figure(0);
    // A figure's middle is its sprite position plus the walker offset plus (8, 16).
    const int fx = fig.x + o.walker(0).offsetX + 8, fy = fig.y + o.walker(0).offsetY + 16;
    ASSERT_EQ(figureAt(s, {double(fx), double(fy)}), 0);
    sceneMouseMove(s, fx, fy, false, 466, 290);
    // The expected label depends on whether that same point falls inside the lounge.
    EXPECT_EQ(label.srcX,
              inLounge({double(fx), double(fy)}) ? assets::kPointerLounge.x : assets::kPointerEmployee.x);

    // (30, 280) hits no place, so the call returns false and the label is hidden.
    EXPECT_FALSE(sceneMouseMove(s, 30, 280, false, 466, 290));
    EXPECT_FALSE(spriteShown(label));
}

// Client point of a figure's middle at zoom 0 without scrolling.
std::pair<int, int> figureMiddle(Company& o, int slot) {
    const Sprite& f = o.figure(slot);
    const Walker& w = o.walker(slot);
    // Offsets count only when useOffset is set, as in spriteDrawPosition.
    return {f.x + (w.useOffset ? w.offsetX : 0) + 8, f.y + (w.useOffset ? w.offsetY : 0) + 16};
}

TEST(SceneClicks, LeftClickSelectsAFigureOrChoosesAToolPage) {
    Company o;
    GameState& s = o.s();
    ASSERT_TRUE(o.settle(0));
    auto [fx, fy] = figureMiddle(o, 0);
    // Clicking a figure returns Nothing but selects the walker and its person and switches the
    // tool page to 1.
    EXPECT_EQ(sceneLeftDown(o.game(), fx, fy).kind, SceneClick::Nothing);
    EXPECT_EQ(s.selectedWalker, 0);
    EXPECT_EQ(s.selectedPerson, s.company.roster[0]);
    EXPECT_EQ(s.toolWindowPage, 1);
    o.frame();
    EXPECT_TRUE(spriteShown(s.sprites[s.markerSprite]));
    // After one frame the marker sits 2 to the right of the figure's offset position.
    EXPECT_EQ(s.sprites[s.markerSprite].x, o.figure(0).x + o.walker(0).offsetX + 2);

    const ScenePos ws = at(180, -50);
    // A click on the workstations chooses page 2, clears the selection and hides the marker.
    sceneLeftDown(o.game(), int(ws.x), int(ws.y));
    EXPECT_EQ(s.toolWindowPage, 2);
    EXPECT_EQ(s.selectedWalker, -1);
    EXPECT_FALSE(spriteShown(s.sprites[s.markerSprite]));

    const ScenePos slot = at(312, 166);
    const SceneClick c = sceneLeftDown(o.game(), int(slot.x), int(slot.y));
    // A click on a building slot returns OpenTenantSlot with the slot's index and resets the page
    // to 0.
    EXPECT_EQ(c.kind, SceneClick::OpenTenantSlot);
    EXPECT_EQ(c.index, 1);
    EXPECT_EQ(s.toolWindowPage, 0);
    const ScenePos board = at(340, 50);
    EXPECT_EQ(sceneLeftDown(o.game(), int(board.x), int(board.y)).index, 1);
    EXPECT_EQ(sceneLeftDown(o.game(), 109, 90).kind, SceneClick::SecretaryAdvice);
}

TEST(SceneClicks, RightClickSendsTheSelectedFigureAlongTheCorridors) {
    Company o;
    GameState& s = o.s();
    ASSERT_TRUE(o.settle(0));
    auto [fx, fy] = figureMiddle(o, 0);
    sceneLeftDown(o.game(), fx, fy);
    const ScenePos desk = at(330, 34); // seat 12
    // The seat is reserved for walker 0 right away, before it arrives, and sitSeat becomes 12 once
    // it settles.
    sceneRightDown(o.game(), int(desk.x), int(desk.y));
    EXPECT_EQ(o.walker(0).seat, 12);
    EXPECT_EQ(s.seats[12].occupant, 0);
    ASSERT_TRUE(o.settle(0));
    EXPECT_EQ(o.walker(0).sitSeat, 12);

    // Empty floor: the seat crossed last by the pointer is meant.
    const ScenePos other = at(266, 34); // seat 7
    sceneMouseMove(s, int(other.x), int(other.y), false, 466, 290);
    sceneMouseMove(s, 30, 280, false, 466, 290);
    auto [gx, gy] = figureMiddle(o, 0);
    sceneLeftDown(o.game(), gx, gy);
    // The pointer crossed seat 7 and then empty floor, so a right-click at (30, 280) sends the
    // walker to seat 7.
    sceneRightDown(o.game(), 30, 280);
    EXPECT_EQ(o.walker(0).seat, 7);
}

TEST(SceneClicks, AStressedEmployeeRefusesAWorkSeatButGoesToTheLounge) {
    struct Case {
        int restAt;
        double stress;
        bool goes;
    };
    // Each case pairs a restAt setting and a stress level with whether the walker accepts seat 12.
    const Case cases[] = {{2, 80, true}, {2, 80.5, false}, {3, 61, false}, {1, 99, true}, {0, 100, true}};
    for (const Case& c : cases) {
        Company o;
        GameState& s = o.s();
        // The walker first settles at seat 6, so a refused order leaves it there.
        SendWalker(o.game(), 0, 6);
        ASSERT_TRUE(o.settle(0));
        s.secretarySettings.restAt = c.restAt;
        s.people[s.company.roster[0]].stress = c.stress;
        // restingForStress is set so that the stress rule applies to the order.
        o.walker(0).restingForStress = 1;
        auto [fx, fy] = figureMiddle(o, 0);
        sceneLeftDown(o.game(), fx, fy);
        const ScenePos desk = at(330, 34); // seat 12
        sceneRightDown(o.game(), int(desk.x), int(desk.y));
        EXPECT_EQ(o.walker(0).seat, c.goes ? 12 : 6) << c.restAt << " " << c.stress;
        if (!c.goes) {
            o.frame();
            // A refusal shows emote 1 after a frame, but a lounge order is still taken and clears
            // restingForStress.
            EXPECT_EQ(o.walker(0).emote, 1);
            const ScenePos lounge = at(338, -30);
            sceneRightDown(o.game(), int(lounge.x), int(lounge.y));
            EXPECT_TRUE(isLoungeSeat(o.walker(0).seat));
            EXPECT_EQ(o.walker(0).restingForStress, 0);
        }
    }
}

TEST(SceneClicks, RightClickWithoutSelectionOrOverTheWorkstationsDoesNothing) {
    Company o;
    GameState& s = o.s();
    ASSERT_TRUE(o.settle(0));
    const int seat = o.walker(0).seat;
    const ScenePos desk = at(330, 34);
    // With nothing selected, the right-click leaves the seat as it was.
    sceneRightDown(o.game(), int(desk.x), int(desk.y));
    EXPECT_EQ(o.walker(0).seat, seat);
    s.selectedWalker = 0;
    sceneMouseMove(s, int(desk.x), int(desk.y), false, 466, 290);
    const ScenePos ws = at(180, -50);
    // Even with a selection and seat 12 as the last place hovered, a right-click on the
    // workstations sends no one.
    sceneRightDown(o.game(), int(ws.x), int(ws.y));
    EXPECT_EQ(o.walker(0).seat, seat);
}

TEST(SceneZoom, DoubledViewScrollsWithinThePicture) {
    Company o;
    GameState& s = o.s();
    s.sceneZoom = 1;
    // At zoom 1 the visible part is half the view rounded down: 466 gives 233 and 291 gives 145.
    EXPECT_EQ(visibleBufferPart(s, 466, 290).width, 233);
    EXPECT_EQ(visibleBufferPart(s, 467, 291).height, 145);

    s.sceneScrollX = 300;
    s.sceneScrollY = 200;
    // ApplyZoom clamps the scroll so the visible part stays inside the picture: 466 − 233 and 290
    // − 145.
    ApplyZoom(s, 466, 290);
    EXPECT_EQ(s.sceneScrollX, 466 - 233);
    EXPECT_EQ(s.sceneScrollY, 290 - 145);
    // Client (11, 20) at zoom 1 maps to 233 + 11/2 = 238.5 and 145 + 20/2 = 155.
    const ScenePos p = clientToScene(s, 11, 20);
    EXPECT_DOUBLE_EQ(p.x, 233 + 5.5);
    EXPECT_DOUBLE_EQ(p.y, 145 + 10);

    // Right-drag: the point grabbed stays under the pointer.
    s.sceneScrollX = 50;
    s.sceneScrollY = 40;
    // With scroll (50, 40), client (200, 100) halves to (100, 50), which plus the scroll is (150,
    // 90).
    sceneRightDown(o.game(), 200, 100); // grabs scene point (150, 90)
    // Keeping (150, 90) under client (160, 80) needs scroll 150 − 80 = 70 and 90 − 40 = 50.
    sceneMouseMove(s, 160, 80, true, 466, 290);
    EXPECT_EQ(s.sceneScrollX, 70);
    EXPECT_EQ(s.sceneScrollY, 50);
    // Client x 460 would need scroll 150 − 230 = −80, which is clamped to 0.
    sceneMouseMove(s, 460, 280, true, 466, 290);
    EXPECT_EQ(s.sceneScrollX, 0) << "never below 0";
    sceneMouseMove(s, 0, 0, true, 466, 290);
    // Client x 0 puts scene x 150 at the left edge, so the scroll becomes 150.
    EXPECT_EQ(s.sceneScrollX, 150);

    s.sceneZoom = 0;
    sceneMouseMove(s, 0, 0, true, 466, 290);
    EXPECT_EQ(s.sceneScrollX, 150) << "no dragging at zoom 0";
    // At zoom 0 ApplyZoom puts both scrolls back to 0.
    ApplyZoom(s, 466, 290);
    EXPECT_EQ(s.sceneScrollX, 0);
    EXPECT_EQ(s.sceneScrollY, 0);
}

} // namespace
} // namespace xl
