// Small office sprites: chairs, desk computers in four models and four orientations, work bubbles,
// the skill icon, the great-work glow, the backup device, the lamps, the selection marker and the
// training icon. Each is drawn into its own little canvas and copied to its sheet cell.

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"

#include <cmath>
#include <functional>

namespace artgen {

namespace {

using namespace pal;
using xl::assets::Cell;

void place(Canvas& sheet, const Canvas& art, const Cell& c) {
    sheet.blit(art, 0, 0, c.w, c.h, c.x, c.y);
}

// ---- chairs: an office chair seen from behind (facing 1, 2) or from the front (3, 4)

Canvas chair(bool occupied, bool front) {
    Canvas cv(11, 20);
    QRgb back = kBlueDark, backLight = kBlue, seat = kBlue;
    if (!front) {
        if (!occupied) cv.rect(3, 13, 7, 2, seat);
        cv.rect(1, 7, 8, 8, back);
        cv.rect(2, 8, 6, 1, backLight);
        cv.rect(1, 7, 1, 8, shade(back, 0.8));
    } else {
        cv.rect(2, 5, 7, 7, back);
        cv.rect(3, 6, 5, 1, backLight);
        cv.rect(2, 12, 8, 3, seat);
        cv.rect(2, 14, 8, 1, shade(seat, 0.8));
    }
    cv.rect(5, 15, 1, 2, kGrey1);
    cv.rect(2, 17, 7, 1, kInk2);
    cv.set(1, 18, kInk2);
    cv.set(5, 18, kInk2);
    cv.set(9, 18, kInk2);
    cv.outline(kInk);
    return cv;
}

// ---- desk computers

struct Model {
    QRgb casing, casingSide, casingDark;
    int width, height; // monitor size along the screen and up
    double depth;      // how deep the casing is behind the screen
};

const Model kModels[4] = {
    {kBeige, shade(kBeige, 0.85), shade(kBeige, 0.7), 10, 9}, // micro machine: a little beige CRT
    {kGrey4, kGrey3, kGrey2, 12, 11},                         // workstation: big grey CRT and tower
    {kGrey1, shade(kGrey1, 0.85), kInk2, 11, 8},              // notebook
    {kNavy, shade(kNavy, 0.8), kInk, 13, 12},                 // the deep-blue supercomputer terminal
};

// Screen texel (u across, v up) of animation frame k.
QRgb screenTexel(int model, int frame, int u, int v, int w, int h) {
    QRgb ground = model == 3 ? kNavy : (model == 2 ? kScreenBlue : kScreenDark);
    QRgb ink = model == 3 ? kScreenBlue : kScreen;
    if (model == 2) ground = kBlueDark;
    int line = (h - 1 - v);
    switch (frame) {
    case 0: // code
        if (line % 2 == 1 && u >= 1 + (line * 3) % 3 && u < 2 + (line * 7) % (w - 2)) return ink;
        return ground;
    case 1: // the code scrolled
        if (line % 2 == 0 && u >= 1 + (line * 5) % 3 && u < 2 + (line * 5 + 3) % (w - 2)) return ink;
        return ground;
    default: // a picture taking shape
        if (line >= h / 2 && (u + line) % 4 < 2) return kGold;
        if (line < h / 2 && u > w / 3 && u < 2 * w / 3) return kRed;
        return ground;
    }
}

// Draws one computer with its monitor base at (ax, ay) in the cell. `screenAxis` says which face shows
// the screen: 'd' = the face towards +d (user looks up-right), 'c' = towards +c (up-left); for the
// desks whose users face the viewer only the back of the monitor shows ('D', 'C').
Canvas computer(int model, int frame, char screenAxis, int ax, int ay) {
    Canvas cv(37, 30);
    const Model& m = kModels[model];
    const double hw = m.width / 2.0;
    BoxColours box{m.casing, m.casingSide, m.casingDark, kInk};
    bool alongC = screenAxis == 'd' || screenAxis == 'D'; // screen spans the c direction
    double c0, c1, d0, d1;
    double depth = m.depth;
    if (screenAxis == 'd') {
        c0 = -hw;
        c1 = hw;
        d0 = -depth;
        d1 = 1;
    } else if (screenAxis == 'D') {
        c0 = -hw;
        c1 = hw;
        d0 = -1;
        d1 = depth;
    } else if (screenAxis == 'c') {
        c0 = -depth;
        c1 = 1;
        d0 = -hw;
        d1 = hw;
    } else {
        c0 = -1;
        c1 = depth;
        d0 = -hw;
        d1 = hw;
    }

    // Keyboard (or the notebook's base) between the monitor and the user.
    BoxColours kb{kGrey5, kGrey3, kGrey2, kInk2};
    if (model == 2) kb = {kGrey2, kGrey1, kInk2, kInk};
    if (screenAxis == 'd') isoBox(cv, -4, 4, 3, 7, 0, 1, kb, ax, ay);
    if (screenAxis == 'c') isoBox(cv, 3, 7, -4, 4, 0, 1, kb, ax, ay);
    if (screenAxis == 'D') isoBox(cv, -4, 4, -8, -4, 0, 1, kb, ax, ay);
    if (screenAxis == 'C') isoBox(cv, -8, -4, -4, 4, 0, 1, kb, ax, ay);
    if (model == 1) { // tower beside the monitor
        if (alongC)
            isoBox(cv, c1 + 1, c1 + 5, -4, 4, 0, 12, box, ax, ay);
        else
            isoBox(cv, -4, 4, d1 + 1, d1 + 5, 0, 12, box, ax, ay);
    }
    int lift = model == 2 ? 0 : 2;
    if (model != 2) { // stand
        isoBox(cv, -2, 2, -2, 2, 0, lift, {m.casingSide, m.casingDark, m.casingDark, kInk}, ax, ay);
    }
    isoBox(cv, c0, c1, d0, d1, lift, lift + m.height, box, ax, ay);
    if (model == 3) { // glowing trim of the deep-blue machine
        QPoint a = iso(c0, d1, lift + m.height) + QPoint(ax, ay),
               b = iso(c1, d1, lift + m.height) + QPoint(ax, ay);
        if (screenAxis == 'c' || screenAxis == 'C') b = iso(c1, d0, lift + m.height) + QPoint(ax, ay);
        cv.line(a.x(), a.y(), b.x(), b.y(), kScreenBlue);
    }

    // The screen on the visible face, inset by one unit.
    int w = m.width - 2, h = m.height - 2;
    if (screenAxis == 'd' || screenAxis == 'c') {
        for (int u = 0; u < w; ++u)
            for (int v = 0; v < h; ++v) {
                QPoint p = screenAxis == 'd' ? iso(c0 + 1 + u + 0.5, d1, lift + 1 + v + 0.5)
                                             : iso(c1, d1 - 1 - u - 0.5, lift + 1 + v + 0.5);
                cv.set(p.x() + ax, p.y() + ay, screenTexel(model, frame, u, v, w, h));
            }
    } else { // back of the monitor: vents
        for (int u = 2; u < w - 1; u += 2) {
            QPoint p = screenAxis == 'D' ? iso(c0 + 1 + u, d1, lift + m.height - 3)
                                         : iso(c1, d1 - 1 - u, lift + m.height - 3);
            cv.set(p.x() + ax, p.y() + ay, m.casingDark);
        }
    }
    return cv;
}

// ---- work bubbles: one colour and glyph per kind of work

struct Kind {
    QRgb colour, light;
};
const Kind kKinds[7] = {
    {kRed, kPink},             // fun: a heart
    {kYellowDark, kGoldLight}, // originality: a light bulb
    {kGreen, kGrassLight},     // graphics: a diamond
    {kPurple, kPink},          // music: a note
    {kBlue, kSkyLight},        // speed: an arrow
    {kPurpleDark, kPurple},    // bug
    {kTeal, kScreen},          // debugging: a wrench
};

// Glyph masks for the 8 × 8 and 12 × 12 bubbles ('#' = glyph colour on the disc).
const char* const kGlyph8[7][8] = {
    {"........", ".##.##..", ".#####..", ".#####..", "..###...", "...#....", "........", "........"},
    {"........", "..###...", ".#####..", ".#####..", "..###...", "..###...", "...#....", "........"},
    {"........", "...#....", "..###...", ".#####..", "..###...", "...#....", "........", "........"},
    {"........", "...###..", "...#.#..", "...#....", ".###....", ".##.....", "........", "........"},
    {"........", "...#....", "...##...", "######..", "...##...", "...#....", "........", "........"},
    {"........", ".#...#..", "..###...", ".#####..", "..###...", ".#...#..", "........", "........"},
    {"........", ".#..#...", ".####...", "..##....", "..##....", "..##....", "........", "........"},
};
const char* const kGlyph12[6][12] = {
    {"............", "............", "...##.##....", "..#######...", "..#######...", "..#######...",
     "...#####....", "....###.....", ".....#......", "............", "............", "............"},
    {"............", "....###.....", "...#####....", "..#######...", "..#######...", "...#####....",
     "....###.....", "....###.....", "....###.....", ".....#......", "............", "............"},
    {"............", ".....#......", "....###.....", "...#####....", "..#######...", "...#####....",
     "....###.....", ".....#......", "............", "............", "............", "............"},
    {"............", "......####..", "......#..#..", "......#..#..", "......#.....", "...####.....",
     "..#####.....", "..####......", "............", "............", "............", "............"},
    {"............", ".....#......", ".....##.....", "..######....", "..#######...", "..######....",
     ".....##.....", ".....#......", "............", "............", "............", "............"},
    {"............", "..#.....#...", "...#...#....", "....###.....", "..#######...", "...#####....",
     "..#######...", "...#####....", "..#..#..#...", "............", "............", "............"},
};

Canvas bubble(int kind, int size) {
    Canvas cv(size, size);
    const Kind& k = kKinds[kind];
    if (size == 5) {
        cv.rect(1, 0, 3, 5, k.colour);
        cv.rect(0, 1, 5, 3, k.colour);
        cv.set(2, 2, k.light);
        cv.set(1, 1, k.light);
        return cv;
    }
    if (size == 8) {
        cv.ellipse(0, 0, 8, 8, kInk);
        cv.ellipse(1, 1, 6, 6, kPaper);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (kGlyph8[kind][y][x] == '#') cv.set(x + 1, y, k.colour);
    } else {
        cv.ellipse(0, 0, 12, 12, kInk);
        cv.ellipse(1, 1, 10, 10, k.light);
        cv.ellipse(2, 2, 8, 8, kPaper);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (kGlyph12[kind][y][x] == '#') cv.set(x + 1, y, k.colour);
    }
    return cv;
}

Canvas skillIcon() {
    Canvas cv(12, 12);
    cv.ellipse(0, 0, 12, 12, kGoldDark);
    cv.ellipse(1, 1, 10, 10, kGold);
    cv.stamp(2, 2,
             {"...##...", "...##...", "########", ".######.", "..####..", ".##..##.", ".#....#.", "........"},
             {{'#', kPaper}});
    return cv;
}

// Great work: sparks rising from the head of the person at the desk. The glow point lies about 4 px
// left of and 8 px above the figure, so the head is at the lower middle of the cell; the sparks fly
// up from there and the face stays clear.
Canvas glow(int frame) {
    Canvas cv(24, 24);
    auto spark = [&](int x, int y, bool big) {
        cv.set(x, y, kPaper);
        cv.set(x - 1, y, kGold);
        cv.set(x + 1, y, kGold);
        cv.set(x, y - 1, kGold);
        cv.set(x, y + 1, kGold);
        if (big) {
            cv.set(x - 2, y, kGoldLight);
            cv.set(x + 2, y, kGoldLight);
            cv.set(x, y - 2, kGoldLight);
            cv.set(x, y + 2, kGoldLight);
        }
    };
    // An arc of light just over the hair.
    for (int x = 5; x <= 18; ++x) {
        double t = (x - 11.5) / 7.0;
        int y = 15 - static_cast<int>(std::lround(4 * (1 - t * t)));
        if ((x + frame) % 3 != 0) cv.set(x, y, frame ? kGoldLight : kGold);
    }
    if (frame == 0) {
        spark(4, 13, false);
        spark(19, 12, true);
        spark(9, 5, true);
        spark(15, 2, false);
    } else {
        spark(3, 9, true);
        spark(20, 15, false);
        spark(13, 4, true);
        spark(7, 1, false);
    }
    return cv;
}

Canvas backupDevice(int frame) {
    Canvas cv(24, 28);
    isoBox(cv, 0, 14, 0, 10, 0, 20, {kGrey4, kGrey3, kGrey2, kInk}, 10, 6);
    // Two tape reels on the front (+d) face; they turn between the frames.
    for (int r = 0; r < 2; ++r) {
        QPoint p = iso(3.5 + 6 * r, 10, 13) + QPoint(10, 6);
        cv.disc(p.x(), p.y(), 2, kInk2);
        cv.set(p.x() + (frame ? 1 : 0), p.y() + (frame ? 0 : 1), kGrey4);
        cv.set(p.x() - (frame ? 1 : 0), p.y() - (frame ? 0 : 1), kGrey4);
    }
    QPoint led = iso(12, 10, 5) + QPoint(10, 6);
    cv.set(led.x(), led.y(), frame ? kOrange : kGreen);
    cv.set(led.x() - 2, led.y() - 1, frame ? kGreen : kOrange);
    return cv;
}

Canvas lamp(int frame) {
    Canvas cv(58, 8);
    auto bulb = [&](int x, bool lit) {
        cv.rect(x + 1, 5, 3, 3, kGrey1);
        cv.rect(x, 1, 5, 4, lit ? kRed : kRedDark);
        cv.rect(x + 1, 0, 3, 1, lit ? kRed : kRedDark);
        if (lit) {
            cv.set(x + 1, 1, kGoldLight);
            cv.set(x + 2, 1, kPink);
        }
    };
    bulb(4, frame == 0);
    bulb(49, frame == 1);
    cv.outline(kInk);
    return cv;
}

Canvas marker() {
    Canvas cv(12, 8);
    cv.stamp(0, 0,
             {"############", ".#YYYYYYYY#.", "..#YYYYYY#..", "...#YYYY#...", "....#YY#....", ".....##....."},
             {{'#', kInk}, {'Y', kGold}});
    cv.set(3, 1, kGoldLight);
    cv.set(4, 1, kGoldLight);
    return cv;
}

Canvas trainingIcon() {
    Canvas cv(17, 12);
    // An open book with a pencil: learning in progress.
    cv.stamp(0, 0,
             {".................", "..####.....####..", ".#PPPP#...#PPPP#.", ".#PLLP##.##PLLP#.",
              ".#PPPPP#.#PPPPP#.", ".#PLLPP#.#PLLPP#.", ".#PPPPP#.#PPPPP#.", ".########.######.",
              "..BBBBBBBBBBBBB..", "................."},
             {{'#', kInk}, {'P', kPaper}, {'L', kGrey3}, {'B', kBlueDark}});
    cv.stamp(12, 0, {"...#", "..#Y", ".#Y#", "#Y#.", "##.."}, {{'#', kInk}, {'Y', kYellow}});
    return cv;
}

} // namespace

void drawSheetProps(Canvas& sheet) {
    using namespace xl::assets;
    place(sheet, chair(false, false).mirrored(), kChairEmptyFacing1);
    place(sheet, chair(false, false), kChairEmptyFacing2);
    place(sheet, chair(true, false).mirrored(), kChairOccupiedFacing1);
    place(sheet, chair(true, false), kChairOccupiedFacing2);
    place(sheet, chair(false, true), kChairFacing3);
    place(sheet, chair(false, true).mirrored(), kChairFacing4);

    // Monitor anchors per orientation, where the desk top meets the monitor stand.
    for (int model = 0; model < 4; ++model) {
        for (int frame = 0; frame < 3; ++frame) {
            place(sheet, computer(model, frame, 'c', 8, 23), computerCell(kComputerFacing1, model, frame));
            place(sheet, computer(model, frame, 'd', 23, 23), computerCell(kComputerFacing2, model, frame));
        }
        // The computers of desks whose users face the viewer never animate: one frame only.
        place(sheet, computer(model, 0, 'C', 25, 23), computerCell(kComputerFacing3, model, 0));
        place(sheet, computer(model, 0, 'D', 14, 26), computerCell(kComputerFacing4, model, 0));
    }

    for (int k = 0; k < 6; ++k) {
        place(sheet, bubble(k, 5), bubbleSmallCell(k));
        place(sheet, bubble(k, 8), bubbleMediumCell(k));
        place(sheet, bubble(k, 12), bubbleLargeCell(k));
    }
    place(sheet, bubble(6, 5), bubbleSmallCell(6));
    place(sheet, bubble(6, 8), bubbleMediumCell(6));
    place(sheet, skillIcon(), kSkillIcon);
    for (int f = 0; f < 2; ++f) {
        place(sheet, glow(f), glowCell(359, f));
        place(sheet, glow(f), glowCell(384, f));
        place(sheet, backupDevice(f), kBackupDevice[f]);
        place(sheet, lamp(f), kLamp[f]);
    }
    place(sheet, marker(), kSelectionMarker);
    place(sheet, trainingIcon(), kTrainingIcon);
}

} // namespace artgen
