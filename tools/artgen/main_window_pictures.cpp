// Pictures of the main window: the title screen, the wallpaper behind the child windows, the sixteen
// strip icons in their four states and the window-icon frames (a little star that dozes, wakes and
// looks around).

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"
#include "rng.h"

#include <QString>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace artgen {

namespace {

using namespace pal;

// ---- title: a starry night over a small lit office, the name in gold

void star(Canvas& cv, int x, int y, int size, QRgb c, QRgb core) {
    // Sizes 0 and 1 both give a single pixel; the title uses both, and they differ only in colour.
    if (size <= 1) {
        cv.set(x, y, c);
        return;
    }
    // Draws a plus with arms of length size: size 2 covers x - 2 to x + 2 and y - 2 to y + 2, nine
    // pixels, and the centre is then repainted with core.
    for (int i = -size; i <= size; ++i) {
        cv.set(x + i, y, c);
        cv.set(x, y + i, c);
    }
    cv.set(x, y, core);
    // Only stars of size 3 or more get the four diagonal neighbours, which fill out the plus.
    if (size >= 3) {
        cv.set(x - 1, y - 1, c);
        cv.set(x + 1, y - 1, c);
        cv.set(x - 1, y + 1, c);
        cv.set(x + 1, y + 1, c);
    }
}

void officeBuilding(Canvas& cv, int ox, int oy) {
    BoxColours walls{kWall, kWallShade, kWallDark, kInk};
    isoBox(cv, 0, 70, 0, 50, 0, 36, walls, ox, oy);
    // The roof's ranges are 2 wider on each side than the walls', and it sits on the wall top at
    // 36, so it overhangs.
    isoBox(cv, -2, 72, -2, 52, 36, 40, {kRoof, kRoofDark, shade(kRoofDark, 0.8), kInk}, ox, oy);
    // Lit windows on both faces.
    for (int f = 0; f < 2; ++f)
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < (f ? 4 : 6); ++i) {
                // Face 0 lies on the plane at 50 and gets six windows; face 1 lies on the plane at
                // 70 and gets four. Each has two rows, and each window is 6 × 7 cells starting
                // every 10 units from 6. The + 0.5 samples the middle of each cell.
                double along = 6 + i * 10;
                for (int a = 0; a < 6; ++a)
                    for (int b = 0; b < 7; ++b) {
                        QPoint p = f == 0 ? iso(along + a + 0.5, 50, 6 + row * 14 + b + 0.5)
                                          : iso(70, along + a + 0.5, 6 + row * 14 + b + 0.5);
                        // A fixed pattern darkens some windows. On face 0, row 0, i = 1 and i = 5
                        // give a remainder of 1 and stay navy; on row 1, i = 2 does.
                        bool lit = (i + row * 3 + f) % 4 != 1;
                        QRgb c = lit ? (b > 4 ? kGold : kGoldLight) : kNavy;
                        // The a == 0 column and the b == 6 row are painted over as frame, so of
                        // the two kGold rows only b == 5 keeps that colour.
                        if (a == 0 || b == 6) c = kInk2;
                        cv.set(p.x() + ox, p.y() + oy, c);
                    }
            }
    // Door with a warm glow spilling onto the ground.
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 10; ++b) {
            // The door is 8 × 10 cells on the same plane as face 0, starting 30 along and at
            // height 0. Its a == 0 edge and b == 9 row are ink.
            QPoint p = iso(30 + a + 0.5, 50, b + 0.5);
            cv.set(p.x() + ox, p.y() + oy, (a == 0 || b == 9) ? kInk : kGoldLight);
        }
}

} // namespace

