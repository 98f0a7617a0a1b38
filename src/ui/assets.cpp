/*
 * Asset paths are resolved against a folder set once with setAssetDir, or the program's own folder
 * while none is set. Every picture loaded is kept in one process-wide cache keyed by its relative
 * path.
 */
#include "ui/assets.h"

#include "core/conversation_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace xl::ui {

namespace {
QString& chosenAssetDir() {
    static QString dir;
    return dir;
}
} // namespace

QString assetDir() {
    const QString& dir = chosenAssetDir();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void setAssetDir(const QString& dir) {
    chosenAssetDir() = dir;
}

QString assetPath(const QString& relative) {
    return QDir(assetDir()).filePath(relative);
}

QPixmap picture(const QString& relative) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(relative);
    // A missing file is cached too, as a null pixmap. Because the key is the relative path, a
    // picture loaded before setAssetDir keeps coming from the old folder.
    if (it == cache.end()) it = cache.insert(relative, QPixmap(assetPath(relative)));
    return *it;
}

QString portraitFile(int portrait, int mouthFrame) {
    return QStringLiteral("Graphic/Human/Human%1%2")
        .arg(portrait)
        .arg(QLatin1String(portraitSuffix(mouthFrame)));
}

} // namespace xl::ui
