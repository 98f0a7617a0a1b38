#pragma once
// The fixed geometry of the office: seats, lounge places, the corridor network and the door. Grid
// points are walk-grid units (gx = x / 8 + 20, gy = y / 4 + 20); the other points are scene pixels.

#include <array>

namespace xl::office {

struct GridPoint {
    int gx = 0, gy = 0;
};
struct ScenePoint {
    int x = 0, y = 0;
};

constexpr int kFirstWorkstation = 1;
constexpr int kLastWorkstation = 5;
constexpr int kFirstDesk = 6;
constexpr int kLastDesk = 17;
constexpr int kLastWorkSeat = 17;
constexpr int kLoungeSeat = 18; // 18..20: the three sofas
constexpr int kLastSeat = 20;
constexpr int kLoungePlaces = 12;

constexpr bool isWorkstation(int seat) {
    return seat >= kFirstWorkstation && seat <= kLastWorkstation;
}
constexpr bool isDesk(int seat) {
    return seat >= kFirstDesk && seat <= kLastDesk;
}
constexpr bool isWorkSeat(int seat) {
    return seat >= 1 && seat <= kLastWorkSeat;
}
constexpr bool isLoungeSeat(int seat) {
    return seat >= kLoungeSeat && seat <= kLastSeat;
}
// A workstation's training percentage stands this far below its training icon.
constexpr int kTrainingGaugeBelow = 14;

// The development room (0, 1) whose desks include the seat, −1 for any other seat.
constexpr int deskRoom(int seat) {
    return isDesk(seat) ? (seat - kFirstDesk) / 6 : -1;
}

struct SeatInfo {
    GridPoint walkTo;
    int facing = 0;
    int node = 0;
    ScenePoint computer;
    ScenePoint bubble;
    ScenePoint skill;
    ScenePoint glow;
    int glowCellY = 0;
    ScenePoint training;
};

// Index = seat 0..20 (0 unused). Lounge sofas walk to the point of their place instead.
inline constexpr std::array<SeatInfo, 21> kSeats = {{
    {},
    {{37, 35}, 2, 1, {147, 43}, {}, {}, {}, 0, {158, 24}},
    {{41, 39}, 2, 1, {179, 59}, {}, {}, {}, 0, {190, 40}},
    {{45, 43}, 2, 2, {211, 75}, {}, {}, {}, 0, {222, 56}},
    {{49, 47}, 2, 2, {243, 91}, {}, {}, {}, 0, {254, 72}},
    {{58, 46}, 1, 6, {277, 86}, {}, {}, {}, 0, {286, 68}},
    {{47, 45}, 4, 2, {184, 107}, {193, 112}, {193, 112}, {200, 102}, 359, {}},
    {{51, 49}, 4, 2, {216, 123}, {225, 128}, {225, 128}, {232, 118}, 359, {}},
    {{38, 46}, 3, 7, {153, 114}, {175, 118}, {175, 118}, {151, 105}, 384, {}},
    {{48, 60}, 1, 8, {199, 142}, {205, 144}, {205, 144}, {210, 147}, 359, {}},
    {{35, 57}, 2, 10, {131, 129}, {154, 132}, {155, 133}, {125, 134}, 384, {}},
    {{39, 61}, 2, 10, {163, 145}, {186, 148}, {187, 149}, {157, 150}, 384, {}},
    {{59, 57}, 4, 4, {280, 155}, {289, 160}, {289, 160}, {296, 150}, 359, {}},
    {{63, 61}, 4, 4, {312, 171}, {321, 176}, {321, 176}, {328, 166}, 359, {}},
    {{50, 58}, 3, 8, {249, 162}, {271, 167}, {271, 167}, {247, 153}, 384, {}},
    {{60, 72}, 1, 9, {295, 190}, {301, 192}, {301, 192}, {306, 195}, 359, {}},
    {{47, 69}, 2, 11, {227, 177}, {250, 180}, {250, 180}, {221, 182}, 384, {}},
    {{51, 73}, 2, 11, {259, 193}, {282, 196}, {282, 196}, {253, 198}, 384, {}},
    {{}, 3, 12},
    {{}, 4, 13},
    {{}, 1, 14},
}};

struct LoungePlace {
    GridPoint walkTo;
    ScenePoint offset; // drawing offset while resting
    int depthBias = 0;
};

inline constexpr std::array<LoungePlace, kLoungePlaces> kLoungePlacesTable = {{
    {{60, 52}, {-6, 2}, 2},
    {{60, 52}, {0, -1}, 0},
    {{61, 51}, {-2, 0}, 0},
    {{62, 50}, {-4, 1}, 0},
    {{66, 52}, {2, -2}, 0},
    {{67, 53}, {2, -2}, 0},
    {{68, 54}, {2, -2}, 0},
    {{69, 55}, {2, -2}, 0},
    {{68, 56}, {8, 4}, 0},
    {{67, 57}, {8, 4}, 0},
    {{66, 58}, {8, 4}, 0},
    {{66, 58}, {0, 8}, 0},
}};

// Sofa seat of a lounge place: places 0..3 are sofa 18, 4..7 sofa 19, 8..11 sofa 20.
constexpr int loungeSeatOfPlace(int place) {
    return kLoungeSeat + place / 4;
}

// The office door, where every new figure appears facing into the room.
inline constexpr ScenePoint kDoor{128, 56};

// The fate laboratory's countdown by building slot: it stands 2 px below the base point and is drawn
// at depth base y + kFateCounterDepth.
inline constexpr std::array<ScenePoint, 3> kFateCounterBase = {{{57, 161}, {137, 201}, {393, 201}}};
inline constexpr int kFateCounterDepth = 500;
constexpr int kDoorNode = 1;
constexpr int kDoorPose = 7;

enum Junction { kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kJunctionCount };

inline constexpr std::array<GridPoint, kJunctionCount> kJunctions = {{
    {43, 41},
    {55, 53},
    {57, 55},
    {63, 61},
    {66, 64},
    {31, 53},
    {43, 65},
    {54, 76},
    {63, 49},
    {69, 55},
}};

// The order in which a walker checks whether it stands on a junction.
inline constexpr std::array<Junction, kJunctionCount> kArrivalOrder = {kB, kC, kD, kA, kG,
                                                                       kH, kF, kE, kI, kJ};

constexpr int kCorridorNodes = 14;

} // namespace xl::office
