// Pictures shown inside dialogs: console pictures, the scene picture set of the event scenes and
// facility windows, and the review pictures. All are drawn at half size and doubled; scenes reuse the
// office figures so the people look the same everywhere.

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"
#include "rng.h"

#include <QString>

#include <cmath>
#include <numbers>
#include <utility>

namespace artgen {

namespace {

using namespace pal;

// ---- consoles (48 × 36 logical)

struct ConsoleLook {
    // Picks the branch of the switch in console(): 0, 1 and 2 have their own cases, and 3, like
    // any other value, falls to the default computer drawing.
    int form; // 0 home console, 1 handheld held upright, 2 handheld held sideways, 3 computer
    QRgb body, bodyDark, accent;
    // Only forms 0, 1 and 2 read this. Form 0 draws an oval lid instead of the slot box, forms 1
    // and 2 turn the screen kScreenBlue instead of kLcd or kScreen, and the computer form ignores
    // it.
    bool disc; // CD drive lid instead of a cartridge slot
};

// console(i) indexes this table directly, so i must lie in 0..14. Entries from 11 up also get the
// red marker stamp at the end of console().
const ConsoleLook kConsoleLooks[15] = {
    {3, kGrey5, kGrey3, kRed, false},        // 0 ＭＳＧ: a home computer
    {1, kGrey4, kGrey2, kBlue, false},       // 1 ＷｉｎｄＳｗａｎ
    {0, kPaper, kRedDark, kRed, false},      // 2 ＦＧ
    {0, kGrey4, kPurple, kPurple, false},    // 3 ＳＦＧ
    {1, kGrey4, kGrey2, kPurpleDark, false}, // 4 ＧａｍｅＢｙ
    {3, kPaper, kGrey3, kOrange, false},     // 5 ＰＣ－凡人
    {0, kGrey4, kGrey2, kBlue, true},        // 6 ＰｌａｙＳｔａｒ
    {0, kInk2, kInk, kBlue, true},           // 7 ＰｌａｙＳｔａｒ２
    {0, kInk2, kInk, kRed, false},           // 8 ＭｅｇａＤＸ
    {0, kPaper, kGrey4, kOrange, true},      // 9 ＤｅｍＣａｔ
    {2, kInk2, kInk, kTeal, false},          // 10 ＧａｍｅＧ
    {0, kGold, kGoldDark, kRed, false},      // 11 own: home, cartridge
    {0, kGold, kGoldDark, kBlue, true},      // 12 own: home, CD-ROM
    {1, kGold, kGoldDark, kRed, false},      // 13 own: handheld, cartridge
    {2, kGold, kGoldDark, kBlue, true},      // 14 own: handheld, CD-ROM
};

// A 16 × 8 controller with an ink border and a body-coloured face. The 3 × 1 and 1 × 3 bars cross
// at (x + 3, y + 3) to form the cross pad, and a red button sits between two accent buttons.
void pad(Canvas& cv, int x, int y, const ConsoleLook& c) {
    cv.rect(x, y, 16, 8, kInk);
    cv.rect(x + 1, y + 1, 14, 6, c.body);
    cv.rect(x + 2, y + 3, 3, 1, kInk2);
    cv.rect(x + 3, y + 2, 1, 3, kInk2);
    cv.set(x + 11, y + 3, c.accent);
    cv.set(x + 13, y + 3, c.accent);
    cv.set(x + 12, y + 4, kRed);
}

// Drawn on a 48 × 36 logical grid. drawConsole doubles it afterwards, so every size here is half
// the final one.
Canvas console(int i) {
    const ConsoleLook& c = kConsoleLooks[i];
    Canvas cv(48, 36);
    // Background gradient. t = y / 36 runs from kSkyLight in the top row towards kPaper; at y = 18
    // the two colours are mixed half and half.
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 48; ++x) cv.set(x, y, mix(kSkyLight, kPaper, y / 36.0));
    // Floor band over rows 28..35. The pad and the lower body edges are drawn over it afterwards.
    cv.rect(0, 28, 48, 8, kGrey5);
    // Top face in the body colour, left face 15 % darker, right face in bodyDark, all outlined in
    // ink.
    BoxColours box{c.body, shade(c.body, 0.85), c.bodyDark, kInk};
    switch (c.form) {
    case 0:
        // iso(c, d) = (c − d, (c + d)/2 − h) plus the (24, 8) offset. Corner c = 24, d = 0 lands
        // at (48, 20) and corner c = 0, d = 14 at (10, 15), so the box spans about x 10..48.
        isoBox(cv, 0, 24, 0, 14, 0, 6, box, 24, 8);
        if (c.disc) {
            // Centre of the top face: iso(12, 7, 6) = (5, lround(3.5) = 4), which the offset moves
            // to (29, 12). Both ellipses are centred on that point.
            QPoint p = iso(12, 7, 6) + QPoint(24, 8);
            cv.ellipse(p.x() - 6, p.y() - 3, 12, 6, shade(c.body, 0.9));
            cv.ellipse(p.x() - 2, p.y() - 1, 4, 2, c.accent);
        } else {
            // The cartridge slot is a thin ink box raised from height 6 to 8, so it stands on the
            // body's top face.
            isoBox(cv, 4, 20, 5, 9, 6, 8, {kInk2, kInk, kInk, kInk}, 24, 8);
        }
        {
            // Point on the front face: iso(24, 12, 3) = (12, 15), which becomes (36, 23). The
            // light is then set two pixels left of it.
            QPoint p = iso(24, 12, 3) + QPoint(24, 8);
            cv.set(p.x() - 2, p.y(), c.accent);
        }
        // The pad overlaps the floor band and sits in front of the console.
        pad(cv, 4, 26, c);
        break;
    case 1:
        // Upright handheld: a 16 × 28 ink outline with the body inset by one pixel, then the
        // screen, cross pad and buttons.
        cv.rect(16, 3, 16, 28, kInk);
        cv.rect(17, 4, 14, 26, c.body);
        cv.rect(19, 6, 10, 9, kInk2);
        cv.rect(20, 7, 8, 7, c.disc ? kScreenBlue : kLcd);
        cv.rect(19, 20, 3, 1, kInk2);
        cv.rect(20, 19, 1, 3, kInk2);
        cv.set(26, 21, c.accent);
        cv.set(28, 19, c.accent);
        cv.rect(22, 26, 2, 1, kGrey2);
        cv.rect(25, 26, 2, 1, kGrey2);
        break;
    case 2:
        // Sideways handheld: a wide 36 × 18 body with the screen in the middle and the cross pad
        // on the left.
        cv.rect(6, 10, 36, 18, kInk);
        cv.rect(7, 11, 34, 16, c.body);
        cv.rect(16, 13, 16, 12, kInk);
        cv.rect(17, 14, 14, 10, c.disc ? kScreenBlue : kScreen);
        cv.rect(9, 17, 3, 1, kInk2);
        cv.rect(10, 16, 1, 3, kInk2);
        cv.set(35, 16, c.accent);
        cv.set(37, 18, c.accent);
        break;
    default:
        // Form 3 and any unknown form: a low keyboard box, 26 units long and 4 high, placed at
        // (22, 12).
        isoBox(cv, 0, 26, 0, 10, 0, 4, box, 22, 12); // keyboard unit
        for (int k = 0; k < 8; ++k) {
            // Eight key dots along d = 5 on the keyboard's top (h = 4). k = 0 gives iso(3, 5, 4) =
            // (−2, 0), so the dot lands at (20, 12); k = 7 lands at (41, 23).
            QPoint p = iso(3 + k * 3, 5, 4) + QPoint(22, 12);
            cv.set(p.x(), p.y(), kGrey2);
        }
        // The monitor is drawn after the keyboard, so it covers any part of the keyboard it
        // overlaps.
        cv.rect(8, 2, 20, 16, kInk);
        cv.rect(9, 3, 18, 14, c.bodyDark);
        cv.rect(11, 5, 14, 10, kScreenDark);
        cv.rect(12, 7, 6, 1, kScreen);
        cv.rect(12, 9, 9, 1, kScreen);
        cv.rect(12, 11, 4, 1, kScreen);
        cv.set(25, 16, c.accent);
        break;
    }
    // Consoles 11..14 get a 5 × 5 red marker in the top right. Its '.' cells leave the background
    // as it is.
    if (i >= 11) cv.stamp(40, 2, {"..#..", ".###.", "#####", ".###.", ".#.#."}, {{'#', kRed}}); // own console
    return cv;
}

// ---- the scene set (96 × 72 logical)

const Canvas& officeSheet() {
    // The static local builds the sheet on the first call, and every later call returns that same
    // object. Scenes therefore cut every figure and building from a single sheet.
    static const Canvas sheet = drawSheet();
    return sheet;
}

// figureCell gives the rectangle of this look and pose on the office sheet; copy returns it as a
// separate canvas.
Canvas figure(int lookN, int pose) {
    // A person cut from the office sheet, so scenes show the same staff as the office.
    xl::assets::Cell c = xl::assets::figureCell(lookN, pose);
    return officeSheet().copy(c.x, c.y, c.w, c.h);
}

// Wall over rows 0..45 with a seam every 12 px, floor over rows 46..71 with a line every 6 px from
// row 48. The shadow row 45 and the trim row 46 are drawn last so they cut off the seam ends.
void room(Canvas& cv, QRgb wall, QRgb floor) {
    cv.rect(0, 0, 96, 46, wall);
    for (int x = 0; x < 96; x += 12) cv.vline(x, 0, 45, shade(wall, 0.93));
    cv.rect(0, 46, 96, 26, floor);
    for (int y = 48; y < 72; y += 6) cv.hline(0, 95, y, shade(floor, 0.9));
    cv.hline(0, 95, 45, shade(wall, 0.7));
    cv.hline(0, 95, 46, kTrim);
}

void outdoor(Canvas& cv, QRgb sky) {
    // Sky gradient over rows 0..47, fading from `sky` towards kSkyLight. Grass fills rows 48..71.
    for (int y = 0; y < 48; ++y) cv.hline(0, 95, y, mix(sky, kSkyLight, y / 48.0));
    cv.rect(0, 48, 96, 24, kGrass);
    // Which grass-edge pixels turn dark depends only on hash2 of x with fixed arguments, not on a
    // random stream. The same columns are marked in every outdoor scene.
    for (int x = 0; x < 96; ++x)
        if (hash2(x, 3, 9) % 5 == 0) cv.set(x, 48, kGrassDark);
}

// A 4 px tabletop whose top 2 rows are lighter, and two 2 px legs, 8 px tall, set 2 px in from
// each end.
void table(Canvas& cv, int x, int y, int w) {
    cv.rect(x, y, w, 4, kWoodDark);
    cv.rect(x, y, w, 2, kWoodLight);
    cv.rect(x + 2, y + 4, 2, 8, kWoodDeep);
    cv.rect(x + w - 4, y + 4, 2, 8, kWoodDeep);
}

// A 16 × 12 ink bezel, a grey frame and an inset screen. The 4 × 2 stand sits below it at y + 12.
void monitor(Canvas& cv, int x, int y, QRgb screen) {
    cv.rect(x, y, 16, 12, kInk);
    cv.rect(x + 1, y + 1, 14, 10, kGrey4);
    cv.rect(x + 2, y + 2, 12, 8, screen);
    cv.rect(x + 6, y + 12, 4, 2, kGrey2);
}

// Twelve rays 30° (π / 6) apart, with odd k in colour a and even k in colour b. The hub disc has
// radius r / 3 with integer division, so r = 3 gives a 1 px hub.
void burst(Canvas& cv, int cx, int cy, int r, QRgb a, QRgb b) {
    for (int k = 0; k < 12; ++k) {
        double ang = k * std::numbers::pi / 6;
        int x1 = cx + static_cast<int>(std::lround(r * std::cos(ang))),
            y1 = cy + static_cast<int>(std::lround(r * std::sin(ang)));
        cv.line(cx, cy, x1, y1, (k % 2) ? a : b);
    }
    cv.disc(cx, cy, r / 3, b);
}

// Each figure's top-left 16 × 32 pixels are blitted at x, and only opaque pixels are copied. x
// then moves on by step, which single-figure calls set to 0. mirror flips each figure left to
// right.
void people(Canvas& cv, std::initializer_list<std::pair<int, int>> who, int x0, int y, int step,
            bool mirror = false) {
    int x = x0;
    for (auto [lookN, pose] : who) {
        Canvas f = figure(lookN, pose);
        cv.blit(f, 0, 0, 16, 32, x, y, mirror);
        x += step;
    }
}

// Logical 96 × 72 picture. Indices with no case of their own, such as 3, 4 and 26, get the night
// office in the default branch.
Canvas scene(int i) {
    Canvas cv(96, 72);
    switch (i) {
    case 0: // planning meeting
        room(cv, kWall, kCarpetBlue);
        cv.rect(28, 6, 40, 22, kInk2);
        cv.rect(29, 7, 38, 20, kPaper);
        // Text here and in the other scenes passes antialias = false, so glyph edges stay hard
        // like the rest of the pixel art.
        cv.text(29, 7, 38, 10, QStringLiteral("企划"), kBlueDark, 9, true, false);
        // Three joined segments draw a rising red trend across the board.
        cv.line(34, 24, 44, 19, kRed);
        cv.line(44, 19, 52, 21, kRed);
        cv.line(52, 21, 62, 12, kRed);
        people(cv, {{1, 19}, {3, 20}}, 6, 30, 14);
        people(cv, {{5, 22}, {9, 23}}, 62, 30, 14);
        table(cv, 18, 52, 60);
        break;
    case 1: // radio advert
        room(cv, kPurple, kWoodDark);
        cv.rect(30, 24, 36, 22, kInk);
        cv.rect(31, 25, 34, 20, kBrown);
        cv.disc(40, 35, 7, kInk2);
        cv.disc(40, 35, 5, kGrey2);
        cv.rect(52, 28, 10, 4, kGoldLight);
        cv.rect(52, 36, 10, 2, kGrey4);
        cv.line(60, 24, 70, 8, kGrey3);
        // Three ellipses, each wider, taller and further up-right than the last: k = 0 is 4 × 10
        // at (66, 10), k = 2 is 10 × 18 at (76, 6). The wall-coloured rect below then paints
        // kPurple back over where they meet the pole tip.
        for (int k = 0; k < 3; ++k) cv.ellipse(66 + k * 5, 10 - k * 2, 4 + k * 3, 10 + k * 4, kGoldLight);
        cv.rect(67, 8, 4, 4, kPurple);
        break;
    case 2: // negotiation
        room(cv, kWallShade, kCarpetGreen);
        people(cv, {{5, 7}}, 20, 30, 0);
        // Mirrored, so the second person faces the first across the table.
        people(cv, {{8, 7}}, 60, 30, 0, true);
        table(cv, 30, 50, 36);
        cv.rect(40, 44, 16, 6, kPaper);
        cv.text(40, 43, 16, 8, QStringLiteral("契约"), kInk, 6, false, false);
        break;
    case 5: // cinema advert
        // No room here: a black ground with a bright screen on it.
        cv.rect(0, 0, 96, 72, kInk);
        cv.rect(10, 6, 76, 40, kPaper);
        cv.rect(12, 8, 72, 36, kSkyLight);
        cv.text(12, 8, 72, 36, QStringLiteral("新作！"), kRed, 16, true, false);
        // Eight audience heads 12 px apart, with every other one 3 px lower.
        for (int k = 0; k < 8; ++k) cv.ellipse(4 + k * 12, 52 + (k % 2) * 3, 10, 14, kInk2);
        for (int k = 0; k < 4; ++k) burst(cv, 16 + k * 22, 14, 3, kGoldLight, kGold);
        break;
    case 6: // magazine advert
        room(cv, kWall, kWoodLight);
        for (int k = 0; k < 3; ++k) {
            int x = 14 + k * 24;
            cv.rect(x, 12 + k * 4, 22, 30, kInk);
            // The middle magazine (k == 1) swaps to a red cover with a paper title bar. Each
            // magazine sits 4 px lower than the one before.
            cv.rect(x + 1, 13 + k * 4, 20, 28, (k == 1) ? kRed : kPaper);
            cv.rect(x + 3, 16 + k * 4, 16, 4, (k == 1) ? kPaper : kBlue);
            cv.rect(x + 3, 24 + k * 4, 16, 10, (k == 1) ? kGoldLight : kGrey4);
        }
        break;
    case 7: // newspaper advert
        room(cv, kWallShade, kWood);
        cv.rect(16, 8, 64, 46, kInk);
        cv.rect(17, 9, 62, 44, kPaper);
        cv.text(17, 9, 62, 12, QStringLiteral("游戏新报"), kInk, 10, true, false);
        // Five text rules 5 px apart; rows 1 and 3 end 10 px earlier.
        for (int r = 0; r < 5; ++r) cv.hline(20, 76 - (r % 2) * 10, 26 + r * 5, kGrey3);
        cv.rect(52, 24, 22, 18, kGrey4);
        cv.rect(54, 26, 18, 14, kSkyLight);
        break;
    case 8: // TV advert
        room(cv, kWall, kCarpetBlue);
        cv.rect(24, 10, 48, 36, kInk);
        cv.rect(26, 12, 44, 30, kGrey1);
        cv.rect(28, 14, 40, 26, kScreenBlue);
        cv.text(28, 14, 40, 26, QStringLiteral("CM"), kGoldLight, 14, true, false);
        cv.rect(44, 46, 8, 4, kGrey2);
        // A step of 70 puts the second viewer at x = 76, on the far side of the TV.
        people(cv, {{3, 19}, {7, 20}}, 6, 36, 70);
        break;
    case 9: // internet advert
        room(cv, kSkyLight, kGrey4);
        monitor(cv, 40, 20, kPaper);
        cv.rect(42, 22, 12, 2, kBlue);
        cv.rect(42, 26, 8, 1, kGrey2);
        // Five lines from points along the top meet at (48, 26), inside the monitor.
        for (int k = 0; k < 5; ++k) cv.line(10 + k * 18, 10, 48, 26, kGrey3);
        cv.text(0, 0, 96, 14, QStringLiteral("WWW"), kBlueDark, 10, true, false);
        break;
    case 10: // staff send-off: everybody cheering
        room(cv, kWall, kCarpetBlue);
        // Poses 31 and 32 alternate along a row of five people set 18 px apart.
        people(cv, {{1, 31}, {3, 32}, {5, 31}, {7, 32}, {9, 31}}, 4, 32, 18);
        for (int k = 0; k < 10; ++k) cv.set(8 + k * 9, 6 + (k % 3) * 4, (k % 2) ? kRed : kGold);
        cv.text(0, 0, 96, 16, QStringLiteral("加油！"), kRed, 12, true, false);
        break;
    case 11: // disaster
        room(cv, kGrey3, kGrey2);
        monitor(cv, 40, 24, kInk);
        burst(cv, 48, 26, 18, kOrange, kGoldLight);
        for (int k = 0; k < 4; ++k) cv.ellipse(30 + k * 9, 4 + (k % 2) * 4, 12, 9, kGrey1);
        people(cv, {{2, 35}}, 10, 36, 0);
        break;
    case 12: // interview
        room(cv, kWall, kWoodLight);
        people(cv, {{1, 10}}, 20, 30, 0);
        people(cv, {{5, 7}}, 58, 30, 0);
        cv.rect(34, 36, 2, 8, kGrey1);
        cv.disc(35, 35, 2, kInk2);
        cv.rect(70, 18, 14, 10, kInk2); // camera
        cv.disc(68, 23, 3, kGrey1);
        cv.rect(76, 28, 2, 20, kGrey1);
        break;
    case 13:
    case 14:
    case 17:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24: { // tenants
        // Maps a scene index to its entry in kTenant. Only the tenant cases read this table, so
        // all other entries are left at 0.
        static const int kindOf[28] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       1, 0, 0, 6, 0, 2, 5, 4, 7, 8, 3, 0, 0, 0};
        outdoor(cv, kSky);
        const xl::assets::Cell& t = xl::assets::kTenant[kindOf[i]];
        // Cuts a 150 × 110 block starting 4 px right of the tenant cell.
        Canvas b = officeSheet().copy(t.x + 4, t.y, 150, 110);
        // Half the building's size, so it sits in the picture like a postcard.
        Canvas half(75, 55);
        // Halves the building by taking every second pixel, (2x, 2y), so 150 × 110 becomes 75 ×
        // 55. Transparent samples are skipped and stay clear in `half`.
        for (int y = 0; y < 55; ++y)
            for (int x = 0; x < 75; ++x) {
                QRgb c = b.at(2 * x, 2 * y);
                if (qAlpha(c)) half.set(x, y, c);
            }
        // Placed at (10, 6), so the building covers x 10..84 and y 6..60 over the sky and grass.
        cv.blit(half, 10, 6);
        break;
    }
    case 15: // consumer group
        outdoor(cv, kSkyLight);
        people(cv, {{2, 7}, {4, 10}, {8, 7}, {6, 10}}, 8, 34, 20);
        // Three placards 28 px apart, each a paper sign on a 1 px pole.
        for (int k = 0; k < 3; ++k) {
            int x = 12 + k * 28;
            cv.rect(x + 6, 8, 1, 24, kWoodDeep);
            cv.rect(x, 6, 14, 10, kPaper);
            cv.frame(x, 6, 14, 10, kInk);
            cv.text(x, 5, 14, 11, QStringLiteral("反"), kRed, 8, true, false);
        }
        break;
    case 16: // programming success
        room(cv, kNavy, kCarpetBlue);
        monitor(cv, 40, 20, kScreenDark);
        cv.rect(43, 24, 10, 1, kScreen);
        cv.rect(43, 26, 6, 1, kScreen);
        burst(cv, 48, 22, 24, kGold, kGoldLight);
        monitor(cv, 40, 20, kScreenDark);
        people(cv, {{1, 29}}, 20, 36, 0);
        break;
    case 18: // a new company
        outdoor(cv, kSky);
        cv.rect(24, 14, 48, 36, kWall);
        cv.frame(24, 14, 48, 36, kInk);
        cv.rect(20, 10, 56, 6, kRoof);
        cv.frame(20, 10, 56, 6, kInk);
        // Four 7 × 7 windows, 11 px apart from x = 28.
        for (int k = 0; k < 4; ++k) cv.rect(28 + k * 11, 22, 7, 7, kGlass);
        cv.rect(42, 36, 12, 14, kWoodDark);
        cv.rect(20, 40, 56, 2, kRed); // the opening ribbon
        cv.rect(46, 38, 4, 6, kRed);
        for (int k = 0; k < 6; ++k) cv.set(10 + k * 15, 6 + (k % 2) * 3, kGoldLight);
        break;
    case 25: // company expansion: a chart going up
        room(cv, kWall, kCarpetGreen);
        cv.rect(12, 6, 72, 42, kPaper);
        cv.frame(12, 6, 72, 42, kInk);
        // All bars end on row 46: bar k starts at y = 40 − 7k and is 6 + 7k tall. k = 0 spans rows
        // 40..45 and k = 4 spans rows 12..45; only the last bar is red.
        for (int k = 0; k < 5; ++k) cv.rect(18 + k * 13, 40 - k * 7, 9, 6 + k * 7, k == 4 ? kRed : kBlue);
        cv.line(20, 36, 78, 10, kGoldDark);
        // The stamp forms an arrowhead near the top-right end of the rising line.
        cv.stamp(74, 8, {"####", ".###", "..##", "...#"}, {{'#', kGoldDark}});
        break;
    case 27: // capacity increase: the stack of media grows
        room(cv, kWall, kWoodLight);
        for (int k = 0; k < 6; ++k) {
            // Six media stacked upwards, each 6 px above the last. k = 0 sits at y = 50, with
            // alternating blue and grey labels.
            cv.rect(30, 50 - k * 6, 24, 6, kInk);
            cv.rect(31, 51 - k * 6, 22, 4, k % 2 ? kBlue : kGrey3);
            cv.rect(35, 51 - k * 6, 8, 2, kPaper);
        }
        cv.stamp(62, 10, {"...#...", "..###..", ".#####.", "...#...", "...#...", "...#..."}, {{'#', kRed}});
        break;
    default: // spare pictures: the office at night
        room(cv, kNavy, kCarpetBlue);
        monitor(cv, 20, 28, kScreenDark);
        monitor(cv, 60, 28, kScreenDark);
        cv.rect(40, 8, 16, 12, kGlass);
        cv.disc(50, 12, 2, kGoldLight);
        break;
    }
    // Every scene, default included, gets the same one-pixel dark border.
    cv.frame(0, 0, 96, 72, kInk2);
    return cv;
}

