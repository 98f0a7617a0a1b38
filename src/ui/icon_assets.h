#pragma once
// The main window's pictures as Qt file names: icon strip (normal, hover, pressed, greyed), window-icon
// frames, and the scene and console pictures some windows show.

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
QString scenePicture(int n);
QString consolePicture(int n); // 0..14
// The review window's pictures: reviewer faces 0..3, moods 0..4, scores 1..10, hall of fame 0..1.
QString reviewerPicture(int reviewer);
QString moodPicture(int mood);
QString scorePicture(int score);
QString hallOfFamePicture(int frame);
QString awardStagePicture();
QString awardBadgePicture(int category); // 1..5
QString gamedexHallPicture();

} // namespace xl::ui::icons
