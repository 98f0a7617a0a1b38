/*
 * Builds the two secretary windows on top of their models, which own the choices and outcomes. In
 * the hire window each row press, by mouse or by key, goes to the model's selectRow, and
 * showSelected then redraws the highlight, portrait, name and description from what the model
 * reports. The settings window binds three option groups to the model's setters, so every click is
 * written at once. Only 决定 calls decide() before closing, and cancel closes without it. The return
 * group is enabled from model_.returnEnabled(), checked again after every rest choice.
 */
#include "ui/staff/secretary_dialogs.h"

#include "core/asset_names.h"
#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"
#include "ui/staff/person_widgets.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// The number of rows handed to scrollingList for the hire list.
constexpr int kVisibleRows = 8;

// A frame of option buttons, one per text, numbered by their value.
template <std::size_t N>
QGroupBox* optionGroup(const QString& title, const std::array<const char*, N>& texts,
                       std::array<QRadioButton*, N>& buttons, int chosen, QWidget* parent,
                       const std::function<void(int)>& pick) {
    // Each button's id in the group is its index, so idClicked hands pick the index of the option;
    // e.g. the third text gives pick(2).
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QString::fromUtf8(texts[i]), box);
        group->addButton(buttons[i], static_cast<int>(i));
        layout->addWidget(buttons[i]);
    }
    // A chosen value outside 0..N-1, such as −1, leaves every button unchecked.
    if (chosen >= 0 && chosen < static_cast<int>(N))
        buttons[static_cast<std::size_t>(chosen)]->setChecked(true);
    // setChecked above does not emit idClicked, so building the group writes nothing back to the
    // model; only clicks call pick.
    QObject::connect(group, &QButtonGroup::idClicked, box, pick);
    return box;
}

} // namespace

