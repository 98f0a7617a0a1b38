// The contact sheet: the office composed the way the scene window composes it (mask with SRCERASE,
// colour with SRCINVERT), with people at the real seats, then the same office with the click regions
// drawn over it, then every pose of every look, the balloons, the digits and the other sheet cells.

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"

#include <QColor>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <vector>

namespace artgen {

namespace {

using namespace xl::assets;

// One seat's layout: the grid point a figure walks to, its facing (1 to 4, an index into
// seatedPos's tables), and the sheet placement of its computer, bubble, glow and training icon. A
// {} entry leaves those points at zero.
struct SeatGeo {
    int gx, gy, facing;
    Point computer, bubble, glow;
    int glowRow;
    Point training;
};

// The office's seat geometry: walk-to grid point, facing, and the sprite points of each seat.
const SeatGeo kSeats[18] = {
    {},
    {37, 35, 2, {147, 43}, {}, {}, 0, {158, 24}},
    {41, 39, 2, {179, 59}, {}, {}, 0, {190, 40}},
    {45, 43, 2, {211, 75}, {}, {}, 0, {222, 56}},
    {49, 47, 2, {243, 91}, {}, {}, 0, {254, 72}},
    {58, 46, 1, {277, 86}, {}, {}, 0, {286, 68}},
    {47, 45, 4, {184, 107}, {193, 112}, {200, 102}, 359, {}},
    {51, 49, 4, {216, 123}, {225, 128}, {232, 118}, 359, {}},
    {38, 46, 3, {153, 114}, {175, 118}, {151, 105}, 384, {}},
    {48, 60, 1, {199, 142}, {205, 144}, {210, 147}, 359, {}},
    {35, 57, 2, {131, 129}, {154, 132}, {125, 134}, 384, {}},
    {39, 61, 2, {163, 145}, {186, 148}, {157, 150}, 384, {}},
    {59, 57, 4, {280, 155}, {289, 160}, {296, 150}, 359, {}},
    {63, 61, 4, {312, 171}, {321, 176}, {328, 166}, 359, {}},
    {50, 58, 3, {249, 162}, {271, 167}, {247, 153}, 384, {}},
    {60, 72, 1, {295, 190}, {301, 192}, {306, 195}, 359, {}},
    {47, 69, 2, {227, 177}, {250, 180}, {221, 182}, 384, {}},
    {51, 73, 2, {259, 193}, {282, 196}, {253, 198}, 384, {}},
};

// A lounge place: a grid point, a pixel nudge (ox, oy) added after conversion, and a facing that
// feeds the figure's pose number.
struct Lounge {
    int gx, gy, ox, oy, facing;
};
// Twelve places. Some share a grid point, such as (60,52) for entries 0 and 1, and differ only by
// their nudge.
const Lounge kLounge[12] = {{60, 52, -6, 2, 3}, {60, 52, 0, -1, 3}, {61, 51, -2, 0, 3}, {62, 50, -4, 1, 3},
                            {66, 52, 2, -2, 4}, {67, 53, 2, -2, 4}, {68, 54, 2, -2, 4}, {69, 55, 2, -2, 4},
                            {68, 56, 8, 4, 1},  {67, 57, 8, 4, 1},  {66, 58, 8, 4, 1},  {66, 58, 0, 8, 1}};

// Grid to pixel: each grid step is 8 pixels across and 4 down, with grid (20,20) at the pixel
// origin. Example: seat 1's (37,35) gives (136,60).
Point gridToPixel(int gx, int gy) {
    return {8 * (gx - 20), 4 * (gy - 20)};
}

// Expects a seat from 1 to 17. It adds a one-cell step toward the facing and a small offset to the
// grid pixel. Example: seat 1 (facing 2) is (136,60) + (8,-4) + (2,-1) = (146,55).
Point seatedPos(int seat) {
    const SeatGeo& s = kSeats[seat];
    static const Point step[5] = {{}, {-8, -4}, {8, -4}, {8, 4}, {-8, 4}};
    static const Point off[5] = {{}, {-2, -1}, {2, -1}, {4, 2}, {-4, 2}};
    Point p = gridToPixel(s.gx, s.gy);
    Point o = off[s.facing];
    // These six seats keep the facing's x offset but force the vertical offset to 4. Seat 6
    // (facing 4) is (216,100) + (-8,4) + (-4,4) = (204,108).
    if ((seat >= 6 && seat <= 8) || (seat >= 12 && seat <= 14)) o.y = 4;
    return {p.x + step[s.facing].x + o.x, p.y + step[s.facing].y + o.y};
}

// One sheet cell placed at a pixel position. Depth is only a sort key: larger values are drawn
// later and end up on top.
struct Sprite {
    Cell cell;
    int x, y;
    double depth;
};

// The scene window's two blits: SRCERASE (mask AND NOT dest) then SRCINVERT (XOR colour).
void blitSprite(QImage& buf, const QImage& colour, const QImage& mask, const Sprite& s) {
    // Walks the cell's own width and height. Source pixels are read from the same offsets in both
    // sheets.
    for (int j = 0; j < s.cell.h; ++j)
        for (int i = 0; i < s.cell.w; ++i) {
            int x = s.x + i, y = s.y + j;
            // Per-pixel clipping, so a sprite may hang off any edge of the buffer.
            if (x < 0 || y < 0 || x >= buf.width() || y >= buf.height()) continue;
            // Alpha is masked off so the bitwise ops work on RGB alone.
            QRgb d = buf.pixel(x, y) & 0xffffff;
            QRgb m = mask.pixel(s.cell.x + i, s.cell.y + j) & 0xffffff;
            QRgb c = colour.pixel(s.cell.x + i, s.cell.y + j) & 0xffffff;
            // Where mask and colour are both white, (~d) ^ 0xffffff = d, so the destination
            // survives. Where the mask is black, the result is the colour pixel exactly.
            QRgb v = ((m & ~d) ^ c) & 0xffffff;
            // The result is written back fully opaque.
            buf.setPixel(x, y, 0xff000000u | v);
        }
}

// The sprites arrive by value, so the caller's list keeps its order.
QImage compose(const QImage& office, const QImage& colour, const QImage& mask, std::vector<Sprite> sprites) {
    // In RGB32, pixel() returns 0xffRRGGBB, which blitSprite expects.
    QImage buf = office.convertToFormat(QImage::Format_RGB32);
    // A stable sort keeps insertion order among equal depths.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const Sprite& a, const Sprite& b) { return a.depth < b.depth; });
    for (const Sprite& s : sprites) blitSprite(buf, colour, mask, s);
    return buf;
}

// Builds the sprite list. Depth is mostly foot y plus an offset. The calendar sits at 1, balloons
// at 500+n, overlays at 2000, the marker at 2001 and the room label at 3000.
std::vector<Sprite> busyOffice() {
    std::vector<Sprite> sp;
    auto add = [&sp](Cell c, int x, int y, double depth) { sp.push_back({c, x, y, depth}); };

    // Tenants, backup device, company computer, secretary, calendar, boards and lamps.
    const int tenantKinds[3] = {0, 6, 4};
    for (int slot = 0; slot < 3; ++slot)
        add(kTenant[tenantKinds[slot]], kTenantPos[slot].x, kTenantPos[slot].y,
            kTenantPos[slot].y + kTenantDepthOffset);
    add(digitCell(57), 137, 203, 701);
    add(kBackupDevice[0], kBackupDevicePos.x, kBackupDevicePos.y,
        kBackupDevicePos.y + kBackupDeviceDepthOffset);
    add(devComputerCell(1), kDevComputerPos.x, kDevComputerPos.y, kDevComputerPos.y + kComputerDepthOffset);
    add(secretaryCell(2), kSecretaryPos.x, kSecretaryPos.y, kSecretaryPos.y + kSecretaryDepthOffset);
    add(monthCell(4), kCalendarMonthPos.x, kCalendarMonthPos.y, 1);
    add(weekCell(2), kCalendarWeekPos.x, kCalendarWeekPos.y, 1);
    add(kBoardDeveloping, kBoardPos[0].x, kBoardPos[0].y, kBoardPos[0].y + kBoardDepthOffset);
    // The +0.5 sorts this digit just after the board it is printed on.
    add(digitCell(42), kBoardPos[0].x + 30, kBoardPos[0].y + 2, kBoardPos[0].y + kBoardDepthOffset + 0.5);
    add(kLamp[0], kLampPos[0].x, kLampPos[0].y, kLampPos[0].y + kLampDepthOffset);
    add(kBoardDebugging, kBoardPos[1].x, kBoardPos[1].y, kBoardPos[1].y + kBoardDepthOffset);
    add(kLamp[1], kLampPos[1].x, kLampPos[1].y, kLampPos[1].y + kLampDepthOffset);

    // Every seat taken, in every look, typing or stretching.
    for (int seat = 1; seat <= 17; ++seat) {
        const SeatGeo& s = kSeats[seat];
        // Looks cycle 1 to 10, so seat 11 reuses look 1.
        int f = s.facing, lookN = (seat - 1) % 10 + 1;
        Point p = seatedPos(seat);
        // The pose base moves 3 per facing. Example: seat 1 (facing 2) gets 10 + 6 + 1 = 17.
        int pose = 10 + 3 * f + (seat % 3);
        // Three seats use a different pose base instead.
        if (seat == 4) pose = 28 + f;
        if (seat == 13) pose = 36 + f;
        if (seat == 16) pose = 32 + f;
        // Foot line plus seat/1000 breaks ties between seats at the same y. Seat 1 gets 55 + 28 +
        // 0.001.
        double figDepth = p.y + 28 + seat / 1000.0;
        add(figureCell(lookN, pose), p.x, p.y, figDepth);
        Point ch = kChairPos[seat];
        // Facings 1 and 2 use the occupied chair cells. Those chairs also sort at the front
        // offset.
        Cell chair = f == 1   ? kChairOccupiedFacing1
                     : f == 2 ? kChairOccupiedFacing2
                     : f == 3 ? kChairFacing3
                              : kChairFacing4;
        add(chair, ch.x, ch.y, ch.y + (f <= 2 ? kChairFrontDepthOffset : kChairBackDepthOffset));
        // Desks whose users face the viewer keep screen frame 0.
        int frame = kSeatComputerBase[seat].y == 318 ? 0 : seat % 3;
        // The second argument cycles 0 to 3 by seat.
        add(seatComputerCell(seat, seat % 4, frame), s.computer.x, s.computer.y,
            s.computer.y + kComputerDepthOffset);
    }
    // Training at workstation 2, a bubble of every size, a skill charging, a great-work glow.
    add(kTrainingIcon, kSeats[2].training.x, kSeats[2].training.y, 2000);
    add(digitCell(37), kSeats[2].training.x, kSeats[2].training.y + 14, 2000);
    add(bubbleSmallCell(0), kSeats[6].bubble.x, kSeats[6].bubble.y - 12, 2000);
    add(bubbleMediumCell(2), kSeats[7].bubble.x, kSeats[7].bubble.y - 16, 2000);
    add(bubbleLargeCell(3), kSeats[12].bubble.x - 2, kSeats[12].bubble.y - 20, 2000);
    add(digitCell(23), kSeats[12].bubble.x - 5, kSeats[12].bubble.y - 8, 2000);
    add(bubbleSmallCell(6), kSeats[14].bubble.x, kSeats[14].bubble.y - 10, 2000);
    add(kSkillIcon, kSeats[15].bubble.x - 5, kSeats[15].bubble.y - 20, 2000);
    add(digitCell(8), kSeats[15].bubble.x - 8, kSeats[15].bubble.y - 7, 2000);
    // One more than the seat's figure foot depth puts the glow after that figure. Seat 9's figure
    // is at 183.009 and its glow at 184.
    add(glowCell(359, 0), kSeats[9].glow.x, kSeats[9].glow.y, seatedPos(9).y + 29);
    add(glowCell(384, 1), kSeats[11].glow.x, kSeats[11].glow.y, seatedPos(11).y + 29);

    // The lounge, full.
    for (int i = 0; i < 12; ++i) {
        const Lounge& l = kLounge[i];
        Point p = gridToPixel(l.gx, l.gy);
        // Lounge place 5 takes the next pose number up from its facing's base.
        add(figureCell(i % 10 + 1, 10 + 3 * l.facing + (i == 5 ? 1 : 0)), p.x + l.ox, p.y + l.oy,
            p.y + 28 + (i == 0 ? 2 : 0));
    }
    // Walkers on the corridors, one per direction, and one at the door.
    add(figureCell(3, 7), 128, 56, 56 + 28);
    add(figureCell(5, 2), gridToPixel(55, 53).x, gridToPixel(55, 53).y, gridToPixel(55, 53).y + 28);
    add(figureCell(6, 5), gridToPixel(43, 65).x, gridToPixel(43, 65).y, gridToPixel(43, 65).y + 28);
    add(figureCell(8, 9), gridToPixel(31, 53).x, gridToPixel(31, 53).y, gridToPixel(31, 53).y + 28);
    add(figureCell(9, 11), gridToPixel(66, 64).x, gridToPixel(66, 64).y, gridToPixel(66, 64).y + 28);
    // Balloons over some of them; the marker over the walker at junction B.
    Point b = gridToPixel(55, 53);
    // 2001 keeps the marker above the 2000 overlays.
    add(kSelectionMarker, b.x + 2, b.y - 8 - 2, 2001);
    // Indexed by balloon number. 0 means no balloon, so only balloons 4, 7, 10 and 13 appear, over
    // seats 16, 2, 7 and 13.
    const int balloonSeat[] = {0, 0, 0, 0, 16, 0, 0, 2, 0, 0, 7, 0, 0, 13, 0, 0, 0};
    for (int n = 1; n <= 16; ++n) {
        int seat = balloonSeat[n];
        if (seat == 0) continue;
        Point p = seatedPos(seat);
        // 500+n sorts above the figures, whose y-based depths stay lower, and below the 2000
        // overlays.
        add(kBalloon[n], p.x - 4, p.y - 12, 500 + n);
    }
    Point lp = gridToPixel(kLounge[6].gx, kLounge[6].gy);
    // Place 6's nudge (2,-2) comes first, then the same (-4,-12) balloon offset.
    add(kBalloon[3], lp.x + 2 - 4, lp.y - 2 - 12, 520);
    add(kBalloon[8], 128 - 4, 56 - 12, 521);
    add(kPointerRoom1, 330, 196, 3000);
    return sp;
}

// Qt's default fast transformation copies pixels without smoothing, so each pixel becomes an f×f
// block.
QImage scaled(const QImage& img, int f) {
    return img.scaled(img.width() * f, img.height() * f);
}

// Click regions of the scene window, as (c, d) bounds; outlined so one can see they land on furniture.
struct Region {
    double c0, c1, d0, d1;
    int x0, x1;
    QRgb colour;
};

void drawRegions(QImage& img, int f) {
    // Entry s is seat s+1.
    const Region seatsR[] = {
        {133, 176, -27, -2, 146, 191, 0},  {165, 208, -27, -2, 178, 223, 0}, {197, 240, -27, -2, 210, 255, 0},
        {244, 271, -59, -18, 272, 319, 0}, {229, 272, -27, -2, 242, 287, 0}, {212, 255, 20, 47, 178, 223, 0},
        {244, 287, 20, 47, 210, 255, 0},   {212, 239, 36, 77, 146, 191, 0},  {260, 287, 36, 77, 193, 238, 0},
        {212, 255, 68, 95, 130, 175, 0},   {244, 287, 68, 95, 162, 207, 0},  {308, 351, 20, 47, 274, 319, 0},
        {340, 383, 20, 47, 306, 351, 0},   {308, 335, 36, 77, 242, 287, 0},  {356, 383, 36, 77, 289, 334, 0},
        {308, 351, 68, 95, 226, 271, 0},   {340, 383, 68, 95, 258, 303, 0},
    };
    // An x range of -999 to 999 leaves only the diagonal bounds in effect.
    const Region others[] = {
        {292, 383, -60, 0, 306, 415, 0xffff8000},    {190, 274, 124, 208, -999, 999, 0xffff00ff},
        {270, 354, 124, 208, -999, 999, 0xffff00ff}, {398, 482, -2, 80, -999, 999, 0xffff00ff},
        {228, 260, 34, 69, -999, 999, 0xff00ffff},   {324, 356, 34, 69, -999, 999, 0xff00ffff},
        {118, 244, -74, -28, 160, 309, 0xff0080ff},
    };
    // Example: seat 1's region holds (160,60). There c = 140 and d = -20, and x lies within 146 to
    // 191.
    auto inside = [](const Region& r, double x, double y) {
        double c = y + x / 2, d = y - x / 2;
        return c > r.c0 && c < r.c1 && d > r.d0 && d < r.d1 && x >= r.x0 && x <= r.x1;
    };
    auto outlineRegion = [&](const Region& r, QRgb col) {
        // Scans a 466×290 logical area. A pixel is an edge when any of its four neighbours falls
        // outside. inside() is pure arithmetic, so neighbours at -1 are fine. Each edge pixel
        // fills an f×f block.
        for (int y = 0; y < 290; ++y)
            for (int x = 0; x < 466; ++x) {
                if (!inside(r, x, y)) continue;
                bool edge = !inside(r, x - 1, y) || !inside(r, x + 1, y) || !inside(r, x, y - 1) ||
                            !inside(r, x, y + 1);
                if (edge)
                    for (int j = 0; j < f; ++j)
                        for (int i = 0; i < f; ++i) img.setPixel(x * f + i, y * f + j, col);
            }
    };
    for (int s = 0; s < 17; ++s)
        outlineRegion(seatsR[s], (s < 5) ? 0xffff2020 : (s < 11 ? 0xff20ff20 : 0xffffff20));
    for (const Region& r : others) outlineRegion(r, r.colour);
    // Secretary box.
    QPainter p(&img);
    p.setPen(QColor(0xff, 0x40, 0xff));
    p.drawRect(104 * f, 80 * f, 10 * f, 24 * f);
    // Seated figure boxes and computer cells.
    for (int seat = 1; seat <= 17; ++seat) {
        Point q = seatedPos(seat);
        p.setPen(QColor(255, 255, 255));
        // With a one-pixel pen, drawRect covers width+1 pixels. The -1 makes the outline span
        // exactly 16f by 32f.
        p.drawRect(q.x * f, q.y * f, 16 * f - 1, 32 * f - 1);
        p.setPen(QColor(0, 0, 0));
        const SeatGeo& s = kSeats[seat];
        p.drawRect(s.computer.x * f, s.computer.y * f, 37 * f - 1, 30 * f - 1);
        p.drawText(q.x * f + 4, q.y * f + 14, QString::number(seat));
    }
}

} // namespace

// Lays the contact sheet out top to bottom. The composed scene and the region view share the top
// row, followed by the pose grid, then the remaining cells.
QImage drawPreview() {
    Canvas office = drawOffice();
    Canvas sheet = drawSheet();
    // Both sheets feed compose and every cell blit below.
    QImage colour = sheetColour(sheet), mask = sheetMask(sheet);
    const int f = 2;

    QImage scene = compose(office.image(), colour, mask, busyOffice());
    // Scaling comes before the outlines are drawn, since drawRegions draws in screen pixels.
    QImage regions = scaled(office.image().convertToFormat(QImage::Format_RGB32), f);
    drawRegions(regions, f);

    const int poseScale = 2;
    const int posesW = 44 * 18 * poseScale, posesH = 10 * 34 * poseScale;
    // posesW is 44·18·2 = 1584, so the width becomes 1872. The height is 580 + 8 + 680 + 8 + 400 +
    // 130 = 1806.
    QImage out(std::max(932 * 2 + 8, posesW), 580 + 8 + posesH + 8 + 2 * 200 + 130, QImage::Format_RGB32);
    out.fill(QColor(0x40, 0x3a, 0x48));
    QPainter p(&out);
    p.drawImage(0, 0, scaled(scene, f));
    // 932 is the scene's scaled width that this layout assumes. 8 is the gap.
    p.drawImage(932 + 8, 0, regions);

    // Every pose of every look, on a light ground so the silhouettes show.
    int y0 = 580 + 8;
    // A 44-pose by 10-look grid on an 18×34 pitch, doubled. Pose 44 starts at 1548 and ends at
    // 1580.
    for (int lookN = 1; lookN <= 10; ++lookN)
        for (int pose = 1; pose <= 44; ++pose) {
            Cell c = figureCell(lookN, pose);
            QImage cellImg(16, 32, QImage::Format_RGB32);
            cellImg.fill(QColor(0xd8, 0xd4, 0xc8));
            // Drawing at the origin fits the 16×32 cell exactly. The light ground shows through
            // wherever mask and colour are both white.
            blitSprite(cellImg, colour, mask, {c, 0, 0, 0});
            p.drawImage((pose - 1) * 18 * poseScale, y0 + (lookN - 1) * 34 * poseScale,
                        scaled(cellImg, poseScale));
        }

    // Balloons, boards, labels and digits.
    int y1 = y0 + posesH + 8;
    // Like the pose grid, but sized to the cell, on a green ground, at scale s.
    auto cellAt = [&](Cell c, int x, int y, int s) {
        QImage cellImg(c.w, c.h, QImage::Format_RGB32);
        cellImg.fill(QColor(0x9c, 0xc8, 0x7a));
        blitSprite(cellImg, colour, mask, {c, 0, 0, 0});
        p.drawImage(x, y, scaled(cellImg, s));
    };
    // Two rows of eight.
    for (int n = 1; n <= 16; ++n) cellAt(kBalloon[n], ((n - 1) % 8) * 112, y1 + ((n - 1) / 8) * 34, 2);
    const Cell boards[] = {kBoardOutOfService, kBoardDeveloping, kBoardDebugging,
                           kBoardDoneA,        kBoardDoneB,      kBoardConsole};
    for (int i = 0; i < 6; ++i) cellAt(boards[i], 900 + i * 112, y1, 2);
    const Cell labels[] = {kPointerEmployee, kPointerBuilding, kPointerWorkstations, kPointerRoom0,
                           kPointerRoom1,    kPointerLounge,   kPointerSecretary};
    for (int i = 0; i < 7; ++i) cellAt(labels[i], 900 + i * 120, y1 + 50, 2);
    // Digits 0 to 99, twenty per row over five rows.
    for (int n = 0; n < 100; ++n) cellAt(digitCell(n), (n % 20) * 36, y1 + 80 + (n / 20) * 26, 2);
    for (int m = 1; m <= 12; ++m) cellAt(monthCell(m), 760 + (m - 1) * 62, y1 + 100, 2);
    for (int k = 0; k < 6; ++k) {
        cellAt(bubbleSmallCell(k), 760 + k * 40, y1 + 150, 3);
        cellAt(bubbleMediumCell(k), 760 + k * 40, y1 + 168, 3);
        cellAt(bubbleLargeCell(k), 760 + k * 40, y1 + 196, 3);
    }
    // Index 6 is drawn only for the small and medium bubbles.
    cellAt(bubbleSmallCell(6), 1000, y1 + 150, 3);
    cellAt(bubbleMediumCell(6), 1000, y1 + 168, 3);
    cellAt(kSkillIcon, 1040, y1 + 150, 3);
    cellAt(kTrainingIcon, 1080, y1 + 150, 3);
    cellAt(kSelectionMarker, 1140, y1 + 150, 3);
    for (int fr = 0; fr < 2; ++fr) {
        cellAt(glowCell(359, fr), 1180 + fr * 56, y1 + 150, 2);
        cellAt(glowCell(384, fr), 1300 + fr * 56, y1 + 150, 2);
        cellAt(kLamp[fr], 1420 + fr * 124, y1 + 150, 2);
        cellAt(kBackupDevice[fr], 1680 + fr * 56, y1 + 150, 2);
    }
    for (int m = 0; m < 4; ++m)
        for (int fr = 0; fr < 3; ++fr) {
            // Facings 1 and 2 show three frames per model. The last cell starts at 900 + 11·80 =
            // 1780.
            cellAt(computerCell(kComputerFacing1, m, fr), 900 + (m * 3 + fr) * 80, y1 + 250, 2);
            cellAt(computerCell(kComputerFacing2, m, fr), 900 + (m * 3 + fr) * 80, y1 + 316, 2);
        }
    for (int m = 0; m < 4; ++m) {
        // Facings 3 and 4 show frame 0 only.
        cellAt(computerCell(kComputerFacing3, m, 0), 20 + m * 80, y1 + 250, 2);
        cellAt(computerCell(kComputerFacing4, m, 0), 20 + m * 80, y1 + 316, 2);
    }
    const Cell chairs[] = {kChairEmptyFacing1,    kChairEmptyFacing2, kChairOccupiedFacing1,
                           kChairOccupiedFacing2, kChairFacing3,      kChairFacing4};
    for (int i = 0; i < 6; ++i) cellAt(chairs[i], 360 + i * 30, y1 + 250, 2);
    // Tenants are drawn unscaled on a 170-pixel pitch.
    for (int k = 0; k < 9; ++k) cellAt(kTenant[k], k * 170, y1 + 400, 1);
    // The painter is ended before out is returned.
    p.end();
    return out;
}

} // namespace artgen