Canvas drawTitle() {
    // Drawn at half size and doubled, so the title shares the chunky pixels of the office.
    Canvas cv(280, 200);
    for (int y = 0; y < 200; ++y) {
        // The first blend would reach purple-dark only at y = 150, but from y = 121 the second
        // blend takes over. At y = 120 the band is 0.8 of the way to purple-dark; at y = 121 it is
        // full purple-dark plus 1/80 purple, so there is a step there.
        QRgb band = mix(kNavy, kPurpleDark, std::min(1.0, y / 150.0));
        if (y > 120) band = mix(kPurpleDark, kPurple, (y - 120) / 80.0);
        for (int x = 0; x < 280; ++x) cv.set(x, y, band);
    }
    // Dithered band edges between the sky colours.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 280; ++x)
            if (hash2(x, y, 41) % 9 == 0 && y > 0) cv.set(x, y, cv.at(x, y - 1));
    Rng rng(2024);
    for (int i = 0; i < 70; ++i) {
        // The initialisers in one declaration run left to right, so the draws happen in a fixed
        // order. The second below call for s runs only when the first is not 0. Sizes 1 and 0 are
        // both single pixels, drawn in gold and grey.
        int x = rng.below(280), y = rng.below(130), s = rng.below(10) == 0 ? 2 : (rng.below(4) == 0 ? 1 : 0);
        star(cv, x, y, s, s ? kGoldLight : kGrey4, kPaper);
    }
    // Three larger stars sit at fixed places, apart from the random field.
    star(cv, 40, 24, 3, kGold, kPaper);
    star(cv, 238, 36, 3, kGold, kPaper);
    star(cv, 212, 14, 2, kGoldLight, kPaper);
    // A trail of star gravel across the sky.
    for (int i = 0; i < 40; ++i) {
        // The trail climbs from left to right. For example, i = 20 gives t = 0.5, x = 140 and y =
        // 120 − 45 + 12 sin 4.5 ≈ 63, before a jitter of rng.below(5) − 2 on each axis. Points
        // with i % 3 == 0 are pink.
        double t = i / 40.0;
        int x = static_cast<int>(20 + 240 * t), y = static_cast<int>(120 - 90 * t + 12 * std::sin(t * 9));
        cv.set(x + rng.below(5) - 2, y + rng.below(5) - 2, (i % 3) ? kGoldLight : kPink);
    }
    // Hills, the office and its lawn.
    cv.ellipse(-40, 150, 200, 90, kGreenDark);
    // Later shapes paint over earlier ones: the right hill, then the strip from y = 182, then the
    // building, each covering what lies behind.
    cv.ellipse(120, 158, 220, 90, shade(kGreenDark, 0.85));
    cv.rect(0, 182, 280, 18, shade(kGreenDark, 0.75));
    officeBuilding(cv, 140, 116);
    for (int i = 0; i < 6; ++i) {
        // The trees stagger: i = 0 stands at (24, 178), i = 1 at (78, 182) and i = 2 at (116,
        // 186). Each is a dark disc with a smaller green disc set into it, then a trunk.
        int x = 24 + i * 46 + (i % 2) * 8, y = 178 + (i % 3) * 4;
        cv.ellipse(x - 6, y - 14, 13, 13, kInk2);
        cv.ellipse(x - 5, y - 14, 11, 11, kGreenDark);
        cv.rect(x, y - 2, 1, 4, kWoodDeep);
    }

    // The name: gold letters with a dark rim and a drop shadow, then the subtitle.
    Canvas logo(280, 60);
    logo.text(0, 0, 280, 60, QStringLiteral("星砾工房ⅡDX"), kGold, 40, true, false, 0x84, kSerif);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 280; ++x)
            if (logo.opaque(x, y) && y < 26) logo.set(x, y, kGoldLight);
    logo.outline(kInk);
    // The shadow is tinted fully to ink and outlined once more, so it is a pixel fatter than the
    // logo. It is blitted first, 2 right and 2 down, so mostly its lower-right part shows.
    Canvas shadow = logo;
    shadow.tint(kInk, 1.0);
    shadow.outline(kInk);
    cv.blit(shadow, 2, 40);
    cv.blit(logo, 0, 38);
    Canvas sub(280, 16);
    sub.text(0, 0, 280, 16, QStringLiteral("～ 游戏开发公司经营模拟 ～"), kPaper, 12, false, false);
    sub.outline(kInk);
    cv.blit(sub, 0, 96);
    // All coordinates above are in the half-size canvas.
    return cv.scaled(2);
}