SecretaryHireDialog::SecretaryHireDialog(Game& game, SecretaryHireModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMHisyoK"));
    setWindowTitle(QStringLiteral("雇用秘书"));

    // Name at x 4, then hire cost and salary right-aligned at 104 and 204, each 96 wide. The same
    // vector goes to columnHeads so the heads line up with the cells.
    const std::vector<RowList::Column> columns = {
        {4, 96}, {104, 96, Qt::AlignRight}, {204, 96, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("SecretaryList"));
    // With keyboard selection the arrow and page keys press rows too, so they reach selectRow like
    // clicks.
    list_->setKeyboardSelection(true);
    // The rows are filled once here from the model; nothing below rebuilds them.
    list_->setRowCount(static_cast<int>(model_.rows().size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const SecretaryHireModel::Row& row = model_.rows()[static_cast<std::size_t>(r)];
        list_->setText(r, 0, qs(row.name));
        list_->setText(r, 1, qs(row.hireCost));
        list_->setText(r, 2, qs(row.salary));
    }
    // The highlight is then taken from model_.selectedRow(), not from the pressed row itself.
    connect(list_, &RowList::rowPressed, this, &SecretaryHireDialog::selectRow);

    portrait_ = new QLabel(this);
    // Four pixels wider and taller than a portrait, which leaves room for the sunken panel frame
    // around the picture.
    portrait_->setFixedSize(assets::kPortraitWidth + 4, assets::kPortraitHeight + 4);
    portrait_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    portrait_->setAlignment(Qt::AlignCenter);
    name_ = new QLabel(this);
    name_->setStyleSheet(QStringLiteral("font-weight:bold;"));
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("Description"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    description_->setFrameShape(QFrame::StyledPanel);
    description_->setContentsMargins(4, 3, 4, 3);
    // A fixed width makes long descriptions wrap instead of widening the window.
    description_->setFixedWidth(200);
    description_->setMinimumHeight(assets::kPortraitHeight - 16);

    const CommandRow buttons = commandRow(this, QStringLiteral("雇用"));
    connect(buttons.action, &QPushButton::clicked, this, &SecretaryHireDialog::hire);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enabled from the model's secretary index at construction: a negative index leaves 雇用
    // disabled.
    buttons.action->setEnabled(model_.secretary() >= 0);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(columnHeads(
        columns, {QStringLiteral("名字"), QStringLiteral("合约金"), QStringLiteral("每月薪资")}, this));
    left->addWidget(scrollingList(list_, kVisibleRows, this));
    left->addStretch();
    auto* person = new QVBoxLayout;
    auto* face = new QHBoxLayout;
    face->addWidget(portrait_);
    face->addWidget(name_, 0, Qt::AlignBottom);
    face->addStretch();
    person->addLayout(face);
    person->addWidget(description_);
    person->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addSpacing(8);
    top->addLayout(person);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addLayout(buttons.layout);

    // Shows the model's initial selection before the window appears, and gives the list the focus
    // so the keys work at once.
    showSelected();
    list_->setFocus();
}

void SecretaryHireDialog::selectRow(int row) {
    model_.selectRow(row);
    showSelected();
}

void SecretaryHireDialog::showSelected() {
    list_->setHighlight(model_.selectedRow());
    const int portrait = model_.portrait();
    // A portrait number of 0 or less clears the picture instead of loading one.
    if (portrait > 0)
        portrait_->setPixmap(portraitPicture(portrait));
    else
        portrait_->clear();
    const int sec = model_.secretary();
    // A negative secretary index shows no name; otherwise the index reads game_.state.secretaries
    // directly.
    name_->setText(sec < 0 ? QString() : qs(game_.state.secretaries[sec].name));
    description_->setText(qs(model_.description()));
}

void SecretaryHireDialog::hire() {
    // Any other outcome leaves the window open, so the player can pick again or cancel.
    if (model_.hire() == SecretaryHireModel::Outcome::Hired) accept();
}

SecretarySettingsDialog::SecretarySettingsDialog(Game& game, SecretarySettingsModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMHisyoSet"));
    setWindowTitle(QStringLiteral("秘书"));

    // The option indices are the model's values: autoRaise() picks the checked one, and a click
    // passes its index to setAutoRaise.
    QGroupBox* raise = optionGroup<3>(
        QStringLiteral("自动提高生产力"),
        {"当资金超过3亿円的时候将自动提升", "当资金超过1亿円的时候将自动提升", "手动提高生产力"}, raise_,
        model_.autoRaise(), this, [this](int v) { model_.setAutoRaise(v); });
    QGroupBox* rest =
        optionGroup<4>(QStringLiteral("社员到休息室去的压力"),
                       {"自行前往休息室", "压力为100时休息", "压力为80时休息", "压力为60时休息"}, rest_,
                       model_.restAt(), this, [this](int v) {
                           // The rest choice decides whether the return choices apply, so the
                           // return group is re-enabled or disabled right after it.
                           model_.setRestAt(v);
                           showReturnGroup();
                       });
    returnGroup_ = optionGroup<3>(QStringLiteral("社员从休息室返回的压力"),
                                  {"压力到40以下时返回", "压力到20以下时返回", "压力为0时返回"}, return_,
                                  model_.returnAt(), this, [this](int v) { model_.setReturnAt(v); });
    // Called once here so the return group starts in the state that matches the saved rest choice.
    showReturnGroup();

    auto* talk = new QPushButton(QStringLiteral("和秘书交谈"), this);
    talk->setObjectName(QStringLiteral("Command3"));
    // Talking does not close the window or change the three choices.
    connect(talk, &QPushButton::clicked, this, [this] { model_.talk(); });
    const CommandRow buttons = commandRow(this, QStringLiteral("决定"));
    // Inserted at index 0, the talk button stands first in the command row, before 决定 and cancel.
    buttons.layout->insertWidget(0, talk);
    // The choices already reached the model's setters as they were clicked; decide() runs only
    // here.
    connect(buttons.action, &QPushButton::clicked, this, [this] {
        model_.decide();
        accept();
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* face = new QHBoxLayout;
    face->addWidget(secretaryFace(game.state, this), 0, Qt::AlignTop);
    auto* groups = new QVBoxLayout;
    groups->addWidget(raise);
    groups->addWidget(rest);
    groups->addWidget(returnGroup_);
    face->addLayout(groups);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(face);
    layout->addLayout(buttons.layout);
}

void SecretarySettingsDialog::showReturnGroup() {
    returnGroup_->setEnabled(model_.returnEnabled());
}

} // namespace xl::ui
