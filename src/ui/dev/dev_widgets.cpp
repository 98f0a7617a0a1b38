/*
 * Helpers that build the widgets the development dialogs share. They make a scroll area sized to a
 * set number of list rows, a heading strip aligned to a RowList's columns, a framed console
 * picture, a right-aligned value field, the secretary's speech box and face. Each one creates its
 * widgets under the parent it is given and returns them ready to be laid out.
 */
#include "ui/dev/dev_widgets.h"

#include "core/asset_names.h"
#include "ui/assets.h"
#include "ui/icon_assets.h"
#include "ui/shadow_label.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

namespace xl::ui {

QScrollArea* scrollingList(RowList* list, int visibleRows, QWidget* parent) {
    // The list's extra 6 pixels match the 6 added to the visible height below, so the given number
    // of rows fits exactly with its margin.
    list->setExtraHeight(6);
    auto* area = new QScrollArea(parent);
    area->setWidget(list);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setFocusPolicy(Qt::NoFocus);
    const int visible = RowList::kRowHeight * visibleRows + 6;
    // The width always includes the vertical scrollbar, even while it is hidden, so the area keeps
    // its size when the bar appears.
    area->setFixedSize(list->width() + 2 * area->frameWidth() + area->verticalScrollBar()->sizeHint().width(),
                       visible + 2 * area->frameWidth());
    area->verticalScrollBar()->setSingleStep(12);
    // A page step scrolls half of the visible height.
    area->verticalScrollBar()->setPageStep(visible / 2);
    area->setBackgroundRole(QPalette::Base);
    return area;
}

QWidget* columnHeads(const std::vector<RowList::Column>& columns, const std::vector<QString>& texts,
                     QWidget* parent) {
    auto* w = new QWidget(parent);
    // The strip is as wide as the last column's right edge plus 4. columns must not be empty, and
    // texts must not outnumber columns.
    w->setFixedSize(columns.back().x + columns.back().width + 4, 16);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        auto* l = new QLabel(texts[k], w);
        l->setStyleSheet(QStringLiteral("color:#6b5a3e;"));
        l->adjustSize();
        const RowList::Column& c = columns[k];
        // A right-aligned heading ends at its column's right edge. For a column at x 118 and 96
        // wide, the heading ends at x 214.
        l->move(c.align & Qt::AlignRight ? c.x + c.width - l->width() : c.x, 0);
    }
    return w;
}

QLabel* consolePictureLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFixedSize(96, 72);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

void showConsolePicture(QLabel* label, int picture) {
    // A negative picture number clears the label instead of loading a picture.
    if (picture < 0)
        label->clear();
    else
        label->setPixmap(ui::picture(icons::consolePicture(picture)));
}

QLabel* valueField(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setStyleSheet(QStringLiteral("background:white;padding:1px 4px;"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The secretary's speech box: a pale framed panel with shadowed text.
QFrame* speechBox(ShadowLabel*& text, int width, int height, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xfd, 0xf3));
    pal.setColor(QPalette::WindowText, QColor(0x8a, 0x7a, 0x5a));
    box->setPalette(pal);
    box->setFixedSize(width, height);
    // The label is handed back through the reference parameter, while the box is the return value.
    text = new ShadowLabel(box);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    // The text is inset 6 pixels at each side and 5 at top and bottom.
    text->setGeometry(6, 5, width - 12, height - 10);
    return box;
}

QLabel* secretaryFace(const GameState& s, QWidget* parent) {
    auto* face = new QLabel(parent);
    face->setFixedSize(assets::kPortraitWidth + 4, assets::kPortraitHeight + 4);
    face->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    face->setAlignment(Qt::AlignCenter);
    const int sec = s.company.secretary;
    // The portrait is set only when the company's secretary index lies within the secretaries
    // list. Any other index leaves the frame empty.
    if (sec >= 0 && sec < s.secretaries.count) face->setPixmap(portraitPicture(s.secretaries[sec].portrait));
    return face;
}

} // namespace xl::ui
