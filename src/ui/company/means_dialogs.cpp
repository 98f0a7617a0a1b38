/*
 * Four modal dialogs over their models: the bank's loans and loan amounts, the
 * development-computer shop, the skill shop and the facility expansion offer. Each dialog builds
 * its widgets once from the model and passes selections to the model. It then redraws from what
 * the model reports. Each sends its command to the model and accepts only when the outcome passes
 * that dialog's own check. The computer shop also draws the chosen computer by cutting its cell
 * out of the office sheet picture.
 */
#include "ui/company/means_dialogs.h"

#include "core/asset_names.h"
#include "ui/assets.h"
#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"
#include "ui/facility_widgets.h"
#include "ui/shadow_label.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// This is the number of visible rows in both shops' lists; longer lists scroll.
constexpr int kShopRows = 6;

// The office sheet's cell of a computer, doubled, on the dark panel of a display.
QPixmap computerPicture(int computer) {
    // The panel is twice the computer's size plus a 4-pixel margin on every side. A cell of, say,
    // 32 by 24 gives 72 by 56.
    QPixmap shown(assets::kComputerWidth * 2 + 8, assets::kComputerHeight * 2 + 8);
    shown.fill(QColor(40, 44, 52));
    const QPixmap sheet = picture(QString::fromUtf8(assets::kSheetColour.name.view()));
    // For a negative index, or when the sheet is not on disk, the empty dark panel is still
    // returned, so the label keeps its size.
    if (computer < 0 || sheet.isNull()) return shown;
    const assets::Cell c = assets::devComputerCell(computer);
    QPainter p(&shown);
    // The cell's rectangle on the sheet is drawn at double size, 4 pixels in from the panel's
    // corner.
    p.drawPixmap(QRect(4, 4, c.w * 2, c.h * 2), sheet, QRect(c.x, c.y, c.w, c.h));
    return shown;
}

} // namespace

BankDialog::BankDialog(Game& game, BankWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMBank"));
    setWindowTitle(QStringLiteral("银行"));

    // The grid has one header row, then one row per loan slot. Each cell is also stored in cells_,
    // so rowText can read it back by slot and column.
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(10);
    table->setVerticalSpacing(2);
    const char* const heads[] = {"还款日", "借贷金", "还款额"};
    const char* const names[] = {"LabelT2", "LabelT7", "LabelT10"};
    for (int k = 0; k < 3; ++k) table->addWidget(sectionHeading(QString::fromUtf8(heads[k]), this), 0, k);
    for (int i = 0; i < kLoanSlots; ++i) {
        const BankWindowModel::Row& row = model_.rows()[static_cast<std::size_t>(i)];
        // Pointers to the row's three strings let the inner loop fill the columns in the order
        // 还款日, 借贷金, 还款额.
        const std::string* texts[] = {&row.dueDate, &row.amount, &row.repayment};
        for (int k = 0; k < 3; ++k) {
            QLabel* cell = valueField(this);
            // Object names join the column's name and the slot. For example, LabelT7_2 is the
            // amount of the third slot.
            cell->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(names[k])).arg(i));
            cell->setText(qs(*texts[k]));
            // The date column is narrower, 104 against 120 for the two amounts.
            cell->setMinimumWidth(k == 0 ? 104 : 120);
            table->addWidget(cell, i + 1, k);
            cells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = cell;
        }
    }

    auto* amounts = new QFrame(this);
    amounts->setFrameStyle(QFrame::StyledPanel);
    auto* amountsLayout = new QVBoxLayout(amounts);
    auto* group = new QButtonGroup(this);
    const char* const texts[] = {"1000万0000円", "5000万0000円", "1亿0000万0000円", "2亿0000万0000円"};
    for (int i = 0; i < kBankOptions; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(texts[i]), amounts);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Each button's id is its option index, and idClicked passes that id straight to the
        // model.
        group->addButton(o, i);
        amountsLayout->addWidget(o);
        options_[static_cast<std::size_t>(i)] = o;
        // The largest loan is never offered.
        o->setVisible(i < kBankShownOptions);
    }
    // option() is used as an index, so it has to lie between 0 and kBankOptions − 1. Checking a
    // button from code does not emit idClicked, so the model is not told again.
    options_[static_cast<std::size_t>(model_.option())]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { model_.selectOption(id); });

    auto* note = new QLabel(QStringLiteral("还款期限1年　年利息为30%"), this);
    // commandRow adds 取消 by default, so buttons.cancel exists here.
    const CommandRow buttons = commandRow(this, QStringLiteral("借贷"));
    connect(buttons.action, &QPushButton::clicked, this, &BankDialog::borrow);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(amounts);
    side->addWidget(note);
    side->addStretch();
    side->addLayout(buttons.layout);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(12);
    auto* left = new QVBoxLayout;
    left->addLayout(table);
    left->addStretch();
    layout->addLayout(left);
    layout->addLayout(side);
}

