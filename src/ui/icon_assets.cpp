#include "ui/icon_assets.h"

namespace xl::ui::icons {

QString normal(int icon) {
    return QStringLiteral("Graphic/Icon%1.bmp").arg(icon, 2, 10, QLatin1Char('0'));
}
QString hover(int icon) {
    return QStringLiteral("Graphic/Icon%1H.bmp").arg(icon, 2, 10, QLatin1Char('0'));
}
QString pressed(int icon) {
    return QStringLiteral("Graphic/Icon%1P.bmp").arg(icon, 2, 10, QLatin1Char('0'));
}
QString greyed(int expansionIcon) {
    return QStringLiteral("Graphic/IconG%1.bmp").arg(expansionIcon);
}
QString windowIconFrame(int frame) {
    return QStringLiteral("Graphic/WinIcon%1.bmp").arg(frame, 2, 10, QLatin1Char('0'));
}

} // namespace xl::ui::icons
