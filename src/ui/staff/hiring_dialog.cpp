#include "ui/staff/hiring_dialog.h"

#include "core/money_text.h"
#include "office/skill_lines.h"
#include "ui/staff/person_widgets.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace xl::ui {

namespace {

// Name, Lv., fun, graphics, music, originality, accuracy, then the contract fee, as wide as the
// longest fee on offer needs.
std::vector<RowList::Column> listColumns(int feeWidth) {
    return {
        {2, 96},
        {100, 34},
        {136, 24, Qt::AlignRight},
        {162, 24, Qt::AlignRight},
        {188, 24, Qt::AlignRight},
        {214, 24, Qt::AlignRight},
        {240, 24, Qt::AlignRight},
        {272, feeWidth, Qt::AlignRight},
    };
}

} // namespace

HiringDialog::HiringDialog(Game& game, HiringWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMSKoyou"));
    setWindowTitle(QString::fromStdString(model_.caption()));
    const GameState& s = game.state;
    const std::vector<int>& people = model_.candidates();

    std::vector<QString> fees;
    const QFontMetrics fm(font());
    int feeWidth = fm.horizontalAdvance(QStringLiteral("合约金"));
    for (const int person : people) {
        fees.push_back(QString::fromStdString(MoneyText(s.people[person].contractFee, s.moneyFormat)) +
                       QStringLiteral("円"));
        feeWidth = std::max(feeWidth, fm.horizontalAdvance(fees.back()));
    }
    const std::vector<RowList::Column> columns = listColumns(feeWidth + 4);

    // Candidate list with its column heads.
    auto* heads = new QWidget(this);
    heads->setFixedSize(columns.back().x + columns.back().width + 4, 18);
    auto* headName = new QLabel(QStringLiteral("社员名"), heads);
    headName->move(columns[0].x, 1);
    auto* headLevel = new QLabel(QStringLiteral("等级"), heads);
    headLevel->move(columns[1].x, 1);
    for (int k = 0; k < 5; ++k) {
        auto* icon = new QLabel(heads);
        icon->setPixmap(abilityIcon(k));
        icon->move(columns[static_cast<std::size_t>(k) + 2].x + 10, 2);
    }
    auto* headFee = new QLabel(QStringLiteral("合约金"), heads);
    headFee->adjustSize();
    headFee->move(columns[7].x + columns[7].width - headFee->width(), 1);

    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("CandidateList"));
    list_->setKeyboardSelection(true);
    list_->setRowCount(static_cast<int>(people.size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const StaffMember& p = s.people[people[static_cast<std::size_t>(r)]];
        list_->setText(r, 0, QString::fromStdString(p.name));
        list_->setText(r, 1, QStringLiteral("Lv.%1").arg(p.level));
        const double abilities[] = {p.fun, p.graphics, p.music, p.originality, p.accuracy};
        for (int k = 0; k < 5; ++k) list_->setText(r, k + 2, number(abilities[k]));
        list_->setText(r, 7, fees[static_cast<std::size_t>(r)]);
    }
    auto* listArea = new QScrollArea(this);
    listArea->setObjectName(QStringLiteral("CandidateArea"));
    listArea->setWidget(list_);
    listArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listArea->setFocusPolicy(Qt::NoFocus);
    listArea->setFixedSize(list_->width() + 2 * listArea->frameWidth() +
                               listArea->verticalScrollBar()->sizeHint().width(),
                           RowList::kRowHeight * 14 + 2 * listArea->frameWidth());
    listArea->verticalScrollBar()->setSingleStep(RowList::kRowHeight);
    listArea->verticalScrollBar()->setPageStep(100);
    connect(list_, &RowList::rowPressed, this, &HiringDialog::pickRow);
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        pickRow(row);
        hire();
    });

    // Details of the candidate picked.
    panel_ = new PersonPanel({.originality = QString::fromUtf8(PersonPanel::kOriginality)}, this);
    panel_->setFixedWidth(236);

    auto* hireButton = new QPushButton(QStringLiteral("雇用决定"), this);
    hireButton->setObjectName(QStringLiteral("Command1"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    connect(hireButton, &QPushButton::clicked, this, &HiringDialog::hire);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(hireButton);
    buttons->addWidget(cancel);

    auto* left = new QVBoxLayout;
    left->addWidget(heads);
    left->addWidget(listArea);
    layOutPersonPicker(this, left, panel_, buttons);

    pickRow(0);
    // The arrow keys move through the candidates from the start.
    list_->setFocus();
}

void HiringDialog::pickRow(int row) {
    model_.pickRow(row);
    list_->setHighlight(model_.pickedRow());
    showPicked();
}

void HiringDialog::showPicked() {
    const int person = model_.picked();
    if (person < 0) return;
    panel_->setView(personView(game_.state, person));
}

void HiringDialog::hire() {
    if (model_.hire() == HiringWindowModel::Outcome::Hired) accept();
}

} // namespace xl::ui