QString BankDialog::rowText(int slot, int column) const {
    return cells_[static_cast<std::size_t>(slot)][static_cast<std::size_t>(column)]->text();
}

void BankDialog::borrow() {
    // Any outcome except Closed closes the window; Closed leaves it open.
    if (model_.borrow() != BankWindowModel::Outcome::Closed) accept();
}

ComputerShopDialog::ComputerShopDialog(Game& game, ComputerShopModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMComK"));
    setWindowTitle(qs(model_.caption()));

    // The price column is right-aligned and ends at 192 + 120 = 312.
    const std::vector<RowList::Column> columns = {{4, 120}, {128, 60}, {192, 120, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("ComputerList"));
    list_->setKeyboardSelection(true);
    list_->setRowCount(static_cast<int>(model_.rows().size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const ComputerShopModel::Row& row = model_.rows()[static_cast<std::size_t>(r)];
        list_->setText(r, 0, qs(row.name));
        list_->setText(r, 1, qs(row.bits));
        list_->setText(r, 2, qs(row.price));
    }
    connect(list_, &RowList::rowPressed, this, &ComputerShopDialog::selectComputer);
    // A double click selects the computer first, so buy acts on the one that was clicked.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        selectComputer(row);
        buy();
    });

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("LabelT5"));
    name_->setAlignment(Qt::AlignCenter);
    name_->setStyleSheet(QStringLiteral("font-weight:bold;"));
    // speechBox fills speech_ through its first argument before showSelected uses it.
    QFrame* box = speechBox(speech_, 260, assets::kPortraitHeight + 4, this);

    const CommandRow buttons = commandRow(this, QStringLiteral("购买"));
    connect(buttons.action, &QPushButton::clicked, this, &ComputerShopDialog::buy);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(sectionHeading(QStringLiteral("== 购买开发计算机 =="), this));
    left->addWidget(columnHeads(
        columns, {QStringLiteral("名称"), QStringLiteral("处理能力"), QStringLiteral("价格")}, this));
    left->addWidget(scrollingList(list_, kShopRows, this));
    left->addStretch();
    auto* computer = new QVBoxLayout;
    computer->addWidget(picture_, 0, Qt::AlignHCenter);
    computer->addWidget(name_);
    computer->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(8);
    top->addLayout(computer);

    auto* talk = new QHBoxLayout;
    talk->addWidget(secretaryFace(game.state, this));
    talk->addWidget(box);
    talk->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(talk);
    layout->addLayout(buttons.layout);

    // This call comes last because it writes to the highlight, picture, name and speech widgets
    // built above.
    showSelected();
    list_->setFocus();
}

QString ComputerShopDialog::speech() const {
    return speech_->text();
}

void ComputerShopDialog::selectComputer(int computer) {
    model_.select(computer);
    showSelected();
}

void ComputerShopDialog::showSelected() {
    list_->setHighlight(model_.selected());
    // computerPicture receives the model's selected index and draws an empty panel when that index
    // is negative.
    picture_->setPixmap(computerPicture(model_.selected()));
    name_->setText(qs(model_.name()));
    speech_->setText(qs(model_.description()));
}

void ComputerShopDialog::buy() {
    // Only Bought closes the window; any other outcome leaves it open.
    if (model_.buy() == ComputerShopModel::Outcome::Bought) accept();
}

