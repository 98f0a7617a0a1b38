// The nine tenant buildings that can stand on the plots in front of the office. A cell is 160 × 120;
// its plot's far corner sits at (82, 27) of the cell, so a building is drawn in plot coordinates
// u, v = 0..84 along the floor axes. Buildings keep low at their far edge, where they stand against
// the office wall, so they never hide the desks behind them.

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"

#include <QString>

namespace artgen {

namespace {

using namespace pal;

constexpr int kOx = 82, kOy = 27;

void box(Canvas& cv, double u0, double u1, double v0, double v1, double h0, double h1, BoxColours c) {
    isoBox(cv, u0, u1, v0, v1, h0, h1, c, kOx, kOy);
}

QPoint at(double u, double v, double h) {
    return iso(u, v, h) + QPoint(kOx, kOy);
}

// Windows along the front (+v) face of a block.
void windowsFront(Canvas& cv, double u0, double u1, double v, double h0, double h1, QRgb glass,
                  int step = 10) {
    for (double u = u0 + 4; u + 5 <= u1 - 2; u += step)
        for (double hh = h0; hh + 5 <= h1; hh += 10)
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 5; ++b) {
                    QPoint p = at(u + a + 0.5, v, hh + b + 0.5);
                    cv.set(p.x(), p.y(), (a == 0 || b == 4) ? kInk2 : (a + b == 5 ? kSkyLight : glass));
                }
}

// Windows along the right (+u) face.
void windowsSide(Canvas& cv, double u, double v0, double v1, double h0, double h1, QRgb glass,
                 int step = 10) {
    for (double v = v0 + 4; v + 5 <= v1 - 2; v += step)
        for (double hh = h0; hh + 5 <= h1; hh += 10)
            for (int a = 0; a < 5; ++a)
                for (int b = 0; b < 5; ++b) {
                    QPoint p = at(u, v + a + 0.5, hh + b + 0.5);
                    cv.set(p.x(), p.y(), (a == 4 || b == 4) ? kInk2 : glass);
                }
}

void door(Canvas& cv, double u, double v, QRgb c) {
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 11; ++b) {
            QPoint p = at(u + a + 0.5, v, b + 0.5);
            cv.set(p.x(), p.y(), (a == 0 || a == 7 || b == 10) ? kInk : c);
        }
}

// A flat sign facing the viewer, standing on the roof edge.
void sign(Canvas& cv, int x, int y, int w, int h, const QString& text, QRgb ground, QRgb ink, int px = 11) {
    cv.rect(x - 1, y - 1, w + 2, h + 2, kInk);
    cv.rect(x, y, w, h, ground);
    cv.text(x, y, w, h, text, ink, px, true, true);
}

void lawn(Canvas& cv) {
    // Each building sits on a tidy lawn edge so the plot reads as landscaped.
    isoQuad(cv, 6, 82, 6, 82, 0, kGrassLight, kOx, kOy);
    isoQuad(cv, 8, 80, 8, 80, 0, kGrass, kOx, kOy);
}

