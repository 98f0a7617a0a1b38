/*
 * Shows one row per employee from a StaffListModel and redraws them on each refresh, which
 * startRefresh sets going. A refresh ticks the model, resizes the list only when the model has
 * rebuilt its rows, then rewrites every cell and the highlight. A pressed row is turned into the
 * model row's person and made the selection, and personChosen tells the owner.
 */
#include "ui/staff/staff_list_window.h"

#include "ui/staff/person_widgets.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace xl::ui {

namespace {

// Integer division gives 377 by 133.
constexpr int kWidth = 5669 / 15;
constexpr int kHeight = 2000 / 15;

// Name, Lv., fun, graphics, music, originality, accuracy, stress, experience, location.
const std::vector<RowList::Column> kColumns = {
    {2, 86},
    {90, 34},
    {126, 22, Qt::AlignRight},
    {150, 22, Qt::AlignRight},
    {174, 22, Qt::AlignRight},
    {198, 22, Qt::AlignRight},
    {222, 22, Qt::AlignRight},
    {252, 26, Qt::AlignRight},
    {284, 56, Qt::AlignRight},
    {344, 16, Qt::AlignCenter},
};

// Red and Blue get their colours; any other stress colour draws black.
QColor colourOf(StaffListRow::StressColour c) {
    switch (c) {
    case StaffListRow::StressColour::Red:
        return QColor(255, 0, 0);
    case StaffListRow::StressColour::Blue:
        return QColor(0, 0, 255);
    default:
        return Qt::black;
    }
}

} // namespace

StaffListWindow::StaffListWindow(Game& game, QWidget* parent)
    : ListWindow(QStringLiteral("fGMSyain"), {kWidth, kHeight}, parent), game_(game), model_(game.state) {
    QWidget* heads = headStrip(17);
    head(heads, QStringLiteral("社员名"), kColumns[0].x + 2);
    head(heads, QStringLiteral("等级"), kColumns[1].x);
    for (int k = 0; k < 5; ++k) {
        auto* icon = new QLabel(heads);
        icon->setPixmap(abilityIcon(k));
        // Ability icons in abilityIcon order (fun, graphics, music, originality, accuracy), which
        // matches columns 2 to 6; each sits 8 px into its 22-px column.
        icon->move(kColumns[static_cast<std::size_t>(k) + 2].x + 8, 1);
    }
    head(heads, QStringLiteral("压力"), kColumns[7].x);
    head(heads, QStringLiteral("经验值"), kColumns[8].x + 14);

    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("StaffRows"));
    // Eight pixels of room below the last row.
    list_->setExtraHeight(8);
    connect(list_, &RowList::rowPressed, this, [this](int row) {
        const auto& rows = model_.rows();
        // A row index outside the model's current rows is ignored.
        if (row < 0 || row >= static_cast<int>(rows.size())) return;
        selectFromStaffList(game_.state, rows[static_cast<std::size_t>(row)].person);
        // Highlights at once instead of waiting for the next refresh, which sets the highlight
        // again from model_.highlightRow().
        list_->setHighlight(row);
        emit personChosen();
    });
    // With 15-px rows a page step of 30 moves two rows.
    layOut(QString(), heads, list_, 15)->verticalScrollBar()->setPageStep(30);
    startRefresh();
}

void StaffListWindow::refresh() {
    // The rebuild counter is read before tick(), so a change shows that tick rebuilt the rows.
    // Only then is the row count reset; otherwise the cells are overwritten in place.
    const int rebuilds = model_.rebuilds();
    model_.tick();
    const auto& rows = model_.rows();
    if (model_.rebuilds() != rebuilds) list_->setRowCount(static_cast<int>(rows.size()));
    showCaption(QString::fromStdString(model_.caption()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const StaffListRow& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, QString::fromStdString(row.name));
        list_->setText(r, 1, QString::fromStdString(row.level));
        for (int k = 0; k < 5; ++k)
            list_->setText(r, k + 2, QString::fromStdString(row.abilities[static_cast<std::size_t>(k)]));
        list_->setText(r, 7, QString::fromStdString(row.stress), colourOf(row.stressColour));
        list_->setText(r, 8, QString::fromStdString(row.experience));
        // locationIcon maps the row's location kind to its picture.
        list_->setIcon(r, 9, locationIcon(row.location));
    }
    list_->setHighlight(model_.highlightRow());
}

} // namespace xl::ui
