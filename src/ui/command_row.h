#pragma once
// The row of commands at the foot of a dialog: the dialog's own action (Command1) and 取消 (Command2),
// both at the right.

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace xl::ui {

struct CommandRow {
    QHBoxLayout* layout = nullptr;
    QPushButton* action = nullptr;
    QPushButton* cancel = nullptr; // nullptr in a row without 取消
};

enum class WithCancel { Yes, No };

CommandRow commandRow(QWidget* dialog, const QString& action = QStringLiteral("决定"),
                      WithCancel cancel = WithCancel::Yes);

} // namespace xl::ui
