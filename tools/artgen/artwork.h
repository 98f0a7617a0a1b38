#pragma once
// The pictures and sounds of the game, one drawing function per subject.

#include "canvas.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace artgen {

// Office scene
Canvas drawOffice();                 // 466 × 290, fully opaque
Canvas drawSheet();                  // 1600 × 530, transparent where no sprite is
QImage sheetColour(const Canvas& s); // white where transparent
QImage sheetMask(const Canvas& s);   // black where opaque
void drawFigures(Canvas& sheet);
void drawSheetProps(Canvas& sheet);
void drawTenants(Canvas& sheet);
void drawSheetTexts(Canvas& sheet); // balloons, pointer labels, boards, calendar, digits

// People
struct Look {
    QRgb hair, hairShade, skin, skinShade, shirt, shirtShade, legs, shoes;
    int style; // hair style, see figures.cpp
    bool glasses, female;
};
const Look& look(int n); // n = 1..10
Canvas drawPortrait(int n, int mouth);

// Main window and dialogs
Canvas drawTitle();
Canvas drawKabe();
enum class IconState { Normal, Hover, Pressed, Greyed };
Canvas drawIcon(int i, IconState s);
Canvas drawWindowIcon(int frame);
// The program's icon for the desktop's menus: the window icon's face, awake, on a clear ground.
Canvas drawAppIcon();
Canvas drawConsole(int i);
Canvas drawScenePicture(int i);
Canvas drawReviewer(int i);
Canvas drawMood(int i);
Canvas drawScore(int n);
Canvas drawHallOfFame(int i);
Canvas drawAwardStage();
Canvas drawAwardBadge(int category);
Canvas drawGamedexHall();

// The card tables' layers; z is the zoom level 1 or 2.
Canvas drawCardFace(int z);
Canvas drawCardBack(int z);
Canvas drawCardSuit(int suit, int z);
Canvas drawRankGlyph(int set, int rank, int z);
Canvas drawCourtFigure(int court, int z);
// The racecourse: the three backgrounds and the sprite sheet (transparent where no sprite is); its
// colour picture is black where transparent, and its mask is the office sheet's kind of mask.
Canvas drawRaceStart();
Canvas drawRaceCloseUp();
Canvas drawRaceStretch();
Canvas drawRaceSheet();
QImage raceSheetColour(const Canvas& s);

// Sounds: 22050 Hz mono
inline constexpr int kSampleRate = 22050;
std::vector<std::int16_t> synthSound(int n);

// A contact sheet of the office with figures at real seats, balloons and digits.
QImage drawPreview();

} // namespace artgen
