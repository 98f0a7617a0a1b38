/*
 * Factory functions for the facility windows, each creating one parented, styled widget. Several
 * widgets get fixed object names so they can be found by name. The caller's layout takes them
 * over, and no function keeps any state.
 */
#include "ui/facility_widgets.h"

#include "ui/assets.h"
#include "ui/icon_assets.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace xl::ui {

QLabel* facilityPicture(int n, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // n must be a valid scene-set index, because icons::scenePicture indexes its table directly.
    picture->setPixmap(ui::picture(icons::scenePicture(n)));
    return picture;
}

QLabel* descriptionBox(const QString& text, int width, QWidget* parent) {
    auto* box = new QLabel(text, parent);
    box->setObjectName(QStringLiteral("Label1_0"));
    box->setWordWrap(true);
    box->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    box->setFrameShape(QFrame::StyledPanel);
    box->setContentsMargins(4, 3, 4, 3);
    box->setMinimumHeight(60);
    box->setFixedWidth(width);
    return box;
}

QLabel* sectionHeading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color:#6b5a3e;font-weight:bold;"));
    return l;
}

QPushButton* commandButton(const QString& text, const QString& command, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    // The command string becomes the object name, which is what lets the button be found by name.
    b->setObjectName(command);
    return b;
}

} // namespace xl::ui
