/*
 * Registers the openers for the development windows. Each opener receives the game and an int
 * subject: a room for the desk, kind, release, advertising and media windows, and a title for the
 * sales and reshipment windows. Room openers check the room's state, or leave the room and phase
 * checks to the press helpers they call. Each opener returns an empty Answer.
 */
#include "dev/dev_openers.h"

#include "dev/dev_room.h"
#include "dev/project_setup.h"
#include "dev/reshipment.h"

namespace xl {

namespace {

// A desk window shows a game in development; an idle room's board starts a project instead, and a
// console room has the console's project window.
WindowOpener deskWindow(int room) {
    // The room is captured by value. The window opens only while that room holds a game; otherwise
    // the opener does nothing.
    return [room](Game& game, int) {
        if (game.state.devRooms[static_cast<std::size_t>(room)].state == kRoomGame)
            game.ui.openWindow(deskWindowOf(room));
        return Answer{};
    };
}

bool isRoom(int room) {
    return room >= 0 && room < kProjectRooms;
}

} // namespace

void addDevOpeners(WindowOpeners& openers) {
    openers.addChild(WindowId::OwnTitles);
    openers.addChild(WindowId::SalesChart);
    openers.add(WindowId::TitleSales, [](Game& game, int title) {
        // An out-of-range title leaves the previous selection in place, but the window still
        // opens.
        if (title >= 0 && title < game.state.titles.count) game.state.selectedTitle = title;
        game.ui.openWindow(WindowId::TitleSales);
        return Answer{};
    });
    openers.add(WindowId::DeskWindow1, deskWindow(0));
    openers.add(WindowId::DeskWindow2, deskWindow(1));
    openers.add(WindowId::ProjectKind, [](Game& game, int room) {
        // An index outside the project rooms, or a room that is not idle, is ignored.
        if (isRoom(room) && game.state.devRooms[static_cast<std::size_t>(room)].state == kRoomIdle)
            ClickRoomBoard(game, room);
        return Answer{};
    });
    openers.add(WindowId::Release, [](Game& game, int room) {
        // The room is passed unchecked here, because pressRelease, pressAdvertise and
        // pressCapacity each check validRoom themselves.
        pressRelease(game, room);
        return Answer{};
    });
    openers.add(WindowId::Advertising, [](Game& game, int room) {
        pressAdvertise(game, room);
        return Answer{};
    });
    openers.add(WindowId::MediaPrice, [](Game& game, int room) {
        pressCapacity(game, room);
        return Answer{};
    });
    openers.add(WindowId::Reshipment, [](Game& game, int title) {
        ReshipTitle(game, title);
        return Answer{};
    });
}

} // namespace xl
