/*
 * Shows the consoles as a table that is rewritten each time refresh runs. The constructor builds
 * the column heads from the same column rules as the RowList, so heads and cells line up. It then
 * starts the ListWindow's refresh before any rows exist. refresh reads consoleListRows from the
 * game state and overwrites every cell.
 */
#include "ui/company/console_info_window.h"

#include "company/licences.h"
#include "ui/staff/person_widgets.h"

namespace xl::ui {

namespace {

// Integer division gives a 340 by 133 window.
constexpr int kWidth = 5100 / 15;
constexpr int kHeight = 2000 / 15;

// Name, licence, consoles in use, maker.
const std::vector<RowList::Column> kColumns = {
    {4, 112},
    {120, 30, Qt::AlignCenter},
    {154, 66, Qt::AlignRight},
    {228, 80},
};

} // namespace

ConsoleInfoWindow::ConsoleInfoWindow(Game& game, QWidget* parent)
    : ListWindow(QStringLiteral("fGMGameHardInfo"), {kWidth, kHeight}, parent), game_(game) {
    setWindowTitle(QStringLiteral("游戏机信息"));
    QWidget* heads = headStrip(17);
    const char* titles[] = {"游戏机", "许可", "普及台数", "制造商"};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        const RowList::Column& col = kColumns[c];
        // A right-aligned column's head is anchored at the column's right edge. For example, 普及台数
        // ends at 154 + 66 = 220, over the end of its numbers.
        const bool right = (col.align & Qt::AlignRight) != 0;
        head(heads, QString::fromUtf8(titles[c]), right ? col.x + col.width : col.x, 0,
             right ? Qt::AlignRight : Qt::AlignLeft);
    }

    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("ConsoleRows"));
    list_->setExtraHeight(11);
    layOut(QString(), heads, list_, 15);
    startRefresh();
}

void ConsoleInfoWindow::refresh() {
    const std::vector<ConsoleListRow> rows = consoleListRows(game_.state);
    // The row count is set only when the number of consoles changes. Otherwise the existing rows
    // are overwritten in place.
    if (list_->rowCount() != static_cast<int>(rows.size())) list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ConsoleListRow& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, QString::fromStdString(row.name));
        // The licence text is blue when it is 有 and dark red for any other text.
        list_->setText(r, 1, QString::fromStdString(row.licence),
                       row.licence == "有" ? QColor(0, 0, 200) : QColor(160, 0, 0));
        list_->setText(r, 2, QString::fromStdString(row.installedBase));
        list_->setText(r, 3, QString::fromStdString(row.maker));
    }
}

} // namespace xl::ui
