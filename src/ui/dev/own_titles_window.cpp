#include "ui/dev/own_titles_window.h"

#include "ui/staff/person_widgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

constexpr int kWidth = 5669 / 15;
constexpr int kHeight = 2000 / 15;

// Name, price, copies sold, stock.
const std::vector<RowList::Column> kColumns = {
    {2, 132},
    {136, 62, Qt::AlignRight},
    {202, 74, Qt::AlignRight},
    {280, 74, Qt::AlignRight},
};
constexpr int kStockColumn = 3;

} // namespace

OwnTitlesWindow::OwnTitlesWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game), model_(game) {
    setObjectName(QStringLiteral("fGMZisha"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 245, 230));
    setPalette(pal);

    auto* header = new QLabel(QStringLiteral("== 自社发售的游戏软件 =="), this);
    header->setAlignment(Qt::AlignCenter);
    header->setStyleSheet(QStringLiteral("color:#6b5a3e;"));
    auto* heads = new QWidget(this);
    heads->setFixedHeight(16);
    const char* titles[] = {"软件名", "定价", "发售份数", "库存份数"};
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        auto* l = new QLabel(QString::fromUtf8(titles[c]), heads);
        l->setStyleSheet(QStringLiteral("color:#6b5a3e;"));
        l->setAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        l->setGeometry(kColumns[c].x + 2, 0, kColumns[c].width, 16);
    }

    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("TitleRows"));
    list_->installEventFilter(this);
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) { model_.openDetails(row); });
    auto* area = new QScrollArea(this);
    area->setWidget(list_);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->verticalScrollBar()->setSingleStep(RowList::kRowHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(header);
    layout->addWidget(heads);
    layout->addWidget(area, 1);

    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &OwnTitlesWindow::refresh);
    timer_.start();
    refresh();
}

QSize OwnTitlesWindow::sizeHint() const {
    return {kWidth, kHeight};
}

bool OwnTitlesWindow::eventFilter(QObject* watched, QEvent* event) {
    // The list tells rows, not columns: the press is read here to tell a name from a stock value.
    if (watched == list_ && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            const QPoint at = e->position().toPoint();
            pressRow(at.y() / RowList::kRowHeight, at.x());
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OwnTitlesWindow::pressRow(int row, int x) {
    if (row < 0 || row >= static_cast<int>(model_.rows().size())) return;
    if (x >= kColumns[kStockColumn].x)
        model_.pressStock(row);
    else
        model_.pressName(row);
    refresh();
}

void OwnTitlesWindow::refresh() {
    const int rebuilds = model_.rebuilds();
    model_.tick();
    const auto& rows = model_.rows();
    if (model_.rebuilds() != rebuilds || list_->rowCount() != static_cast<int>(rows.size()))
        list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const OwnTitleRow& row = rows[static_cast<std::size_t>(r)];
        list_->setText(r, 0, QString::fromStdString(row.name));
        list_->setText(r, 1, QString::fromStdString(row.price));
        list_->setText(r, 2, QString::fromStdString(row.sold));
        list_->setText(r, 3, QString::fromStdString(row.stock), QColor(0, 0, 160));
    }
    list_->setHighlight(rows.empty() ? -1 : model_.selectedRow());
    const QString caption = QString::fromStdString(model_.caption());
    if (windowTitle() != caption) {
        setWindowTitle(caption);
        if (QWidget* frame = parentWidget()) frame->setWindowTitle(caption);
    }
}

} // namespace xl::ui