// ---- reviews

Canvas reviewerFace(int i) {
    // Four critics, each with a signature colour: sunglasses, beret, headphones, monocle.
    static const QRgb hair[4] = {kHairBlack, kHairBrown, kHairOrange, kHairGrey};
    // Indexed by i together with hair, so reviewerFace accepts only 0..3.
    static const QRgb jacket[4] = {kInk2, kRed, kTeal, kPurpleDark};
    Canvas cv(24, 24);
    // The background is paper with 25 % of the critic's jacket colour blended in.
    cv.rect(0, 0, 24, 24, mix(kPaper, jacket[i], 0.25));
    cv.ellipse(2, 18, 20, 12, jacket[i]);
    cv.ellipse(5, 4, 14, 16, kSkinShade);
    cv.ellipse(6, 4, 12, 15, kSkin);
    cv.rect(9, 10, 2, 2, kInk);
    cv.rect(14, 10, 2, 2, kInk);
    cv.hline(10, 14, 15, kMouth);
    switch (i) {
    case 0:
        cv.ellipse(5, 2, 14, 6, hair[i]);
        cv.rect(7, 9, 10, 3, kInk); // sunglasses
        cv.set(8, 9, kGrey3);
        break;
    case 1:
        cv.ellipse(4, 1, 16, 6, kRedDark); // beret
        cv.set(12, 0, kRedDark);
        cv.rect(5, 5, 2, 6, hair[i]);
        break;
    case 2:
        cv.ellipse(5, 2, 14, 7, hair[i]);
        cv.rect(3, 8, 3, 6, kInk2); // headphones
        cv.rect(18, 8, 3, 6, kInk2);
        cv.hline(5, 18, 2, kInk2);
        break;
    default:
        cv.rect(6, 3, 3, 6, hair[i]);
        cv.rect(15, 3, 3, 6, hair[i]);
        cv.frame(13, 9, 4, 4, kGold); // monocle
        cv.hline(10, 14, 13, hair[i]);
        break;
    }
    cv.frame(0, 0, 24, 24, kInk2);
    return cv;
}

