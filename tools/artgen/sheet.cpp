// The colour and mask sheets are cut from one transparent drawing, so the two can never disagree about
// which pixels a sprite covers.

#include "artwork.h"
#include "core/asset_names.h"
#include "palette.h"

namespace artgen {

Canvas drawSheet() {
    Canvas sheet(xl::assets::kSheetWidth, xl::assets::kSheetHeight, kClear);
    drawFigures(sheet);
    drawSheetProps(sheet);
    drawTenants(sheet);
    drawSheetTexts(sheet);
    return sheet;
}

QImage sheetColour(const Canvas& s) {
    QImage out(s.width(), s.height(), QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            QRgb c = s.at(x, y);
            if (qAlpha(c) == 0) {
                out.setPixel(x, y, 0xffffffffu);
            } else {
                // An opaque pixel may not be pure white, or the mask test would call it transparent.
                QRgb o = qRgb(qRed(c), qGreen(c), qBlue(c));
                out.setPixel(x, y, o == 0xffffffffu ? pal::kPaper : o);
            }
        }
    return out;
}

QImage sheetMask(const Canvas& s) {
    QImage out(s.width(), s.height(), QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            out.setPixel(x, y, qAlpha(s.at(x, y)) ? 0xff000000u : 0xffffffffu);
    return out;
}

} // namespace artgen
