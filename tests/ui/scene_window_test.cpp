/*
 * Checks how ui::SceneCompositor turns a GameState into pixels. It draws the floor image, lays
 * each sprite's sheet cell over it where the mask is black, shifts everything by the scene scroll,
 * and scales the buffer into a painter when presenting. It also orders the draw pieces so that a
 * seated figure's head and a room's percentage stay visible. The art is built in TinyArt so that
 * each tested pixel can only be floor or red. Sprites must be registered and rebuildDrawList (or
 * buildDrawOrder) run before compose or readableOrder sees them.
 */
#include "core/asset_names.h"
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/office_sprites.h"
#include "office/office_step.h"
#include "scripted_ui.h"
#include "ui/office/scene_compositor.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace xl {
namespace {

// The floor colour differs from both white and red, so a pixel showing kFloor proves that neither
// the sheet's white nor the cross leaked through.
constexpr QRgb kFloor = 0xff0a141e;
constexpr QRgb kRed = 0xffc81e1e;

// A 466 × 290 floor of one colour and sheets with one 3 × 3 cell at (0, 0): a red cross on white,
// its mask black exactly under the cross.
struct TinyArt {
    // Each sheet is white apart from the cross, so only the cell {0, 0, 3, 3} carries anything
    // that can reach the buffer.
    QImage background{kSceneWidth, kSceneHeight, QImage::Format_RGB32};
    QImage colour{1600, 530, QImage::Format_RGB32};
    QImage mask{1600, 530, QImage::Format_RGB32};
    TinyArt() {
        background.fill(kFloor);
        colour.fill(Qt::white);
        mask.fill(Qt::white);
        // The five points form a plus sign. The four corners (0,0), (2,0), (0,2) and (2,2) stay
        // white in both sheets, and the tests below use them as the pixels that must keep the
        // floor.
        for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}) {
            colour.setPixel(x, y, kRed);
            mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
};

// With the sprite at (10, 20), cell pixel (1, 1) lands on (11, 21) and corner (0, 0) lands on (10,
// 20). This fixes which scene pixels must be red and which must be floor.
TEST(SceneCompositor, SpritesCoverTheFloorOnlyWhereTheirMaskIsBlack) {
    TinyArt art;
    ui::SceneCompositor compositor(art.background, art.colour, art.mask);
    auto s = std::make_unique<GameState>();
    registerSprite(s->sprites, 10, 20, {0, 0, 3, 3}, 0);
    registerSprite(s->sprites, 11, 0, {0, 0, 3, 3}, 0); // y = 0: not drawn
    rebuildDrawList(s->sprites);
    compositor.compose(*s, {kSceneWidth, kSceneHeight});
    const QImage& b = compositor.buffer();
    EXPECT_EQ(b.pixel(11, 21), kRed);
    EXPECT_EQ(b.pixel(10, 21), kRed);
    EXPECT_EQ(b.pixel(10, 20), kFloor) << "a white mask corner keeps the floor";
    EXPECT_EQ(b.pixel(12, 22), kFloor);
    // Sprite 11 at (11, 0) would put its cross centre on (12, 1), so the floor here shows that it
    // was left out.
    EXPECT_EQ(b.pixel(12, 1), kFloor);

    // Scrolling moves floor and sprite together.
    s->sceneScrollX = 5;
    s->sceneScrollY = 4;
    // Scroll (5, 4) moves the sprite from (10, 20) to (5, 16): the centre (11, 21) shows at (6,
    // 17), and the white corner stays floor at (5, 16).
    compositor.compose(*s, {200, 100});
    EXPECT_EQ(b.pixel(6, 17), kRed);
    EXPECT_EQ(b.pixel(5, 16), kFloor);
}

TEST(SceneCompositor, DoubledZoomStretchesTheTopLeftQuarter) {
    TinyArt art;
    ui::SceneCompositor compositor(art.background, art.colour, art.mask);
    auto s = std::make_unique<GameState>();
    registerSprite(s->sprites, 10, 20, {0, 0, 3, 3}, 0);
    rebuildDrawList(s->sprites);
    // The expected pixels below are the scene's doubled: each scene pixel fills a 2 × 2 block, and
    // a 466 × 290 window shows the scene's top-left 233 × 145.
    s->sceneZoom = 1;
    const QSize client(466, 290);
    compositor.compose(*s, client);
    QImage window(client, QImage::Format_RGB32);
    // Green marks any window pixel that present leaves untouched; no check below may see it.
    window.fill(Qt::green);
    QPainter p(&window);
    compositor.present(p, *s, client);
    p.end();
    // The cross centre at scene (11, 21) doubles to the block x 22–23, y 42–43.
    for (auto [x, y] : {std::pair{22, 42}, {23, 43}, {22, 43}, {23, 42}}) EXPECT_EQ(window.pixel(x, y), kRed);
    EXPECT_EQ(window.pixel(20, 40), kFloor);
    // Window (465, 289) comes from scene (232, 144), just inside the doubled quarter, so its being
    // floor shows the stretch reaches the last row and column.
    EXPECT_EQ(window.pixel(465, 289), kFloor) << "the whole window is covered by the doubled quarter";
}

// The first room's board with a figure seated at the back desk behind it, and the skill clock of the
// front desk over the board's percentage: the figure's head and the percentage stay in sight.
TEST(SceneCompositor, HeadsBehindABoardAndTheRoomsPercentageStayInSight) {
    auto t = test::newTestGame(3);
    GameState& s = t->game->state;
    // Only room 0 gets a board, so the board, lamp and gauge sprites looked up below all belong to
    // devRooms[0].
    showRoomBoard(s, 0, RoomBoard{.state = 1, .phase = 1, .percent = 42});
    const int back = 2;
    Walker& w = s.walkers[back];
    w.useOffset = 1, w.offsetX = 4, w.offsetY = 4;
    placeSprite(s.sprites[back], 152, 108); // seat 8, as a seated developer's figure stands
    updateFigureSprite(s, back);
    // The clock reuses seat 9's bubble sprite, given the skill icon cell and placed at an offset
    // from that seat's skill point, so that it overlaps the board's percentage.
    const int clock = s.seats[9].bubbleSprite;
    setSpriteCell(s.sprites[clock], assets::kSkillIcon);
    placeSprite(s.sprites[clock], office::kSeats[9].skill.x - 5, office::kSeats[9].skill.y - 20);
    const DevRoom& room = s.devRooms[0];
    // Lower depth means drawn earlier; the check below that the head comes after the board only
    // means something if the body starts out behind it.
    ASSERT_LT(s.sprites[back].depth, s.sprites[room.boardSprite].depth) << "the figure sits behind the board";
    // readableOrder reads the order built here, so this call must come after every sprite has been
    // placed.
    buildDrawOrder(s);

    const std::vector<ui::SceneCompositor::Piece> order = ui::SceneCompositor::readableOrder(s);
    // at returns the piece's position, or order.size() when it is missing; the ASSERT below turns
    // a missing piece into a failure instead of a meaningless comparison.
    auto at = [&](ui::SceneCompositor::Piece piece) {
        return std::find(order.begin(), order.end(), piece) - order.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(order.size());
    const auto figure = at({back}), head = at({back, assets::kSeatedShoulderRow}),
               board = at({room.boardSprite}), lamp = at({s.roomLamps[0].lampSprite}),
               gauge = at({room.gaugeSprite}), icon = at({clock});
    for (const auto k : {figure, head, board, lamp, gauge, icon}) ASSERT_LT(k, end);
    EXPECT_LT(figure, board) << "the body stays behind the board";
    EXPECT_GT(head, board);
    EXPECT_GT(head, lamp);
    EXPECT_GT(gauge, icon) << "the percentage is read over the clock";
    // The figure's sprite appears exactly twice, as the whole body and as the piece keyed by
    // kSeatedShoulderRow; that split lets the head go over the board while the body stays under
    // it.
    EXPECT_EQ(std::count_if(order.begin(), order.end(), [&](const auto& p) { return p.id == back; }), 2);
}

} // namespace
} // namespace xl