Canvas drawKabe() {
    // A 24-pixel repeat: pale cream paper with a small star every tile and a finer dot between.
    const int t = xl::assets::kKabeTile;
    Canvas tile(t, t, kWall);
    for (int y = 0; y < t; ++y)
        for (int x = 0; x < t; ++x)
            if (((x + y) % 12 == 0) || ((x - y + 48) % 12 == 0)) tile.set(x, y, mix(kWall, kWallShade, 0.55));
    // The middle row of the stamp is the third of five, so its centre is (11, 11), which gets the
    // gold dot next.
    tile.stamp(9, 9, {"..#..", ".###.", "#####", ".###.", ".#.#."}, {{'#', kWallShade}});
    tile.set(11, 11, kGoldLight);
    // (0, 0) lies on both diagonals; setting it to the full shade darkens the crossing at each
    // tile corner.
    tile.set(0, 0, kWallShade);
    Canvas cv(720, 552);
    // For t of 24 this fills 30 × 23 tiles exactly.
    for (int y = 0; y < 552; y += t)
        for (int x = 0; x < 720; x += t) cv.blit(tile, x, y);
    return cv;
}

// ---- strip icons

namespace {

// 17 × 17 glyphs, one per icon; letters map to palette colours below.
struct Glyph {
    // Rows may be shorter than 17. drawIcon walks each row's own length, so missing cells keep the
    // face colour.
    const char* rows[17];
};

const Glyph kGlyphs[16] = {
    {{// 0 save: a floppy disk
      ".................", ".###############.", ".#BBBWWWWWWWBBB#.", ".#BBBWWWWWWWBBB#.", ".#BBBWWWWWWWBBB#.",
      ".#BBBWWWWWWWBBB#.", ".#BBBBBBBBBBBBB#.", ".#BBBBBBBBBBBBB#.", ".#BBBGGGGGGGBBB#.", ".#BBBGGGGGKGBBB#.",
      ".#BBBGGGGGKGBBB#.", ".#BBBGGGGGGGBBB#.", ".#BBBGGGGGGGBBB#.", ".###############.", ".................",
      ".................", "................."}},
    {{// 1 load: an open folder
      ".................", ".................", ".#####...........", "#YYYYY#..........", "#YYYYYY########..",
      "#YYYYYYYYYYYYYY#.", "#YYYY###########.", "#YYY#OOOOOOOOOOO#", "#YY#OOOOOOOOOOO#.", "#YY#OOOOOOOOOOO#.",
      "#Y#OOOOOOOOOOO#..", "#Y#OOOOOOOOOOO#..", "##OOOOOOOOOOO#...", "##############...", ".................",
      ".................", "................."}},
    {{// 2 help: a question mark
      ".................", ".....#######.....", "....#WWWWWWW#....", "...#WW#####WW#...", "...#W#.....#W#...",
      "....#......#W#...", "..........#WW#...", ".........#WW#....", "........#WW#.....", "........#W#......",
      "........###......", ".................", "........###......", "........#W#......", "........###......",
      ".................", "................."}},
    {{// 3 hire: a person with a plus
      ".................", ".....####........", "....#SSSS#.......", "....#SKSK#.......", "....#SSSS#.......",
      ".....####........", "...##BBBB##......", "..#BBBBBBBB#.###.", "..#BBBBBBBB#.#G#.", "..#BBBBBBBB###G##",
      "..#BBBBBBBB#GGGGG", "..#BBBBBBBB###G##", "...########.#G#.", "...#NN##NN#..###.", "...####.###......",
      ".................", "................."}},
    {{// 4 computer
      ".................", "..#############..", "..#GGGGGGGGGGG#..", "..#GCCCCCCCCCG#..", "..#GCLLLCCCCCG#..",
      "..#GCCCCLLLCCG#..", "..#GCLLCCCCCCG#..", "..#GCCCCCCCCCG#..", "..#GGGGGGGGGGG#..", "..#############..",
      "......#GGG#......", "....#########....", "...#WWWWWWWWW#...", "..#WKWKWKWKWKW#..", "..#############..",
      ".................", "................."}},
    {{// 5 licence: a game pad and a seal
      ".................", ".................", "...###########...", "..#RRRRRRRRRRR#..", ".#RRKRRRRRRYRRR#.",
      ".#RKKKRRRRRRRYR#.", ".#RRKRRRRRRYRRR#.", ".#RRRRR#RRRRRRR#.", "..#RRR###RRRRR#..", "...###...#####...",
      ".................", "......#####......", ".....#YYYYY#.....", ".....#YKKKY#.....", ".....#YYYYY#.....",
      "......#####......", "................."}},
    {{// 6 staff information: three people
      ".................", ".................", "......###........", ".....#SSS#.......", ".###.#SSS#.###...",
      "#SSS#.###.#SSS#..", "#SSS##GGG##SSS#..", ".###.#GGG#.###...", "#BBB#GGGGG#RRR#..", "#BBBBGGGGGRRRR#..",
      "#BBBBGGGGGRRRR#..", "#BBBBGGGGGRRRR#..", ".####.###.####...", ".................", ".................",
      ".................", "................."}},
    {{// 7 sales ranking: a crown over "100"
      ".................", "..#.....#.....#..", ".#Y#...#Y#...#Y#.", ".#YY#.#YYY#.#YY#.", ".#YYY#YYYYY#YYY#.",
      ".#YYYYYYRYYYYYY#.", ".#YYYYYRRRYYYYY#.", ".###############.", ".................", "..#..###...###...",
      ".##.#...#.#...#..", "..#.#...#.#...#..", "..#.#...#.#...#..", "..#.#...#.#...#..", ".###.###...###...",
      ".................", "................."}},
    {{// 8 own titles: a game box
      ".................", "...###########...", "...#RRRRRRRRR#...", "...#RWWWWWWWR#...", "...#RWYYYYYWR#...",
      "...#RWYKKKYWR#...", "...#RWYYYYYWR#...", "...#RWWWWWWWR#...", "...#RRRRRRRRR#...", "...#RKKKKKKKR#...",
      "...#RRRRRRRRR#...", "...#RKKKKRRRR#...", "...#RRRRRRRRR#...", "...###########...", ".................",
      ".................", "................."}},
    {{// 9 buy skill: a book with a star
      ".................", ".................", "..############...", ".#GGGGGGGGGGGG#..", ".#GGGGGYGGGGGG#..",
      ".#GGGGYYYGGGGG#..", ".#GGYYYYYYYGGG#..", ".#GGGYYYYYGGGG#..", ".#GGGYYGYYGGGG#..", ".#GGGGGGGGGGGG#..",
      ".#WWWWWWWWWWWW#..", ".#KKKKKKKKKKKK#..", "..############...", ".................", ".................",
      ".................", "................."}},
    {{// 10 secretary: a speech bubble
      ".................", "..###########....", ".#WWWWWWWWWWW#...", "#WWWWWWWWWWWWW#..", "#WWKWWKWWKWWWW#..",
      "#WWWWWWWWWWWWW#..", ".#WWWWWWWWWWW#...", "..####WW#####....", ".....#W#.........", ".....##..####....",
      ".........#SSSS#..", ".........#SKSK#..", ".........#SSSS#..", "........#RRRRRR#.", "........########.",
      ".................", "................."}},
    {{// 11 pause
      ".................", ".................", "..######.######..", "..#BBBB#.#BBBB#..", "..#BBBB#.#BBBB#..",
      "..#BBBB#.#BBBB#..", "..#BBBB#.#BBBB#..", "..#BBBB#.#BBBB#..", "..#BBBB#.#BBBB#..", "..#BBBB#.#BBBB#..",
      "..#BBBB#.#BBBB#..", "..#BBBB#.#BBBB#..", "..######.######..", ".................", ".................",
      ".................", "................."}},
    {{// 12 fame: a megaphone
      ".................", ".............#...", "..........####...", ".......###RRR#.#.", "....###RRRRRR#...",
      ".###RRRRRRRRR#.##", ".#WWRRRRRRRRR#...", ".#WWRRRRRRRRR#.##", ".###RRRRRRRRR#...", "....###RRRRRR#.#.",
      "......#K###RR#...", "......#K#..####..", "......###........", ".................", ".................",
      ".................", "................."}},
    {{// 13 genre library: a stack of books
      ".................", ".................", "...###########...", "..#BBBBBBBBBBB#..", "..#BWWWWWWWWWB#..",
      "..#############..", "...#RRRRRRRRRR#..", "...#RWWWWWWWWR#..", "...############..", "..#GGGGGGGGGGG#..",
      "..#GWWWWWWWWWG#..", "..#############..", "...#YYYYYYYYYY#..", "...#YWWWWWWWWY#..", "...############..",
      ".................", "................."}},
    {{// 14 productivity: a gear
      ".................", ".......###.......", "...##.#OOO#.##...", "..#OO#OOOOO#OO#..", "..#OOOOOOOOOOO#..",
      "...#OOO###OOO#...", ".##OOO#...#OOO##.", "#OOOOO#...#OOOOO#", ".##OOO#...#OOO##.", "...#OOO###OOO#...",
      "..#OOOOOOOOOOO#..", "..#OO#OOOOO#OO#..", "...##.#OOO#.##...", ".......###.......", ".................",
      ".................", "................."}},
    {{// 15 bank: a coin with the yen sign
      ".................", "......#####......", "....##YYYYY##....", "...#YYYYYYYYY#...", "..#YYKYYYYYKYY#..",
      "..#YYYKYYYKYYY#..", ".#YYYYYKYKYYYYY#.", ".#YYYKKKKKKKYYY#.", ".#YYYYYYKYYYYYY#.", ".#YYYKKKKKKKYYY#.",
      "..#YYYYYKYYYYY#..", "..#YYYYYKYYYYY#..", "...#YYYYYYYYY#...", "....##YYYYY##....", "......#####......",
      ".................", "................."}},
};

// Unknown letters, including '.', return kClear before the grey step and are never greyed.
QRgb glyphColour(char ch, bool grey) {
    QRgb c = 0;
    switch (ch) {
    case '#':
        c = kInk;
        break;
    case 'B':
        c = kBlue;
        break;
    case 'W':
        c = kPaper;
        break;
    case 'G':
        c = kGreen;
        break;
    case 'K':
        c = kInk2;
        break;
    case 'Y':
        c = kYellow;
        break;
    case 'O':
        c = kOrange;
        break;
    case 'S':
        c = kSkin;
        break;
    case 'N':
        c = kNavy;
        break;
    case 'R':
        c = kRed;
        break;
    case 'C':
        c = kScreenDark;
        break;
    case 'L':
        c = kScreen;
        break;
    default:
        return kClear;
    }
    if (grey) {
        // Takes luminance with weights 3:6:1, then squeezes it into 120..205. White becomes (205,
        // 205, 209) and black becomes (120, 120, 124), so greyed glyphs are pale and low in
        // contrast; qRgb keeps them opaque.
        int v = (qRed(c) * 3 + qGreen(c) * 6 + qBlue(c)) / 10;
        v = 120 + v / 3;
        c = qRgb(v, v, v + 4);
    }
    return c;
}

} // namespace

