#pragma once
// The two development rooms and the project in each: progress, the phases a game passes (alpha at half
// the work, beta at 81 %, complete at all of it), the board over the room's door, the weekly count of a
// room out of service, abandoning a project, and what the desk windows fGMDevW1 / fGMDevW2 show.

#include "core/game.h"

#include <array>
#include <string>

namespace xl {

// 终止开发 from the desk window or a meeting window: "stop this game's development?"
inline constexpr Question kAskStopProject{"dev.stopProject"};

// DevRoom.phase.
enum RoomPhase : int { kBeforeAlpha = 0, kAlphaDone = 1, kBetaDone = 2, kGameComplete = 3 };

// The share of the work done, as the phase thresholds compare it (0 while no work is set).
double progressPercent(const DevRoom& room);
// Int of it, as the board and the desk window show it.
int progressShown(const DevRoom& room);

// The room (0, 1) whose desks a seat belongs to, −1 for any other seat.
int roomOfSeat(int seat);
// The roster slot sitting at each of the room's six desks, −1 where nobody sits.
std::array<int, 6> developersOf(const GameState& state, int room);

WindowId deskWindowOf(int room);

// The phase machine, evaluated for the walker of `slot` at a desk of the room after the walker's work
// of this frame has been applied: alpha, beta and completion, each once.
void checkRoomPhase(Game& game, int slot, int room);

// Once a week: a room out of service counts its weeks down and works again at 0.
void tickRoomsWeekly(Game& game);

// The room's board, percentage and lamp over the door, for this frame.
void UpdateRoomDisplays(Game& game);

// 终止: asks, and abandons the room's game: the developers take it badly, nothing is refunded.
// Returns whether it was abandoned; a console project is never abandoned.
bool AbandonProject(Game& game, int room);
// Everyone seated in the room hears that the project is stopped: each says one of seven lines (the
// fifth replaced by `fifthLine` when one is given) and takes 20 stress, up to 99.
void developersHearTheStop(Game& game, int room, const char* fifthLine = nullptr);

// The desk window's buttons.
void pressRelease(Game& game, int room);
void pressAdvertise(Game& game, int room);
// A click on the game size: the media price window, no tier marked.
void pressCapacity(Game& game, int room);

inline constexpr const char* kReleaseNotice = "发售这款游戏。";
inline constexpr const char* kAdvertiseNotice = "宣传这款游戏。";
inline constexpr const char* kStopNotice = "终止这款游戏的开发。";

// Everything the desk window of a room shows, as text.
struct DeskWindowView {
    bool open = false; // false once the room is idle: the window closes itself
    std::string caption;
    std::array<std::string, 4> points; // fun, originality, graphics, music
    std::array<std::string, 4> focus;  // "40%"
    std::string capacity, fame, console, genre, theme, target, project;
    bool genreChosen = false, themeChosen = false; // "-未定-" is grey
    int consolePicture = 0;
    std::string progress; // "123/456点"
    std::string percent;  // "27%"
    int percentValue = 0;
    std::string bugs;
    int phase = 0;
};
DeskWindowView deskWindowView(const GameState& state, int room);

} // namespace xl
