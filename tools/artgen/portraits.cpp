// Faces Human1..10, drawn at 40 × 48 and doubled, in the same looks as the office figures: portrait n
// is the person whose figure is look n. Frame 0 has the mouth closed, frames 1 and 2 open it.

#include "artwork.h"
#include "palette.h"

namespace artgen {

namespace {

using namespace pal;

// Hair shapes are picked by switching on these; Bald and SidePart also get a collar and tie, and
// only Bald gets a moustache and brows in the full hair colour.
enum Style { Spiky, Bald, Ponytail, Bob, SidePart, Long, Cap, Beard, Twintails, Afro };

void backdrop(Canvas& cv, QRgb tint) {
    for (int y = 0; y < cv.height(); ++y)
        for (int x = 0; x < cv.width(); ++x) {
            // The tint's share grows down the picture from 0.22 towards 0.40: on 48 rows, y = 24
            // gives 0.22 + 0.09 = 0.31.
            QRgb base = mix(kPaper, tint, 0.22 + 0.18 * y / cv.height());
            // A soft diagonal stripe keeps the ground from looking flat.
            if (((x + y) / 4) % 2 == 0) base = shade(base, 0.96);
            cv.set(x, y, base);
        }
}

// Drawn before the shoulders and head so they cover it, leaving only the hair that shows behind;
// styles not listed draw nothing here.
void hairBack(Canvas& cv, const Look& L) {
    QRgb h = L.hair, hs = L.hairShade;
    switch (L.style) {
    case Long:
        cv.ellipse(6, 6, 28, 30, hs);
        cv.rect(6, 20, 28, 22, hs);
        break;
    case Ponytail:
        cv.ellipse(27, 12, 10, 22, hs);
        cv.ellipse(28, 13, 8, 18, h);
        break;
    case Bob:
        cv.ellipse(6, 6, 28, 28, hs);
        cv.rect(6, 18, 28, 14, hs);
        break;
    case Twintails:
        cv.ellipse(1, 14, 10, 24, hs);
        cv.ellipse(29, 14, 10, 24, hs);
        cv.ellipse(2, 15, 8, 20, h);
        cv.ellipse(30, 15, 8, 20, h);
        break;
    case Afro:
        cv.ellipse(3, 1, 34, 28, hs);
        break;
    default:
        break;
    }
}

// Drawn after the eyes, so fringes and spikes may cover the brows, and before the mouth, which
// stays on top.
void hairFront(Canvas& cv, const Look& L) {
    QRgb h = L.hair, hs = L.hairShade;
    switch (L.style) {
    case Spiky:
        cv.ellipse(8, 5, 24, 14, h);
        for (int i = 0; i < 6; ++i)
            cv.polygon({{8 + 4 * i, 9}, {11 + 4 * i, 1 + (i % 2) * 2}, {13 + 4 * i, 9}}, h);
        cv.rect(8, 11, 4, 8, h);
        cv.rect(28, 11, 4, 7, h);
        cv.polygon({{12, 12}, {18, 12}, {15, 17}}, h);
        cv.polygon({{19, 12}, {26, 12}, {23, 16}}, h);
        cv.rect(14, 6, 6, 1, shade(h, 1.6));
        break;
    case Bald:
        cv.rect(7, 17, 3, 8, h);
        cv.rect(30, 17, 3, 8, h);
        cv.set(8, 16, h);
        cv.set(31, 16, h);
        cv.rect(15, 8, 4, 2, kPaper); // shine
        break;
    case Ponytail:
    case Bob:
    case Long:
        cv.ellipse(8, 5, 24, 14, h);
        cv.polygon({{8, 12}, {22, 10}, {13, 18}}, h);
        cv.polygon({{20, 10}, {32, 12}, {30, 17}}, h);
        cv.rect(8, 12, 3, 14, h);
        cv.rect(29, 12, 3, 14, h);
        cv.rect(13, 7, 8, 1, shade(h, 1.5));
        if (L.style == Ponytail) {
            cv.rect(29, 9, 4, 3, kRed);
            cv.set(30, 10, kPink);
        }
        break;
    case SidePart:
        cv.ellipse(8, 5, 24, 13, h);
        cv.polygon({{8, 11}, {17, 9}, {10, 16}}, h);
        cv.polygon({{17, 9}, {32, 11}, {31, 15}, {22, 12}}, h);
        cv.rect(8, 11, 3, 8, h);
        cv.rect(29, 11, 3, 7, h);
        cv.line(17, 6, 17, 10, hs);
        break;
    case Cap:
        cv.rect(8, 12, 3, 8, h);
        cv.rect(29, 12, 3, 8, h);
        cv.ellipse(7, 3, 26, 14, kRed);
        cv.rect(7, 10, 26, 4, kRed);
        cv.rect(5, 13, 30, 3, kRedDark); // brim
        cv.rect(17, 5, 6, 5, kPaper);
        cv.rect(19, 6, 2, 3, kRed);
        break;
    case Beard:
        cv.ellipse(8, 5, 24, 12, h);
        cv.rect(8, 11, 3, 9, h);
        cv.rect(29, 11, 3, 9, h);
        cv.ellipse(10, 24, 20, 13, h);
        // The beard ellipse covers the lower face; this skin patch reopens it so the mouth drawn
        // next sits on skin.
        cv.rect(14, 26, 12, 3, L.skin); // lips area stays clear
        break;
    case Twintails:
        cv.ellipse(8, 5, 24, 14, h);
        cv.polygon({{8, 12}, {20, 10}, {12, 17}}, h);
        cv.polygon({{20, 10}, {32, 12}, {28, 17}}, h);
        cv.rect(5, 12, 4, 3, kYellow);
        cv.rect(31, 12, 4, 3, kYellow);
        break;
    case Afro:
        cv.ellipse(4, 2, 32, 15, h);
        cv.rect(7, 10, 4, 8, h);
        cv.rect(29, 10, 4, 8, h);
        for (int i = 0; i < 8; ++i) cv.set(7 + i * 3, 4 + (i % 3), shade(h, 1.3));
        break;
    }
}

void eyes(Canvas& cv, const Look& L) {
    // Two 3 × 4 eyes at x = 13 and 24; female looks add a lash line above each and a flick to its
    // right.
    for (int ex : {13, 24}) {
        cv.rect(ex, 19, 3, 4, kInk);
        cv.set(ex + 1, 19, kPaper);
        if (L.female) {
            cv.hline(ex - 1, ex + 3, 18, kInk);
            cv.set(ex + 3, 17, kInk);
        }
    }
    QRgb brow = L.style == Bald ? L.hair : shade(L.hair, 0.8);
    cv.hline(12, 16, 16, brow);
    cv.hline(23, 27, 16, brow);
    // The two lens frames enclose the eyes with a bridge between them, and a paper pixel inside
    // each lens's top-left gives it a glint.
    if (L.glasses) {
        cv.frame(11, 18, 7, 6, kInk2);
        cv.frame(22, 18, 7, 6, kInk2);
        cv.hline(18, 21, 19, kInk2);
        cv.set(12, 19, kPaper);
        cv.set(23, 19, kPaper);
    }
    if (L.female) {
        cv.rect(10, 24, 3, 1, kBlush);
        cv.rect(27, 24, 3, 1, kBlush);
    }
}

// Lip colour is a darker skin shade. Frame 0 is a closed line with upturned ends, 1 a narrow
// opening, and any other frame the widest opening with a pink tongue.
void mouth(Canvas& cv, const Look& L, int frame) {
    QRgb lip = shade(L.skinShade, 0.8);
    if (L.style == Bald) cv.rect(15, 26, 10, 2, L.hair); // moustache
    switch (frame) {
    case 0:
        cv.hline(18, 22, 29, lip);
        cv.set(17, 28, lip);
        cv.set(23, 28, lip);
        break;
    case 1:
        cv.rect(18, 28, 5, 2, kMouth);
        cv.hline(18, 22, 27, lip);
        break;
    default:
        cv.rect(17, 28, 7, 3, kMouth);
        cv.rect(18, 30, 5, 1, kPink);
        cv.hline(17, 23, 27, lip);
        break;
    }
}

} // namespace

Canvas drawPortrait(int n, int frame) {
    // Layers go back to front: ground, back hair, shoulders, neck, head, eyes, front hair, mouth.
    // Moving a step changes what covers what.
    const Look& L = look(n);
    Canvas cv(40, 48);
    backdrop(cv, L.shirt);
    hairBack(cv, L);
    // Shoulders and collar.
    cv.ellipse(2, 38, 36, 20, L.shirtShade);
    cv.ellipse(3, 39, 34, 18, L.shirt);
    cv.rect(16, 33, 8, 7, L.skinShade);
    cv.polygon({{14, 38}, {20, 44}, {26, 38}}, L.skin);
    // Only these two styles get a shirt collar and tie, red for Bald and yellow for SidePart.
    if (L.style == Bald || L.style == SidePart) {
        cv.polygon({{13, 38}, {20, 44}, {15, 46}}, kShirt);
        cv.polygon({{27, 38}, {20, 44}, {25, 46}}, kShirt);
        cv.polygon({{19, 43}, {21, 43}, {22, 48}, {18, 48}}, L.style == Bald ? kRed : kYellow);
    }
    // Head.
    cv.ellipse(8, 7, 24, 27, L.skinShade);
    cv.ellipse(9, 7, 22, 25, L.skin);
    cv.rect(6, 19, 3, 5, L.skinShade); // ears
    cv.rect(31, 19, 3, 5, L.skinShade);
    cv.set(20, 25, L.skinShade); // nose
    cv.set(21, 24, L.skinShade);
    eyes(cv, L);
    hairFront(cv, L);
    mouth(cv, L, frame);
    // Outline only around the person, not the ground: draw a frame around the picture instead.
    Canvas out = cv.scaled(2);
    out.frame(0, 0, 80, 96, kInk2);
    return out;
}

} // namespace artgen
