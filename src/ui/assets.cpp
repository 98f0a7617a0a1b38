#include "ui/assets.h"

#include "core/conversation_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

namespace xl::ui {

QString programDir() {
    return QCoreApplication::applicationDirPath();
}

QString assetPath(const QString& relative) {
    return QDir(programDir()).filePath(relative);
}

QPixmap picture(const QString& relative) {
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(relative);
    if (it == cache.end()) it = cache.insert(relative, QPixmap(assetPath(relative)));
    return *it;
}

QString portraitFile(int portrait, int mouthFrame) {
    return QStringLiteral("Graphic/Human/Human%1%2")
        .arg(portrait)
        .arg(QLatin1String(portraitSuffix(mouthFrame)));
}

} // namespace xl::ui
