/*
 * Builds two choosers over their models: a sequel chooser and a manga chooser. Each has a row list
 * on the left and detail fields and command buttons on the right. Both fill the list once from the
 * model's rows at construction. A press selects through the model, and the view then reads back
 * the model's selected row, so the model decides what a press may pick. A double-click selects and
 * then acts at once. Each dialog accepts only when its model reports a choice made, and cancel
 * rejects.
 */
#include "ui/dev/series_dialogs.h"

#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight:bold;color:#402810;"));
    return label;
}

// One row of the list per row of the model, its cells the texts `cells` gives.
template <class Row, class Cells> void fillRows(RowList* list, const std::vector<Row>& rows, Cells cells) {
    // The row count follows the model. Each `cells` lambda returns a fixed array with one string
    // per column, so texts.size() is the column count, three for both dialogs here.
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list->rowCount(); ++r) {
        const auto texts = cells(rows[static_cast<std::size_t>(r)]);
        for (std::size_t c = 0; c < texts.size(); ++c) list->setText(r, static_cast<int>(c), qs(texts[c]));
    }
}

// A caption and its value field on one row of a grid.
QLabel* addField(QGridLayout* grid, int row, const QString& caption, QWidget* parent, int column = 0) {
    // The caption goes in `column` and its value field in the next one, so two fields on one row
    // use columns 0 to 3.
    grid->addWidget(new QLabel(caption, parent), row, column);
    QLabel* field = valueField(parent);
    field->setMinimumWidth(120);
    grid->addWidget(field, row, column + 1);
    return field;
}

} // namespace

SequelChooserDialog::SequelChooserDialog(Game& game, SequelChooser& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMZokuhen"));
    setWindowTitle(QString::fromUtf8(SequelChooser::kCaption));

    // The same column list drives both the list and the heads drawn above it, which keeps them
    // lined up.
    const std::vector<RowList::Column> columns = {
        {4, 150}, {158, 44, Qt::AlignRight}, {206, 110, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("TitleList"));
    const auto& rows = model_.rows();
    fillRows(list_, rows, [](const SequelChooser::Row& row) {
        return std::array{row.name, row.series, row.sold};
    });
    connect(list_, &RowList::rowPressed, this, &SequelChooserDialog::select);
    // A press only selects. A double-click selects and decides, so double-clicking a row the model
    // will not accept leaves the dialog open.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        select(row);
        decide();
    });

    picture_ = consolePictureLabel(this);
    auto* names = new QGridLayout;
    // The order must match showDetail, which fills names_ from console, target, genre and theme in
    // that order.
    names_[0] = addField(names, 0, QStringLiteral("硬件"), this);
    names_[1] = addField(names, 1, QStringLiteral("对象年龄层"), this);
    names_[2] = addField(names, 2, QStringLiteral("类型"), this);
    names_[3] = addField(names, 3, QStringLiteral("游戏内容"), this);
    auto* values = new QGridLayout;
    // Two value fields on each row: indices 0 and 1 on the first row, 2 and 3 on the second.
    // showDetail fills values_ by index from the detail's values.
    values_[0] = addField(values, 0, QStringLiteral("趣味性"), this);
    values_[1] = addField(values, 0, QStringLiteral("独创性"), this, 2);
    values_[2] = addField(values, 1, QStringLiteral("画面"), this);
    values_[3] = addField(values, 1, QStringLiteral("音乐"), this, 2);
    // Lowers the 120-pixel minimum that addField set, so the two-column value grid stays narrower.
    for (QLabel* v : values_) v->setMinimumWidth(60);

    const CommandRow buttons = commandRow(this);
    decide_ = buttons.action;
    connect(decide_, &QPushButton::clicked, this, &SequelChooserDialog::decide);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(heading(QStringLiteral("要开发哪部游戏的续作？"), this));
    left->addWidget(new QLabel(QStringLiteral("入选殿堂的游戏可以开发续作"), this));
    left->addWidget(columnHeads(
        columns, {QStringLiteral("作品名"), QStringLiteral("系列数"), QStringLiteral("发售份数")}, this));
    // Without a title the list is an empty strip.
    left->addWidget(scrollingList(list_, rows.empty() ? 1 : 10, this));
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(picture_, 0, Qt::AlignHCenter);
    right->addLayout(names);
    right->addSpacing(6);
    right->addLayout(values);
    right->addStretch();
    right->addLayout(buttons.layout);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(left);
    layout->addSpacing(12);
    layout->addLayout(right);

    // The initial state all comes from the model: the decide button's enabled state, the
    // highlighted row and the detail panel.
    decide_->setEnabled(model_.canDecide());
    list_->setHighlight(model_.selectedRow());
    showDetail();
}

