/*
 * Keeps the program-wide game speed and autosave choice in one shared instance. useFile binds it
 * to an INI file and reads both values from it. Each setter changes the value in memory and then
 * writes both keys through store. Before useFile has been called, store returns at once and
 * nothing reaches a file.
 */
#include "ui/preferences.h"

#include "game/step_frame.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace xl::ui {

namespace {
// Both keys are always written together by store, so the file holds the latest pair of choices.
constexpr auto kSpeedKey = "game/speed";
constexpr auto kAutosaveKey = "game/autosave";
} // namespace

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

Preferences& Preferences::instance() {
    static Preferences prefs;
    return prefs;
}

QString Preferences::defaultFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("xingli/xingli.ini"));
}

void Preferences::useFile(const QString& iniPath) {
    // Replacing file_ drops any earlier QSettings, so every later store writes to this file only.
    file_ = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    // A hand-edited or damaged value falls back to the default instead of reaching the frame loop.
    const int speed = file_->value(QLatin1String(kSpeedKey), 1).toInt();
    gameSpeed_ = isGameSpeed(speed) ? speed : 1;
    autosave_ = file_->value(QLatin1String(kAutosaveKey), false).toBool();
}

void Preferences::setGameSpeed(int speed) {
    // A speed that isGameSpeed rejects is ignored: the old value stays and the file is not
    // touched.
    if (!isGameSpeed(speed)) return;
    gameSpeed_ = speed;
    store();
}

void Preferences::setAutosave(bool on) {
    autosave_ = on;
    store();
}

// Without a file the choices live only in memory; sync writes them out now rather than later.
void Preferences::store() {
    if (!file_) return;
    file_->setValue(QLatin1String(kSpeedKey), gameSpeed_);
    file_->setValue(QLatin1String(kAutosaveKey), autosave_);
    file_->sync();
}

} // namespace xl::ui
