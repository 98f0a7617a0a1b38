/*
 * Builds the two Gamedex windows over their models. The select window lists rooms and released
 * titles in two MarkedRowList panels. Each click goes to the model, then refresh() rereads every
 * row text, mark and the fee from it, so the model holds all choice state and the dialog only
 * mirrors it. The show window starts a QTimer in its constructor. Each tick advances the model,
 * rewrites the caption and visitor count, and closes the dialog once the model reports closed.
 * Apart from cancel, which tells the model first and then rejects, both dialogs close only when
 * the model says so.
 */
#include "ui/dev/gamedex_dialogs.h"

#include "ui/assets.h"
#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"
#include "ui/icon_assets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

// A row list whose rows carry marks of their own, many at a time, and rows that take no click.
class MarkedRowList : public RowList {
public:
    using RowList::RowList;
    // Indexed by row. refresh() reassigns it to the row count each time, and rows beyond its size
    // get no green bar.
    std::vector<bool> marked;
    // Disabled rows get a grey bar in place of any mark. Only the room list fills this; the title
    // list leaves it empty, so title rows never turn grey.
    std::vector<bool> disabled;

protected:
    // Fills the row bars first, then lets the base class paint its texts and highlight over them.
    void paintEvent(QPaintEvent* e) override {
        {
            // The painter lives in its own block so it ends before RowList::paintEvent opens
            // another painter on the same widget, since Qt allows one active painter per paint
            // device.
            QPainter p(this);
            for (int r = 0; r < rowCount(); ++r) {
                // Row r covers the full width from y = r × kRowHeight; for example, row 2 starts
                // at 2 × kRowHeight.
                const QRect bar(0, r * kRowHeight, width(), kRowHeight);
                // Disabled is tested first, so a row that is both disabled and marked shows grey,
                // not green.
                if (r < static_cast<int>(disabled.size()) && disabled[static_cast<std::size_t>(r)])
                    p.fillRect(bar, QColor(228, 228, 228));
                else if (r < static_cast<int>(marked.size()) && marked[static_cast<std::size_t>(r)])
                    p.fillRect(bar, QColor(170, 240, 160));
            }
        }
        RowList::paintEvent(e);
    }
};

namespace {

// The name sits at x 4 and is 150 wide; the right-aligned value sits at x 160 and is 90 wide. The
// same vector goes to columnHeads so the heads line up over their columns.
const std::vector<RowList::Column> kRoomColumns = {{4, 150}, {160, 90, Qt::AlignRight}};
const std::vector<RowList::Column> kTitleColumns = {{4, 150}, {160, 90, Qt::AlignRight}};
// Titles show eight rows and scroll beyond that. The room list is laid out without a scroll area.
constexpr int kVisibleTitles = 8;

QWidget* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight:bold;color:#204060;"));
    return label;
}

} // namespace

