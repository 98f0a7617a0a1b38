/*
 * Builds the two contract windows over a model the game passes in, which each window only points
 * to and never deletes. RenewalDialog shows one row per person with a 继续 check box beside it, the
 * total of the checked fees against the company's funds, and a panel for the picked person.
 * ContractDialog shows one person, that person's fee and two buttons whose captions come from the
 * model. Every click goes to the model first, then the window redraws from what the model reports.
 * A window closes only when the model answers Settled or Closed.
 */
#include "ui/staff/contract_dialogs.h"

#include "core/money_text.h"
#include "ui/command_row.h"
#include "ui/staff/person_widgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>

namespace xl::ui {

namespace {

// The amount in the game's chosen money format, with the yen sign appended.
QString money(const GameState& s, double amount) {
    return QString::fromStdString(MoneyText(amount, s.moneyFormat)) + QStringLiteral("円");
}

// Paints the style's check box indicator, on or off, into a transparent 13 by 13 pixmap, so the
// check column can show it as an ordinary row icon through setIcon.
QPixmap checkBox(bool on) {
    QPixmap pm(13, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QStyleOptionButton opt;
    opt.rect = QRect(0, 0, 13, 13);
    opt.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p);
    return pm;
}

// Rows seen before the list scrolls: the scroll area's height is this many row heights plus its
// frame.
constexpr int kVisibleRows = 14;

} // namespace

RenewalDialog::RenewalDialog(Game& game, RenewalWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model) {
    setObjectName(QStringLiteral("fGMSKoyouKz"));
    setWindowTitle(QString::fromStdString(model_->caption()));
    const GameState& s = game.state;

    const int listX = 30;
    const FeeList people = feeList(s, model_->people(), this, listX);
    QWidget* heads = people.heads;
    (new QLabel(QStringLiteral("继续"), heads))->move(0, 1);

    // The 继续 boxes and the rows side by side, scrolled together.
    checks_ = new RowList({{6, 16, Qt::AlignCenter}});
    checks_->setObjectName(QStringLiteral("ContinueBoxes"));
    list_ = people.rows;
    list_->setObjectName(QStringLiteral("RenewalRows"));
    // The check column gets exactly the model's row count, so row r of both lists is the same
    // person, and toggle and pickRow both take that shared index.
    const int rows = model_->rowCount();
    checks_->setRowCount(rows);
    auto* both = new QWidget;
    auto* bothLayout = new QHBoxLayout(both);
    bothLayout->setContentsMargins(0, 0, 0, 0);
    bothLayout->setSpacing(0);
    checks_->setFixedWidth(listX);
    bothLayout->addWidget(checks_, 0, Qt::AlignTop);
    bothLayout->addWidget(list_, 0, Qt::AlignTop);
    // The inner widget is as tall as all rows, for example 20 rows give 20 × kRowHeight; std::max
    // keeps it one row high when there is nobody, so it never has zero height.
    both->setFixedSize(listX + list_->width(), std::max(1, rows) * RowList::kRowHeight);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("RenewalArea"));
    area->setWidget(both);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setFocusPolicy(Qt::NoFocus);
    // Wide enough for both columns, both frame edges and the always-shown vertical bar, so nothing
    // scrolls sideways; tall enough for kVisibleRows rows.
    area->setFixedSize(both->width() + 2 * area->frameWidth() + area->verticalScrollBar()->sizeHint().width(),
                       RowList::kRowHeight * kVisibleRows + 2 * area->frameWidth());
    // One arrow click scrolls exactly one row.
    area->verticalScrollBar()->setSingleStep(RowList::kRowHeight);
    area->verticalScrollBar()->setPageStep(100);
    // A press in the check column only toggles that person's box; a press on the rows only picks
    // the person shown in the panel.
    connect(checks_, &RowList::rowPressed, this, &RenewalDialog::toggle);
    connect(list_, &RowList::rowPressed, this, &RenewalDialog::pickRow);

    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("LabelTotal"));
    funds_ = new QLabel(this);
    funds_->setObjectName(QStringLiteral("LabelFunds"));
    auto* sums = new QHBoxLayout;
    sums->addWidget(new QLabel(QStringLiteral("合计合约金"), this));
    sums->addWidget(total_);
    sums->addSpacing(16);
    sums->addWidget(new QLabel(QStringLiteral("资金"), this));
    sums->addWidget(funds_);
    sums->addStretch();

    panel_ = new PersonPanel({.originality = QString::fromUtf8(PersonPanel::kOriginality)}, this);
    panel_->setFixedWidth(236);

    const CommandRow buttons = commandRow(this, QStringLiteral("决定"), WithCancel::No);
    buttons.action->setMinimumWidth(88);
    connect(buttons.action, &QPushButton::clicked, this, &RenewalDialog::decide);

    auto* left = new QVBoxLayout;
    left->addWidget(heads);
    left->addWidget(area);
    left->addLayout(sums);
    layOutPersonPicker(this, left, panel_, buttons.layout);

    // Boxes and sums are drawn before anyone is picked; row 0 then goes through the model, so the
    // panel shows whichever person the model settles on.
    showChecks();
    pickRow(0);
    list_->setFocus();
}