Canvas moodFace(int i) {
    // Score bands 1–2 angry, 3–4 bored, 5–6 so-so, 7–8 happy, 10 thrilled.
    static const QRgb face[5] = {kRed, kBlue, kGrey4, kYellow, kGold};
    // face[i] picks the colour, so i must be 0..4. Each case then draws its own eyes and mouth.
    Canvas cv(16, 16);
    cv.rect(0, 0, 16, 16, kPaper);
    cv.disc(7, 8, 7, kInk);
    cv.disc(7, 8, 6, face[i]);
    switch (i) {
    case 0:
        cv.line(4, 5, 6, 6, kInk);
        cv.line(11, 5, 9, 6, kInk);
        cv.set(5, 7, kInk);
        cv.set(10, 7, kInk);
        cv.hline(5, 10, 12, kInk);
        cv.set(4, 13, kInk);
        cv.set(11, 13, kInk);
        break;
    case 1:
        cv.hline(4, 6, 7, kInk);
        cv.hline(9, 11, 7, kInk);
        cv.line(5, 12, 10, 11, kInk);
        break;
    case 2:
        cv.rect(5, 6, 1, 2, kInk);
        cv.rect(10, 6, 1, 2, kInk);
        cv.hline(5, 10, 11, kInk);
        break;
    case 3:
        cv.rect(5, 6, 1, 2, kInk);
        cv.rect(10, 6, 1, 2, kInk);
        cv.hline(6, 9, 12, kInk);
        cv.set(5, 11, kInk);
        cv.set(10, 11, kInk);
        break;
    default:
        // Red stamp eyes for the top band. Its '.' cells leave the face colour visible.
        cv.stamp(3, 5, {".#...#..", "###.###.", ".#...#.."}, {{'#', kRed}});
        cv.rect(5, 10, 6, 3, kInk);
        cv.rect(6, 12, 4, 1, kRed);
        break;
    }
    return cv;
}