Canvas drawIcon(int i, IconState s) {
    const int n = xl::assets::kIconSize;
    Canvas cv(n, n);
    // Greyed uses the same face colour as Pressed but keeps the raised bevel.
    QRgb face = s == IconState::Hover ? kGoldLight : (s == IconState::Pressed ? kGrey4 : kGrey5);
    if (s == IconState::Greyed) face = kGrey4;
    cv.rect(0, 0, n, n, face);
    // Pressed swaps the light and dark edges so the button looks sunken, and its inner shadow line
    // takes the face colour, so it vanishes.
    QRgb light = s == IconState::Pressed ? kGrey2 : kPaper, dark = s == IconState::Pressed ? kPaper : kGrey2;
    cv.hline(0, n - 1, 0, light);
    cv.vline(0, 0, n - 1, light);
    cv.hline(0, n - 1, n - 1, dark);
    cv.vline(n - 1, 0, n - 1, dark);
    cv.hline(1, n - 2, n - 2, s == IconState::Pressed ? face : kGrey3);
    cv.vline(n - 2, 1, n - 2, s == IconState::Pressed ? face : kGrey3);
    // The glyph starts 4 pixels in and moves one pixel right and down when pressed, matching the
    // sunken bevel.
    int off = s == IconState::Pressed ? 1 : 0;
    for (int y = 0; y < 17; ++y) {
        std::string_view row = kGlyphs[i].rows[y];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            QRgb c = glyphColour(row[x], s == IconState::Greyed);
            // Only opaque cells are drawn, so clear cells leave the face showing.
            if (qAlpha(c)) cv.set(4 + x + off, 4 + y + off, c);
        }
    }
    // Hover adds a gold ring just inside the bevel, drawn last over any glyph pixels beneath it.
    if (s == IconState::Hover) cv.frame(1, 1, n - 2, n - 2, kGold);
    return cv;
}