RenewalDialog::~RenewalDialog() = default;

void RenewalDialog::showChecks() {
    const GameState& s = game_.state;
    // All boxes are redrawn from the model, and the total comes from checkedTotal, not from
    // counting the boxes here.
    for (int r = 0; r < model_->rowCount(); ++r) checks_->setIcon(r, 0, checkBox(model_->checked(r)));
    total_->setText(money(s, model_->checkedTotal()));
    funds_->setText(money(s, s.company.funds));
}

void RenewalDialog::toggle(int row) {
    model_->toggle(row);
    showChecks();
}

void RenewalDialog::pickRow(int row) {
    model_->pickRow(row);
    // The highlight follows the model's picked row rather than the pressed one, so any row the
    // model changes is what the list shows.
    list_->setHighlight(model_->pickedRow());
    showPicked();
}

void RenewalDialog::showPicked() {
    panel_->setView(personView(game_.state, model_->picked()));
}

void RenewalDialog::decide() {
    // Any other outcome leaves the window open with the model's state as it is.
    if (model_->decide() == RenewalWindowModel::Outcome::Settled) accept();
}

ContractDialog::ContractDialog(Game& game, ContractWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model) {
    setObjectName(QStringLiteral("fGMKeiyakuS"));
    setWindowTitle(QString::fromStdString(model_->caption()));
    const GameState& s = game.state;
    const int person = model_->subject();

    auto* panel = new PersonPanel({.originality = QString::fromUtf8(PersonPanel::kOriginality)}, this);
    panel->setFixedWidth(236);
    panel->setView(personView(s, person));
    auto* fee = new QLabel(this);
    fee->setObjectName(QStringLiteral("LabelFee"));
    // The fee is read only for a valid person index; otherwise the label stays empty.
    if (person >= 0 && person < s.people.count) fee->setText(money(s, s.people[person].contractFee));
    auto* feeLine = new QHBoxLayout;
    feeLine->addWidget(new QLabel(QStringLiteral("合约金"), this));
    feeLine->addWidget(fee);
    feeLine->addStretch();

    auto* first = new QPushButton(QString::fromUtf8(model_->firstButton()), this);
    first->setObjectName(QStringLiteral("Command1"));
    auto* second = new QPushButton(QString::fromUtf8(model_->secondButton()), this);
    second->setObjectName(QStringLiteral("Command2"));
    first->setMinimumWidth(88);
    second->setMinimumWidth(88);
    connect(first, &QPushButton::clicked, this, &ContractDialog::pressFirst);
    connect(second, &QPushButton::clicked, this, &ContractDialog::pressSecond);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(first);
    buttons->addWidget(second);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(panel);
    layout->addLayout(feeLine);
    layout->addLayout(buttons);
}

ContractDialog::~ContractDialog() = default;

void ContractDialog::pressFirst() {
    // Only a Closed answer closes the window: the first button accepts it, the second rejects it.
    if (model_->pressFirst() == ContractWindowModel::Outcome::Closed) accept();
}

void ContractDialog::pressSecond() {
    if (model_->pressSecond() == ContractWindowModel::Outcome::Closed) reject();
}

} // namespace xl::ui
