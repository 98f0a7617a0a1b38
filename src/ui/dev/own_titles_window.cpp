/*
 * Shows the company's titles in a ListWindow with four columns. An event filter intercepts presses
 * on the list and turns a left press into a row and an x, so pressRow() can choose between
 * selecting and reshipping; double clicks still reach the list and open the details. refresh()
 * ticks the model, resets the row count when the model rebuilt its rows, and rewrites every row,
 * the highlight and the caption.
 */
#include "ui/dev/own_titles_window.h"

#include "ui/staff/person_widgets.h"

#include <QMouseEvent>

namespace xl::ui {

namespace {

// Integer division: 5669 / 15 is 377 and 2000 / 15 is 133.
constexpr int kWidth = 5669 / 15;
constexpr int kHeight = 2000 / 15;

// Name, price, copies sold, stock.
const std::vector<RowList::Column> kColumns = {
    {2, 132},
    {136, 62, Qt::AlignRight},
    {202, 74, Qt::AlignRight},
    {280, 74, Qt::AlignRight},
};
// An index into kColumns. Its column starts at x 280, the boundary pressRow tests.
constexpr int kStockColumn = 3;

} // namespace

OwnTitlesWindow::OwnTitlesWindow(Game& game, QWidget* parent)
    : ListWindow(QStringLiteral("fGMZisha"), {kWidth, kHeight}, parent), game_(game), model_(game) {
    QWidget* heads = headStrip(16);
    const char* titles[] = {"软件名", "定价", "发售份数", "库存份数"};
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        head(heads, QString::fromUtf8(titles[c]), kColumns[c].x + 2, kColumns[c].width,
             c == 0 ? Qt::AlignLeft : Qt::AlignRight);

    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("TitleRows"));
    list_->installEventFilter(this);
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) { model_.openDetails(row); });
    layOut(QStringLiteral("== 自社发售的游戏软件 =="), heads, list_, RowList::kRowHeight);
    startRefresh();
}

bool OwnTitlesWindow::eventFilter(QObject* watched, QEvent* event) {
    // The list tells rows, not columns: the press is read here to tell a name from a stock value.
    if (watched == list_ && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            const QPoint at = e->position().toPoint();
            pressRow(at.y() / RowList::kRowHeight, at.x());
        }
        // Every press on the list, with any button, is swallowed here, so RowList never sees it.
        // Double clicks are a separate event type and pass through.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OwnTitlesWindow::pressRow(int row, int x) {
    if (row < 0 || row >= static_cast<int>(model_.rows().size())) return;
    // For example, x = 290 is past the stock column's start at 280 and reships, while x = 150
    // selects.
    if (x >= kColumns[kStockColumn].x)
        model_.pressStock(row);
    else
        model_.pressName(row);
    refresh();
}

void OwnTitlesWindow::refresh() {
    // The rebuild count is read before tick() so that a rebuild during the tick can be detected.
    const int rebuilds = model_.rebuilds();
    model_.tick();
    const auto& rows = model_.rows();
    // The count is set again after a rebuild even when the size stayed the same; otherwise the
    // rows are rewritten in place.
    if (model_.rebuilds() != rebuilds || list_->rowCount() != static_cast<int>(rows.size()))
        list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const OwnTitleRow& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, QString::fromStdString(row.name));
        list_->setText(r, 1, QString::fromStdString(row.price));
        list_->setText(r, 2, QString::fromStdString(row.sold));
        list_->setText(r, 3, QString::fromStdString(row.stock), QColor(0, 0, 160));
    }
    // An empty list gets −1, meaning no highlight, whatever row the model reports as selected.
    list_->setHighlight(rows.empty() ? -1 : model_.selectedRow());
    showCaption(QString::fromStdString(model_.caption()));
}

} // namespace xl::ui
