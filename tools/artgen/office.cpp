// The office background: an isometric cut-away of one floor. Floor axes are c = y + x / 2 and
// d = y − x / 2 (see iso()); the office fills c 148..398, d −52..122, with its two back walls at
// c = 148 (the door wall) and d = −52 (the window wall). Seats, corridors and click regions of the scene
// code are laid on that grid, so every piece of furniture here is placed in c and d.

#include "artwork.h"
#include "palette.h"
#include "rng.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>

namespace artgen {

namespace {

using namespace pal;

constexpr double kWallC = 148, kWallD = -52, kFrontC = 398, kFrontD = 122, kWallH = 46;

// A texture function for a wall face: (along, height) → colour, or kClear to leave the pixel alone.
using FaceFn = std::function<QRgb(int along, int h)>;

// Paints the face of constant d from c0 to c1, h0..h1 high; `along` is c.
void faceD(Canvas& cv, double d, int c0, int c1, int h0, int h1, const FaceFn& fn) {
    for (int c = c0; c < c1; ++c) {
        QPoint base = iso(c + 0.5, d);
        for (int h = h0; h < h1; ++h) {
            QRgb col = fn(c, h);
            if (qAlpha(col)) cv.set(base.x(), base.y() - h, col);
        }
    }
}

// Paints the face of constant c from d0 to d1; `along` is d.
void faceC(Canvas& cv, double c, int d0, int d1, int h0, int h1, const FaceFn& fn) {
    for (int d = d0; d < d1; ++d) {
        QPoint base = iso(c, d + 0.5);
        for (int h = h0; h < h1; ++h) {
            QRgb col = fn(d, h);
            if (qAlpha(col)) cv.set(base.x(), base.y() - h, col);
        }
    }
}

// Floor point of a pixel centre.
double floorC(int x, int y) {
    return (y + 0.5) + (x + 0.5) / 2;
}
double floorD(int x, int y) {
    return (y + 0.5) - (x + 0.5) / 2;
}

bool in(double v, double lo, double hi) {
    return v >= lo && v < hi;
}

QRgb woodFloor(double c, double d) {
    int row = static_cast<int>(std::floor(d / 8));
    double fd = d - 8 * row;
    if (fd < 1) return kWoodDark;
    double jc = std::fmod(c + row * 29 + 1000, 56.0);
    if (jc < 1) return kWoodDark;
    std::uint32_t h = hash2(row, static_cast<int>(std::floor((c + row * 29 + 1000) / 56)), 7);
    QRgb base = (h % 3 == 0) ? kWoodLight : kWood;
    if (fd > 6.5 && base == kWood) return shade(kWood, 0.94);
    return base;
}

QRgb carpet(double c, double d, QRgb a, QRgb b, double c0, double c1, double d0, double d1) {
    if (c - c0 < 2 || c1 - c < 2 || d - d0 < 2 || d1 - d < 2) return shade(b, 0.85);
    int i = static_cast<int>(std::floor((c - c0) / 12)), j = static_cast<int>(std::floor((d - d0) / 12));
    return ((i + j) & 1) ? a : b;
}

QRgb tileFloor(double c, double d) {
    double fc = std::fmod(c + 1000, 16.0), fd = std::fmod(d + 1000, 16.0);
    if (fc < 1 || fd < 1) return kGrey4;
    return kGrey5;
}

QRgb grass(int x, int y) {
    std::uint32_t h = hash2(x, y, 3);
    if (h % 23 == 0) return kGrassDark;
    if (h % 31 == 0) return kGrassLight;
    // Tufts: short diagonal strokes make the lawn read as grass rather than noise.
    std::uint32_t t = hash2(x / 2, y / 3, 11);
    if (t % 17 == 0 && ((x + y) & 1)) return kGrassDark;
    return kGrass;
}

void drawGround(Canvas& cv) {
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) cv.set(x, y, grass(x, y));
    // A paved walk along the bottom edge, in front of the building plots.
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            double c = floorC(x, y), d = floorD(x, y);
            if (c > 482 && c < 500 && d > -200 && d < 260) {
                bool seam = std::fmod(d + 1000, 12.0) < 1 || c < 483.5 || c > 498.5;
                cv.set(x, y, seam ? kPathDark : kPath);
            }
        }
}