Canvas scoreBadge(int n) {
    Canvas cv(16, 16);
    // n ≥ 9 is gold, 7..8 green, 4..6 blue, anything lower grey. For example n = 8 gives kGreen
    // and n = 3 gives kGrey2.
    QRgb ground = n >= 9 ? kGold : (n >= 7 ? kGreen : (n >= 4 ? kBlue : kGrey2));
    cv.rect(0, 0, 16, 16, kPaper);
    cv.rect(1, 1, 14, 14, kInk);
    cv.rect(2, 2, 12, 12, ground);
    cv.rect(2, 2, 12, 1, shade(ground, 1.25));
    // 10 is the only two-digit score, so it uses 9 px text instead of 12 to fit the 14 px box.
    cv.text(1, 1, 14, 14, QString::number(n), kPaper, n == 10 ? 9 : 12, true, false);
    return cv;
}

Canvas hallOfFame(int frame) {
    Canvas cv(96, 72);
    for (int y = 0; y < 72; ++y) cv.hline(0, 95, y, mix(kPurpleDark, kNavy, y / 72.0));
    // The seed depends only on frame, so each of the two frames has its own star field and it is
    // the same on every run.
    Rng rng(frame ? 5 : 6);
    // Thirty stars in rows 0..59. Two in three are kGoldLight and every third is kPink. The banner
    // later covers rows 58 and 59.
    for (int k = 0; k < 30; ++k) cv.set(rng.below(96), rng.below(60), (k % 3) ? kGoldLight : kPink);
    // The trophy.
    cv.rect(38, 12, 20, 4, kGoldDark);
    cv.rect(39, 12, 18, 18, kGold);
    cv.ellipse(39, 22, 18, 14, kGold);
    cv.rect(42, 14, 3, 12, kGoldLight);
    cv.frame(31, 15, 8, 10, kGoldDark);
    cv.frame(57, 15, 8, 10, kGoldDark);
    cv.rect(45, 34, 6, 8, kGoldDark);
    cv.rect(38, 42, 20, 6, kGold);
    cv.rect(36, 48, 24, 5, kWoodDark);
    cv.text(36, 47, 24, 7, QStringLiteral("殿堂"), kGoldLight, 6, true, false);
    // The bursts swap corners between frame 0 and frame 1, so alternating the frames makes them
    // flicker.
    burst(cv, frame ? 20 : 76, frame ? 20 : 16, 10, kGoldLight, kPaper);
    burst(cv, frame ? 78 : 18, frame ? 40 : 44, 7, kPink, kPaper);
    cv.rect(0, 58, 96, 14, kRedDark);
    cv.text(0, 58, 96, 14, QStringLiteral("选入殿堂！"), kGoldLight, 11, true, false);
    return cv;
}

} // namespace

// Each public function draws at logical size and returns the result of scaled(2). A 48 × 36
// console is therefore returned as 96 × 72.
Canvas drawConsole(int i) {
    return console(i).scaled(2);
}
Canvas drawScenePicture(int i) {
    return scene(i).scaled(2);
}
Canvas drawReviewer(int i) {
    return reviewerFace(i).scaled(2);
}
Canvas drawMood(int i) {
    return moodFace(i).scaled(2);
}
Canvas drawScore(int n) {
    return scoreBadge(n).scaled(2);
}
Canvas drawHallOfFame(int i) {
    return hallOfFame(i).scaled(2);
}

} // namespace artgen
