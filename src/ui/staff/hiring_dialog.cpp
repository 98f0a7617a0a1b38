#include "ui/staff/hiring_dialog.h"

#include "core/money_text.h"
#include "office/skill_lines.h"
#include "ui/staff/person_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// Name, Lv., fun, graphics, music, originality, accuracy, contract fee.
const std::vector<RowList::Column> kColumns = {
    {2, 96},
    {100, 34},
    {136, 24, Qt::AlignRight},
    {162, 24, Qt::AlignRight},
    {188, 24, Qt::AlignRight},
    {214, 24, Qt::AlignRight},
    {240, 24, Qt::AlignRight},
    {266, 92, Qt::AlignRight},
};

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color:#5a4a32;"));
    return l;
}

} // namespace

HiringDialog::HiringDialog(Game& game, QWidget* parent) : ModalDialog(game, parent), model_(game) {
    setObjectName(QStringLiteral("fGMSKoyou"));
    setWindowTitle(QString::fromStdString(model_.caption()));
    const GameState& s = game.state;

    // Candidate list with its column heads.
    auto* heads = new QWidget(this);
    heads->setFixedSize(kColumns.back().x + kColumns.back().width + 4, 18);
    auto* headName = new QLabel(QStringLiteral("社员名"), heads);
    headName->move(kColumns[0].x, 1);
    auto* headLevel = new QLabel(QStringLiteral("等级"), heads);
    headLevel->move(kColumns[1].x, 1);
    for (int k = 0; k < 5; ++k) {
        auto* icon = new QLabel(heads);
        icon->setPixmap(abilityIcon(k));
        icon->move(kColumns[static_cast<std::size_t>(k) + 2].x + 10, 2);
    }
    auto* headFee = new QLabel(QStringLiteral("合约金"), heads);
    headFee->move(kColumns[7].x + 50, 1);

    list_ = new RowList(kColumns);
    list_->setObjectName(QStringLiteral("CandidateList"));
    const std::vector<int>& people = model_.candidates();
    list_->setRowCount(static_cast<int>(people.size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const StaffMember& p = s.people[people[static_cast<std::size_t>(r)]];
        list_->setText(r, 0, QString::fromStdString(p.name));
        list_->setText(r, 1, QStringLiteral("Lv.%1").arg(p.level));
        const double abilities[] = {p.fun, p.graphics, p.music, p.originality, p.accuracy};
        for (int k = 0; k < 5; ++k) list_->setText(r, k + 2, number(abilities[k]));
        list_->setText(
            r, 7, QString::fromStdString(MoneyText(p.contractFee, s.moneyFormat)) + QStringLiteral("円"));
    }
    auto* listArea = new QScrollArea(this);
    listArea->setWidget(list_);
    listArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listArea->setFixedSize(list_->width() + 20, RowList::kRowHeight * 14 + 4);
    listArea->verticalScrollBar()->setSingleStep(RowList::kRowHeight);
    listArea->verticalScrollBar()->setPageStep(100);
    connect(list_, &RowList::rowPressed, this, &HiringDialog::pickRow);
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        pickRow(row);
        hire();
    });

    // Details of the candidate picked.
    portrait_ = new QLabel(this);
    portrait_->setFixedSize(80, 96);
    portrait_->setFrameShape(QFrame::Box);
    name_ = new QLabel(this);
    name_->setStyleSheet(QStringLiteral("font-weight:bold;"));
    level_ = new QLabel(this);
    auto* numbers = new QGridLayout;
    numbers->setHorizontalSpacing(6);
    numbers->setVerticalSpacing(0);
    const char* const names[] = {"趣味性", "独创性", "画面", "音乐性", "正确性"};
    for (int k = 0; k < 5; ++k) {
        numbers->addWidget(caption(QString::fromUtf8(names[k]), this), k, 0);
        abilities_[k] = new QLabel(this);
        abilities_[k]->setAlignment(Qt::AlignRight);
        numbers->addWidget(abilities_[k], k, 1);
    }
    radar_ = new AbilityRadar(this);
    bars_ = new SpeedTalentBars(this);

    skillPanel_ = new QWidget;
    skillLayout_ = new QVBoxLayout(skillPanel_);
    skillLayout_->setContentsMargins(4, 2, 4, 2);
    skillLayout_->setSpacing(0);
    skillArea_ = new QScrollArea(this);
    skillArea_->setWidget(skillPanel_);
    skillArea_->setWidgetResizable(true);
    skillArea_->setFixedHeight(4 + 15 * 3 + 4);

    auto* top = new QHBoxLayout;
    top->addWidget(portrait_);
    auto* nameBox = new QVBoxLayout;
    nameBox->addWidget(name_);
    nameBox->addWidget(level_);
    nameBox->addLayout(numbers);
    nameBox->addStretch();
    top->addLayout(nameBox);
    top->addWidget(radar_, 0, Qt::AlignTop);

    auto* details = new QVBoxLayout;
    details->addLayout(top);
    details->addWidget(bars_);
    details->addWidget(caption(QStringLiteral("技能"), this));
    details->addWidget(skillArea_);
    details->addStretch();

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
    left->setSpacing(2);
    left->addWidget(heads);
    left->addWidget(listArea);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(10);
    columns->addLayout(details);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    pickRow(0);
}

void HiringDialog::pickRow(int row) {
    model_.pickRow(row);
    list_->setHighlight(model_.pickedRow());
    showPicked();
}

void HiringDialog::showPicked() {
    const int person = model_.picked();
    if (person < 0) return;
    const GameState& s = game_.state;
    const StaffMember& p = s.people[person];
    portrait_->setPixmap(portraitPicture(p.portrait));
    name_->setText(QString::fromStdString(p.name));
    level_->setText(QStringLiteral("Lv. %1/10").arg(p.level));
    const double values[] = {p.fun, p.originality, p.graphics, p.music, p.accuracy};
    for (int k = 0; k < 5; ++k) abilities_[k]->setText(number(values[k]));
    radar_->setPerson(&p);
    bars_->set(number(p.devSpeed), p.devSpeed / 100, number(p.talent), p.talent / 100);

    while (QLayoutItem* item = skillLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const SkillLine& line : skillLines(s, p)) {
        auto* l = new QLabel(QString::fromStdString(line.text), skillPanel_);
        l->setFixedHeight(15);
        if (line.skill < 0) l->setStyleSheet(QStringLiteral("color:rgb(192,192,192);"));
        skillLayout_->addWidget(l);
    }
    skillLayout_->addStretch();
    skillArea_->setVisible(p.skillSlots > 0);
}

void HiringDialog::hire() {
    if (model_.hire() == HiringWindowModel::Outcome::Hired) accept();
}

} // namespace xl::ui
