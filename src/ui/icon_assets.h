#pragma once
// File names of the icon strip's pictures (normal, hover, pressed, greyed) and its geometry.

#include <QString>

namespace xl::ui::icons {

constexpr int kStripHeight = 27; // 405 twips
constexpr int kWidth = 25;
constexpr int kHeight = 25;

QString normal(int icon);
QString hover(int icon);
QString pressed(int icon);
QString greyed(int expansionIcon);  // 0 fame, 1 genre library, 2 productivity
QString windowIconFrame(int frame); // 0..14

} // namespace xl::ui::icons
