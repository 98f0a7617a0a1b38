// artgen --out DIR        draws every picture and sound of the game into DIR/Graphic, DIR/Sound
// artgen --preview FILE   renders a contact sheet of the office scene as PNG

#include "artwork.h"
#include "core/asset_names.h"
#include "output.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace {

using namespace xl::assets;

// Passes the width and height recorded with the file entry alongside the image; the canvas's own
// size is not passed.
void put(artgen::Output& out, const PictureFile& f, const artgen::Canvas& cv) {
    out.picture(f.name.view(), cv.image(), f.width, f.height);
}

void writeAll(artgen::Output& out) {
    using namespace artgen;
    put(out, kTitle, drawTitle());
    put(out, kKabe, drawKabe());
    put(out, kOffice, drawOffice());
    // The sheet is drawn once, and both the colour picture and the mask are taken from this one
    // canvas, so both come from identical pixels.
    Canvas sheet = drawSheet();
    out.picture(kSheetColour.name.view(), sheetColour(sheet), kSheetColour.width, kSheetColour.height);
    out.picture(kSheetMask.name.view(), sheetMask(sheet), kSheetMask.width, kSheetMask.height);
    // Portraits are numbered from 1 and each has three variants, m = 0, 1 and 2; the table is
    // indexed with n - 1.
    for (int n = 1; n <= kPortraitCount; ++n)
        for (int m = 0; m < 3; ++m) put(out, kPortraits[n - 1][m], drawPortrait(n, m));
    for (int i = 0; i < kIconCount; ++i) {
        put(out, kIcons[i].normal, drawIcon(i, IconState::Normal));
        put(out, kIcons[i].hover, drawIcon(i, IconState::Hover));
        put(out, kIcons[i].pressed, drawIcon(i, IconState::Pressed));
    }
    // Only three icons, starting at kFirstGreyedIcon, get a Greyed picture; the rest have just
    // normal, hover and pressed.
    for (int k = 0; k < 3; ++k) put(out, kGreyedIcons[k], drawIcon(kFirstGreyedIcon + k, IconState::Greyed));
    for (int i = 0; i < kWindowIconCount; ++i) put(out, kWindowIcons[i], drawWindowIcon(i));
    for (int i = 0; i < kConsolePictureCount; ++i) put(out, kConsolePictures[i], drawConsole(i));
    for (int i = 0; i < kScenePictureCount; ++i) put(out, kScenePictures[i], drawScenePicture(i));
    for (int i = 0; i < kReviewerCount; ++i) put(out, kReviewers[i], drawReviewer(i));
    for (int i = 0; i < kMoodCount; ++i) put(out, kMoods[i], drawMood(i));
    // Unlike kPortraits, the tables kScores, kAwardBadges and kSoundFiles are indexed by the
    // 1-based number itself.
    for (int n = 1; n <= 10; ++n) put(out, kScores[n], drawScore(n));
    for (int i = 0; i < 2; ++i) put(out, kHallOfFame[i], drawHallOfFame(i));
    // Each zoom level yields 35 pictures: face, back, 4 suits, 2 × 13 rank glyphs and 3 court
    // figures.
    for (int z = 1; z <= kCardZooms; ++z) {
        const CardFiles& c = kCardFiles[z - 1];
        put(out, c.face, drawCardFace(z));
        put(out, c.back, drawCardBack(z));
        for (int s = 0; s < 4; ++s) put(out, c.suits[s], drawCardSuit(s, z));
        for (int set = 0; set < 2; ++set)
            for (int r = 0; r < 13; ++r) put(out, c.ranks[set][r], drawRankGlyph(set, r, z));
        for (int k = 0; k < 3; ++k) put(out, c.courts[k], drawCourtFigure(k, z));
    }
    put(out, kRaceStart, drawRaceStart());
    put(out, kRaceCloseUp, drawRaceCloseUp());
    put(out, kRaceStretch, drawRaceStretch());
    // The race sheet is handled like the office sheet: one canvas, a colour picture from
    // raceSheetColour and a mask from the same sheetMask used for the office sheet.
    const Canvas raceSheet = drawRaceSheet();
    out.picture(kRaceSheetColour.name.view(), raceSheetColour(raceSheet), kRaceSheetColour.width,
                kRaceSheetColour.height);
    out.picture(kRaceSheetMask.name.view(), sheetMask(raceSheet), kRaceSheetMask.width,
                kRaceSheetMask.height);
    put(out, kAwardStage, drawAwardStage());
    for (int k = 1; k <= 5; ++k) put(out, kAwardBadges[k], drawAwardBadge(k));
    put(out, kGamedexHall, drawGamedexHall());
    for (int n = 1; n <= 4; ++n) out.sound(kSoundFiles[n], synthSound(n), kSampleRate);
}

// The desktop's icons in the hicolor theme, whole-number enlargements of the 32-pixel face so that
// no size is blurred.
void writeDesktopIcons(artgen::Output& out) {
    // drawAppIcon gives the star face on a clear ground. FastTransformation is nearest-neighbour,
    // so for size 64 each pixel becomes a 2 × 2 block, written under icons/hicolor/64x64/apps/.
    const QImage face = artgen::drawAppIcon().image();
    for (const int size : xl::assets::kDesktopIconSizes) {
        const std::string dir =
            "icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/";
        out.png(dir + xl::assets::kDesktopId + ".png",
                face.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

// Exit code 2 marks a command-line error, apart from the code 1 used for failures while writing.
int usage() {
    std::fprintf(stderr, "usage: artgen --out DIR | --preview FILE.png\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application, but never a screen: the build machine may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // QGuiApplication takes argc by reference and removes the Qt options it recognises, so this
    // count sees only the flag and its value.
    if (argc != 3) return usage();
    try {
        if (std::strcmp(argv[1], "--out") == 0) {
            // Exceptions thrown while opening the output or drawing are caught below and turn into
            // a message and exit code 1.
            artgen::Output out(argv[2]);
            writeAll(out);
            writeDesktopIcons(out);
            return 0;
        }
        if (std::strcmp(argv[1], "--preview") == 0) {
            // A failed save also exits with 1.
            if (!artgen::drawPreview().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
                std::fprintf(stderr, "artgen: cannot write %s\n", argv[2]);
                return 1;
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    // An unrecognised flag with a value lands here and gets the usage text.
    return usage();
}
