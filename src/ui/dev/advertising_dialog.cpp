/*
 * Builds a two-column list of the model's rows, name and cost, and forwards every choice to the
 * AdvertisingWindow model, which owns the selection and the outcome. After each action, refresh
 * copies the model's caption into the title and its selected row into the list's highlight. A
 * double click selects the row and then decides. Decide closes the dialog only when the model
 * reports itself closed. Cancel tells the model before rejecting.
 */
#include "ui/dev/advertising_dialog.h"

#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

AdvertisingDialog::AdvertisingDialog(Game& game, AdvertisingWindow& model, QWidget* parent)
    : ModalDialog(game, parent) {
    model_ = &model;
    setObjectName(QStringLiteral("fGMSendenBaitai"));

    // The first column starts at x 4 and is 110 wide; the second starts at x 118, is 96 wide and
    // right-aligned. columnHeads lays its headings on these same coordinates, so both stay
    // aligned.
    const std::vector<RowList::Column> columns = {{4, 110}, {118, 96, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("MediaList"));
    const auto& rows = model_->rows();
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        list_->setText(r, 0, qs(rows[static_cast<std::size_t>(r)].name));
        list_->setText(r, 1, qs(rows[static_cast<std::size_t>(r)].cost));
    }
    list_->setKeyboardSelection(true);
    connect(list_, &RowList::rowPressed, this, &AdvertisingDialog::chooseRow);
    // Selecting first makes decide act on the row that was double-clicked rather than on an
    // earlier selection.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        chooseRow(row);
        decide();
    });

    const CommandRow buttons = commandRow(this);
    connect(buttons.action, &QPushButton::clicked, this, &AdvertisingDialog::decide);
    connect(buttons.cancel, &QPushButton::clicked, this, &AdvertisingDialog::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(columnHeads(columns, {QStringLiteral("媒体"), QStringLiteral("费用")}, this));
    layout->addWidget(scrollingList(list_, 6, this));
    layout->addLayout(buttons.layout);
    refresh();
}

void AdvertisingDialog::chooseRow(int row) {
    model_->select(row);
    refresh();
}

void AdvertisingDialog::decide() {
    model_->decide();
    // When the model stays open after deciding, refresh shows whatever caption and selection it
    // now holds.
    if (model_->closed()) {
        accept();
        return;
    }
    refresh();
}

void AdvertisingDialog::cancel() {
    model_->cancel();
    reject();
}

// Everything shown is read back from the model, so calling this after any model change keeps title
// and highlight in step.
void AdvertisingDialog::refresh() {
    setWindowTitle(qs(model_->caption()));
    list_->setHighlight(model_->selectedRow());
}

} // namespace xl::ui
