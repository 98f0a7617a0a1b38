// Office figures: ten looks × 44 poses, 16 × 32 each. A figure is built from parts (legs, torso, arms,
// head, hair) facing right and mirrored for the left-facing poses; a dark outline is added last so
// the small people read clearly on any floor. The feet stand on row 30, so a figure placed at (x, y)
// stands on the floor point (x + 8, y + 30).

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace artgen {

namespace {

using namespace pal;

enum class Legs { Stand, StepA, StepB, Seated, Crouch };
enum class Arms { Down, SwingA, SwingB, Rest, Type1, Type2, Up, BehindHead, LeftUp, RightUp };

struct Pose {
    bool back; // seen from behind (walking or sitting away from the viewer)
    int drop;  // how far the upper body sits below the standing height
    Legs legs;
    Arms arms;
};

// Hair styles of the looks.
enum Style { Spiky, Bald, Ponytail, Bob, SidePart, Long, Cap, Beard, Twintails, Afro };

const std::array<Look, 10> kLooks = {{
    // hair, hairShade, skin, skinShade, shirt, shirtShade, legs, shoes, style, glasses, female
    {kHairBlack, kInk2, kSkin, kSkinShade, kGreen, kGreenDark, kNavy, kInk2, Spiky, false, false},
    {kHairGrey, kGrey2, kSkin, kSkinShade, kShirt, kGrey4, kGrey1, kInk, Bald, true, false},
    {kHairChestnut, kHairBrown, kSkin, kSkinShade, kYellow, kYellowDark, kBlue, kRedDark, Ponytail, false,
     true},
    {kHairNavy, kInk2, kSkin, kSkinShade, kPink, shade(kPink, 0.8), kPurpleDark, kInk, Bob, false, true},
    {kHairBrown, shade(kHairBrown, 0.75), kSkin, kSkinShade, kBlue, kBlueDark, kNavy, kInk, SidePart, true,
     false},
    {kHairBlond, kYellowDark, kSkin, kSkinShade, kPurple, kPurpleDark, kInk2, kInk, Long, false, false},
    {kHairBrown, shade(kHairBrown, 0.75), kSkin, kSkinShade, kOrange, shade(kOrange, 0.78), kBlueDark, kRed,
     Cap, false, false},
    {kHairGrey, kGrey2, kSkinShade, shade(kSkinShade, 0.85), kBrown, shade(kBrown, 0.75), kBeige, kWoodDeep,
     Beard, true, false},
    {kHairPink, shade(kHairPink, 0.8), kSkin, kSkinShade, kTeal, kTealDark, kTealDark, kPaper, Twintails,
     false, true},
    {kHairOrange, shade(kHairOrange, 0.75), kSkinDark, kSkinDarkShade, kRed, kRedDark, kGrey1, kInk, Afro,
     false, false},
}};

// The colour that marks a look: caps, ribbons and ties.
QRgb accentOf(int style) {
    switch (style) {
    case Bald:
        return kRed; // tie
    case Ponytail:
        return kRed; // ribbon
    case SidePart:
        return kYellow; // tie
    case Cap:
        return kRed; // cap
    case Twintails:
        return kYellow;
    default:
        return kInk2;
    }
}

void drawLegs(Canvas& cv, const Look& L, const Pose& p, int ty) {
    QRgb pants = L.legs, pantsShade = shade(L.legs, 0.78), shoe = L.shoes;
    int ly = ty + 8;
    switch (p.legs) {
    case Legs::Stand:
        cv.rect(5, ly, 3, 28 - ly + 1, pantsShade);
        cv.rect(8, ly, 3, 28 - ly + 1, pants);
        cv.rect(5, 29, 3, 2, shoe);
        cv.rect(8, 29, 4, 2, shoe);
        break;
    case Legs::StepA: // right leg forward (towards the viewer), left leg back
        cv.rect(4, ly, 3, 27 - ly + 1, pantsShade);
        cv.rect(4, 28, 3, 1, shoe);
        cv.rect(8, ly, 3, 29 - ly + 1, pants);
        cv.rect(8, 29, 4, 2, shoe);
        break;
    case Legs::StepB:
        cv.rect(5, ly, 3, 29 - ly + 1, pantsShade);
        cv.rect(4, 29, 4, 2, shoe);
        cv.rect(9, ly, 3, 27 - ly + 1, pants);
        cv.rect(9, 28, 4, 1, shoe);
        break;
    case Legs::Seated:
        if (p.back) { // hips on the chair; the legs go forward, hidden by the body
            cv.rect(5, ly, 6, 2, pants);
            cv.rect(5, ly, 1, 2, pantsShade);
        }
        // Seen from the front the legs are under the desk.
        break;
    case Legs::Crouch:
        cv.rect(5, ly, 7, 3, pants);
        cv.rect(5, ly, 2, 3, pantsShade);
        cv.rect(9, ly + 3, 3, 28 - ly - 2, pants);
        cv.rect(5, ly + 3, 2, 28 - ly - 2, pantsShade);
        cv.rect(9, 29, 4, 2, shoe);
        cv.rect(4, 29, 3, 2, shoe);
        break;
    }
}

void drawTorso(Canvas& cv, const Look& L, const Pose& p, int ty) {
    cv.rect(4, ty, 8, 8, L.shirt);
    cv.rect(4, ty, 1, 8, L.shirtShade);
    cv.rect(4, ty + 7, 8, 1, L.shirtShade);
    if (!p.back) {
        cv.rect(7, ty, 2, 1, L.skinShade);            // neck
        if (L.style == Bald || L.style == SidePart) { // shirt and tie
            cv.set(6, ty, kShirt);
            cv.set(9, ty, kShirt);
            cv.rect(8, ty + 1, 1, 4, accentOf(L.style));
        }
        if (L.female) cv.rect(5, ty + 5, 6, 1, L.shirtShade); // waist line of a dress or blouse
    }
}

// One arm: shoulder at (x, ty + 1) going to the hand point.
void arm(Canvas& cv, const Look& L, int x, int y0, int y1, int handX, int handY, bool shadeSide) {
    QRgb sleeve = shadeSide ? L.shirtShade : L.shirt;
    cv.rect(x, std::min(y0, y1), 1, std::abs(y1 - y0) + 1, sleeve);
    cv.set(handX, handY, L.skin);
}

void drawArms(Canvas& cv, const Look& L, const Pose& p, int ty, int hy) {
    int s = ty + 1;
    switch (p.arms) {
    case Arms::Down:
        arm(cv, L, 3, s, ty + 6, 3, ty + 7, true);
        arm(cv, L, 12, s, ty + 6, 12, ty + 7, false);
        break;
    case Arms::SwingA:
        arm(cv, L, 3, s, ty + 5, 3, ty + 6, true);
        arm(cv, L, 12, s, ty + 6, 13, ty + 7, false);
        cv.set(13, ty + 6, L.shirt);
        break;
    case Arms::SwingB:
        arm(cv, L, 3, s, ty + 6, 2, ty + 7, true);
        cv.set(2, ty + 6, L.shirtShade);
        arm(cv, L, 12, s, ty + 5, 12, ty + 6, false);
        break;
    case Arms::Rest:
    case Arms::Type1:
    case Arms::Type2: {
        // Forearms forward on the desk; typing lifts one hand, then the other.
        int lift1 = p.arms == Arms::Type1 ? 1 : 0, lift2 = p.arms == Arms::Type2 ? 1 : 0;
        arm(cv, L, 3, s, ty + 5, 4, ty + 6 - lift1, true);
        cv.set(3, ty + 6, L.shirtShade);
        arm(cv, L, 12, s, ty + 5, 11, ty + 6 - lift2, false);
        cv.set(12, ty + 6, L.shirt);
        if (!p.back) {
            cv.set(5, ty + 6 - lift1, L.skin);
            cv.set(10, ty + 6 - lift2, L.skin);
        }
        break;
    }
    case Arms::Up:
        arm(cv, L, 3, hy - 2, s, 3, hy - 3, true);
        arm(cv, L, 12, hy - 2, s, 12, hy - 3, false);
        break;
    case Arms::BehindHead:
        cv.rect(2, hy + 3, 1, s - hy - 2, L.shirtShade);
        cv.set(3, s, L.shirtShade);
        cv.rect(13, hy + 3, 1, s - hy - 2, L.shirt);
        cv.set(12, s, L.shirt);
        cv.set(3, hy + 3, L.skin);
        cv.set(12, hy + 3, L.skin);
        break;
    case Arms::LeftUp:
        arm(cv, L, 3, hy - 2, s, 3, hy - 3, true);
        arm(cv, L, 12, s, ty + 6, 12, ty + 7, false);
        break;
    case Arms::RightUp:
        arm(cv, L, 3, s, ty + 6, 3, ty + 7, true);
        arm(cv, L, 12, hy - 2, s, 12, hy - 3, false);
        break;
    }
}

void drawFace(Canvas& cv, const Look& L, int hy) {
    cv.rect(4, hy + 2, 8, 8, L.skin);
    cv.set(4, hy + 2, kClear);
    cv.set(11, hy + 2, kClear);
    cv.set(4, hy + 9, kClear);
    cv.set(11, hy + 9, kClear);
    cv.rect(4, hy + 3, 1, 6, L.skinShade);
    cv.rect(5, hy + 9, 6, 1, L.skinShade);
    // Turned a little to the right: eyes towards the right half of the face.
    cv.rect(7, hy + 5, 1, 2, kInk);
    cv.rect(10, hy + 5, 1, 2, kInk);
    cv.set(9, hy + 8, kMouth);
    if (L.female) {
        cv.set(6, hy + 7, kBlush);
        cv.set(11, hy + 7, kBlush);
        cv.set(6, hy + 4, kInk); // lashes
    }
    if (L.glasses) {
        cv.set(6, hy + 5, kGrey1);
        cv.set(8, hy + 5, kGrey1);
        cv.set(9, hy + 5, kGrey1);
        cv.set(11, hy + 5, kGrey1);
        cv.set(6, hy + 4, kGrey1);
        cv.set(8, hy + 4, kGrey1);
        cv.set(9, hy + 4, kGrey1);
        cv.set(11, hy + 4, kGrey1);
    }
}

void drawHairFront(Canvas& cv, const Look& L, int hy, int ty) {
    QRgb h = L.hair, hs = L.hairShade;
    auto base = [&] {
        cv.rect(4, hy, 8, 2, h);
        cv.rect(3, hy + 1, 10, 2, h);
        cv.rect(3, hy + 3, 2, 3, hs); // back of the head, on the left when facing right
        cv.rect(5, hy + 3, 5, 1, h);  // fringe
        cv.set(5, hy + 4, h);
        cv.set(12, hy + 3, h);
    };
    switch (L.style) {
    case Spiky:
        base();
        for (int x : {4, 6, 8, 10}) cv.set(x, hy - 1, h);
        cv.set(12, hy, h);
        cv.set(7, hy + 4, h);
        break;
    case Bald:
        cv.rect(5, hy + 1, 6, 2, L.skin);
        cv.rect(4, hy + 2, 8, 1, L.skin);
        cv.set(8, hy + 1, kPaper); // shine
        cv.rect(3, hy + 3, 2, 4, h);
        cv.set(12, hy + 4, h);
        cv.rect(7, hy + 7, 4, 1, hs); // moustache
        break;
    case Ponytail:
        base();
        cv.rect(1, hy + 3, 2, 6, h);
        cv.rect(1, hy + 6, 1, 3, hs);
        cv.set(3, hy + 2, accentOf(Ponytail));
        cv.set(2, hy + 2, accentOf(Ponytail));
        break;
    case Bob:
        base();
        cv.rect(3, hy + 3, 2, 6, hs);
        cv.rect(11, hy + 3, 2, 5, h);
        cv.rect(5, hy + 3, 6, 1, h);
        break;
    case SidePart:
        base();
        cv.rect(8, hy + 3, 3, 1, h);
        cv.set(6, hy + 3, L.skin);
        break;
    case Long:
        base();
        cv.rect(2, hy + 3, 3, ty - hy + 3, h);
        cv.rect(2, hy + 3, 1, ty - hy + 3, hs);
        cv.rect(11, hy + 3, 2, 6, h);
        break;
    case Cap:
        cv.rect(3, hy + 2, 2, 4, h);
        cv.rect(4, hy - 1, 8, 3, accentOf(Cap));
        cv.rect(3, hy, 10, 3, accentOf(Cap));
        cv.rect(9, hy + 3, 5, 1, shade(accentOf(Cap), 0.7)); // brim
        cv.set(6, hy, kPaper);
        break;
    case Beard:
        base();
        cv.rect(5, hy + 8, 6, 2, h);
        cv.rect(6, hy + 10, 4, 1, h);
        cv.set(9, hy + 8, kMouth);
        break;
    case Twintails:
        base();
        cv.rect(1, hy + 2, 2, 8, h);
        cv.rect(13, hy + 2, 2, 8, h);
        cv.set(3, hy + 2, accentOf(Twintails));
        cv.set(12, hy + 2, accentOf(Twintails));
        break;
    case Afro:
        cv.ellipse(2, hy - 3, 12, 9, h);
        cv.rect(2, hy + 3, 3, 3, hs);
        cv.rect(11, hy + 3, 2, 2, h);
        break;
    }
}

void drawHeadBack(Canvas& cv, const Look& L, int hy, int ty) {
    QRgb h = L.hair, hs = L.hairShade;
    // Skin of the nape and one ear; the rest of the head is hair.
    cv.rect(4, hy + 2, 8, 8, L.skin);
    cv.set(4, hy + 9, kClear);
    cv.set(11, hy + 9, kClear);
    cv.rect(6, hy + 9, 4, 1, L.skinShade);
    switch (L.style) {
    case Bald:
        cv.rect(5, hy + 1, 6, 2, L.skin);
        cv.set(7, hy + 1, kPaper);
        cv.rect(4, hy + 5, 8, 3, h);
        break;
    case Cap:
        cv.rect(4, hy + 3, 8, 5, h);
        cv.rect(3, hy - 1, 10, 4, accentOf(Cap));
        cv.rect(6, hy + 2, 4, 1, shade(accentOf(Cap), 0.7)); // strap
        break;
    case Afro:
        cv.ellipse(2, hy - 3, 12, 11, h);
        cv.rect(3, hy + 5, 10, 2, hs);
        break;
    default:
        cv.rect(4, hy, 8, 2, h);
        cv.rect(3, hy + 1, 10, 7, h);
        cv.rect(3, hy + 5, 10, 2, hs);
        cv.rect(4, hy + 8, 8, 1, hs);
        break;
    }
    if (L.style == Beard) cv.rect(4, hy + 8, 8, 1, h);
    if (L.style == Ponytail) {
        cv.rect(7, hy + 8, 2, 6, h);
        cv.rect(7, hy + 8, 2, 1, accentOf(Ponytail));
        cv.set(7, hy + 13, hs);
    }
    if (L.style == Long) {
        cv.rect(3, hy + 8, 10, ty - hy - 3, h);
        cv.rect(3, ty + 2, 10, 1, hs);
    }
    if (L.style == Bob) cv.rect(3, hy + 8, 10, 1, h);
    if (L.style == Twintails) {
        cv.rect(1, hy + 2, 2, 8, h);
        cv.rect(13, hy + 2, 2, 8, h);
        cv.set(3, hy + 2, accentOf(Twintails));
        cv.set(12, hy + 2, accentOf(Twintails));
    }
    cv.set(12, hy + 5, L.skin); // ear on the side the figure turns to
    cv.set(12, hy + 6, L.skinShade);
}

Canvas drawPose(const Look& L, const Pose& p) {
    Canvas cv(16, 32);
    int hy = 4 + p.drop, ty = 14 + p.drop;
    bool armsBehindBody = p.back && (p.arms == Arms::Rest || p.arms == Arms::Type1 || p.arms == Arms::Type2);
    drawLegs(cv, L, p, ty);
    if (armsBehindBody) drawArms(cv, L, p, ty, hy);
    drawTorso(cv, L, p, ty);
    if (!armsBehindBody) drawArms(cv, L, p, ty, hy);
    if (p.back) {
        drawHeadBack(cv, L, hy, ty);
    } else {
        drawFace(cv, L, hy);
        drawHairFront(cv, L, hy, ty);
    }
    cv.outline(kInk);
    return cv;
}

// Pose number → how the figure stands, with `right` telling whether it faces right (directions 2, 3)
// or is the mirror image (directions 1, 4).
struct PoseShape {
    Pose pose;
    bool mirror;
};

PoseShape poseShape(int n) {
    auto dirOf = [](int d) {
        return std::pair<bool, bool>{d == 1 || d == 2, d == 1 || d == 4};
    };             // back, mirror
    if (n <= 12) { // walking
        int d = (n - 1) / 3 + 1, k = (n - 1) % 3;
        auto [back, mirror] = dirOf(d);
        Legs legs = k == 0 ? Legs::Stand : (k == 1 ? Legs::StepA : Legs::StepB);
        Arms arms = k == 0 ? Arms::Down : (k == 1 ? Arms::SwingA : Arms::SwingB);
        return {{back, k == 0 ? 0 : 1, legs, arms}, mirror};
    }
    if (n <= 24) { // seated: still, typing, typing
        int f = (n - 13) / 3 + 1, k = (n - 13) % 3;
        auto [back, mirror] = dirOf(f);
        Arms arms = k == 0 ? Arms::Rest : (k == 1 ? Arms::Type1 : Arms::Type2);
        return {{back, 5, Legs::Seated, arms}, mirror};
    }
    if (n <= 28) { // sitting down
        auto [back, mirror] = dirOf(n - 24);
        return {{back, 3, Legs::Crouch, Arms::Down}, mirror};
    }
    int f = (n - 29) % 4 + 1;
    auto [back, mirror] = dirOf(f);
    Arms arms = n <= 32 ? Arms::Up : (n <= 36 ? Arms::BehindHead : (n <= 40 ? Arms::LeftUp : Arms::RightUp));
    return {{back, 5, Legs::Seated, arms}, mirror};
}

} // namespace

const Look& look(int n) {
    return kLooks[n - 1];
}

void drawFigures(Canvas& sheet) {
    for (int lookN = 1; lookN <= xl::assets::kLookCount; ++lookN)
        for (int pose = 1; pose <= 44; ++pose) {
            PoseShape shape = poseShape(pose);
            Canvas fig = drawPose(kLooks[lookN - 1], shape.pose);
            xl::assets::Cell c = xl::assets::figureCell(lookN, pose);
            sheet.blit(fig, 0, 0, 16, 32, c.x, c.y, shape.mirror);
        }
}

} // namespace artgen
