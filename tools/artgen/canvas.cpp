/*
 * A Canvas wraps a non-premultiplied ARGB32 QImage and draws into it pixel by pixel. The line,
 * polygon, ellipse, stamp and blit routines all write through set(), and frame, disc and polyline
 * are built from them. text is the one routine that hands the image to QPainter. scaled, mirrored
 * and copy return new canvases. mix and shade work on single colours, and isoQuad and isoBox
 * project (c, d, h) points through iso() and fill the results with polygon.
 */
#include "canvas.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace artgen {

Canvas::Canvas(int w, int h, QRgb fill) : img_(w, h, QImage::Format_ARGB32) {
    img_.fill(fill);
}

void Canvas::rect(int x, int y, int w, int h, QRgb c) {
    // The loop bounds are clamped to the canvas, so a rectangle hanging off an edge draws only its
    // inside part, and w or h of zero or less draws nothing.
    for (int j = std::max(0, y); j < std::min(height(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(width(), x + w); ++i) set(i, j, c);
}

// The four sides share their corner pixels: frame(0,0,4,3) sets rows 0 and 2 over columns 0..3,
// and columns 0 and 3 over rows 0..2.
void Canvas::frame(int x, int y, int w, int h, QRgb c) {
    hline(x, x + w - 1, y, c);
    hline(x, x + w - 1, y + h - 1, c);
    vline(x, y, y + h - 1, c);
    vline(x + w - 1, y, y + h - 1, c);
}

void Canvas::hline(int x0, int x1, int y, QRgb c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, QRgb c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) set(x, y, c);
}

// This is Bresenham's algorithm with one combined error term, and both endpoints are drawn. (0,0)
// to (4,2) starts with err=2 and sets (0,0), (1,1), (2,1), (3,2), (4,2).
void Canvas::line(int x0, int y0, int x1, int y1, QRgb c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::polygon(std::initializer_list<QPoint> pts, QRgb c) {
    polygon(std::vector<QPoint>(pts), c);
}

// Scanline fill at pixel centres with an even-odd rule; done by hand so the edges of isometric shapes
// come out as clean two-to-one stairs.
void Canvas::polygon(const std::vector<QPoint>& pts, QRgb c) {
    // Two or fewer points enclose no area.
    if (pts.size() < 3) return;
    int ymin = pts[0].y(), ymax = pts[0].y();
    for (const QPoint& p : pts) {
        ymin = std::min(ymin, p.y());
        ymax = std::max(ymax, p.y());
    }
    std::vector<double> xs;
    for (int y = std::max(ymin, 0); y <= std::min(ymax, height() - 1); ++y) {
        double sy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            QPoint a = pts[i], b = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex shared by two edges once. A horizontal edge fails
            // the test, so it is never divided by.
            if ((a.y() <= sy && b.y() > sy) || (b.y() <= sy && a.y() > sy)) {
                double t = (sy - a.y()) / double(b.y() - a.y());
                xs.push_back(a.x() + t * (b.x() - a.x()));
            }
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are paired in sorted order (even-odd). An odd leftover crossing is ignored.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // A pixel is filled when its centre x+0.5 lies in [xs[i], xs[i+1]). For crossings 2.0
            // and 5.0: x0=ceil(1.5)=2 and x1=ceil(4.5)-1=4, so exactly three pixels are filled.
            int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
            int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1;
            for (int x = x0; x <= x1; ++x) set(x, y, c);
        }
    }
}

void Canvas::polyline(const std::vector<QPoint>& pts, QRgb c, bool closed) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        line(pts[i].x(), pts[i].y(), pts[i + 1].x(), pts[i + 1].y(), c);
    if (closed && pts.size() > 2) line(pts.back().x(), pts.back().y(), pts[0].x(), pts[0].y(), c);
}

void Canvas::ellipse(int x, int y, int w, int h, QRgb c) {
    double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    // A pixel is set when its centre lies inside the ellipse inscribed in the w×h box.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            double u = (i + 0.5 - cx) / rx, v = (j + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) set(i, j, c);
        }
}

void Canvas::disc(int cx, int cy, int r, QRgb c) {
    // A side of 2r+1 puts (cx,cy) on the middle pixel. With r=0, only that one pixel is set.
    ellipse(cx - r, cy - r, 2 * r + 1, 2 * r + 1, c);
}

// Each character is one pixel, and space and '.' leave the canvas untouched. The first ink whose
// key matches is used, and characters with no ink are skipped. Mirroring flips each row within its
// own length.
void Canvas::stamp(int x, int y, std::initializer_list<std::string_view> rows,
                   std::initializer_list<Ink> inks, bool mirror) {
    int j = 0;
    for (std::string_view row : rows) {
        int w = static_cast<int>(row.size());
        for (int i = 0; i < w; ++i) {
            char ch = row[i];
            if (ch == ' ' || ch == '.') continue;
            for (const Ink& ink : inks)
                if (ink.key == ch) {
                    set(mirror ? x + w - 1 - i : x + i, y + j, ink.colour);
                    break;
                }
        }
        ++j;
    }
}

