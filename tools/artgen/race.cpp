// The racecourse: three backgrounds and the sheet of horses, number badges and the goal post. The
// horses are drawn as shapes with smooth shading at each of their two sizes (never one scaled from the
// other), then their edge is made hard so that the mask says exactly which pixels are horse.

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace artgen {

namespace {

using namespace xl::assets;

constexpr double kPi = 3.14159265358979323846;
constexpr int W = kRaceWidth;
constexpr int H = kRaceHeight;

// The eight lane colours: saddle cloths, silks and badges.
constexpr std::array<QRgb, 8> kLaneColour = {pal::rgb(0xf4f4f4), pal::rgb(0x202020), pal::rgb(0xff0000),
                                             pal::rgb(0x0000ff), pal::rgb(0x804000), pal::rgb(0x00c000),
                                             pal::rgb(0x800000), pal::rgb(0xff8080)};
constexpr QRgb kSky = pal::rgb(0x8fc4ec);
constexpr QRgb kSkyLow = pal::rgb(0xd6ecf6);
constexpr QRgb kTurf = pal::rgb(0x4e9a3c);
constexpr QRgb kTurfLight = pal::rgb(0x5fae48);
constexpr QRgb kRail = pal::rgb(0xf0f0ec);
constexpr QRgb kHill = pal::rgb(0x6f9a78);
constexpr QRgb kHillFar = pal::rgb(0x9ab8b4);
constexpr QRgb kRoof = pal::rgb(0x9c3f36);
constexpr QRgb kStand = pal::rgb(0xd8cdb4);

QColor col(QRgb c) {
    return QColor::fromRgba(c);
}

// A wave that repeats `n` times across the picture's width, so a band scrolls round seamlessly.
double wave(int x, int n, double phase = 0) {
    return std::sin(2 * kPi * n * x / W + phase);
}

void skyAndHills(Canvas& cv, int bottom) {
    QPainter p(&cv.image());
    QLinearGradient sky(0, 0, 0, bottom);
    sky.setColorAt(0, col(kSky));
    sky.setColorAt(1, col(kSkyLow));
    p.fillRect(0, 0, W, bottom, sky);
    p.end();
    for (int x = 0; x < W; ++x) {
        const int far = bottom - 22 - static_cast<int>(8 * wave(x, 2) + 4 * wave(x, 5, 1));
        const int near = bottom - 10 - static_cast<int>(6 * wave(x, 3, 2) + 3 * wave(x, 7));
        cv.vline(x, far, bottom - 1, kHillFar);
        cv.vline(x, near, bottom - 1, kHill);
    }
}

// Stands with a roof and a crowd of dots, repeating every 160 pixels.
void stands(Canvas& cv, int top, int bottom) {
    cv.rect(0, top, W, bottom - top, kStand);
    const int roof = top + (bottom - top) / 4;
    cv.rect(0, top, W, roof - top, kRoof);
    for (int x = 0; x < W; x += 160) {
        cv.rect(x, top, 3, bottom - top, pal::kGrey2);
        cv.rect(x + 80, top, 3, bottom - top, pal::kGrey2);
    }
    static const QRgb kCrowd[] = {pal::rgb(0xd65a4a), pal::rgb(0x3d63b0), pal::rgb(0xe8c05e),
                                  pal::rgb(0x4d8a4a), pal::rgb(0x6e4330), pal::rgb(0xf2e0c8)};
    for (int y = roof + 3; y < bottom - 2; y += 4)
        for (int x = (y / 4) % 2 * 2; x < W; x += 4)
            if ((x * 7 + y * 13) % 5 != 0) cv.rect(x, y, 2, 2, kCrowd[(x * 3 + y * 5) % 6]);
}

// Turf with mown stripes 32 pixels wide and a white rail with posts every 32 pixels along its top.
void turf(Canvas& cv, int top, int bottom, bool rail) {
    for (int x = 0; x < W; ++x) cv.vline(x, top, bottom - 1, (x / 32) % 2 ? kTurf : kTurfLight);
    if (!rail) return;
    cv.rect(0, top + 2, W, 3, kRail);
    for (int x = 0; x < W; x += 32) cv.rect(x, top, 2, 12, kRail);
    cv.rect(0, top + 12, W, 1, shade(kTurf, 0.7));
}

// A horse and rider in a w × h box, running left; `frame` 0 has the legs stretched, 1 gathered.
void horseShape(QPainter& p, double w, double h, QRgb silks, int frame, int number, bool large) {
    p.save();
    p.scale(w / 61.0, h / 35.0);
    const QColor coat = col(pal::rgb(0x8a4a26));
    const QColor coatDark = col(pal::rgb(0x5c2e16));
    const QColor ink = col(pal::kInk);
    p.setPen(QPen(ink, 1.2));
    // Legs behind, then the body, the neck and head, the legs in front, the tail.
    auto leg = [&p](QPointF hip, QPointF knee, QPointF hoof, const QColor& c) {
        p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QVector<QPointF>{hip, knee, hoof});
    };
    if (frame == 0) {
        leg({20, 24}, {12, 28}, {5, 31}, coatDark);
        leg({44, 24}, {52, 28}, {58, 32}, coatDark);
    } else {
        leg({22, 24}, {24, 29}, {20, 33}, coatDark);
        leg({42, 24}, {38, 29}, {42, 33}, coatDark);
    }
    QLinearGradient body(0, 14, 0, 28);
    body.setColorAt(0, coat.lighter(125));
    body.setColorAt(1, coatDark);
    p.setPen(QPen(ink, 1));
    p.setBrush(body);
    p.drawEllipse(QRectF(16, 14, 32, 14));
    QPainterPath neck;
    neck.moveTo(21, 17);
    neck.lineTo(10, 7);
    neck.lineTo(4, 9);
    neck.lineTo(2, 12);
    neck.lineTo(7, 14);
    neck.lineTo(15, 24);
    neck.closeSubpath();
    p.drawPath(neck);
    if (frame == 0) {
        leg({22, 25}, {14, 26}, {7, 28}, coat);
        leg({45, 25}, {50, 30}, {56, 30}, coat);
    } else {
        leg({20, 25}, {18, 30}, {23, 33}, coat);
        leg({44, 25}, {40, 30}, {45, 33}, coat);
    }
    p.setPen(QPen(coatDark, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(47, 18), QPointF(56, frame == 0 ? 16 : 22));
    // Saddle cloth in the lane's colour, with the number on the large horse.
    p.setPen(QPen(ink, 0.8));
    p.setBrush(col(silks));
    p.drawRect(QRectF(25, 15, 13, 9));
    if (large) {
        QFont font(QString::fromLatin1(kSans));
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        const bool light = qRed(silks) + qGreen(silks) + qBlue(silks) > 480;
        p.setPen(col(light ? pal::rgb(0x101010) : pal::rgb(0xf4f4f4)));
        p.drawText(QRectF(25, 15, 13, 9), Qt::AlignCenter, QString::number(number));
    }
    // The jockey crouched over the withers: silks, cap and a bit of face.
    p.setPen(QPen(ink, 0.8));
    p.setBrush(col(silks));
    QPainterPath rider;
    rider.moveTo(22, 14);
    rider.lineTo(26, 5);
    rider.lineTo(33, 4);
    rider.lineTo(36, 12);
    rider.closeSubpath();
    p.drawPath(rider);
    p.setBrush(col(pal::kSkin));
    p.drawEllipse(QRectF(22, 1, 6, 6));
    p.setBrush(col(silks));
    p.drawChord(QRectF(22, 0, 6.5, 5), 0, 180 * 16);
    p.restore();
}

// Draws a horse into a cell of the sheet: smooth inside, a hard edge for the mask.
void putHorse(Canvas& sheet, const Cell& cell, int lane, int frame, bool large, bool faceRight) {
    QImage img(cell.w, cell.h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        if (faceRight) {
            p.translate(cell.w, 0);
            p.scale(-1, 1);
        }
        horseShape(p, cell.w, cell.h, kLaneColour[static_cast<std::size_t>(lane)], frame, lane + 1, large);
    }
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x) {
            const QRgb c = argb.pixel(x, y);
            if (qAlpha(c) < 110) continue;
            // Undo the blend with transparency, so the edge keeps the shape's own colour.
            const double a = qAlpha(c) / 255.0;
            auto un = [a](int v) { return std::min(255, static_cast<int>(std::lround(v / a))); };
            sheet.set(cell.x + x, cell.y + y, qRgb(un(qRed(c)), un(qGreen(c)), un(qBlue(c))));
        }
}

void putBadge(Canvas& sheet, int lane) {
    const Cell c = raceBadgeCell(lane);
    const QRgb fill = kLaneColour[static_cast<std::size_t>(lane)];
    sheet.disc(c.x + c.w / 2, c.y + c.h / 2, c.w / 2 - 1, pal::kInk);
    sheet.disc(c.x + c.w / 2, c.y + c.h / 2, c.w / 2 - 2, fill);
    const bool light = qRed(fill) + qGreen(fill) + qBlue(fill) > 480;
    sheet.text(c.x, c.y, c.w, c.h, QString::number(lane + 1), light ? pal::rgb(0x101010) : pal::rgb(0xf4f4f4),
               13, true);
}

void putGoalPost(Canvas& sheet) {
    const Cell g = kGoalPost;
    const int cx = g.x + g.w / 2;
    sheet.rect(cx - 2, g.y + 20, 5, g.h - 20, kRail);
    sheet.rect(cx + 2, g.y + 20, 1, g.h - 20, pal::kGrey3);
    sheet.disc(cx, g.y + 11, 11, pal::kInk);
    sheet.disc(cx, g.y + 11, 10, pal::rgb(0xe02020));
    sheet.disc(cx, g.y + 11, 6, pal::rgb(0xf4f4f4));
    sheet.disc(cx, g.y + 11, 3, pal::rgb(0xe02020));
}

} // namespace