Canvas tenant(int kind) {
    Canvas cv(160, 120);
    lawn(cv);
    switch (kind) {
    case 0: { // game school: two floors, blue roof, clock
        box(cv, 22, 76, 26, 74, 0, 30, {kWall, kWallShade, kWallDark, kInk});
        box(cv, 20, 78, 24, 76, 30, 34, {kBlue, kBlueDark, shade(kBlueDark, 0.8), kInk});
        windowsFront(cv, 22, 76, 74, 6, 28, kGlass);
        windowsSide(cv, 76, 26, 74, 6, 28, kGlass);
        door(cv, 44, 74, kWoodDark);
        QPoint c = at(49, 50, 34);
        cv.disc(c.x(), c.y() - 6, 5, kInk);
        cv.disc(c.x(), c.y() - 6, 4, kPaper);
        cv.line(c.x(), c.y() - 6, c.x(), c.y() - 9, kInk);
        cv.line(c.x(), c.y() - 6, c.x() + 2, c.y() - 6, kInk);
        sign(cv, 20, 62, 34, 13, QStringLiteral("学校"), kBlueDark, kPaper);
        break;
    }
    case 1: { // indoor hot spring: bath house with a steaming chimney
        box(cv, 24, 76, 28, 74, 0, 22, {kWoodLight, kWood, kWoodDark, kInk});
        box(cv, 22, 78, 26, 76, 22, 28, {kRoof, kRoofDark, shade(kRoofDark, 0.8), kInk});
        box(cv, 60, 68, 34, 42, 28, 40, {kGrey3, kGrey2, kGrey1, kInk});
        door(cv, 40, 74, kNavy);
        for (int a = 0; a < 8; ++a) { // noren curtain
            QPoint p = at(40 + a + 0.5, 74, 8.5);
            cv.set(p.x(), p.y(), (a & 1) ? kPaper : kBlue);
        }
        windowsSide(cv, 76, 28, 74, 6, 18, kGlass, 14);
        QPoint s = at(64, 38, 40);
        for (int i = 0; i < 3; ++i) cv.ellipse(s.x() - 3 + i * 2, s.y() - 7 - i * 5, 6, 4, kGrey5);
        sign(cv, 24, 64, 30, 14, QStringLiteral("♨温泉"), kRedDark, kPaper, 10);
        break;
    }
    case 2: { // used-goods shop: striped awning and boxes outside
        box(cv, 24, 76, 28, 74, 0, 24, {kBeige, shade(kBeige, 0.88), shade(kBeige, 0.75), kInk});
        box(cv, 22, 78, 26, 76, 24, 27, {kBrown, kWoodDeep, kWoodDeep, kInk});
        for (int a = 0; a < 52; ++a)
            for (int b = 0; b < 6; ++b) {
                QPoint p = at(24 + a + 0.5, 74 + b * 0.6, 20 - b + 0.5);
                cv.set(p.x(), p.y(), ((a / 4) & 1) ? kPaper : kGreen);
            }
        windowsFront(cv, 24, 76, 74, 4, 14, kGlassDark, 12);
        box(cv, 30, 36, 78, 82, 0, 5, {kBeige, kWoodLight, kWood, kWoodDeep});
        box(cv, 60, 68, 78, 82, 0, 6, {kBeige, kWoodLight, kWood, kWoodDeep});
        sign(cv, 22, 62, 36, 13, QStringLiteral("旧货店"), kGreenDark, kPaper, 10);
        break;
    }
    case 3: { // skill training institute: green roof, big windows, flag
        box(cv, 22, 76, 26, 74, 0, 32, {kWall, kWallShade, kWallDark, kInk});
        box(cv, 20, 78, 24, 76, 32, 35, {kGreen, kGreenDark, shade(kGreenDark, 0.8), kInk});
        windowsFront(cv, 22, 76, 74, 6, 30, kGlass, 12);
        windowsSide(cv, 76, 26, 74, 6, 30, kGlass, 12);
        door(cv, 44, 74, kGreenDark);
        QPoint f = at(30, 30, 35);
        cv.vline(f.x(), f.y() - 14, f.y(), kGrey1);
        cv.rect(f.x() + 1, f.y() - 14, 7, 5, kYellow);
        sign(cv, 18, 62, 42, 13, QStringLiteral("技能研修"), kGreenDark, kPaper, 10);
        break;
    }
    case 4: { // club: dark building with neon
        box(cv, 22, 76, 26, 74, 0, 28, {kPurpleDark, kPurple, kPurpleDark, kInk});
        box(cv, 20, 78, 24, 76, 28, 31, {kInk2, kInk, kInk, kInk});
        door(cv, 42, 74, kGold);
        for (int a = 0; a < 54; ++a) { // neon band
            QPoint p = at(22 + a + 0.5, 74, 24.5);
            cv.set(p.x(), p.y(), (a % 3) ? kPink : kGoldLight);
            QPoint q = at(76, 26 + a * 48 / 54.0 + 0.5, 24.5);
            cv.set(q.x(), q.y(), (a % 3) ? kPink : kGoldLight);
        }
        sign(cv, 20, 60, 36, 14, QStringLiteral("CLUB"), kInk, kGold, 11);
        cv.stamp(60, 58, {".#.#.", "#####", "#####", ".###.", "..#.."}, {{'#', kRed}});
        break;
    }
    case 5: { // law office: stone with columns
        box(cv, 22, 76, 26, 74, 0, 30, {kGrey4, kGrey3, kGrey2, kInk});
        box(cv, 20, 78, 24, 78, 30, 34, {kGrey5, kGrey4, kGrey3, kInk});
        for (int i = 0; i < 5; ++i)
            box(cv, 26 + i * 11, 29 + i * 11, 76, 79, 0, 30, {kPaper, kGrey5, kGrey4, kInk2});
        windowsSide(cv, 76, 26, 74, 6, 28, kGlassDark, 12);
        sign(cv, 26, 58, 24, 14, QStringLiteral("法"), kNavy, kGold, 12);
        break;
    }
    case 6: { // fate laboratory: a dome with a star
        box(cv, 24, 76, 28, 74, 0, 20, {kPurple, kPurpleDark, shade(kPurpleDark, 0.8), kInk});
        QPoint c = at(50, 51, 20);
        cv.ellipse(c.x() - 22, c.y() - 22, 45, 30, kInk);
        cv.ellipse(c.x() - 21, c.y() - 21, 43, 28, kNavy);
        cv.ellipse(c.x() - 16, c.y() - 18, 18, 10, kBlueDark);
        cv.rect(c.x() - 22, c.y() - 6, 45, 8, kPurpleDark);
        cv.hline(c.x() - 22, c.x() + 22, c.y() - 7, kInk);
        cv.stamp(c.x() + 4, c.y() - 19, {"..#..", ".###.", "#####", ".###.", ".#.#."}, {{'#', kGold}});
        for (int i = 0; i < 4; ++i) cv.set(c.x() - 12 + i * 7, c.y() - 14 + (i % 2) * 3, kGoldLight);
        door(cv, 44, 74, kInk2);
        sign(cv, 18, 64, 42, 13, QStringLiteral("命运研究"), kInk2, kGoldLight, 10);
        break;
    }
    case 7: { // productivity laboratory: a workshop with a chimney and a gear
        box(cv, 22, 76, 26, 74, 0, 22, {kGrey3, kGrey2, kGrey1, kInk});
        for (int i = 0; i < 3; ++i)
            box(cv, 22 + i * 18, 40 + i * 18, 26, 74, 22, 30,
                {kOrange, shade(kOrange, 0.8), shade(kOrange, 0.6), kInk});
        box(cv, 28, 34, 30, 36, 30, 44, {kRedDark, kRoofDark, kRoofDark, kInk});
        windowsFront(cv, 22, 76, 74, 6, 18, kGlass, 9);
        QPoint g = at(72, 60, 14);
        cv.disc(g.x() + 6, g.y() - 4, 6, kInk);
        cv.disc(g.x() + 6, g.y() - 4, 5, kYellow);
        cv.disc(g.x() + 6, g.y() - 4, 2, kInk);
        sign(cv, 16, 62, 46, 13, QStringLiteral("生产力研究"), kInk2, kYellow, 9);
        break;
    }
    default: { // new hardware laboratory: white, with a satellite dish
        box(cv, 22, 76, 26, 74, 0, 28, {kPaper, kGrey5, kGrey4, kInk});
        box(cv, 20, 78, 24, 76, 28, 31, {kGrey4, kGrey3, kGrey2, kInk});
        windowsFront(cv, 22, 76, 74, 6, 24, kScreenBlue, 8);
        windowsSide(cv, 76, 26, 74, 6, 24, kScreenBlue, 8);
        door(cv, 44, 74, kBlueDark);
        QPoint d = at(40, 40, 31);
        cv.vline(d.x(), d.y() - 6, d.y(), kGrey1);
        cv.ellipse(d.x() - 7, d.y() - 15, 14, 9, kInk);
        cv.ellipse(d.x() - 6, d.y() - 14, 12, 7, kGrey5);
        cv.set(d.x() + 1, d.y() - 11, kRed);
        sign(cv, 14, 64, 48, 13, QStringLiteral("硬件研究所"), kBlueDark, kPaper, 9);
        break;
    }
    }
    return cv;
}

} // namespace

void drawTenants(Canvas& sheet) {
    for (int kind = 0; kind < 9; ++kind) {
        const xl::assets::Cell& c = xl::assets::kTenant[kind];
        sheet.blit(tenant(kind), 0, 0, c.w, c.h, c.x, c.y);
    }
}

} // namespace artgen
