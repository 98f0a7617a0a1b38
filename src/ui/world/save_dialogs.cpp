/*
 * Shows the save slots as a header strip above a scrolling RowList and keeps the list's selection
 * in step with the highlighted row. SlotListDialog builds both from a SaveSlotList, and each
 * subclass supplies act() for its own action. A pressed row selects it. A double-click selects and
 * then acts. The action button acts and cancel rejects. SaveGameDialog records where the windows
 * stand, saves through its model and accepts. LoadGameDialog only accepts, and only when there are
 * rows.
 */
#include "ui/world/save_dialogs.h"

#include "game/load_game.h"
#include "ui/command_row.h"
#include "ui/main_window.h"
#include "ui/staff/person_widgets.h"
#include "world/save_slots.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// Company, date, funds.
const std::vector<RowList::Column> kColumns = {
    {4, 120},
    {132, 96},
    {236, 150, Qt::AlignRight},
};
constexpr int kVisibleRows = 12;

} // namespace

SlotListDialog::SlotListDialog(Game& game, SaveSlotList& list, const char* form, const char* caption,
                               const char* action, QWidget* parent)
    : ModalDialog(game, parent), slots_(list) {
    setObjectName(QString::fromUtf8(form));
    setWindowTitle(QString::fromUtf8(caption));

    auto* heads = new QWidget(this);
    // The strip ends 4 pixels past the last column's right edge: 236 + 150 + 4 = 390 wide, 17
    // high.
    heads->setFixedSize(kColumns.back().x + kColumns.back().width + 4, 17);
    const char* const headTexts[] = {"会社名", "年月日", "资金"};
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
        auto* l = new QLabel(QString::fromUtf8(headTexts[k]), heads);
        l->setObjectName(QStringLiteral("Head%1").arg(k));
        l->setStyleSheet(QStringLiteral("color:#6b5a3e;"));
        l->adjustSize();
        // A right-aligned heading is placed so its right edge meets the column's. For the funds
        // column with a 40-pixel label this gives x = 236 + 150 - 40 = 346, so the heading sits
        // over the right-aligned amounts.
        const int x = kColumns[k].align & Qt::AlignRight ? kColumns[k].x + kColumns[k].width - l->width()
                                                         : kColumns[k].x;
        l->move(x, 0);
    }

    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("SlotRows"));
    list_->setKeyboardSelection(true);
    const auto& rows = slots_.rows();
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const SaveSlotRow& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, QString::fromStdString(row.company));
        // A row with a negative slot shows only its company name, and its date and funds cells
        // stay blank.
        list_->setText(r, 1,
                       QString::fromStdString(row.date.empty() || row.slot < 0 ? std::string() : row.date));
        list_->setText(r, 2, QString::fromStdString(row.slot < 0 ? std::string() : row.funds));
    }
    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("SlotArea"));
    area_->setWidget(list_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area_->setFocusPolicy(Qt::NoFocus);
    const int listHeight = RowList::kRowHeight * kVisibleRows;
    // The width adds both frame edges and the always-on scrollbar to the header's width, so the
    // scrollbar never covers a column. The height shows exactly kVisibleRows rows.
    area_->setFixedSize(heads->width() + 2 * area_->frameWidth() +
                            area_->verticalScrollBar()->sizeHint().width(),
                        listHeight + 2 * area_->frameWidth());
    area_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    area_->verticalScrollBar()->setSingleStep(12);
    // A page step scrolls half the visible rows, 6 of 12.
    area_->verticalScrollBar()->setPageStep(listHeight / 2);
    connect(list_, &RowList::rowPressed, this, &SlotListDialog::pickRow);
    // The row is picked before act() runs, so act sees the double-clicked row as the selection.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        pickRow(row);
        act();
    });

    const CommandRow buttons = commandRow(this, QString::fromUtf8(action));
    action_ = buttons.action;
    // As the default button it also fires when Enter is pressed.
    action_->setDefault(true);
    connect(action_, &QPushButton::clicked, this, [this] { act(); });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(2);
    layout->addWidget(heads);
    layout->addWidget(area_);
    layout->addSpacing(8);
    layout->addLayout(buttons.layout);

    // With no saved game there is nothing to pick: the list goes and the button does nothing.
    if (rows.empty()) {
        heads->setVisible(false);
        list_->setVisible(false);
        action_->setEnabled(false);
    }
    // Selects the first row once the list is filled. With no rows, pickRow sets the highlight to
    // -1.
    pickRow(0);
    list_->setFocus();
}

// The highlight is read back from the list's selectedRow rather than taken from the argument, so
// it shows what the list holds as selected.
void SlotListDialog::pickRow(int row) {
    slots_.select(row);
    list_->setHighlight(slots_.rows().empty() ? -1 : slots_.selectedRow());
}

SaveGameDialog::SaveGameDialog(Game& game, SaveWindowModel& model, QWidget* parent)
    : SlotListDialog(game, model.slotList(), "fGMGameSave", kSaveWindowCaption, "保存", parent),
      model_(model) {}

void SaveGameDialog::act() {
    // If the main window is not a MainWindow, the placement is not recorded but the save still
    // goes ahead.
    if (auto* main = qobject_cast<MainWindow*>(mainWindow())) main->recordPlacement();
    model_.save();
    accept();
}

LoadGameDialog::LoadGameDialog(Game& game, LoadWindowModel& model, QWidget* parent)
    : SlotListDialog(game, model.slotList(), "fGMGameLoad", kLoadWindowCaption, "读取中", parent) {}

void LoadGameDialog::act() {
    // With no rows the window stays open. Its action button is already disabled in that case.
    if (!slots_.rows().empty()) accept();
}

} // namespace xl::ui