Canvas drawRaceStart() {
    Canvas cv(W, H, pal::kPaper);
    skyAndHills(cv, 24);
    turf(cv, 24, H, false);
    // The far rail above the lanes and the near one below them; a faint line between lanes.
    cv.rect(0, 30, W, 2, kRail);
    cv.rect(0, 150, W, 2, kRail);
    for (int lane = 1; lane < 8; ++lane) cv.hline(0, W - 1, 36 + 12 * lane + 20, shade(kTurf, 0.92));
    for (int x = 0; x < W; x += 40) {
        cv.rect(x, 26, 2, 6, kRail);
        cv.rect(x, 148, 2, 8, kRail);
    }
    // The start gate at the left.
    cv.rect(30, 30, 4, 122, pal::kGrey3);
    cv.rect(18, 30, 16, 3, pal::kGrey2);
    turf(cv, 156, H, false);
    cv.rect(0, 156, W, 2, shade(kTurf, 0.8));
    return cv;
}

Canvas drawRaceCloseUp() {
    Canvas cv(W, H, pal::kPaper);
    skyAndHills(cv, kRaceBandBottom[0]);
    stands(cv, kRaceBandBottom[0], kRaceBandBottom[1]);
    turf(cv, kRaceBandBottom[1], H, true);
    return cv;
}

