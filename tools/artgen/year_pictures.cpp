// The year's two shows: the award ceremony's stage, the five category badges and the trade-show hall.

#include "artwork.h"
#include "palette.h"
#include "rng.h"

#include <QString>

namespace artgen {

namespace {

using namespace pal;

// A spotlight cone from the top edge down to the stage floor.
void spotlight(Canvas& cv, int top, int bottom, int x0, int x1, QRgb c) {
    for (int y = top; y < bottom; ++y) {
        const double t = static_cast<double>(y - top) / (bottom - top);
        const int half = static_cast<int>(3 + t * (x1 - x0) / 2);
        const int cx = (x0 + x1) / 2;
        for (int x = cx - half; x <= cx + half; ++x)
            if ((x + y) % 2 == 0) cv.set(x, y, c);
    }
}

Canvas stage() {
    Canvas cv(192, 72);
    for (int y = 0; y < 72; ++y) cv.hline(0, 191, y, mix(kNavy, kPurpleDark, y / 72.0));
    Rng rng(11);
    for (int k = 0; k < 40; ++k)
        cv.set(static_cast<int>(rng.next() % 192), static_cast<int>(rng.next() % 36), kGoldLight);
    // Curtains at both sides.
    for (int x = 0; x < 22; ++x) cv.vline(x, 0, 71, (x / 4) % 2 ? kRedDark : kRed);
    for (int x = 170; x < 192; ++x) cv.vline(x, 0, 71, (x / 4) % 2 ? kRedDark : kRed);
    cv.rect(0, 0, 192, 6, kRedDark);
    spotlight(cv, 6, 52, 40, 70, kGoldLight);
    spotlight(cv, 6, 52, 122, 152, kGoldLight);
    // The stage and the banner above it.
    cv.rect(22, 52, 148, 20, kWoodDark);
    cv.rect(22, 52, 148, 3, kWood);
    cv.rect(44, 10, 104, 16, kRedDark);
    cv.frame(44, 10, 104, 16, kGold);
    cv.text(44, 10, 104, 16, QStringLiteral("全日本游戏评选"), kGoldLight, 11, true, false);
    // The trophy on its stand, the host at his lectern.
    cv.rect(90, 40, 12, 12, kWoodDeep);
    cv.ellipse(90, 28, 12, 10, kGold);
    cv.rect(94, 36, 4, 5, kGoldDark);
    cv.rect(93, 30, 2, 5, kGoldLight);
    cv.rect(140, 40, 14, 12, kWood);
    cv.disc(146, 33, 3, kSkin);
    cv.rect(143, 36, 7, 5, kInk2);
    cv.rect(42, 40, 10, 12, kWood);
    return cv;
}

// Drawn at full size: a glyph this small needs every pixel.
Canvas badge(int category) {
    Canvas cv(32, 32);
    const QRgb grounds[] = {kGrey3, kGold, kGrey3, kBlue, kGreen, kPurple};
    const char* const glyphs[] = {"", "优", "准", "音", "画", "恶"};
    const QRgb ground = grounds[category];
    const QRgb glyph = category <= 2 ? kInk : kPaper;
    cv.disc(16, 16, 15, kInk);
    cv.disc(16, 16, 13, ground);
    cv.rect(10, 5, 12, 2, shade(ground, 1.3));
    cv.text(2, 3, 28, 26, QString::fromUtf8(glyphs[category]), glyph, 18, true, false);
    return cv;
}

Canvas hall() {
    Canvas cv(192, 72);
    for (int y = 0; y < 72; ++y) cv.hline(0, 191, y, mix(kSkyLight, kSky, y / 72.0));
    // The hall's roof trusses and floor.
    for (int x = 0; x < 192; x += 16) cv.line(x, 0, x + 8, 10, kMetalDark);
    cv.hline(0, 191, 10, kMetalDark);
    cv.rect(0, 54, 192, 18, kConcrete);
    for (int x = 0; x < 192; x += 12) cv.vline(x, 54, 71, kConcreteDark);
    // Booths of other makers at the sides.
    const QRgb booths[] = {kTeal, kOrange, kGreen, kPurple};
    for (int b = 0; b < 4; ++b) {
        const int x = b < 2 ? 4 + b * 22 : 126 + (b - 2) * 32;
        cv.rect(x, 36, 18, 18, booths[b]);
        cv.rect(x, 32, 18, 4, shade(booths[b], 0.7));
        cv.rect(x + 3, 40, 12, 8, kScreen);
    }
    // The banner: decorations stay outside its middle so the name is always whole.
    cv.rect(52, 12, 88, 22, kNavy);
    cv.frame(52, 12, 88, 22, kGold);
    cv.text(54, 13, 84, 20, QStringLiteral("Gamedex"), kGoldLight, 15, true, false, 0x84, kSans);
    for (int k = 0; k < 4; ++k) {
        cv.disc(44 - k * 10, 16, 2, k % 2 ? kPink : kYellow);
        cv.disc(148 + k * 10, 16, 2, k % 2 ? kYellow : kPink);
    }
    // The company's booth in the middle and the crowd in front of it.
    cv.rect(64, 36, 64, 18, kRed);
    cv.rect(64, 36, 64, 3, kRedDark);
    cv.rect(74, 40, 18, 10, kScreen);
    cv.rect(100, 40, 18, 10, kScreenBlue);
    Rng rng(23);
    const QRgb shirts[] = {kBlue, kRed, kGreen, kShirt, kOrange, kPurple, kTeal};
    for (int k = 0; k < 26; ++k) {
        const int x = 6 + static_cast<int>(rng.next() % 180);
        const int y = 56 + static_cast<int>(rng.next() % 10);
        cv.rect(x, y, 4, 6, shirts[rng.next() % 7]);
        cv.disc(x + 2, y - 2, 2, kSkin);
        cv.set(x + 1, y - 4, kHairBlack);
        cv.set(x + 2, y - 4, kHairBlack);
    }
    return cv;
}

} // namespace

Canvas drawAwardStage() {
    return stage().scaled(2);
}
Canvas drawAwardBadge(int category) {
    return badge(category);
}
Canvas drawGamedexHall() {
    return hall().scaled(2);
}

} // namespace artgen
