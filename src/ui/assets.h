#pragma once
// Pictures and sounds live in folders beside the program; missing files are not reported and leave a
// picture as it was.

#include <QPixmap>
#include <QString>

namespace xl::ui {

QString programDir();
QString assetPath(const QString& relative); // "Graphic/Title.bmp" → absolute path beside the program
// Cached; a null pixmap when the file is missing.
QPixmap picture(const QString& relative);
QString portraitFile(int portrait, int mouthFrame);

} // namespace xl::ui
