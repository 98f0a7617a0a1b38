// Sheet cells that carry words or numbers: balloons, pointer labels, room boards, calendar pages and
// the digit cells. Chinese text is drawn antialiased, always over an opaque ground, so the mask stays
// a clean silhouette.

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"

#include <QString>

namespace artgen {

namespace {

using namespace pal;
using xl::assets::Cell;

void place(Canvas& sheet, const Canvas& art, const Cell& c) {
    sheet.blit(art, 0, 0, c.w, c.h, c.x, c.y);
}

// ---- digits: a chunky 5 × 7 face made bold, yellow with a dark rim

const char* const kDigit5x7[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
};

void digitGlyph(Canvas& cv, int x, int y, int d, QRgb c) {
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 5; ++i)
            if (kDigit5x7[d][j][i] == '#') {
                cv.set(x + i, y + j, c);
                cv.set(x + i + 1, y + j, c);
            }
}

Canvas digits(int n) {
    Canvas cv(17, 12);
    digitGlyph(cv, 2, 2, n / 10, kGold);
    digitGlyph(cv, 9, 2, n % 10, kGold);
    // A lighter top row on every stroke gives the numbers a little relief.
    for (int x = 0; x < 17; ++x)
        for (int y = 0; y < 12; ++y)
            if (cv.at(x, y) == kGold && !cv.opaque(x, y - 1)) cv.set(x, y, kGoldLight);
    cv.outline(kInk);
    return cv;
}

// ---- balloons: a rounded speech box with a tail pointing down at the speaker's head

Canvas balloon(int w, const QString& text, QRgb ink) {
    Canvas cv(w, 14);
    cv.rect(1, 0, w - 2, 13, kInk);
    cv.rect(0, 1, w, 11, kInk);
    cv.rect(1, 1, w - 2, 11, kPaper);
    cv.rect(2, 11, w - 4, 1, kGrey5); // soft lower edge
    cv.rect(5, 13, 3, 1, kInk);       // tail
    cv.set(6, 12, kPaper);
    cv.text(1, 0, w - 2, 13, text, ink, 11, false, true);
    return cv;
}

struct BalloonText {
    const char* text;
    QRgb ink;
};

// Index = balloon number 1..16.
const BalloonText kBalloonTexts[17] = {
    {"", kInk},
    {"好累…", kBlueDark},     // stress at 85 or refusing an order
    {"好闲…", kGrey1},        // idle at the desk
    {"真舒服～", kGreenDark}, // resting in the lounge
    {"全速！", kRed},         // speed skill
    {"喝杯茶", kBrown},       // resting in the lounge
    {"压力好大", kPurpleDark},
    {"加油吧！", kRed}, // a new project
    {"开工啦！", kOrange},
    {"干劲十足", kRedDark},
    {"灵感来了", kYellowDark}, // a unit of work starts
    {"嗯嗯……", kGrey1},
    {"快完成了", kGreenDark}, // near the end
    {"快到α版", kBlueDark},
    {"快到β版", kBlueDark},
    {"出错了！", kPurpleDark}, // a bug
    {"现在不行", kRedDark},    // refuses to move while charging
};

// ---- pointer labels: the arrow is the pointer itself, the tag says what a click opens

Canvas pointerLabel(int w, const QString& text) {
    Canvas cv(w, 22);
    cv.rect(4, 8, w - 4, 14, kInk);
    cv.rect(5, 9, w - 6, 12, kYellow);
    cv.rect(5, 20, w - 6, 1, kYellowDark);
    cv.text(5, 8, w - 6, 13, text, kInk, 11, true, true);
    cv.stamp(0, 0,
             {"#.......", "##......", "#P#.....", "#PP#....", "#PPP#...", "#PPPP#..", "#PPPPP#.", "#PP####.",
              "#P#.....", "##......"},
             {{'#', kInk}, {'P', kPaper}});
    return cv;
}

// ---- room boards: a stand with a label on the left and a display window on the right, where the
// percentage (a digit cell) appears 30 px right of and 2 px below the corner

Canvas board(const QString& label, QRgb panel, const QString& display, QRgb displayInk) {
    Canvas cv(54, 22);
    cv.rect(8, 16, 2, 6, kGrey1); // legs
    cv.rect(44, 16, 2, 6, kGrey1);
    cv.rect(0, 0, 54, 17, kInk);
    cv.rect(1, 1, 52, 15, panel);
    cv.rect(1, 1, 52, 1, shade(panel, 1.25));
    cv.rect(1, 15, 52, 1, shade(panel, 0.75));
    cv.text(1, 1, 28, 15, label, kPaper, 11, true, true);
    cv.rect(29, 1, 23, 14, kInk);
    cv.rect(30, 2, 21, 12, kLcdGround);
    if (!display.isEmpty()) {
        cv.text(30, 1, 21, 13, display, displayInk, 9, true, true);
    } else {
        // The percentage goes in the window; a small % sign sits right of it.
        cv.stamp(47, 5, {"#..#", "..#.", ".#..", "#..#"}, {{'#', kLcd}});
    }
    return cv;
}

// ---- calendar pages: a tear-off pad with a bare number

Canvas calendarPage(int n) {
    Canvas cv(29, 22);
    cv.rect(1, 0, 27, 22, kInk);
    cv.rect(2, 3, 25, 18, kPaper);
    cv.rect(2, 1, 25, 2, kRed);
    cv.rect(2, 20, 25, 1, kGrey4);
    cv.set(8, 1, kGrey4);
    cv.set(20, 1, kGrey4);
    cv.text(2, 3, 25, 17, QString::number(n), kInk, 15, true, true);
    return cv;
}

} // namespace

