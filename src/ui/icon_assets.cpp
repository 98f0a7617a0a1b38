/*
 * Maps picture numbers to file names from the asset tables, converting each stored name to a
 * QString as Latin-1. Every lookup except awardBadgePicture indexes its table directly. Callers
 * must therefore pass an index inside the ranges the header gives.
 */
#include "ui/icon_assets.h"

#include "core/asset_names.h"

namespace xl::ui::icons {

namespace {
QString name(const assets::PictureFile& f) {
    const std::string_view v = f.name.view();
    // Uses the view's size rather than a terminator, so the name needs no trailing zero.
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}
} // namespace

QString normal(int icon) {
    return name(assets::kIcons[static_cast<std::size_t>(icon)].normal);
}
QString hover(int icon) {
    return name(assets::kIcons[static_cast<std::size_t>(icon)].hover);
}
QString pressed(int icon) {
    return name(assets::kIcons[static_cast<std::size_t>(icon)].pressed);
}
QString greyed(int expansionIcon) {
    return name(assets::kGreyedIcons[static_cast<std::size_t>(expansionIcon)]);
}
QString windowIconFrame(int frame) {
    return name(assets::kWindowIcons[static_cast<std::size_t>(frame)]);
}
QString scenePicture(int n) {
    return name(assets::kScenePictures[static_cast<std::size_t>(n)]);
}
QString consolePicture(int n) {
    return name(assets::kConsolePictures[static_cast<std::size_t>(n)]);
}

QString reviewerPicture(int reviewer) {
    return name(assets::kReviewers[static_cast<std::size_t>(reviewer)]);
}
QString moodPicture(int mood) {
    return name(assets::kMoods[static_cast<std::size_t>(mood)]);
}
QString scorePicture(int score) {
    return name(assets::kScores[static_cast<std::size_t>(score)]);
}
QString hallOfFamePicture(int frame) {
    return name(assets::kHallOfFame[static_cast<std::size_t>(frame)]);
}

QString awardStagePicture() {
    return name(assets::kAwardStage);
}

QString awardBadgePicture(int category) {
    // Categories outside 1 to 5 fall back to 1; for example, 0 and 6 both give the picture at
    // index 1.
    return name(
        assets::kAwardBadges[static_cast<std::size_t>(category >= 1 && category <= 5 ? category : 1)]);
}

QString gamedexHallPicture() {
    return name(assets::kGamedexHall);
}

} // namespace xl::ui::icons
