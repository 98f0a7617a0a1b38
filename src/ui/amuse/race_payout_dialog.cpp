/*
 * Builds the payout window from the model's lines, read once at construction. Each winning bet
 * gets a row of six labels, and the single 接收 button accepts the dialog. Nothing refreshes
 * afterwards.
 */
#include "ui/amuse/race_payout_dialog.h"

#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

RacePayoutDialog::RacePayoutDialog(Game& game, RacePayoutWindow& model, QWidget* parent)
    : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fKeibaModosi"));
    setWindowTitle(QStringLiteral("中奖结果"));
    auto* title = new QLabel(QStringLiteral("== 返还赛马彩金 =="), this);
    title->setStyleSheet(QStringLiteral("font-weight:bold;font-size:15px;color:#603010;"));

    // One line per winning bet: kind, bet, ×, odds, =, what it returns.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    int row = 0;
    for (const RacePayoutWindow::Line& l : model.lines()) {
        // The six texts are, in order, kind, bet in 円, ×, odds, =, and the payout in 円.
        const QString texts[] = {qs(l.kind),          qs(l.bet) + QStringLiteral("円"),
                                 QStringLiteral("×"), qs(l.odds),
                                 QStringLiteral("="), qs(l.payout) + QStringLiteral("円")};
        for (int c = 0; c < 6; ++c) {
            auto* label = new QLabel(texts[c], this);
            // Labels are named by line and column, so the first line's odds are LabelLine0_3.
            label->setObjectName(QStringLiteral("LabelLine%1_%2").arg(row).arg(c));
            // The two amounts (columns 1 and 5) are right-aligned so that their digits line up;
            // the other columns are centred.
            label->setAlignment((c == 1 || c == 5 ? Qt::AlignRight : Qt::AlignCenter) | Qt::AlignVCenter);
            if (c == 5) label->setStyleSheet(QStringLiteral("font-weight:bold;color:#b02020;"));
            grid->addWidget(label, row, c);
        }
        ++row;
    }

    // WithCancel::No leaves 接收 as the only button, and it accepts.
    const CommandRow commands = commandRow(this, QStringLiteral("接收"), WithCancel::No);
    connect(commands.action, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(commands.layout);
}

} // namespace xl::ui