void drawSheetTexts(Canvas& sheet) {
    using namespace xl::assets;
    for (int n = 0; n < 100; ++n) place(sheet, digits(n), digitCell(n));
    for (int b = 1; b <= 16; ++b)
        place(sheet, balloon(kBalloon[b].w, QString::fromUtf8(kBalloonTexts[b].text), kBalloonTexts[b].ink),
              kBalloon[b]);

    place(sheet, pointerLabel(kPointerEmployee.w, QStringLiteral("社员")), kPointerEmployee);
    place(sheet, pointerLabel(kPointerBuilding.w, QStringLiteral("出租屋")), kPointerBuilding);
    place(sheet, pointerLabel(kPointerWorkstations.w, QStringLiteral("研修区")), kPointerWorkstations);
    place(sheet, pointerLabel(kPointerRoom0.w, QStringLiteral("第1开发室")), kPointerRoom0);
    place(sheet, pointerLabel(kPointerRoom1.w, QStringLiteral("第2开发室")), kPointerRoom1);
    place(sheet, pointerLabel(kPointerLounge.w, QStringLiteral("休息室")), kPointerLounge);
    place(sheet, pointerLabel(kPointerSecretary.w, QStringLiteral("秘书")), kPointerSecretary);

    place(sheet, board(QStringLiteral("停止"), kGrey2, QStringLiteral("OFF"), kRed), kBoardOutOfService);
    place(sheet, board(QStringLiteral("开发"), kBlue, QString(), 0), kBoardDeveloping);
    place(sheet, board(QStringLiteral("除错"), kOrange, QStringLiteral("BUG"), kPink), kBoardDebugging);
    place(sheet, board(QStringLiteral("完成"), kGreen, QStringLiteral("OK!"), kLcd), kBoardDoneA);
    place(sheet, board(QStringLiteral("完成"), kGreenDark, QStringLiteral("OK!"), kGreen), kBoardDoneB);
    place(sheet, board(QStringLiteral("主机"), kPurple, QString(), 0), kBoardConsole);

    for (int m = 1; m <= 12; ++m) place(sheet, calendarPage(m), monthCell(m));
}

} // namespace artgen
