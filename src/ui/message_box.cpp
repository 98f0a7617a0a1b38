/*
 * Message boxes are made wide enough that the window manager's title bar shows the whole caption:
 * systemCaptionWidth estimates that width, and systemBox pins the box to it before running it
 * modally.
 */
#include "ui/message_box.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

namespace xl::ui {

int systemCaptionWidth(const QString& caption, const QWidget* window) {
    QFont bold = window->font();
    bold.setBold(true);
    const int button = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    // Four title-bar heights leave room for the icon and three buttons; a 180-pixel bold caption
    // with a 24-pixel bar gives 180 + 96 + 32 = 328.
    return QFontMetrics(bold).horizontalAdvance(caption) + 4 * button + 32;
}

QMessageBox::StandardButton systemBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                      const QString& text, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, caption, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    // The box sizes itself to its layout; a spacer across the bottom holds it as wide as the caption.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(systemCaptionWidth(caption, &box), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
    return box.standardButton(box.clickedButton());
}

} // namespace xl::ui