// A building plot: a concrete pad with a painted border and a little "for rent" sign.
void drawPlot(Canvas& cv, double c0, double c1, double d0, double d1) {
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            double c = floorC(x, y), d = floorD(x, y);
            if (!in(c, c0, c1) || !in(d, d0, d1)) continue;
            bool border = c - c0 < 3 || c1 - c < 3 || d - d0 < 3 || d1 - d < 3;
            bool dash = border && std::fmod(c + d + 1000, 10.0) < 5;
            QRgb col = hash2(x, y, 5) % 11 == 0 ? kConcreteDark : kConcrete;
            cv.set(x, y, dash ? kYellow : (border ? kConcreteDark : col));
        }
    // Sign post at the front corner of the pad.
    QPoint p = iso(c1 - 14, d1 - 14);
    cv.rect(p.x(), p.y() - 14, 1, 14, kWoodDeep);
    cv.rect(p.x() - 9, p.y() - 23, 19, 10, kInk);
    cv.rect(p.x() - 8, p.y() - 22, 17, 8, kPaper);
    cv.text(p.x() - 8, p.y() - 23, 17, 10, QStringLiteral("空地"), kRedDark, 8, true, false);
}

void drawTree(Canvas& cv, int x, int y, int r) {
    cv.rect(x - 1, y - 2, 3, 8, kWoodDeep);
    cv.ellipse(x - r, y - 2 * r - 2, 2 * r + 1, 2 * r, kGreenDark);
    cv.ellipse(x - r + 1, y - 2 * r - 3, 2 * r - 1, 2 * r - 2, kGreen);
    cv.ellipse(x - r + 3, y - 2 * r - 2, r, r - 1, kGrassLight);
    cv.ellipse(x - 3, y + 3, 8, 3, kGrassDark);
}

void drawBush(Canvas& cv, int x, int y) {
    cv.ellipse(x - 6, y - 6, 13, 8, kGreenDark);
    cv.ellipse(x - 5, y - 7, 10, 6, kGreen);
    cv.set(x - 2, y - 5, kRed);
    cv.set(x + 2, y - 4, kPink);
}

void drawFloor(Canvas& cv) {
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            double c = floorC(x, y), d = floorD(x, y);
            if (!in(c, kWallC, kFrontC) || !in(d, kWallD, kFrontD)) continue;
            QRgb col = woodFloor(c, d);
            if (in(c, 150, 282) && in(d, kWallD, 4)) col = tileFloor(c, d);
            if (in(c, 214, 302) && in(d, 26, 106))
                col = carpet(c, d, kCarpetBlue, kCarpetBlueDark, 214, 302, 26, 106);
            if (in(c, 310, 394) && in(d, 26, 106))
                col = carpet(c, d, kCarpetGreen, kCarpetGreenDark, 310, 394, 26, 106);
            if (in(c, 298, 396) && in(d, -50, 8)) {
                bool edge = c < 301 || c > 393 || d < -47 || d > 5;
                bool stripe = std::fmod(c + 1000, 10.0) < 2;
                col = edge ? kRugDark : (stripe ? shade(kRug, 1.08) : kRug);
            }
            // Door mat and the mat under the backup device.
            if (in(c, 149, 162) && in(d, 10, 27))
                col = ((static_cast<int>(c) + static_cast<int>(d)) & 1) ? kGrey2 : kGrey1;
            cv.set(x, y, col);
        }
    // Soft shadow along the foot of both back walls.
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            double c = floorC(x, y), d = floorD(x, y);
            if (!in(c, kWallC, kFrontC) || !in(d, kWallD, kFrontD)) continue;
            if (c - kWallC < 3 || d - kWallD < 3) cv.set(x, y, shade(cv.at(x, y), 0.82));
        }
}

QRgb windowTexel(int u, int v, int w, int h) {
    // u across 0..w−1, v up 0..h−1.
    if (u == 0 || u == w - 1 || v == 0 || v == h - 1 || u == w / 2) return kTrim;
    if (v == h / 2) return kTrim;
    if ((u + v) % 9 == 0 || (u + v) % 9 == 1) return kSkyLight;
    return v > h / 2 ? kGlass : mix(kGlass, kSkyLight, 0.35);
}