void SequelChooserDialog::select(int row) {
    // The model may adjust or refuse the requested row, so the highlight reads back selectedRow()
    // instead of using `row`.
    model_.select(row);
    list_->setHighlight(model_.selectedRow());
    showDetail();
}

void SequelChooserDialog::showDetail() {
    // Rewrites every picture and field from the model's detail for the current selection.
    const SequelChooser::Detail d = model_.detail();
    showConsolePicture(picture_, d.consolePicture);
    const std::array<std::string, 4> names = {d.console, d.target, d.genre, d.theme};
    for (std::size_t k = 0; k < names.size(); ++k) names_[k]->setText(qs(names[k]));
    for (std::size_t k = 0; k < d.values.size(); ++k) values_[k]->setText(qs(d.values[k]));
}

void SequelChooserDialog::decide() {
    // Any outcome other than Chosen keeps the dialog open.
    if (model_.decide() == SequelChooser::Outcome::Chosen) accept();
}

MangaChooserDialog::MangaChooserDialog(Game& game, MangaChooser& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMManga"));
    setWindowTitle(QString::fromUtf8(MangaChooser::kCaption));

    const std::vector<RowList::Column> columns = {{4, 170}, {178, 60}, {242, 96, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("MangaList"));
    const auto& rows = model_.rows();
    fillRows(list_, rows, [](const MangaChooser::Row& row) {
        return std::array{row.title, row.popularity, row.fee};
    });
    list_->setKeyboardSelection(true);
    connect(list_, &RowList::rowPressed, this, &MangaChooserDialog::select);
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        select(row);
        negotiate();
    });

    auto* details = new QGridLayout;
    // These captions line up with the order select() writes into details_: title, popularity, fee,
    // author, publisher.
    const char* captions[] = {"作品名", "人气", "合约金", "作者名", "出版社"};
    for (int k = 0; k < 5; ++k) {
        details_[static_cast<std::size_t>(k)] = addField(details, k, QString::fromUtf8(captions[k]), this);
        details_[static_cast<std::size_t>(k)]->setMinimumWidth(170);
    }

    const CommandRow buttons = commandRow(this, QStringLiteral("交涉"));
    connect(buttons.action, &QPushButton::clicked, this, &MangaChooserDialog::negotiate);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Set once here from whether the model has any rows.
    buttons.action->setEnabled(!rows.empty());

    auto* left = new QVBoxLayout;
    left->addWidget(heading(QStringLiteral("要将哪部漫画进行游戏化？"), this));
    left->addWidget(columnHeads(
        columns, {QStringLiteral("作品名"), QStringLiteral("人气"), QStringLiteral("合约金")}, this));
    left->addWidget(scrollingList(list_, 14, this));

    auto* right = new QVBoxLayout;
    right->addLayout(details);
    right->addStretch();
    right->addLayout(buttons.layout);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(left);
    layout->addSpacing(12);
    layout->addLayout(right);

    // Going through select() fills the detail fields for the model's initial row as well as
    // setting the highlight.
    select(model_.selectedRow());
    list_->setFocus();
}

void MangaChooserDialog::select(int row) {
    model_.select(row);
    const int picked = model_.selectedRow();
    list_->setHighlight(picked);
    // With no row selected, the detail fields keep their previous texts.
    if (picked < 0) return;
    const auto& r = model_.rows()[static_cast<std::size_t>(picked)];
    const std::array<std::string, 5> texts = {r.title, r.popularity, r.fee, r.author, r.publisher};
    for (std::size_t k = 0; k < texts.size(); ++k) details_[k]->setText(qs(texts[k]));
}

void MangaChooserDialog::negotiate() {
    // The dialog closes only when the model reports a manga chosen after negotiating.
    model_.negotiate();
    if (model_.chosen()) accept();
}

} // namespace xl::ui
