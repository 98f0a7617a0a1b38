/*
 * Builds the modal ranking dialog from the model's rows: a bold header row, then one grid row per
 * model row with a heading, company name, game time and real date. Rows alternate background
 * colours, unmet ones are greyed, and a single button below the grid rejects the dialog.
 */
#include "ui/world/ranking_dialog.h"

#include "ui/command_row.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Each cell is a styled label at least 20 pixels high, so rows keep one height even when a text is
// empty.
QLabel* cell(QWidget* parent, const QString& text, const QString& style) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style);
    label->setMinimumHeight(20);
    return label;
}

} // namespace

RankingDialog::RankingDialog(Game& game, RankingWindow& model, QWidget* parent) : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fGMToutatuRank"));
    setWindowTitle(QStringLiteral("达成时间列表"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    const QString head = QStringLiteral("font-weight:bold;color:white;background:#406080;padding:2px 6px;");
    const QStringList heads = {QString(), QStringLiteral("会社名"), QStringLiteral("游戏年月日"),
                               QStringLiteral("日期")};
    // Grid row 0 holds the headers; the first header is empty and stands above the row headings.
    for (int c = 0; c < heads.size(); ++c) grid->addWidget(cell(this, heads[c], head), 0, c);
    // Data rows start at grid row 1, so object names use r - 1: the first data row's labels end in
    // 0.
    int r = 1;
    for (const RankingRow& row : model.rows()) {
        // A row whose company name equals the fixed text compared here counts as not achieved and
        // gets grey text.
        const bool achieved = row.companyName != "未达成";
        // Odd grid rows (1, 3, …) take the first background colour, even ones the second.
        const QString style = QStringLiteral("padding:2px 6px;background:%1;color:%2;")
                                  .arg(r % 2 ? QStringLiteral("#f4f0e4") : QStringLiteral("#fffaf0"),
                                       achieved ? QStringLiteral("#202020") : QStringLiteral("#808080"));
        auto* heading =
            cell(this, qs(row.heading), style + QStringLiteral("font-weight:bold;color:#803010;"));
        heading->setObjectName(QStringLiteral("LabelHead%1").arg(r - 1));
        auto* company = cell(this, qs(row.companyName), style);
        company->setObjectName(QStringLiteral("LabelName%1").arg(r - 1));
        auto* time = cell(this, qs(row.gameTime), style);
        time->setObjectName(QStringLiteral("LabelTime%1").arg(r - 1));
        auto* date = cell(this, qs(row.realDate), style);
        date->setObjectName(QStringLiteral("LabelDate%1").arg(r - 1));
        grid->addWidget(heading, r, 0);
        grid->addWidget(company, r, 1);
        grid->addWidget(time, r, 2);
        grid->addWidget(date, r, 3);
        ++r;
    }
    grid->setColumnMinimumWidth(1, 150);

    auto* close = new QPushButton(QStringLiteral("取消"), this);
    close->setObjectName(QStringLiteral("Command1"));
    // The one button only rejects; the dialog offers no accept path.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
}

} // namespace xl::ui