// ---- window-icon frames: a star with a face. 3 dozes, 4-2-1-0 wake up and look at the player,
// 5/6 glance left and right, 7 winks, 8 smiles, 9..14 look down, up and along the diagonals.

namespace {
// The face alone on a clear ground: the window icon puts it on the frame's grey, the desktop's icon
// keeps it clear.
Canvas windowFace(int frame) {
    Canvas cv(32, 32, kClear);
    std::vector<QPoint> pts;
    for (int k = 0; k < 10; ++k) {
        // Ten points alternate between radius 15 and 7, 36 degrees apart, starting straight up
        // from (16, 17). k = 0 gives (16, 2) and k = 1 gives (20, 11).
        double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5, r = (k % 2) ? 7.0 : 15.0;
        pts.push_back(QPoint(static_cast<int>(std::lround(16 + r * std::cos(a))),
                             static_cast<int>(std::lround(17 + r * std::sin(a)))));
    }
    cv.polygon(pts, kGold);
    // Adds a light wedge on the left side of the top point.
    cv.polygon({{16, 5}, {13, 12}, {16, 12}}, kGoldLight);
    // Eyes: pupils move with the look direction.
    int px = 0, py = 0;
    // Frames not listed keep the pupils centred.
    switch (frame) {
    case 5:
        px = -1;
        break;
    case 6:
        px = 1;
        break;
    case 9:
        py = 1;
        break;
    case 10:
        py = -1;
        break;
    case 11:
        px = 1;
        py = -1;
        break;
    case 12:
        px = -1;
        py = -1;
        break;
    case 13:
        px = -1;
        py = 1;
        break;
    case 14:
        px = 1;
        py = 1;
        break;
    default:
        break;
    }
    // An eye of openness o has white rows from y + 2 − o to y + 1, and openness 0 is one ink line
    // at y + 1. The 2-pixel pupil starts at x − 1 when looking left and at x otherwise. Its top
    // row is y + 2 − min(2, o), one lower when looking down: with o = 3 it covers y and y + 1, or
    // y + 1 and y + 2.
    auto eye = [&](int x, int y, int openness) {
        if (openness == 0) {
            cv.hline(x - 1, x + 1, y + 1, kInk);
            return;
        }
        cv.rect(x - 1, y + 2 - openness, 3, openness, kPaper);
        cv.rect(x + (px > 0 ? 0 : (px < 0 ? -1 : 0)),
                y + 2 - std::min(2, openness) + (py > 0 ? 1 : 0) - (py < 0 ? 0 : 0), 2, std::min(2, openness),
                kInk);
    };
    // Frame 3 closes the eyes, frame 4 opens them 1 row, frame 2 opens them 2, and every other
    // frame opens them fully to 3.
    int open = frame == 3 ? 0 : (frame == 4 ? 1 : (frame == 2 ? 2 : 3));
    if (frame == 7) {
        eye(12, 15, 3);
        // The wink's closed right eye lies one row lower, at y = 17, than eye() would draw it.
        cv.hline(19, 21, 17, kInk); // wink
    } else {
        eye(12, 15, open);
        eye(20, 15, open);
    }
    // Frames 0, 7 and 8 smile, with an ink line, raised corners and a red lip. The dozing frame
    // gets its own short mouth and a z, and the rest keep a flat line.
    if (frame == 3) {
        cv.hline(15, 17, 21, kInk2);
        cv.stamp(24, 3, {"###", "..#", ".#.", "###"}, {{'#', kBlueDark}}); // z
    } else if (frame == 7 || frame == 8 || frame == 0) {
        cv.hline(14, 18, 20, kInk);
        cv.set(13, 19, kInk);
        cv.set(19, 19, kInk);
        cv.hline(15, 17, 21, kRed);
    } else {
        cv.hline(15, 17, 20, kInk2);
    }
    cv.set(10, 18, kPink);
    cv.set(22, 18, kPink);
    // The outline comes after every feature, so it follows the final silhouette.
    cv.outline(kInk);
    return cv;
}
} // namespace

Canvas drawWindowIcon(int frame) {
    Canvas ground(32, 32, kGrey5);
    // The face's clear ground lets the grey show around the star's points.
    ground.blit(windowFace(frame), 0, 0);
    return ground;
}

Canvas drawAppIcon() {
    // Frame 1 has fully open eyes, centred pupils and a flat mouth.
    return windowFace(1);
}

} // namespace artgen
