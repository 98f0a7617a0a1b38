/*
 * Builds a fixed-size question window: a centred, word-wrapped label above a Yes button that
 * accepts and a No button that rejects. The caller reads the answer from the dialog's result.
 */
#include "ui/yes_no_dialog.h"

#include "ui/shadow_label.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

YesNoDialog::YesNoDialog(Game& game, const QString& question, QWidget* parent)
    : ModalDialog(game, parent, Time::LeaveAlone) {
    setObjectName(QStringLiteral("fGMKoudou"));
    setWindowTitle(QStringLiteral("应答"));

    auto* text = new ShadowLabel(this);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setText(question);
    text->setMinimumSize(300, 48);

    auto* yes = new QPushButton(QStringLiteral("是"), this);
    auto* no = new QPushButton(QStringLiteral("否"), this);
    yes->setObjectName(QStringLiteral("Command1_0"));
    no->setObjectName(QStringLiteral("Command1_1"));
    // Being the default button, Yes also answers when Enter is pressed.
    yes->setDefault(true);
    yes->setMinimumWidth(88);
    no->setMinimumWidth(88);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addSpacing(16);
    buttons->addWidget(no);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->addWidget(text);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The size is fixed after the layout is built, so the wrapped question sets the height and the
    // window cannot be resized.
    setFixedSize(sizeHint());
}

} // namespace xl::ui