// Row counts come from the model once, here. After that, refresh() changes only texts and marks.
GamedexSelectDialog::GamedexSelectDialog(Game& game, GamedexSelectWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model) {
    setObjectName(QStringLiteral("fGMGameDexSn"));
    setWindowTitle(QStringLiteral("Gamedex参展"));

    rooms_ = new MarkedRowList(kRoomColumns, this);
    rooms_->setObjectName(QStringLiteral("ListRooms"));
    rooms_->setRowCount(static_cast<int>(model_->rooms().size()));
    rooms_->setExtraHeight(4);
    connect(rooms_, &RowList::rowPressed, this, &GamedexSelectDialog::clickRoom);

    titles_ = new MarkedRowList(kTitleColumns, this);
    titles_->setObjectName(QStringLiteral("ListTitles"));
    titles_->setRowCount(static_cast<int>(model_->titles().size()));
    connect(titles_, &RowList::rowPressed, this, &GamedexSelectDialog::clickTitle);
    // scrollingList wraps titles_, so titleArea, not titles_, goes into the layout.
    QScrollArea* titleArea = scrollingList(titles_, kVisibleTitles, this);
    // Without a released title the list has nothing to show.
    titleArea->setVisible(!model_->titles().empty());
    // This label's visibility is the opposite of titleArea's, so exactly one of the two shows.
    auto* noTitles = new QLabel(QStringLiteral("（没有已发售的游戏）"), this);
    noTitles->setStyleSheet(QStringLiteral("color:#808080;"));
    noTitles->setVisible(model_->titles().empty());

    auto* feeHead = new QLabel(QStringLiteral("费用"), this);
    fee_ = valueField(this);
    fee_->setObjectName(QStringLiteral("LabelFee"));
    fee_->setMinimumWidth(120);
    auto* feeRow = new QHBoxLayout;
    feeRow->addStretch();
    feeRow->addWidget(feeHead);
    feeRow->addWidget(fee_);

    CommandRow commands = commandRow(this, QStringLiteral("决定参展"));
    connect(commands.action, &QPushButton::clicked, this, &GamedexSelectDialog::exhibit);
    // Cancel tells the model before rejecting, so the model learns of the cancel before the dialog
    // closes.
    connect(commands.cancel, &QPushButton::clicked, this, [this] {
        model_->cancel();
        reject();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(heading(QStringLiteral("开发中的游戏"), this));
    layout->addWidget(columnHeads(kRoomColumns, {QString(), QStringLiteral("完成度")}, this));
    layout->addWidget(rooms_);
    layout->addSpacing(6);
    layout->addWidget(heading(QStringLiteral("已发售游戏"), this));
    layout->addWidget(columnHeads(kTitleColumns, {QString(), QStringLiteral("发售日")}, this));
    layout->addWidget(titleArea);
    layout->addWidget(noTitles);
    layout->addSpacing(6);
    layout->addLayout(feeRow);
    layout->addLayout(commands.layout);
    // Fills texts, marks and the fee once before the dialog is shown.
    refresh();
}

// Each click goes to the model by row index, and the whole dialog is then redrawn from the model.
// A click that changes several marks or the fee therefore shows all of it at once.
void GamedexSelectDialog::clickRoom(int room) {
    model_->clickRoom(room);
    refresh();
}

void GamedexSelectDialog::clickTitle(int row) {
    model_->clickTitle(row);
    refresh();
}

// The model decides whether exhibiting goes through. The dialog closes only if the model then
// reports itself closed; otherwise it stays open unchanged.
void GamedexSelectDialog::exhibit() {
    model_->exhibit();
    if (model_->closed()) accept();
}

// Rebuilds the marks from scratch each time: assign resizes them to the model's row count and
// clears them before the model's values are copied in.
void GamedexSelectDialog::refresh() {
    const auto& rooms = model_->rooms();
    rooms_->marked.assign(rooms.size(), false);
    rooms_->disabled.assign(rooms.size(), false);
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        // Rooms the model disables get grey text as well as the grey bar.
        const QColor colour = rooms[r].enabled ? QColor(Qt::black) : QColor(150, 150, 150);
        rooms_->setText(static_cast<int>(r), 0, qs(rooms[r].name), colour);
        rooms_->setText(static_cast<int>(r), 1, qs(rooms[r].progress), colour);
        rooms_->marked[r] = rooms[r].marked;
        rooms_->disabled[r] = !rooms[r].enabled;
    }
    const auto& titles = model_->titles();
    titles_->marked.assign(titles.size(), false);
    for (std::size_t t = 0; t < titles.size(); ++t) {
        titles_->setText(static_cast<int>(t), 0, qs(titles[t].name));
        titles_->setText(static_cast<int>(t), 1, qs(titles[t].releaseDate));
        titles_->marked[t] = titles[t].marked;
    }
    // The bars come from marked and disabled, which the list does not watch, so both lists are
    // repainted explicitly.
    rooms_->update();
    titles_->update();
    fee_->setText(qs(model_->feeText()));
}

// The record is read once here. Each tick changes only the caption and the visitors field.
GamedexShowDialog::GamedexShowDialog(Game& game, GamedexShowWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model) {
    setObjectName(QStringLiteral("fGMGameDexKs"));
    // The widest caption the dots reach, so the window never changes its width during the show.
    setWindowTitle(QStringLiteral("Gamedex举办中···>>"));

    auto* hall = new QLabel(this);
    hall->setObjectName(QStringLiteral("Picture1"));
    hall->setPixmap(picture(icons::gamedexHallPicture()));

    auto* record = valueField(this);
    record->setObjectName(QStringLiteral("LabelRecord"));
    record->setText(qs(model_->recordText()));
    visitors_ = valueField(this);
    visitors_->setObjectName(QStringLiteral("LabelVisitors"));
    record->setMinimumWidth(120);
    visitors_->setMinimumWidth(120);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("过去最高自社展示厅访客数"), this), 0, 0);
    fields->addWidget(record, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("自社展示厅访客数"), this), 1, 0);
    fields->addWidget(visitors_, 1, 1);

    close_ = new QPushButton(QStringLiteral("关闭"), this);
    close_->setObjectName(QStringLiteral("Command1"));
    // The close button's state is read from the model only here; refresh() never touches it.
    close_->setEnabled(model_->closeEnabled());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(hall, 0, Qt::AlignHCenter);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    refresh();

    // The timer starts at once, but tick() returns early while the dialog is hidden, so the model
    // does not advance before the dialog shows.
    timer_.setInterval(GamedexShowWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &GamedexShowDialog::tick);
    timer_.start();
}

void GamedexShowDialog::tick() {
    if (!isVisible()) return;
    model_->tick();
    // Once the model closes, the timer is stopped before accept() so that no later tick reaches
    // the model.
    if (model_->closed()) {
        timer_.stop();
        accept();
        return;
    }
    refresh();
}

void GamedexShowDialog::refresh() {
    setWindowTitle(qs(model_->caption()));
    visitors_->setText(qs(model_->visitorsText()));
}

} // namespace xl::ui
