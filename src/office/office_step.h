#pragma once

#include "core/game.h"

namespace xl {

// The wall calendar's month and week pages.
void SetCalendarSprites(Game& game);

// What a development room's board has to show, read from the room's project.
struct RoomBoard {
    int state = 0; // 0 idle, 1 game, 2 own console
    int phase = 0;
    int outOfService = 0;
    bool bugsLeft = false;
    int percent = 0;
};
// Places and chooses board, percentage and lamp of room r (0, 1) for this frame.
void showRoomBoard(GameState& state, int room, const RoomBoard& board);

// The computer of a seat while someone works or trains at it: its screen counts through three frames.
// Only the screens that face the viewer change (desks 9..11 and 15..17, and the workstations).
void stepSeatScreen(GameState& state, int seat);

// The figure's sheet cell and draw depth from its look, pose, position and offsets.
void updateFigureSprite(GameState& state, int slot);
// A requested balloon becomes the shown one; a shown balloon follows the figure and times out.
void updateBalloon(GameState& state, int slot);
// The bobbing marker over the selected figure while the tool window shows its staff page.
void updateSelectionMarker(GameState& state);
// The end of a figure's frame: its cell and depth, the marker over it when selected, its balloon.
void showFigure(GameState& state, int slot);

} // namespace xl
