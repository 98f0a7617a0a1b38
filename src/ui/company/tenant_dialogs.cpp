/*
 * Builds the tenant windows. The choice and trainee dialogs fill a RowList from the model's rows
 * once, send each pressed row to the model's select, and then redraw the highlight from the
 * model's selected(). The model, not the click, therefore decides which row is marked. The tenant
 * dialog makes one button per model action, plus 关闭 and 取消. Each deciding call goes to the model,
 * and the window accepts only on the closing outcome (SetUp, Trained or Closes); any other outcome
 * leaves it open.
 */
#include "ui/company/tenant_dialogs.h"

#include "core/asset_names.h"
#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"
#include "ui/facility_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// The number of rows the tenant choice's scrolling list shows.
constexpr int kChoiceRows = 6;
// The number of rows the trainee's scrolling list shows.
constexpr int kTraineeRows = 8;

} // namespace

// ---- the choice ----

TenantChoiceDialog::TenantChoiceDialog(Game& game, TenantChoiceModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMTenaSel"));
    setWindowTitle(qs(model_.caption()));

    // The name column starts at x = 4 and is 150 wide; the price starts at 158, is 130 wide and is
    // right-aligned. columnHeads uses the same columns, so the heads line up with the rows.
    const std::vector<RowList::Column> columns = {{4, 150}, {158, 130, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("TenantList"));
    // The list is sized from the model's rows; an empty row list gives an empty list.
    list_->setRowCount(static_cast<int>(model_.rows().size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const TenantChoiceModel::Row& row = model_.rows()[static_cast<std::size_t>(r)];
        list_->setText(r, 0, qs(row.name));
        list_->setText(r, 1, qs(row.price));
    }
    connect(list_, &RowList::rowPressed, this, &TenantChoiceDialog::selectRow);
    // A double-click selects the row and then decides, the same as pressing the row and then 决定.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        selectRow(row);
        decide();
    });

    const CommandRow buttons = commandRow(this, QStringLiteral("决定"));
    connect(buttons.action, &QPushButton::clicked, this, &TenantChoiceDialog::decide);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    QScrollArea* area = scrollingList(list_, kChoiceRows, this);
    // The description box takes the scroll area's width as it stands when the dialog is built.
    description_ = descriptionBox(QString(), area->width(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(3);
    layout->addWidget(columnHeads(columns, {QStringLiteral("出租屋名"), QStringLiteral("购买费用")}, this));
    layout->addWidget(area);
    layout->addWidget(description_);
    layout->addLayout(buttons.layout);

    // Shows the model's initial selection and its description before any click.
    showSelected();
}

QString TenantChoiceDialog::description() const {
    return description_->text();
}

void TenantChoiceDialog::selectRow(int row) {
    model_.select(row);
    showSelected();
}

void TenantChoiceDialog::showSelected() {
    // The highlight follows model_.selected(), not the pressed row, so a row the model does not
    // select stays unmarked.
    list_->setHighlight(model_.selected());
    description_->setText(qs(model_.description()));
}

void TenantChoiceDialog::decide() {
    // Only SetUp closes the dialog; any other outcome keeps it open for another choice.
    if (model_.decide() == TenantChoiceModel::Outcome::SetUp) accept();
}

// ---- a tenant ----

TenantDialog::TenantDialog(Game& game, TenantWindowModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    // A string_view need not end in a null, so the data and the size are passed together.
    const std::string_view form = windowInfo(model_.window()).form;
    setObjectName(QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size())));
    setWindowTitle(qs(model_.caption()));

    QLabel* picture = facilityPicture(model_.picture(), this);
    QLabel* text = descriptionBox(qs(model_.description()), assets::kScenePictureWidth, this);

    auto* right = new QVBoxLayout;
    right->addWidget(text);
    right->addStretch();
    // The fee line appears only when the model gives a fee caption.
    if (!model_.feeCaption().empty()) {
        auto* feeLine = new QHBoxLayout;
        auto* caption = new QLabel(qs(model_.feeCaption()), this);
        caption->setObjectName(QStringLiteral("LabelS1_2"));
        feeLine->addWidget(caption);
        QLabel* fee = valueField(this);
        fee->setObjectName(QStringLiteral("LabelS1_3"));
        fee->setText(qs(model_.fee()));
        feeLine->addWidget(fee, 1);
        right->addLayout(feeLine);
    }
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addLayout(right);

    // The commands keep their numbers: 取消 1, the first action 2, 关闭 3, the law office's second 4.
    auto* row = new QHBoxLayout;
    row->addStretch();
    const std::vector<std::string> captions = model_.actions();
    for (std::size_t k = 0; k < captions.size(); ++k) {
        // The first action gets Command2 and every later action gets Command4.
        QPushButton* b = commandButton(
            qs(captions[k]), k == 0 ? QStringLiteral("Command2") : QStringLiteral("Command4"), this);
        // The action index is captured by value, so each button reports its own index to act.
        const int action = static_cast<int>(k);
        connect(b, &QPushButton::clicked, this, [this, action] { act(action); });
        row->addWidget(b);
        actions_.push_back(b);
    }
    // 关闭 goes to demolish rather than act, and closes the window only if the model answers Closes.
    QPushButton* demolishButton = commandButton(QStringLiteral("关闭"), QStringLiteral("Command3"), this);
    connect(demolishButton, &QPushButton::clicked, this, &TenantDialog::demolish);
    row->addWidget(demolishButton);
    QPushButton* cancel = commandButton(QStringLiteral("取消"), QStringLiteral("Command1"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(top);
    layout->addLayout(row);
}

void TenantDialog::act(int action) {
    if (model_.act(action) == TenantWindowModel::Outcome::Closes) accept();
}

void TenantDialog::demolish() {
    if (model_.demolish() == TenantWindowModel::Outcome::Closes) accept();
}

// ---- the trainee ----

TraineeDialog::TraineeDialog(Game& game, TraineeChoiceModel& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMTenantTechSel"));
    setWindowTitle(QStringLiteral("研修技能的人"));

    const std::vector<RowList::Column> columns = {{4, 150}, {158, 80, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("TraineeList"));
    list_->setRowCount(static_cast<int>(model_.rows().size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        const TraineeChoiceModel::Row& row = model_.rows()[static_cast<std::size_t>(r)];
        list_->setText(r, 0, qs(row.name));
        list_->setText(r, 1, qs(row.skillSlots));
    }
    // This dialog has no showSelected, so the initial highlight is set here directly from the
    // model.
    list_->setHighlight(model_.selected());
    connect(list_, &RowList::rowPressed, this, &TraineeDialog::selectRow);

    const CommandRow buttons = commandRow(this, QStringLiteral("进行研修"));
    connect(buttons.action, &QPushButton::clicked, this, &TraineeDialog::train);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(3);
    layout->addWidget(
        columnHeads(columns, {QStringLiteral("要研修的社员"), QStringLiteral("最大技能数")}, this));
    layout->addWidget(scrollingList(list_, kTraineeRows, this));
    layout->addLayout(buttons.layout);
}

void TraineeDialog::selectRow(int row) {
    model_.select(row);
    // As in the choice dialog, the highlight is re-read from the model rather than taken from the
    // click.
    list_->setHighlight(model_.selected());
}

void TraineeDialog::train() {
    // Only Trained closes the dialog; any other outcome keeps it open.
    if (model_.train() == TraineeChoiceModel::Outcome::Trained) accept();
}

} // namespace xl::ui
