/*
 * Builds a button row whose buttons are parented to the dialog, while the layout is returned
 * unparented for the caller to place.
 */
#include "ui/command_row.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace xl::ui {

CommandRow commandRow(QWidget* dialog, const QString& action, WithCancel cancel) {
    CommandRow row;
    row.layout = new QHBoxLayout;
    // The stretch goes in first, so the buttons are pushed to the right edge.
    row.layout->addStretch();
    row.action = new QPushButton(action, dialog);
    row.action->setObjectName(QStringLiteral("Command1"));
    row.layout->addWidget(row.action);
    if (cancel == WithCancel::Yes) {
        row.cancel = new QPushButton(QStringLiteral("取消"), dialog);
        row.cancel->setObjectName(QStringLiteral("Command2"));
        row.layout->addWidget(row.cancel);
    }
    return row;
}

} // namespace xl::ui
