#pragma once
// Every picture and sound file the game loads, and every cell of the office sprite sheets the scene
// code cuts sprites from. The artwork generator draws exactly these files and cells and the game reads
// them from here, so the two can never disagree about where a picture lives.
//
// Paths are relative to the program folder and use '/'. Sheet cells are rectangles in the 1600 × 530
// colour and mask sheets (both share one layout); scene points are pixels of the 466 × 290 office.

#include <array>
#include <cstddef>
#include <string_view>

namespace xl::assets {

// The program's name on the desktop: its .desktop file, AppStream metainfo and hicolor icons carry it.
inline constexpr const char* kDesktopId = "example.qingyou_soft.Xingli";
// Its hicolor icons, icons/hicolor/NxN/apps/<id>.png: whole-number enlargements of a 32-pixel face.
inline constexpr std::array<int, 4> kDesktopIconSizes = {32, 64, 128, 256};

struct Cell {
    int x = 0, y = 0, w = 0, h = 0;
    friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A file name built at compile time ("Graphic/Human/Human" + n + ".1.bmp" and the like).
struct FileName {
    std::array<char, 48> text{};
    std::size_t length = 0;
    constexpr std::string_view view() const { return {text.data(), length}; }
};

constexpr FileName makeName(std::string_view head, int n = -1, std::string_view tail = {}) {
    FileName f;
    auto put = [&f](char c) { f.text[f.length++] = c; };
    for (char c : head) put(c);
    if (n >= 0) {
        if (n >= 10) put(static_cast<char>('0' + n / 10));
        put(static_cast<char>('0' + n % 10));
    }
    for (char c : tail) put(c);
    return f;
}

struct PictureFile {
    FileName name;
    int width = 0, height = 0;
};

constexpr PictureFile picture(std::string_view head, int n, std::string_view tail, int w, int h) {
    return {makeName(head, n, tail), w, h};
}

// N pictures numbered from `first`: head + number + tail.
template <std::size_t N>
constexpr std::array<PictureFile, N> numberedPictures(std::string_view head, int first, std::string_view tail,
                                                      int w, int h) {
    std::array<PictureFile, N> a{};
    for (std::size_t i = 0; i < N; ++i) a[i] = picture(head, first + static_cast<int>(i), tail, w, h);
    return a;
}

// ---------------------------------------------------------------------------------------------------
// Folders and backgrounds

inline constexpr std::string_view kGraphicDir = "Graphic";
inline constexpr std::string_view kHumanDir = "Graphic/Human";
inline constexpr std::string_view kSoundDir = "Sound";

inline constexpr PictureFile kTitle = picture("Graphic/Title.bmp", -1, {}, 560, 400);
// Wallpaper behind the in-game child windows; its pattern repeats every 24 pixels both ways, so it
// may be tiled when the window grows.
inline constexpr PictureFile kKabe = picture("Graphic/Kabe.bmp", -1, {}, 720, 552);
inline constexpr int kKabeTile = 24;

// The office scene: background and the colour / mask sprite sheets (mask black = opaque).
inline constexpr PictureFile kOffice = picture("Graphic/Office.bmp", -1, {}, 466, 290);
inline constexpr PictureFile kSheetColour = picture("Graphic/OfficeC.bmp", -1, {}, 1600, 530);
inline constexpr PictureFile kSheetMask = picture("Graphic/OfficeM.bmp", -1, {}, 1600, 530);

// ---------------------------------------------------------------------------------------------------
// Portraits: Human1..Human10 with the closed mouth (frame 0, ".bmp") and two open frames (".1.bmp",
// ".2.bmp"). Staff, secretaries and guests share the ten faces; look n of the office figures is the
// same person as portrait n.

inline constexpr int kPortraitCount = 10;
inline constexpr int kPortraitWidth = 80;
inline constexpr int kPortraitHeight = 96;

inline constexpr auto kPortraits = [] {
    std::array<std::array<PictureFile, 3>, kPortraitCount> a{};
    for (int n = 1; n <= kPortraitCount; ++n) {
        a[n - 1][0] = picture("Graphic/Human/Human", n, ".bmp", kPortraitWidth, kPortraitHeight);
        a[n - 1][1] = picture("Graphic/Human/Human", n, ".1.bmp", kPortraitWidth, kPortraitHeight);
        a[n - 1][2] = picture("Graphic/Human/Human", n, ".2.bmp", kPortraitWidth, kPortraitHeight);
    }
    return a;
}();

// n = 1..10, frame 0 = closed mouth, 1 and 2 = the open frames.
constexpr std::string_view portraitFile(int n, int frame) {
    return kPortraits[n - 1][frame].name.view();
}

// ---------------------------------------------------------------------------------------------------
// Sounds, indexed by the PlaySound number (1..4); entry 0 is unused.

inline constexpr std::array<std::string_view, 5> kSoundFiles = {"", "Sound/Gold.wav", "Sound/Up.wav",
                                                                "Sound/Bakuhatu.wav", "Sound/Fire.wav"};

// ---------------------------------------------------------------------------------------------------
// Main window: the sixteen strip icons (icon i is BGraphic 3i), each with a normal, a hover and a
// pressed picture; the three expansion icons (12, 13, 14 = BGraphic 36, 39, 42) also have a greyed
// picture. Index = icon number i = 0..15.

inline constexpr int kIconCount = 16;
inline constexpr int kIconSize = 25;
inline constexpr int kFirstGreyedIcon = 12; // icons 12..14

struct IconFiles {
    PictureFile normal, hover, pressed;
};

inline constexpr auto kIcons = [] {
    std::array<IconFiles, kIconCount> a{};
    for (int i = 0; i < kIconCount; ++i) {
        a[i].normal = picture("Graphic/Icon/Icon", i, ".bmp", kIconSize, kIconSize);
        a[i].hover = picture("Graphic/Icon/Icon", i, "H.bmp", kIconSize, kIconSize);
        a[i].pressed = picture("Graphic/Icon/Icon", i, "P.bmp", kIconSize, kIconSize);
    }
    return a;
}();

inline constexpr auto kGreyedIcons =
    numberedPictures<3>("Graphic/Icon/Icon", kFirstGreyedIcon, "G.bmp", kIconSize, kIconSize);

// Window-icon frames Image1(0..14): a little face that blinks and looks around. Frame 3 is the resting
// face; 5 left, 6 right, 9 down, 10 up, 11 up-right, 12 up-left, 13 down-left, 14 down-right.
inline constexpr int kWindowIconCount = 15;
inline constexpr int kWindowIconSize = 32;
inline constexpr auto kWindowIcons =
    numberedPictures<kWindowIconCount>("Graphic/WinIcon/Frame", 0, ".bmp", kWindowIconSize, kWindowIconSize);

// Console pictures ImageHard(0..14): 0..10 the catalogue consoles, 11..14 the own console
// (11 + 2 × form factor + medium).
inline constexpr int kConsolePictureCount = 15;
inline constexpr int kConsoleWidth = 96;
inline constexpr int kConsoleHeight = 72;
inline constexpr auto kConsolePictures =
    numberedPictures<kConsolePictureCount>("Graphic/Hard/Hard", 0, ".bmp", kConsoleWidth, kConsoleHeight);

// The scene picture set ImageFormG(0..27) of the event-scene window, the tenant windows, the
// new-company window and the expansion window. 3, 4 and 26 have no user but exist so that every index
// loads.
inline constexpr int kScenePictureCount = 28;
inline constexpr int kScenePictureWidth = 192;
inline constexpr int kScenePictureHeight = 144;
inline constexpr auto kScenePictures = numberedPictures<kScenePictureCount>(
    "Graphic/Scene/Scene", 0, ".bmp", kScenePictureWidth, kScenePictureHeight);

// Reviews: four reviewer faces, five mood pictures (score bands 1–2, 3–4, 5–6, 7–8, 10), the score
// pictures 1..10 and the two alternating hall-of-fame celebration pictures.
inline constexpr int kReviewerCount = 4;
inline constexpr int kReviewerSize = 48;
inline constexpr int kMoodCount = 5;
inline constexpr int kMoodSize = 32;
inline constexpr int kScoreSize = 32;
inline constexpr auto kReviewers =
    numberedPictures<kReviewerCount>("Graphic/Review/Reviewer", 1, ".bmp", kReviewerSize, kReviewerSize);
inline constexpr auto kMoods =
    numberedPictures<kMoodCount>("Graphic/Review/Mood", 1, ".bmp", kMoodSize, kMoodSize);
// Index = score 1..10; entry 0 is unused.
inline constexpr auto kScores = [] {
    std::array<PictureFile, 11> a{};
    for (int i = 1; i <= 10; ++i) a[i] = picture("Graphic/Review/Score", i, ".bmp", kScoreSize, kScoreSize);
    return a;
}();
inline constexpr std::array<PictureFile, 2> kHallOfFame = {
    picture("Graphic/Review/HallOfFame", 1, ".bmp", kScenePictureWidth, kScenePictureHeight),
    picture("Graphic/Review/HallOfFame", 2, ".bmp", kScenePictureWidth, kScenePictureHeight)};

// The year-end award show: its stage, and the badge of each category k = 1..5 (best, runner-up, music,
// graphics, worst; entry 0 is unused). The Gamedex trade show's hall.
inline constexpr PictureFile kAwardStage = picture("Graphic/Award/Stage.bmp", -1, {}, 384, 144);
inline constexpr int kAwardBadgeSize = 32;
inline constexpr auto kAwardBadges = [] {
    std::array<PictureFile, 6> a{};
    for (int k = 1; k <= 5; ++k)
        a[k] = picture("Graphic/Award/Badge", k, ".bmp", kAwardBadgeSize, kAwardBadgeSize);
    return a;
}();
inline constexpr PictureFile kGamedexHall = picture("Graphic/Gamedex/Hall.bmp", -1, {}, 384, 144);

// ---------------------------------------------------------------------------------------------------
// Office sprite sheets. Everything below is a rectangle in both sheets.

inline constexpr int kSheetWidth = 1600;
inline constexpr int kSheetHeight = 530;

// Figures: ten looks (look = StaffMember.portrait), each a block 128 × 192 at x = 152 × (look − 1).
inline constexpr int kLookCount = 10;
inline constexpr int kLookStride = 152;
inline constexpr int kFigureWidth = 16;
inline constexpr int kFigureHeight = 32;
// A seated figure's head (and arms raised over it) lies in the rows of its cell above this one.
inline constexpr int kSeatedShoulderRow = 19;

// Top-left of pose 1..44 inside a look block; entry 0 is unused.
inline constexpr std::array<Point, 45> kPoseCell = {{
    {0, 0},                                      // unused
    {0, 0},    {16, 0},   {32, 0},               // 1..3 walk up-left
    {0, 32},   {16, 32},  {32, 32},              // 4..6 walk up-right
    {0, 64},   {16, 64},  {32, 64},              // 7..9 walk down-right
    {0, 96},   {16, 96},  {32, 96},              // 10..12 walk down-left
    {48, 0},   {64, 0},   {80, 0},               // 13..15 seated, typing: facing 1
    {48, 32},  {64, 32},  {80, 32},              // 16..18 facing 2
    {48, 64},  {64, 64},  {80, 64},              // 19..21 facing 3
    {48, 96},  {64, 96},  {80, 96},              // 22..24 facing 4
    {96, 0},   {96, 32},  {96, 64},  {96, 96},   // 25..28 sitting down
    {0, 128},  {16, 128}, {32, 128}, {48, 128},  // 29..32 stretch variant 0
    {0, 160},  {16, 160}, {32, 160}, {48, 160},  // 33..36 stretch variant 1
    {64, 128}, {80, 128}, {96, 128}, {112, 128}, // 37..40 stretch variant 2, first
    {64, 160}, {80, 160}, {96, 160}, {112, 160}, // 41..44 stretch variant 2, second
}};

constexpr Cell figureCell(int look, int pose) {
    return {kPoseCell[pose].x + kLookStride * (look - 1), kPoseCell[pose].y, kFigureWidth, kFigureHeight};
}

// The secretary at her desk is the seated, facing-down-right figure of her portrait's look.
constexpr Cell secretaryCell(int portrait) {
    return figureCell(portrait, 19);
}

// Chairs. Empty and occupied chairs of one seat share the sprite position; the occupied one is the
// backrest alone, drawn in front of the seated figure.
inline constexpr Cell kChairEmptyFacing1{47, 247, 11, 20}; // seats 5, 9, 15
inline constexpr Cell kChairEmptyFacing2{47, 226, 11, 20}; // seats 1–4, 10, 11, 16, 17
inline constexpr Cell kChairOccupiedFacing1{139, 286, 11, 20};
inline constexpr Cell kChairOccupiedFacing2{150, 286, 11, 20};
inline constexpr Cell kChairFacing3{71, 226, 11, 20}; // seats 8, 14: never change
inline constexpr Cell kChairFacing4{71, 247, 11, 20}; // seats 6, 7, 12, 13: never change

// Desk computers: per seat a base cell, + 74 × devComputer (model 0..3) across and + 30 × screen
// frame (0..2) down. The four bases are the four orientations of the desks.
inline constexpr int kComputerWidth = 37;
inline constexpr int kComputerHeight = 30;
inline constexpr int kComputerModelStride = 74;
inline constexpr int kComputerFrameStride = 30;
inline constexpr Point kComputerFacing1{571, 228}; // screen seen from behind the user, desk up-left
inline constexpr Point kComputerFacing2{608, 228}; // desk up-right
inline constexpr Point kComputerFacing3{571, 318}; // seen from the front, desk down-right
inline constexpr Point kComputerFacing4{608, 318}; // desk down-left

// Cell base of seat 1..17 (entry 0 unused).
inline constexpr std::array<Point, 18> kSeatComputerBase = {{
    {0, 0},
    {608, 228},
    {608, 228},
    {608, 228},
    {608, 228},
    {571, 228},
    {608, 318},
    {608, 318},
    {571, 318},
    {571, 228},
    {608, 228},
    {608, 228},
    {608, 318},
    {608, 318},
    {571, 318},
    {571, 228},
    {608, 228},
    {608, 228},
}};

constexpr Cell computerCell(Point base, int model, int frame) {
    return {base.x + kComputerModelStride * model, base.y + kComputerFrameStride * frame, kComputerWidth,
            kComputerHeight};
}
constexpr Cell seatComputerCell(int seat, int model, int frame) {
    return computerCell(kSeatComputerBase[seat], model, frame);
}
// The company's development computer beside the secretary (scene point (91, 96)).
constexpr Cell devComputerCell(int model) {
    return computerCell(kComputerFacing3, model, 0);
}

// Work bubbles: kind 0 fun, 1 originality, 2 graphics, 3 music, 4 speed, 5 bug; 6 = debugging.
constexpr Cell bubbleSmallCell(int kind) {
    return kind == 6 ? Cell{156, 389, 5, 5} : Cell{156 + 13 * kind, 359, 5, 5};
}
constexpr Cell bubbleMediumCell(int kind) {
    return kind == 6 ? Cell{155, 395, 8, 8} : Cell{155 + 13 * kind, 365, 8, 8};
}
constexpr Cell bubbleLargeCell(int kind) {
    return {153 + 13 * kind, 374, 12, 12};
} // kinds 0..5
inline constexpr Cell kSkillIcon{231, 374, 12, 12};

// Great-work glow: two frames, for desks whose glow cell row is 359 or 384. A halo 24 × 24 around the
// head of the seated figure (the glow point is about 4 px left of and 7 px above the figure).
inline constexpr int kGlowWidth = 24;
inline constexpr int kGlowHeight = 24;
constexpr Cell glowCell(int cellY, int frame) {
    return {1064 + 26 * frame, cellY, kGlowWidth, kGlowHeight};
}

// Digits: the number n = 0..99 as a whole two-digit cell (tens by column, units by row).
inline constexpr int kDigitWidth = 17;
inline constexpr int kDigitHeight = 12;
constexpr Cell digitCell(int n) {
    return {383 + 17 * (n / 10), 226 + 12 * (n % 10), kDigitWidth, kDigitHeight};
}

// Balloons 1..16 (entry 0 unused), 14 px high.
inline constexpr int kBalloonHeight = 14;
inline constexpr std::array<Cell, 17> kBalloon = {{
    {0, 0, 0, 0},
    {2, 367, 41, 14},   // 1 tired
    {2, 381, 43, 14},   // 2 idle at the desk
    {2, 395, 52, 14},   // 3 resting
    {55, 395, 51, 14},  // 4 speed skill
    {516, 357, 52, 14}, // 5 resting
    {516, 372, 52, 14}, // 6 stressed
    {516, 386, 52, 14}, // 7 project start
    {569, 379, 52, 14}, // 8 project start
    {627, 357, 52, 14}, // 9 project start
    {627, 371, 52, 14}, // 10 a unit starts (always for a great one)
    {627, 385, 52, 14}, // 11 a unit starts
    {680, 357, 52, 14}, // 12 nearly complete
    {680, 371, 52, 14}, // 13 nearly alpha
    {680, 385, 52, 14}, // 14 nearly beta
    {733, 385, 52, 14}, // 15 a bug
    {792, 355, 52, 14}, // 16 refuses to move
}};

// Backup device, two frames.
inline constexpr std::array<Cell, 2> kBackupDevice = {{{379, 357, 24, 28}, {403, 357, 24, 28}}};

// Tenant buildings by tenant kind 0..8 (kind 7 lies right of kind 8).
inline constexpr int kTenantWidth = 160;
inline constexpr int kTenantHeight = 120;
inline constexpr std::array<Cell, 9> kTenant = {{
    {1, 409, 160, 120},
    {163, 409, 160, 120},
    {325, 409, 160, 120},
    {487, 409, 160, 120},
    {649, 409, 160, 120},
    {811, 409, 160, 120},
    {973, 409, 160, 120},
    {1297, 409, 160, 120},
    {1135, 409, 160, 120},
}};

// Room status boards; the room percentage (a digit cell) sits 30 px right of and 2 px below the
// board's top-left corner, in the board's display window.
inline constexpr int kBoardWidth = 54;
inline constexpr int kBoardHeight = 22;
inline constexpr Cell kBoardOutOfService{569, 357, 54, 22};
inline constexpr Cell kBoardDeveloping{261, 359, 54, 22}; // phases 0..2
inline constexpr Cell kBoardDebugging{459, 380, 54, 22};  // phase 3, bugs left
inline constexpr Cell kBoardDoneA{948, 360, 54, 22};      // phase 3 without bugs, blinking
inline constexpr Cell kBoardDoneB{1005, 360, 54, 22};
inline constexpr Cell kBoardConsole{792, 369, 54, 22};

// Room lamps: a light bar over the board, two frames. Drawn 2 px left of and 7 px above the board.
inline constexpr std::array<Cell, 2> kLamp = {{{259, 386, 58, 8}, {321, 386, 58, 8}}};

// Wall calendar pages. The week sprite uses the cells of months 1..4, so a page shows a bare number;
// "月" and "周" are printed on the calendar in the background.
inline constexpr int kCalendarWidth = 29;
inline constexpr int kCalendarHeight = 22;
constexpr Cell monthCell(int month) {
    return month <= 6 ? Cell{949, 228 + 22 * (month - 1), 29, 22} : Cell{978, 228 + 22 * (month - 7), 29, 22};
}
constexpr Cell weekCell(int week) {
    return {949, 228 + 22 * (week - 1), 29, 22};
}

// Pointer labels: the label stands in for the mouse pointer, so each has the arrow at its top-left
// corner (the hot spot) and a tag below and right of it.
inline constexpr int kPointerLabelHeight = 22;
inline constexpr Cell kPointerEmployee{428, 380, 31, 22};
inline constexpr Cell kPointerBuilding{470, 357, 43, 22};
inline constexpr Cell kPointerWorkstations{733, 357, 58, 22};
inline constexpr Cell kPointerRoom0{850, 355, 54, 22};
inline constexpr Cell kPointerRoom1{850, 378, 54, 22};
inline constexpr Cell kPointerLounge{904, 355, 44, 22};
inline constexpr Cell kPointerSecretary{904, 378, 32, 22};

// Selection marker over the chosen figure (figure x + 2, figure y − 8 − bob), and the training icon
// at a workstation's training point (the percentage goes 2 px below it, at y + 14).
inline constexpr Cell kSelectionMarker{1120, 357, 12, 8};
inline constexpr Cell kTrainingIcon{1140, 357, 17, 12};

// ---------------------------------------------------------------------------------------------------
// Scene placement of sprites whose position belongs to the artwork. Depth keys follow the registration
// rule (y + depth offset); a seated figure's key is its y + 28.

inline constexpr Point kDevComputerPos{91, 96};
inline constexpr int kComputerDepthOffset = 35; // behind figures facing 1/2, in front of those facing 3/4
inline constexpr Point kSecretaryPos{101, 77};
inline constexpr int kSecretaryDepthOffset = 28;
inline constexpr std::array<Point, 2> kBoardPos = {{{164, 127}, {260, 175}}};
inline constexpr int kBoardDepthOffset = 30;
inline constexpr std::array<Point, 2> kLampPos = {{{162, 120}, {258, 168}}};
inline constexpr int kLampDepthOffset = 28;
inline constexpr Point kCalendarMonthPos{254, 50};
inline constexpr Point kCalendarWeekPos{285, 65};
inline constexpr int kCalendarDepthOffset = 0;
inline constexpr Point kBackupDevicePos{18, 109};
inline constexpr int kBackupDeviceDepthOffset = 28;
inline constexpr std::array<Point, 3> kTenantPos = {{{-16, 130}, {64, 170}, {320, 170}}};
inline constexpr int kTenantDepthOffset = 120;

// Chair sprite of seat 1..17 (entry 0 unused). The chair of a seat facing up-left or up-right is drawn
// in front of its seated figure (depth offset kChairFrontDepthOffset), the others behind it.
inline constexpr std::array<Point, 18> kChairPos = {{
    {0, 0},
    {147, 67},
    {179, 83},
    {211, 99},
    {243, 115},
    {298, 111},
    {207, 118},
    {239, 134},
    {158, 122},
    {218, 167},
    {131, 155},
    {163, 171},
    {303, 166},
    {335, 182},
    {254, 170},
    {314, 215},
    {227, 203},
    {259, 219},
}};
inline constexpr int kChairFrontDepthOffset = 20;
inline constexpr int kChairBackDepthOffset = 8;

// ---------------------------------------------------------------------------------------------------
// The card tables' cards, in layers: a blank face, the suit symbol (drawn twice on a card), the rank
// glyph (suits 0 and 2 take the first set, suits 1 and 3 the second), a court figure for J, Q and K,
// and the back over everything while the card lies face down. One set per zoom level, the second
// drawn at twice the size rather than stretched. Magenta is the see-through colour of every layer but
// the face and the back.

inline constexpr int kCardZooms = 2;
inline constexpr int kCardWidth = 44; // at zoom 1; zoom 2 doubles every size and place
inline constexpr int kCardHeight = 60;
inline constexpr int kSuitSize = 11;
inline constexpr int kRankGlyphWidth = 14;
inline constexpr int kRankGlyphHeight = 13;
inline constexpr int kCourtWidth = 26;
inline constexpr int kCourtHeight = 32;
inline constexpr int kCourtFirstRank = 10; // J, Q, K
inline constexpr unsigned kCardKeyColour = 0xFF00FF;
// Where the layers lie on a card at zoom 1.
inline constexpr Point kRankGlyphPos{2, 2};
inline constexpr Point kSuitPos{3, 16};
inline constexpr Point kCourtPos{10, 14};
inline constexpr Point kCornerSuitPos{kCardWidth - 2 - kSuitSize, kCardHeight - 2 - kSuitSize};

struct CardFiles {
    PictureFile face, back;
    std::array<PictureFile, 4> suits;
    std::array<std::array<PictureFile, 13>, 2> ranks; // [set][rank]
    std::array<PictureFile, 3> courts;                // J, Q, K
};

inline constexpr auto kCardFiles = [] {
    std::array<CardFiles, kCardZooms> a{};
    for (int z = 1; z <= kCardZooms; ++z) {
        CardFiles& f = a[z - 1];
        const std::string_view dir = z == 1 ? "Graphic/Card/" : "Graphic/Card2/";
        auto name = [dir](std::string_view head, int n, int w, int h) {
            FileName fn;
            for (char c : dir) fn.text[fn.length++] = c;
            const FileName rest = makeName(head, n, ".bmp");
            for (std::size_t i = 0; i < rest.length; ++i) fn.text[fn.length++] = rest.text[i];
            return PictureFile{fn, w, h};
        };
        f.face = name("Face", -1, kCardWidth * z, kCardHeight * z);
        f.back = name("Back", -1, kCardWidth * z, kCardHeight * z);
        for (int s = 0; s < 4; ++s) f.suits[s] = name("Suit", s, kSuitSize * z, kSuitSize * z);
        for (int r = 0; r < 13; ++r) {
            f.ranks[0][r] = name("RankA", r, kRankGlyphWidth * z, kRankGlyphHeight * z);
            f.ranks[1][r] = name("RankB", r, kRankGlyphWidth * z, kRankGlyphHeight * z);
        }
        for (int k = 0; k < 3; ++k)
            f.courts[k] = name("Court", kCourtFirstRank + k, kCourtWidth * z, kCourtHeight * z);
    }
    return a;
}();
inline constexpr std::size_t kCardFilesPerZoom = 2 + 4 + 26 + 3;
// The racecourse: the race picture's three backgrounds — the start seen from afar, the close-up in
// three bands that scroll at their own speeds, the final stretch — and the colour and mask sheets of
// its sprites (colour black and mask white where transparent: the mask is ANDed, the colour XORed).
// Each background repeats across its width, so a band may scroll round.

inline constexpr int kRaceWidth = 640;
inline constexpr int kRaceHeight = 190;
inline constexpr PictureFile kRaceStart = picture("Graphic/Beibazyo.bmp", -1, {}, kRaceWidth, kRaceHeight);
inline constexpr PictureFile kRaceCloseUp = picture("Graphic/Beibazyo2.bmp", -1, {}, kRaceWidth, kRaceHeight);
inline constexpr PictureFile kRaceStretch = picture("Graphic/Beibazyo3.bmp", -1, {}, kRaceWidth, kRaceHeight);
// The close-up's bands from the top: far hills, the stands, the turf; bottom edges and pixels a tick.
inline constexpr std::array<int, 3> kRaceBandBottom = {64, 110, kRaceHeight};
inline constexpr std::array<int, 3> kRaceBandSpeed = {2, 6, 21};

inline constexpr int kRaceSheetWidth = 512;
inline constexpr int kRaceSheetHeight = 264;
inline constexpr PictureFile kRaceSheetColour =
    picture("Graphic/KeibaC.bmp", -1, {}, kRaceSheetWidth, kRaceSheetHeight);
inline constexpr PictureFile kRaceSheetMask =
    picture("Graphic/KeibaM.bmp", -1, {}, kRaceSheetWidth, kRaceSheetHeight);

// Horses in the lane's colours (lane 0..7), two running frames each: small ones run right, seen from
// afar; large ones run left, in the close-up and on the stretch.
inline constexpr int kSmallHorseWidth = 29;
inline constexpr int kSmallHorseHeight = 21;
inline constexpr int kLargeHorseWidth = 61;
inline constexpr int kLargeHorseHeight = 35;
constexpr Cell smallHorseCell(int lane, int frame) {
    return {kSmallHorseWidth * (2 * lane + frame), 0, kSmallHorseWidth, kSmallHorseHeight};
}
constexpr Cell largeHorseCell(int lane, int frame) {
    return {kLargeHorseWidth * lane, 24 + 38 * frame, kLargeHorseWidth, kLargeHorseHeight};
}
// The number badges of the first three, and the goal post of the stretch.
inline constexpr int kRaceBadgeSize = 20;
constexpr Cell raceBadgeCell(int lane) {
    return {22 * lane, 100, kRaceBadgeSize, kRaceBadgeSize};
}
inline constexpr Cell kGoalPost{200, 100, 24, 164};

// ---------------------------------------------------------------------------------------------------
// Every picture file, for packaging and for the tests.

inline constexpr std::size_t kPictureFileCount = 5 + kPortraitCount * 3 + kIconCount * 3 + 3 +
                                                 kWindowIconCount + kConsolePictureCount +
                                                 kScenePictureCount + kReviewerCount + kMoodCount + 10 + 2 +
                                                 kCardZooms * kCardFilesPerZoom + 5 + 1 + 5 + 1;

inline constexpr auto kAllPictures = [] {
    std::array<PictureFile, kPictureFileCount> a{};
    std::size_t k = 0;
    for (const PictureFile& f : {kTitle, kKabe, kOffice, kSheetColour, kSheetMask}) a[k++] = f;
    for (const auto& frames : kPortraits)
        for (const PictureFile& f : frames) a[k++] = f;
    for (const IconFiles& i : kIcons) {
        a[k++] = i.normal;
        a[k++] = i.hover;
        a[k++] = i.pressed;
    }
    for (const PictureFile& f : kGreyedIcons) a[k++] = f;
    for (const PictureFile& f : kWindowIcons) a[k++] = f;
    for (const PictureFile& f : kConsolePictures) a[k++] = f;
    for (const PictureFile& f : kScenePictures) a[k++] = f;
    for (const PictureFile& f : kReviewers) a[k++] = f;
    for (const PictureFile& f : kMoods) a[k++] = f;
    for (int i = 1; i <= 10; ++i) a[k++] = kScores[i];
    for (const PictureFile& f : kHallOfFame) a[k++] = f;
    for (const CardFiles& c : kCardFiles) {
        a[k++] = c.face;
        a[k++] = c.back;
        for (const PictureFile& f : c.suits) a[k++] = f;
        for (const auto& set : c.ranks)
            for (const PictureFile& f : set) a[k++] = f;
        for (const PictureFile& f : c.courts) a[k++] = f;
    }
    for (const PictureFile& f : {kRaceStart, kRaceCloseUp, kRaceStretch, kRaceSheetColour, kRaceSheetMask})
        a[k++] = f;
    a[k++] = kAwardStage;
    for (int i = 1; i <= 5; ++i) a[k++] = kAwardBadges[i];
    a[k++] = kGamedexHall;
    return a;
}();

} // namespace xl::assets
