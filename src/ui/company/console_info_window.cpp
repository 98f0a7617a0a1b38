#include "ui/company/console_info_window.h"

#include "company/licences.h"
#include "ui/staff/person_widgets.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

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

ConsoleInfoWindow::ConsoleInfoWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("fGMGameHardInfo"));
    setWindowTitle(QStringLiteral("游戏机信息"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 245, 230));
    setPalette(pal);

    auto* heads = new QWidget(this);
    heads->setFixedHeight(17);
    auto head = [heads](const QString& text, const RowList::Column& c) {
        auto* l = new QLabel(text, heads);
        l->setStyleSheet(QStringLiteral("color:#6b5a3e;"));
        l->adjustSize();
        l->move(c.align & Qt::AlignRight ? c.x + c.width - l->width() : c.x, 0);
    };
    head(QStringLiteral("游戏机"), kColumns[0]);
    head(QStringLiteral("许可"), kColumns[1]);
    head(QStringLiteral("普及台数"), kColumns[2]);
    head(QStringLiteral("制造商"), kColumns[3]);

    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("ConsoleRows"));
    list_->setExtraHeight(11);
    auto* area = new QScrollArea(this);
    area->setWidget(list_);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->verticalScrollBar()->setSingleStep(15);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(heads);
    layout->addWidget(area, 1);

    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &ConsoleInfoWindow::refresh);
    timer_.start();
    refresh();
}

QSize ConsoleInfoWindow::sizeHint() const {
    return {kWidth, kHeight};
}

void ConsoleInfoWindow::refresh() {
    const std::vector<ConsoleListRow> rows = consoleListRows(game_.state);
    if (list_->rowCount() != static_cast<int>(rows.size())) list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ConsoleListRow& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, QString::fromStdString(row.name));
        list_->setText(r, 1, QString::fromStdString(row.licence),
                       row.licence == "有" ? QColor(0, 0, 200) : QColor(160, 0, 0));
        list_->setText(r, 2, QString::fromStdString(row.installedBase));
        list_->setText(r, 3, QString::fromStdString(row.maker));
    }
}

} // namespace xl::ui