void drawWalls(Canvas& cv) {
    // Wall tops (seen from above) and the cut ends.
    BoxColours cap{kTrim, kWallDark, shade(kWallDark, 0.8), kWoodDeep};
    isoBox(cv, kWallC - 5, kWallC, kWallD - 5, kFrontD, 0, kWallH, cap);
    isoBox(cv, kWallC - 5, kFrontC, kWallD - 5, kWallD, 0, kWallH, cap);

    // Door wall (constant c): door, company sign, clock.
    Canvas sign(64, 14, kClear);
    sign.rect(0, 0, 64, 14, kNavy);
    sign.frame(0, 0, 64, 14, kGold);
    sign.text(0, 0, 64, 14, QStringLiteral("星砾工房"), kGoldLight, 11, true, false, 0x84, kSerif);
    faceC(cv, kWallC, static_cast<int>(kWallD), static_cast<int>(kFrontD), 0, static_cast<int>(kWallH),
          [&](int d, int h) -> QRgb {
              if (h < 3) return kTrim;
              if (h >= kWallH - 2) return kWallDark;
              if (in(d, 9, 28) && h < 35) {
                  if (d == 9 || d == 27 || h == 34) return kWoodDeep;
                  if (d < 13) return kWoodDark; // the open door leaf
                  return h > 14 ? kSkyLight : kGrassLight;
              }
              if (in(d, 40, 104) && in(h, 26, 40)) return sign.at(103 - d, 39 - h);
              if (in(d, -40, -20) && in(h, 16, 36)) return windowTexel(d + 40, h - 16, 20, 20);
              if (in(d, 108, 118) && in(h, 28, 38)) {
                  int u = d - 113, v = h - 33; // wall clock
                  if (u * u + v * v * 2 > 28) return kClear;
                  if (u * u + v * v * 2 > 18) return kInk2;
                  if ((u == 0 && v >= 0 && v < 4) || (v == 0 && u >= 0 && u < 3)) return kInk;
                  return kPaper;
              }
              return (d & 15) == 0 ? kWallShade : kWall;
          });

    // Window wall (constant d): shelves' wall, calendar board, windows over the lounge.
    Canvas calendarLabels(24, 12, kClear);
    calendarLabels.text(0, 0, 12, 12, QStringLiteral("月"), kRedDark, 11, true, false);
    calendarLabels.text(12, 0, 12, 12, QStringLiteral("周"), kBlueDark, 11, true, false);
    Canvas training(40, 12, kClear);
    training.rect(0, 0, 40, 12, kGreenDark);
    training.text(0, -1, 40, 12, QStringLiteral("研修区"), kPaper, 10, true, false);
    faceD(cv, kWallD, static_cast<int>(kWallC), static_cast<int>(kFrontC), 0, static_cast<int>(kWallH),
          [&](int c, int h) -> QRgb {
              if (h < 3) return kTrim;
              if (h >= kWallH - 2) return kWallDark;
              if (in(c, 160, 200) && in(h, 32, 44)) return training.at(c - 160, 43 - h);
              // Calendar board: cork with "月" and "周" printed over the two page sprites.
              if (in(c, 200, 264) && in(h, 2, 44)) {
                  if (c == 200 || c == 263 || h == 2 || h == 43) return kWoodDeep;
                  if (in(c, 206, 218) && in(h, 29, 41)) {
                      QRgb t = calendarLabels.at(c - 206, 40 - h);
                      if (qAlpha(t)) return t;
                  }
                  if (in(c, 237, 249) && in(h, 29, 41)) {
                      QRgb t = calendarLabels.at(c - 237 + 12, 40 - h);
                      if (qAlpha(t)) return t;
                  }
                  return ((c + h) % 5 == 0) ? shade(kBeige, 0.9) : kBeige;
              }
              if (in(c, 266, 298) && in(h, 14, 38)) return windowTexel(c - 266, h - 14, 32, 24);
              if (in(c, 310, 350) && in(h, 14, 40)) return windowTexel(c - 310, h - 14, 40, 26);
              if (in(c, 354, 394) && in(h, 14, 40)) return windowTexel(c - 354, h - 14, 40, 26);
              return (c & 15) == 0 ? kWallShade : kWall;
          });
}

BoxColours deskColours() {
    return {kDeskTop, kDeskFront, kDeskSide, kWoodDeep};
}

// A desk: a top slab overhanging a darker body, so it reads as furniture rather than a crate.
void desk(Canvas& cv, double c0, double c1, double d0, double d1) {
    isoBox(cv, c0, c1 - 2, d0, d1 - 2, 0, 9,
           {kDeskSide, shade(kDeskSide, 0.85), shade(kDeskSide, 0.7), kWoodDeep});
    isoBox(cv, c0, c1, d0, d1, 9, 12, deskColours());
}