SkillShopDialog::SkillShopDialog(Game& game, SkillShopModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMTechKau"));
    setWindowTitle(qs(model_.caption()));

    const std::vector<RowList::Column> columns = {{4, 150}, {158, 110, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("SkillList"));
    list_->setRowCount(static_cast<int>(model_.rows().size()));
    // Skills not yet owned use the palette's button-text colour, and owned skills are drawn grey.
    const QColor normal = palette().color(QPalette::ButtonText);
    for (int r = 0; r < list_->rowCount(); ++r) {
        const SkillShopModel::Row& row = model_.rows()[static_cast<std::size_t>(r)];
        const QColor colour = row.owned ? QColor(192, 192, 192) : normal;
        list_->setText(r, 0, qs(row.name), colour);
        list_->setText(r, 1, qs(row.price), colour);
    }
    connect(list_, &RowList::rowPressed, this, &SkillShopDialog::selectSkill);
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        // A double click on a skill already owned selects nothing and so buys nothing.
        selectSkill(row);
        if (model_.selected() == row) buy();
    });

    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("Label1"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    description_->setFrameShape(QFrame::StyledPanel);
    description_->setContentsMargins(4, 3, 4, 3);
    description_->setMinimumHeight(60);

    const CommandRow buttons = commandRow(this, QStringLiteral("购买"));
    // buy_ is kept so that showSelected and buy can set its enabled state from
    // model_.buyEnabled().
    buy_ = buttons.action;
    // This window numbers its buttons the other way round.
    buy_->setObjectName(QStringLiteral("Command2"));
    // As a result, 取消 takes the name Command1.
    buttons.cancel->setObjectName(QStringLiteral("Command1"));
    connect(buy_, &QPushButton::clicked, this, &SkillShopDialog::buy);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    QScrollArea* area = scrollingList(list_, kShopRows, this);
    // The description is given the list area's width as it stands once scrollingList returns, so
    // the two line up.
    description_->setFixedWidth(area->width());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(3);
    layout->addWidget(columnHeads(columns, {QStringLiteral("技能名称"), QStringLiteral("金额")}, this));
    layout->addWidget(area);
    layout->addWidget(description_);
    layout->addLayout(buttons.layout);

    // This call also sets whether 购买 starts enabled.
    showSelected();
}

QString SkillShopDialog::description() const {
    return description_->text();
}

void SkillShopDialog::selectSkill(int skill) {
    model_.select(skill);
    showSelected();
}

void SkillShopDialog::showSelected() {
    list_->setHighlight(model_.selected());
    description_->setText(qs(model_.description()));
    buy_->setEnabled(model_.buyEnabled());
}

void SkillShopDialog::buy() {
    // After a buy that does not succeed, the window stays open and the button's state is read
    // again from the model, which may now refuse further buying.
    if (model_.buy() == SkillShopModel::Outcome::Bought)
        accept();
    else
        buy_->setEnabled(model_.buyEnabled());
}

ExpansionDialog::ExpansionDialog(Game& game, ExpansionWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMSeisanZ"));
    setWindowTitle(qs(model_.caption()));

    QLabel* picture = facilityPicture(25, this);
    auto* text = new QLabel(qs(model_.text()), this);
    text->setObjectName(QStringLiteral("Label2"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The text wraps at a fixed width, kScenePictureWidth.
    text->setFixedWidth(assets::kScenePictureWidth);
    auto* costLine = new QHBoxLayout;
    costLine->addWidget(new QLabel(QStringLiteral("费用"), this));
    QLabel* cost = valueField(this);
    cost->setObjectName(QStringLiteral("LabelS1"));
    cost->setText(qs(model_.cost()));
    // Stretch factor 1 gives the cost field all the spare width on its line.
    costLine->addWidget(cost, 1);

    const CommandRow buttons = commandRow(this, QStringLiteral("决定"));
    connect(buttons.action, &QPushButton::clicked, this, &ExpansionDialog::decide);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* right = new QVBoxLayout;
    right->addWidget(text);
    right->addStretch();
    right->addLayout(costLine);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addLayout(buttons.layout);
}

void ExpansionDialog::decide() {
    // As in the bank dialog, any outcome except Closed closes the window.
    if (model_.decide() != ExpansionWindowModel::Outcome::Closed) accept();
}

} // namespace xl::ui
