/*
 * Shows the top-ranked titles from the game state in a scrolling list. On each refresh,
 * SalesChartWindow turns chartTop's indices into rows with name, formatted sales and maker,
 * skipping out-of-range indices. It hands the rows to ChartRows, which keeps them only when they
 * differ from the current ones. ChartRows paints just the rows inside the damaged rectangle, with
 * rank numbers for all kRows places even when fewer rows exist.
 */
#include "ui/dev/sales_chart_window.h"

#include "core/money_text.h"
#include "dev/market_list.h"
#include "dev/sales.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>

namespace xl::ui {

namespace {

constexpr int kRowHeight = 15;
constexpr int kWidth = 5669 / 15;
constexpr int kHeight = 2600 / 15;
// Rank, name, copies sold, company.
constexpr int kRankRight = 26;
constexpr int kNameX = 32;
// The copies column ends at x 264 and is 70 px wide, so it starts at 194; the name gets the 162 px
// from 32 up to there.
constexpr int kSoldRight = 264;
constexpr int kCompanyX = 272;
constexpr int kRowsWidth = kWidth - 22;

} // namespace

// Tall enough for kRows rows of 15 px plus 4 px.
ChartRows::ChartRows(QWidget* parent) : QWidget(parent) {
    setFixedSize(kRowsWidth, kRows * kRowHeight + 4);
}

void ChartRows::setRows(std::vector<Row> rows) {
    // All four fields are compared, so an unchanged list triggers no repaint; only a real change
    // replaces the rows and calls update.
    if (rows.size() == rows_.size() &&
        std::equal(rows.begin(), rows.end(), rows_.begin(), [](const Row& a, const Row& b) {
            return a.name == b.name && a.sold == b.sold && a.company == b.company && a.own == b.own;
        }))
        return;
    rows_ = std::move(rows);
    update();
}

void ChartRows::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    QFont bold = font();
    bold.setBold(true);
    // Paints only rows touching the damaged rectangle: a rect from y 30 to 74 gives rows 2 to 4,
    // and the last row is capped at kRows − 1.
    const int first = std::max(0, e->rect().top() / kRowHeight);
    const int last = std::min(kRows - 1, e->rect().bottom() / kRowHeight);
    for (int r = first; r <= last; ++r) {
        const int y = r * kRowHeight;
        // Odd rows are shaded so alternate lines are easier to follow.
        if (r % 2 == 1) p.fillRect(QRect(0, y, width(), kRowHeight), QColor(244, 238, 222));
        p.setFont(bold);
        p.setPen(Qt::black);
        p.drawText(QRect(0, y, kRankRight, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(r + 1));
        // The rank number is drawn even for places past the end of rows_, which then stay
        // otherwise empty.
        if (r >= static_cast<int>(rows_.size())) continue;
        const Row& row = rows_[static_cast<std::size_t>(r)];
        p.setFont(font());
        const QFontMetrics fm(font());
        p.drawText(QRect(kNameX, y, kSoldRight - kNameX - 70, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(row.name, Qt::ElideRight, kSoldRight - kNameX - 70));
        p.drawText(QRect(kSoldRight - 70, y, 70, kRowHeight), Qt::AlignRight | Qt::AlignVCenter, row.sold);
        // The company of the player's own entries is drawn in red.
        p.setPen(row.own ? QColor(255, 0, 0) : Qt::black);
        p.drawText(QRect(kCompanyX, y, width() - kCompanyX, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   row.company);
    }
}

SalesChartWindow::SalesChartWindow(Game& game, QWidget* parent)
    : ListWindow(QStringLiteral("fGMRank100"), {kWidth, kHeight}, parent), game_(game) {
    setWindowTitle(QStringLiteral("软件销售排名前100名"));
    QWidget* heads = headStrip(16);
    head(heads, QStringLiteral("软件名"), kNameX + 2, 80, Qt::AlignLeft);
    head(heads, QStringLiteral("发售份数"), kSoldRight - 70 + 2, 70, Qt::AlignRight);
    head(heads, QStringLiteral("会社名"), kCompanyX + 2, 80, Qt::AlignLeft);

    rows_ = new ChartRows;
    rows_->setObjectName(QStringLiteral("ChartRows"));
    QScrollArea* area = layOut(QStringLiteral("== 排名前100位的已发售游戏软件 =="), heads, rows_, kRowHeight);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    startRefresh();
}

void SalesChartWindow::refresh() {
    const GameState& s = game_.state;
    std::vector<ChartRows::Row> rows;
    for (const int entry : chartTop(s, ChartRows::kRows)) {
        // Out-of-range indices are dropped rather than shown, so later entries move up one rank
        // each.
        if (entry < 0 || entry >= s.rivalTitles.count) continue;
        const RivalTitle& t = s.rivalTitles[entry];
        rows.push_back({QString::fromStdString(t.name),
                        QString::fromStdString(MoneyText(t.sales, s.moneyFormat)) + QStringLiteral("份"),
                        QString::fromStdString(marketEntryMaker(s, entry)), isOwnEntry(t)});
    }
    rows_->setRows(std::move(rows));
}

} // namespace xl::ui