// Paper stacks, mugs and plants that make a desk look used; placed away from where monitors stand.
void deskClutter(Canvas& cv, double c, double d, int kind) {
    QPoint p = iso(c, d, 12);
    switch (kind % 4) {
    case 0: // papers
        cv.rect(p.x() - 2, p.y() - 2, 5, 2, kPaper);
        cv.rect(p.x() - 2, p.y(), 5, 1, kGrey3);
        break;
    case 1: // mug
        cv.rect(p.x() - 1, p.y() - 3, 3, 3, kRed);
        cv.set(p.x() + 2, p.y() - 2, kRedDark);
        break;
    case 2: // books
        cv.rect(p.x() - 2, p.y() - 2, 2, 2, kBlue);
        cv.rect(p.x(), p.y() - 3, 2, 3, kYellow);
        break;
    default: // tiny cactus
        cv.rect(p.x() - 1, p.y() - 1, 3, 2, kBrown);
        cv.rect(p.x(), p.y() - 4, 1, 3, kGreen);
        break;
    }
}

void shelf(Canvas& cv, double c0, double c1, double d0, double d1, int h) {
    isoBox(cv, c0, c1, d0, d1, 0, h, {kWoodDark, kWood, kWoodDark, kWoodDeep});
    // Book spines on the front (+d) face.
    static const QRgb books[] = {kRed, kBlue, kYellow, kGreen, kPurple, kTeal, kOrange};
    faceD(cv, d1, static_cast<int>(c0) + 1, static_cast<int>(c1) - 1, 2, h - 1, [&](int c, int hh) -> QRgb {
        int shelfRow = (hh - 2) / 9;
        int inRow = (hh - 2) % 9;
        if (inRow == 8 || inRow == 0) return kWoodDeep;
        int book = (c + shelfRow * 3) / 3;
        std::uint32_t k = hash2(book, shelfRow, 17);
        int top = 5 + static_cast<int>(k % 3);
        if (inRow > top) return kInk2;
        return books[k % 7];
    });
}

void plant(Canvas& cv, double c, double d) {
    isoBox(cv, c - 4, c + 4, d - 4, d + 4, 0, 7,
           {kBrown, shade(kOrange, 0.8), shade(kOrange, 0.6), kWoodDeep});
    QPoint p = iso(c, d, 7);
    cv.ellipse(p.x() - 6, p.y() - 13, 13, 12, kGreenDark);
    cv.ellipse(p.x() - 5, p.y() - 14, 10, 9, kGreen);
    cv.ellipse(p.x() - 3, p.y() - 13, 5, 4, kGrassLight);
    cv.set(p.x(), p.y() - 1, kGreenDark);
}

void sofa(Canvas& cv, double c0, double c1, double d0, double d1, int backSide) {
    BoxColours base{kTeal, kTealDark, shade(kTealDark, 0.8), kInk2};
    isoBox(cv, c0, c1, d0, d1, 0, 6, base);
    // Back rest on the side away from the sitters: 0 = at small c, 1 = at small d, 2 = at large c.
    if (backSide == 0) isoBox(cv, c0, c0 + 4, d0, d1, 6, 14, base);
    if (backSide == 1) isoBox(cv, c0, c1, d0, d0 + 4, 6, 14, base);
    if (backSide == 2) isoBox(cv, c1 - 4, c1, d0, d1, 6, 14, base);
}

