/*
 * Composes every race frame off-screen in buffer_, and paintEvent only copies that buffer to the
 * widget. Each render clears to black, then draws the current stage's background: the start
 * picture, three close-up bands scrolling at their own speeds, or the stretch with its goal post.
 * The horses follow as masked sprites, and the top-three badges come after them in the two later
 * stages. Missing pictures are loaded as null images, and each drawing step skips them.
 */
#include "ui/amuse/race_canvas.h"

#include "amuse/race_run.h"
#include "core/asset_names.h"
#include "ui/assets.h"

#include <QPainter>

#include <algorithm>

namespace xl::ui {

namespace {

using namespace assets;

// Converting to RGB32 keeps the sheets in the buffer's format for the raster operations. A picture
// that fails to load comes back null and unconverted.
QImage loadRgb(const PictureFile& f) {
    const std::string_view name = f.name.view();
    QImage img(assetPath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

// Where the lanes run on screen: from afar one above the other, close up slightly staggered so that
// every horse stays in sight when they bunch.
int farLaneY(int lane) {
    // From afar the lanes are 12 px apart from y 38: lane 0 at 38, lane 1 at 50.
    return 38 + 12 * lane;
}
int nearLaneY(int lane) {
    // Close up the lanes are only 5 px apart (lane 0 at 118, lane 1 at 123), so the large sprites
    // overlap.
    return 118 + 5 * lane;
}
constexpr int kCloseUpLeaderX = 15;
constexpr double kStretchHorseX = 415;
constexpr double kBadgesUntilCourse = -1320;

int wrap(int offset) {
    // The second modulo turns a negative remainder positive: an offset of −10 gives kRaceWidth −
    // 10, and kRaceWidth + 5 gives 5.
    return ((offset % kRaceWidth) + kRaceWidth) % kRaceWidth;
}

} // namespace

RaceCanvas::RaceCanvas(QWidget* parent)
    : QWidget(parent), start_(loadRgb(kRaceStart)), closeUp_(loadRgb(kRaceCloseUp)),
      stretch_(loadRgb(kRaceStretch)), colour_(loadRgb(kRaceSheetColour)), mask_(loadRgb(kRaceSheetMask)),
      buffer_(kRaceWidth, kRaceHeight, QImage::Format_RGB32) {
    setFixedSize(kRaceWidth, kRaceHeight);
    buffer_.fill(Qt::black);
}

void RaceCanvas::sprite(int x, int y, int cellX, int cellY, int w, int h) {
    // Without both sheets nothing is drawn, rather than drawing colour without its mask.
    if (colour_.isNull() || mask_.isNull()) return;
    QPainter p(&buffer_);
    // The mask cell is ANDed into the buffer first, then the same cell of the colour sheet is
    // XORed over it at the same spot. The order of the two steps matters.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(QPoint(x, y), mask_, QRect(cellX, cellY, w, h));
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(QPoint(x, y), colour_, QRect(cellX, cellY, w, h));
}

// A horizontal strip of a background that repeats across its width, moved right by `offset`.
void RaceCanvas::band(const QImage& background, int top, int bottom, int offset) {
    if (background.isNull()) return;
    QPainter p(&buffer_);
    const int o = wrap(offset);
    const QRect strip(0, top, kRaceWidth, bottom - top);
    // The strip is drawn twice so that the part pushed past the right edge reappears from the
    // left. With o = 100, the first copy fills x 100 to the right edge and the second fills x 0 to
    // 99.
    p.drawImage(QPoint(o, top), background, strip);
    p.drawImage(QPoint(o - kRaceWidth, top), background, strip);
}

void RaceCanvas::badges(const RaceCard& card) {
    // The top three get one badge each, 24 px apart starting at (6, 6).
    const std::array<int, 3> top = raceTopThree(card);
    for (int k = 0; k < 3; ++k) {
        const Cell c = raceBadgeCell(top[static_cast<std::size_t>(k)]);
        sprite(6 + 24 * k, 6, c.x, c.y, c.w, c.h);
    }
}

void RaceCanvas::render(const RaceCard& card) {
    buffer_.fill(Qt::black);
    // The frame alternates between 0 and 1 on successive ticks, which animates the sprites.
    const int frame = card.tick % 2;
    if (card.stage == 0) {
        band(start_, 0, kRaceHeight, 0);
        for (int lane = 0; lane < kRaceLanes; ++lane) {
            const Cell c = smallHorseCell(lane, frame);
            sprite(static_cast<int>(card.position[lane]), farLaneY(lane), c.x, c.y, c.w, c.h);
        }
    } else {
        PerLane<int> x{};
        if (card.stage == 1) {
            // Each band scrolls by ticks since kCloseUpTick times its own speed. Band b runs from
            // the previous band's bottom down to kRaceBandBottom[b].
            const int ticks = card.tick - kCloseUpTick;
            int top = 0;
            for (int b = 0; b < 3; ++b) {
                band(closeUp_, top, kRaceBandBottom[b], ticks * kRaceBandSpeed[b]);
                top = kRaceBandBottom[b];
            }
            // The leader is pinned at x 15 and every other horse is offset by its distance behind
            // the leader. With the leader at 900, a horse at 880 is drawn at 15 + 20 = 35.
            const double lead = card.position[raceLeader(card)];
            for (int lane = 0; lane < kRaceLanes; ++lane)
                x[lane] = kCloseUpLeaderX + static_cast<int>(lead - card.position[lane]);
        } else {
            // The stretch background moves by kStretchScroll − scroll, so it starts unshifted when
            // scroll equals kStretchScroll.
            band(stretch_, 0, kRaceHeight, static_cast<int>(kStretchScroll - card.scroll));
            sprite(static_cast<int>(goalPostX(card)), kRaceHeight - kGoalPost.h, kGoalPost.x, kGoalPost.y,
                   kGoalPost.w, kGoalPost.h);
            for (int lane = 0; lane < kRaceLanes; ++lane)
                x[lane] = static_cast<int>(kStretchHorseX + card.position[lane]);
        }
        for (int lane = 0; lane < kRaceLanes; ++lane) {
            // Adding the lane makes neighbouring horses show opposite frames on the same tick.
            const Cell c = largeHorseCell(lane, (frame + lane) % 2);
            sprite(x[lane], nearLaneY(lane), c.x, c.y, c.w, c.h);
        }
        const double last = *std::max_element(card.course.begin(), card.course.end());
        // Badges always show in the close-up. In the stretch they show only while the largest
        // course value is at least −1320.
        if (card.stage == 1 || last >= kBadgesUntilCourse) badges(card);
    }
    // update() only schedules a repaint; paintEvent then copies the finished buffer.
    update();
}

void RaceCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), buffer_);
}

} // namespace xl::ui