void Canvas::blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool mirror) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            QRgb c = src.at(sx + i, sy + j);
            // Only fully transparent source pixels are skipped. Every other pixel is passed to set
            // unchanged.
            if (qAlpha(c) == 0) continue;
            set(mirror ? dx + w - 1 - i : dx + i, dy + j, c);
        }
}

void Canvas::outline(QRgb c) {
    // The outline is tested against a snapshot. Otherwise a pixel set in this pass would count as
    // solid for its neighbours and the border would spread across the whole transparent area.
    QImage before = img_.copy();
    // Positions off the canvas count as empty, so shapes touching the border get no outline there.
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width() && y < height() &&
               qAlpha(reinterpret_cast<const QRgb*>(before.constScanLine(y))[x]) != 0;
    };
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                set(x, y, c);
}

void Canvas::recolour(QRgb from, QRgb to) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (at(x, y) == from) set(x, y, to);
}

// mix keeps each pixel's alpha as 0 or 255, which means a tinted pixel becomes fully opaque.
void Canvas::tint(QRgb c, double w) {
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (opaque(x, y)) set(x, y, mix(at(x, y), c, w));
}

void Canvas::text(int x, int y, int w, int h, const QString& s, QRgb colour, int pixelSize, bool bold,
                  bool antialias, int align, const char* family) {
    QFont font(QString::fromLatin1(family ? family : kSans));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    // The painter works on img_ itself and ends when p leaves scope, so the text is in the image
    // by the time this returns.
    QPainter p(&img_);
    p.setFont(font);
    p.setPen(QColor::fromRgba(colour));
    p.drawText(QRect(x, y, w, h), align, s);
}

Canvas Canvas::scaled(int factor) const {
    // Nearest neighbour: with factor 2, out (5,3) takes source (2,1), and each source pixel
    // becomes a 2×2 block.
    Canvas out(width() * factor, height() * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, at(x / factor, y / factor));
    return out;
}

Canvas Canvas::mirrored() const {
    Canvas out(width(), height());
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) out.set(width() - 1 - x, y, at(x, y));
    return out;
}

Canvas Canvas::copy(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.set(i, j, at(x + i, y + j));
    return out;
}

// t=0 gives a and t=1 gives b. For example, red 100 towards 200 at t=0.25 gives 125. Alpha is 255
// when a has any alpha and 0 otherwise, and b's alpha is never read.
QRgb mix(QRgb a, QRgb b, double t) {
    auto m = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return qRgba(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)), qAlpha(a) ? 255 : 0);
}

QRgb shade(QRgb c, double f) {
    // A channel of 200 scaled by 1.5 gives 300, which is clamped to 255. Alpha is kept unchanged.
    auto s = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
    return qRgba(s(qRed(c)), s(qGreen(c)), s(qBlue(c)), qAlpha(c));
}

void isoQuad(Canvas& cv, double c0, double c1, double d0, double d1, double h, QRgb col, int dx, int dy) {
    QPoint o(dx, dy);
    cv.polygon({iso(c0, d0, h) + o, iso(c1, d0, h) + o, iso(c1, d1, h) + o, iso(c0, d1, h) + o}, col);
}

void isoBox(Canvas& cv, double c0, double c1, double d0, double d1, double h0, double h1, BoxColours col,
            int dx, int dy, bool outline) {
    QPoint o(dx, dy);
    // Face towards +d (down-left on screen) and towards +c (down-right), then the top.
    cv.polygon({iso(c0, d1, h1) + o, iso(c1, d1, h1) + o, iso(c1, d1, h0) + o, iso(c0, d1, h0) + o},
               col.left);
    cv.polygon({iso(c1, d0, h1) + o, iso(c1, d1, h1) + o, iso(c1, d1, h0) + o, iso(c1, d0, h0) + o},
               col.right);
    // The top is filled last, so it covers the pixels it shares with the two faces.
    cv.polygon({iso(c0, d0, h1) + o, iso(c1, d0, h1) + o, iso(c1, d1, h1) + o, iso(c0, d1, h1) + o}, col.top);
    // The edges are drawn after all three fills so that none of the fills can paint over them.
    if (!outline) return;
    auto edge = [&](QPoint a, QPoint b) { cv.line(a.x(), a.y(), b.x(), b.y(), col.edge); };
    edge(iso(c0, d1, h1) + o, iso(c1, d1, h1) + o);
    edge(iso(c1, d0, h1) + o, iso(c1, d1, h1) + o);
    edge(iso(c1, d1, h1) + o, iso(c1, d1, h0) + o);
    edge(iso(c0, d1, h1) + o, iso(c0, d1, h0) + o);
    edge(iso(c1, d0, h1) + o, iso(c1, d0, h0) + o);
    edge(iso(c0, d1, h0) + o, iso(c1, d1, h0) + o);
    edge(iso(c1, d0, h0) + o, iso(c1, d1, h0) + o);
    edge(iso(c0, d0, h1) + o, iso(c1, d0, h1) + o);
    edge(iso(c0, d0, h1) + o, iso(c0, d1, h1) + o);
}

} // namespace artgen
