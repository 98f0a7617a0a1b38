#pragma once
// The system's message boxes (Qt's, in the game's language), each as wide as its caption needs: the
// window manager draws that caption beside its own buttons and cuts it short in a narrow box.

#include <QMessageBox>

namespace xl::ui {

QMessageBox::StandardButton systemBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                      const QString& text, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The width a window manager's title bar needs for the caption: the text in a bold face and room
// for an icon and three buttons.
int systemCaptionWidth(const QString& caption, const QWidget* window);

} // namespace xl::ui
