#pragma once
// A picture drawn pixel by pixel. Pixels are either fully opaque or fully transparent, which is what the
// mask sheets need and what keeps every edge crisp.

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace artgen {

inline constexpr QRgb kClear = 0x00000000;

// Colours of an ASCII stamp: each character maps to a colour; ' ' and '.' are left untouched.
struct Ink {
    char key;
    QRgb colour;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, QRgb fill = kClear);

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    const QImage& image() const { return img_; }
    QImage& image() { return img_; }

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    void set(int x, int y, QRgb c) {
        if (inside(x, y)) reinterpret_cast<QRgb*>(img_.scanLine(y))[x] = c;
    }
    QRgb at(int x, int y) const {
        return inside(x, y) ? reinterpret_cast<const QRgb*>(img_.constScanLine(y))[x] : kClear;
    }
    bool opaque(int x, int y) const { return qAlpha(at(x, y)) != 0; }

    void fill(QRgb c) { img_.fill(c); }
    void rect(int x, int y, int w, int h, QRgb c);
    void frame(int x, int y, int w, int h, QRgb c);
    void hline(int x0, int x1, int y, QRgb c);
    void vline(int x, int y0, int y1, QRgb c);
    void line(int x0, int y0, int x1, int y1, QRgb c);
    // Filled polygon, pixel centres inside the outline are painted.
    void polygon(std::initializer_list<QPoint> pts, QRgb c);
    void polygon(const std::vector<QPoint>& pts, QRgb c);
    void polyline(const std::vector<QPoint>& pts, QRgb c, bool closed);
    void ellipse(int x, int y, int w, int h, QRgb c);
    void disc(int cx, int cy, int r, QRgb c);

    // Rows of characters, top-left at (x, y); mirrored stamps are flipped left to right.
    void stamp(int x, int y, std::initializer_list<std::string_view> rows, std::initializer_list<Ink> inks,
               bool mirror = false);

    // Copies the opaque pixels of a part of src.
    void blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool mirror = false);
    void blit(const Canvas& src, int dx, int dy) { blit(src, 0, 0, src.width(), src.height(), dx, dy); }

    // Outlines every opaque region: transparent pixels that touch an opaque one (4-neighbourhood) take c.
    void outline(QRgb c);
    // Replaces one colour by another inside a rectangle.
    void recolour(QRgb from, QRgb to);
    // Darkens the opaque pixels by blending towards c with weight w (0..1).
    void tint(QRgb c, double w);

    // Text with a CJK font chosen by family name; antialiased text is only used over opaque ground.
    void text(int x, int y, int w, int h, const QString& s, QRgb colour, int pixelSize, bool bold = false,
              bool antialias = true, int align = 0x84 /* Qt::AlignCenter */, const char* family = nullptr);

    Canvas scaled(int factor) const;
    Canvas mirrored() const;
    Canvas copy(int x, int y, int w, int h) const;

private:
    QImage img_;
};

// A pixel colour blended between two colours.
QRgb mix(QRgb a, QRgb b, double t);
QRgb shade(QRgb c, double f); // f < 1 darker, > 1 lighter

// Isometric projection of the office: c = y + x / 2 and d = y − x / 2 are the floor axes,
// h the height above the floor.
inline QPoint iso(double c, double d, double h = 0) {
    return QPoint(static_cast<int>(std::lround(c - d)), static_cast<int>(std::lround((c + d) / 2 - h)));
}

// An isometric box from (c0, d0) to (c1, d1), h0..h1 high: the top and the two faces that look
// towards the viewer, each with its own colour, and a dark outline where edges face the room.
struct BoxColours {
    QRgb top, left, right, edge;
};
void isoBox(Canvas& cv, double c0, double c1, double d0, double d1, double h0, double h1, BoxColours col,
            int dx = 0, int dy = 0, bool outline = true);
void isoQuad(Canvas& cv, double c0, double c1, double d0, double d1, double h, QRgb col, int dx = 0,
             int dy = 0);

// Fonts used throughout; named explicitly so every machine draws the same glyphs.
inline constexpr const char* kSans = "Noto Sans CJK SC";
inline constexpr const char* kSerif = "Noto Serif CJK SC";

} // namespace artgen