void drawFurniture(Canvas& cv) {
    // Back of the training corner: bookshelves and a printer cabinet against the window wall.
    shelf(cv, 150, 200, kWallD, kWallD + 10, 30);
    isoBox(cv, 258, 282, kWallD, kWallD + 12, 0, 16, {kGrey4, kGrey3, kGrey2, kInk2}); // server cabinet
    for (int i = 0; i < 4; ++i) {
        QPoint p = iso(262 + 5 * i, kWallD + 12, 12);
        cv.set(p.x(), p.y(), (i & 1) ? kGreen : kLcd);
    }
    plant(cv, 206, kWallD + 6);

    // Training workstations: a long counter facing the window wall, its far end turned for seat 5.
    desk(cv, 256, 274, -38, -16);
    desk(cv, 150, 272, -18, 0);
    deskClutter(cv, 156, -12, 0);
    deskClutter(cv, 188, -4, 2);
    deskClutter(cv, 268, -30, 1);

    // Lounge: a U of sofas around a low table, a coffee machine and a plant.
    sofa(cv, 340, 380, -48, -36, 1);
    sofa(cv, 302, 318, -28, 6, 0);
    isoBox(cv, 332, 366, -26, -8, 0, 7, {kWoodLight, kWood, kWoodDark, kWoodDeep});
    deskClutter(cv, 344, -18, 1);
    deskClutter(cv, 356, -14, 0);
    sofa(cv, 380, 396, -28, 8, 2);
    isoBox(cv, 384, 396, -50, -38, 0, 24, {kGrey4, kRed, kRedDark, kInk}); // vending machine
    {
        QPoint p = iso(388, -38, 20);
        cv.rect(p.x() - 6, p.y(), 4, 3, kGlass);
        cv.rect(p.x() - 6, p.y() + 5, 4, 1, kYellow);
    }
    plant(cv, 304, -44);

    // Reception: the secretary's long desk beside the door, and the company computer's end of it.
    // The secretary's chair, behind her as she faces the room.
    isoBox(cv, 156, 168, 46, 58, 5, 8, {kBlue, kBlueDark, shade(kBlueDark, 0.8), kInk});
    isoBox(cv, 154, 157, 46, 58, 8, 22, {kBlueDark, kBlueDark, shade(kBlueDark, 0.8), kInk});
    desk(cv, 168, 192, 38, 88);
    deskClutter(cv, 180, 44, 0);
    {
        QPoint p = iso(180, 56, 12); // telephone
        cv.rect(p.x() - 3, p.y() - 2, 6, 3, kInk2);
        cv.rect(p.x() - 3, p.y() - 3, 6, 1, kRed);
    }

    // The two development rooms: a block of four desks each.
    for (double c0 : {230.0, 326.0}) {
        desk(cv, c0, c0 + 30, 38, 68);
        desk(cv, c0 + 30, c0 + 60, 38, 68);
        desk(cv, c0, c0 + 30, 68, 98);
        desk(cv, c0 + 30, c0 + 60, 68, 98);
        deskClutter(cv, c0 + 50, 46, 1);
        deskClutter(cv, c0 + 10, 90, 2);
        deskClutter(cv, c0 + 52, 90, 0);
        deskClutter(cv, c0 + 12, 44, 3);
    }
    plant(cv, 306, 112);
    plant(cv, 392, 114);
    plant(cv, 208, 112);
    // Water cooler by the corridor junction.
    isoBox(cv, 200, 206, 2, 8, 0, 14, {kPaper, kGrey4, kGrey3, kInk2});
    {
        QPoint p = iso(203, 5, 14);
        cv.ellipse(p.x() - 3, p.y() - 7, 7, 8, kGlass);
        cv.set(p.x() - 1, p.y() - 5, kSkyLight);
    }
}

void drawFrontWalls(Canvas& cv) {
    BoxColours low{kWallDark, kWall, kWallShade, kTrim};
    isoBox(cv, kFrontC, kFrontC + 5, kWallD - 5, kFrontD + 5, 0, 6, low);
    isoBox(cv, kWallC - 5, kFrontC + 5, kFrontD, kFrontD + 5, 0, 6, low);
}

} // namespace

Canvas drawOffice() {
    Canvas cv(466, 290, pal::kGrass);
    drawGround(cv);
    drawTree(cv, 24, 40, 9);
    drawTree(cv, 58, 22, 11);
    drawTree(cv, 12, 92, 8);
    drawTree(cv, 150, 6, 8);
    drawTree(cv, 430, 60, 10);
    drawTree(cv, 456, 104, 8);
    drawBush(cv, 96, 14);
    drawBush(cv, 380, 26);
    drawBush(cv, 8, 280);
    drawBush(cv, 300, 284);
    drawBush(cv, 460, 282);
    drawPlot(cv, 190, 274, 124, 208);
    drawPlot(cv, 270, 354, 124, 208);
    drawPlot(cv, 398, 482, -2, 80);
    drawFloor(cv);
    drawWalls(cv);
    drawFurniture(cv);
    drawFrontWalls(cv);
    return cv;
}

} // namespace artgen
