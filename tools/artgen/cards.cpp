// The cards of the club's tables, layer by layer, at zoom 1 and 2. Shapes are drawn at each size
// from their outlines, never stretched, so both sets keep hard one-pixel edges.

#include "artwork.h"
#include "core/asset_names.h"

namespace artgen {

namespace {

using namespace xl::assets;

constexpr QRgb kKey = 0xFFFF00FF;
constexpr QRgb kInk = 0xFF181820;
constexpr QRgb kRed = 0xFFC81E28;
constexpr QRgb kPaper = 0xFFFCFCF6;
constexpr QRgb kEdge = 0xFF5A5A64;

// Suits 0 and 2 are black, 1 and 3 red: spade, heart, club, diamond.
QRgb suitColour(int suit) {
    return suit % 2 == 0 ? kInk : kRed;
}

// A heart filling a box of `n` pixels, upside down for the spade.
void heart(Canvas& cv, int x, int y, int n, QRgb c, bool down) {
    const int r = n / 4 + (n >= 20 ? 1 : 0);
    const int top = down ? y + n - 1 - r : y + r;
    cv.disc(x + r, top, r, c);
    cv.disc(x + n - 1 - r, top, r, c);
    const int tip = down ? y : y + n - 1;
    const int base = down ? top + 1 : top - 1;
    cv.polygon({QPoint(x, base), QPoint(x + n, base), QPoint(x + n / 2, tip)}, c);
    cv.polygon({QPoint(x, top), QPoint(x + n, top), QPoint(x + n / 2, tip)}, c);
}

void suitShape(Canvas& cv, int suit, int x, int y, int n) {
    const QRgb c = suitColour(suit);
    const int mid = x + n / 2;
    switch (suit) {
    case 0: { // spade: an upturned heart on a stem
        const int body = n * 3 / 4;
        heart(cv, x, y, n, c, true);
        cv.polygon(
            {QPoint(mid, y + body - n / 8), QPoint(mid - n / 4, y + n), QPoint(mid + n / 4 + 1, y + n)}, c);
        break;
    }
    case 1:
        heart(cv, x, y, n, c, false);
        break;
    case 2: { // club: three leaves on a stem
        const int r = n / 4 + (n >= 20 ? 1 : 0);
        cv.disc(mid, y + r, r, c);
        cv.disc(x + r, y + n / 2 + 1, r, c);
        cv.disc(x + n - 1 - r, y + n / 2 + 1, r, c);
        cv.polygon({QPoint(mid, y + n / 2), QPoint(mid - n / 4, y + n), QPoint(mid + n / 4 + 1, y + n)}, c);
        break;
    }
    default: // diamond
        cv.polygon({QPoint(mid, y), QPoint(x + n, y + n / 2), QPoint(mid, y + n), QPoint(x, y + n / 2)}, c);
        break;
    }
}

} // namespace

Canvas drawCardFace(int z) {
    Canvas cv(kCardWidth * z, kCardHeight * z, kKey);
    const int w = cv.width(), h = cv.height();
    // Rounded corners: the corner pixels stay see-through.
    cv.rect(1, 0, w - 2, h, kPaper);
    cv.rect(0, 1, w, h - 2, kPaper);
    cv.hline(1, w - 2, 0, kEdge);
    cv.hline(1, w - 2, h - 1, kEdge);
    cv.vline(0, 1, h - 2, kEdge);
    cv.vline(w - 1, 1, h - 2, kEdge);
    return cv;
}

Canvas drawCardBack(int z) {
    Canvas cv = drawCardFace(z);
    const int w = cv.width(), h = cv.height();
    const int m = 2 * z;
    constexpr QRgb kBlue = 0xFF1E3C8C;
    constexpr QRgb kLattice = 0xFF4A6CC8;
    cv.rect(m, m, w - 2 * m, h - 2 * m, kBlue);
    // A diamond lattice every 6 pixels (12 at zoom 2), framed by a thin light border.
    const int step = 6 * z;
    for (int y = m; y < h - m; ++y)
        for (int x = m; x < w - m; ++x) {
            const int a = (x + y) % step, b = ((x - y) % step + step) % step;
            if (a < z || b < z) cv.set(x, y, kLattice);
        }
    cv.frame(m, m, w - 2 * m, h - 2 * m, 0xFFD8E0F8);
    cv.frame(m + z + 1, m + z + 1, w - 2 * (m + z + 1), h - 2 * (m + z + 1), 0xFFD8E0F8);
    return cv;
}

Canvas drawCardSuit(int suit, int z) {
    const int n = kSuitSize * z;
    Canvas cv(n, n, kKey);
    suitShape(cv, suit, 0, 0, n - 1);
    return cv;
}

Canvas drawRankGlyph(int set, int rank, int z) {
    Canvas cv(kRankGlyphWidth * z, kRankGlyphHeight * z, kKey);
    static const char* const kTexts[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const QRgb c = set == 0 ? kInk : kRed;
    // Hard-edged glyphs: no smoothing against the see-through colour.
    const bool narrow = rank == 9;
    cv.text(0, 0, cv.width(), cv.height(), QString::fromLatin1(kTexts[rank]), c, (narrow ? 11 : 13) * z, true,
            false, 0x84, kSans);
    return cv;
}

Canvas drawCourtFigure(int court, int z) {
    // court 0 = J, 1 = Q, 2 = K: a bust in a frame, with a cap, a crown or a tall crown and beard.
    Canvas cv(kCourtWidth * z, kCourtHeight * z, kKey);
    const int w = cv.width(), h = cv.height();
    constexpr QRgb kSkin = 0xFFF4C8A0, kGold = 0xFFE8B820, kHair = 0xFF5A3418;
    const QRgb robe = court == 0 ? 0xFF2858B8 : court == 1 ? 0xFFC02838 : 0xFF6A2C98;
    const QRgb trim = court == 0 ? 0xFFE8B820 : 0xFFF8F0E0;
    cv.frame(0, 0, w, h, court == 1 ? kRed : kInk);
    // Shoulders and robe.
    cv.polygon({QPoint(2 * z, h - 1 - z), QPoint(5 * z, 19 * z), QPoint(w - 5 * z, 19 * z),
                QPoint(w - 2 * z, h - 1 - z)},
               robe);
    cv.rect(w / 2 - z, 19 * z, 2 * z, h - 20 * z, trim);
    cv.hline(5 * z, w - 5 * z, 19 * z, trim);
    // Head.
    const int cx = w / 2, cy = 13 * z, r = 5 * z;
    if (court == 1) cv.rect(cx - r - z, cy - 2 * z, 2 * r + 2 * z, 8 * z, kHair); // long hair behind
    cv.disc(cx, cy, r, kSkin);
    cv.set(cx - 2 * z, cy - z, kInk);
    cv.set(cx + 2 * z, cy - z, kInk);
    if (z == 2) {
        cv.set(cx - 3, cy - 2, kInk);
        cv.set(cx + 3, cy - 2, kInk);
    }
    cv.hline(cx - z, cx + z, cy + 2 * z, court == 1 ? kRed : 0xFFA04030);
    if (court == 2) { // the king's beard
        cv.polygon({QPoint(cx - r, cy + z), QPoint(cx + r + 1, cy + z), QPoint(cx, cy + r + 3 * z)},
                   0xFFE8E0D0);
        cv.hline(cx - z, cx + z, cy + 2 * z, 0xFFA04030);
    }
    // Headwear.
    const int top = cy - r;
    if (court == 0) {
        cv.rect(cx - r, top - z, 2 * r + 1, 3 * z, 0xFF2858B8);
        cv.rect(cx + r - z, top - 2 * z, 3 * z, 2 * z, kGold); // feather
    } else {
        const int peaks = court == 1 ? 3 : 5;
        const int high = court == 1 ? 4 * z : 6 * z;
        cv.rect(cx - r, top, 2 * r + 1, 2 * z, kGold);
        for (int k = 0; k < peaks; ++k) {
            const int px = cx - r + k * (2 * r) / (peaks - 1);
            cv.polygon({QPoint(px - z, top + 1), QPoint(px + z + 1, top + 1), QPoint(px, top - high + 2 * z)},
                       kGold);
        }
    }
    return cv;
}

} // namespace artgen
