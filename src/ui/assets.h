#pragma once
// Pictures and sounds live in folders beside the program; missing files are not reported and leave a
// picture as it was.

#include <QPixmap>
#include <QString>

namespace xl::ui {

// The folder the pictures and sounds are read from: beside the program until the program's start
// names another (an installed game keeps them under share/).
QString assetDir();
void setAssetDir(const QString& dir);
QString assetPath(const QString& relative); // "Graphic/Title.bmp" → absolute path in the asset folder
// Cached; a null pixmap when the file is missing.
QPixmap picture(const QString& relative);
QString portraitFile(int portrait, int mouthFrame);

} // namespace xl::ui
