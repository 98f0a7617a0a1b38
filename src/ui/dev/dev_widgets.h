#pragma once
// Pieces the project windows share: a row list in its scrolling panel with the column heads above it,
// and the console picture.

#include "ui/staff/person_widgets.h"

#include <QScrollArea>
#include <QString>

#include <vector>

class QFrame;
class QLabel;

namespace xl::ui {

// A list of rows 15 pixels apart in a scrolling panel `visibleRows` high: small steps of 12 pixels,
// large steps of half the visible height.
QScrollArea* scrollingList(RowList* list, int visibleRows, QWidget* parent);
// The heads of a list's columns, placed over them.
QWidget* columnHeads(const std::vector<RowList::Column>& columns, const std::vector<QString>& texts,
                     QWidget* parent);

// A sunken 96 × 72 frame for a console picture, and the picture in it (−1 leaves it empty).
QLabel* consolePictureLabel(QWidget* parent);
void showConsolePicture(QLabel* label, int picture);

// A sunken white value field, right-aligned.
QLabel* valueField(QWidget* parent);

class ShadowLabel;

// The secretary's speech box: a pale framed panel with shadowed text, `text` set to its label.
QFrame* speechBox(ShadowLabel*& text, int width, int height, QWidget* parent);
// The current secretary's portrait in a sunken frame.
QLabel* secretaryFace(const GameState& s, QWidget* parent);

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace xl::ui
