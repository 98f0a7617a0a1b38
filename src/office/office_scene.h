#pragma once
// The scene window's rules: which sprites are drawn in which order and where, how the pointer maps to
// places of the office, and what clicks and drags do. The Qt view only copies pixels and forwards the
// mouse.

#include "core/game.h"

namespace xl {

constexpr int kSceneWidth = 466; // the office background
constexpr int kSceneHeight = 290;
constexpr int kSceneBufferWidth = 932; // the composition buffer
constexpr int kSceneBufferHeight = 560;

// Steps 1 and 2 of the composition: the sprites that can be seen, sorted by depth key. Equal keys keep
// their draw-list (id) order. The result is Sprite.drawOrder / Sprite.drawKey[0 .. visibleSpriteCount).
void buildDrawOrder(GameState& state);

// Where a sprite's top-left lands in the composition buffer: scroll applied, and a figure's seated
// offset while it uses one.
struct BufferPoint {
    int x = 0, y = 0;
};
BufferPoint spriteDrawPosition(const GameState& state, int id);

// The part of the buffer shown in the window: the client size at zoom 0, half of it (rounded down)
// at zoom 1, where it is stretched to twice that size.
struct SceneView {
    int width = 0, height = 0;
};
SceneView visibleBufferPart(const GameState& state, int clientWidth, int clientHeight);

struct ScenePos {
    double x = 0, y = 0;
};
// Window client coordinates to scene coordinates (zoom and scroll).
ScenePos clientToScene(const GameState& state, int cx, int cy);

// Places of the office under a scene point.
enum class ScenePlace {
    None,
    Employee,
    BuildingSlot,
    Workstations,
    Room0Board,
    Room1Board,
    Lounge,
    Secretary
};
int seatRegionAt(ScenePos p); // work seat 1..17 whose region holds the point, 0 for none
bool inLounge(ScenePos p);
int buildingSlotAt(ScenePos p); // 0..2, −1 for none
int roomBoardAt(ScenePos p);    // 0..1, −1 for none
bool inWorkstationArea(ScenePos p);
bool onSecretary(ScenePos p);
int figureAt(const GameState& state, ScenePos p); // first roster slot whose figure is there, −1 for none
// The place whose pointer label shows, later places of the label order winning.
ScenePlace pointerPlaceAt(const GameState& state, ScenePos p);

// Mouse move: drags the view while the right button is held at zoom 1, remembers the seat crossed,
// and places the pointer label. Returns true when the label replaces the system pointer.
bool sceneMouseMove(GameState& state, int cx, int cy, bool rightButtonHeld, int clientWidth,
                    int clientHeight);
// The pointer left the window: the label goes with it.
void sceneMouseLeave(GameState& state);

// What a left click asks the windows to do, besides the selection the simulation already changed.
struct SceneClick {
    enum Kind { Nothing, OpenTenantSlot, OpenRoom, SecretaryAdvice } kind = Nothing;
    int index = -1; // building slot or room
};
SceneClick sceneLeftDown(Game& game, int cx, int cy);
// Sends the selected employee to the seat under (or last crossed by) the pointer, unless it is too
// stressed for a work seat by the secretary's rest setting; then it refuses with balloon 1.
void sceneRightDown(Game& game, int cx, int cy);
// The order of that right click for a seat already known (1..17, or 18 for the lounge).
void OrderSelectedTo(Game& game, int seat);

// Keeps the scroll position within the doubled picture for this client size; at zoom 0 there is no
// scrolling. Called when the zoom changes and on every resize.
void ApplyZoom(GameState& state, int clientWidth, int clientHeight);

// The most and least the window's client area may measure at the current zoom.
struct SceneSizeLimits {
    int minWidth, minHeight, maxWidth, maxHeight;
};
SceneSizeLimits sceneSizeLimits(const GameState& state);

} // namespace xl