Canvas drawRaceStretch() {
    Canvas cv(W, H, pal::kPaper);
    skyAndHills(cv, 22);
    stands(cv, 22, 96);
    turf(cv, 96, H, true);
    // Distance boards every 320 pixels on the rail.
    for (int x = 100; x < W; x += 320) {
        cv.rect(x, 84, 14, 12, pal::kInk);
        cv.rect(x + 1, 85, 12, 10, kRail);
    }
    return cv;
}

Canvas drawRaceSheet() {
    Canvas sheet(kRaceSheetWidth, kRaceSheetHeight);
    for (int lane = 0; lane < 8; ++lane) {
        for (int frame = 0; frame < 2; ++frame) {
            putHorse(sheet, smallHorseCell(lane, frame), lane, frame, false, true);
            putHorse(sheet, largeHorseCell(lane, frame), lane, frame, true, false);
        }
        putBadge(sheet, lane);
    }
    putGoalPost(sheet);
    return sheet;
}

QImage raceSheetColour(const Canvas& s) {
    QImage out(s.width(), s.height(), QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const QRgb c = s.at(x, y);
            out.setPixel(x, y, qAlpha(c) ? qRgb(qRed(c), qGreen(c), qBlue(c)) : 0xff000000u);
        }
    return out;
}

} // namespace artgen
