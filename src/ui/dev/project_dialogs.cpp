/*
 * Builds three development dialogs. ProjectKindDialog offers original, sequel and manga projects,
 * enables the last two only when a view for their window exists, and reports the choice through
 * answer(). ProjectSetupDialog lists consoles and age targets from a ProjectSetupWindow model.
 * Each row press goes to the model, and refresh() rereads the highlights, picture, description,
 * totals and whether the meeting button is enabled. MediaPriceDialog is built once from a const
 * model; it shows media prices, the console picture and a capacity line, and can only be closed.
 */
#include "ui/dev/project_dialogs.h"

#include "core/messages.h"
#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"
#include "ui/window_views.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

constexpr const char* kOwnGameHint = "开发自社原创的游戏软件。受不受欢迎取决于开发的实力。";
// The grey used for console rows that are not licensed.
const QColor kUnlicensed(0xC0, 0xC0, 0xC0);

} // namespace

ProjectKindDialog::ProjectKindDialog(Game& game, QWidget* parent) : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fGMKaihatuS"));
    setWindowTitle(QString::fromUtf8(kKindChooserCaption));

    auto* head = new QLabel(QStringLiteral("要开发什么样的游戏？"), this);
    own_ = new QPushButton(QStringLiteral("开发原创游戏"), this);
    own_->setObjectName(QStringLiteral("Command2"));
    auto* sequel = new QPushButton(QStringLiteral("开发续作"), this);
    sequel->setObjectName(QStringLiteral("Command3"));
    auto* manga = new QPushButton(QStringLiteral("漫画进行游戏化"), this);
    manga->setObjectName(QStringLiteral("Command4"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("Command1"));
    // Sequel and manga are clickable only when a view for their window exists; the own-game button
    // is always enabled.
    sequel->setEnabled(hasView(WindowId::Sequel));
    manga->setEnabled(hasView(WindowId::Manga));
    // The dialog watches own_ so it can catch the pointer entering it.
    own_->installEventFilter(this);
    for (QPushButton* b : {own_, sequel, manga, cancel}) b->setMinimumSize(200, 28);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->addWidget(head);
    layout->addWidget(own_);
    layout->addWidget(sequel);
    layout->addWidget(manga);
    layout->addSpacing(6);
    layout->addWidget(cancel);

    connect(own_, &QPushButton::clicked, this, [this] { choose(kOwnGame); });
    connect(sequel, &QPushButton::clicked, this, [this] { choose(kSequel); });
    connect(manga, &QPushButton::clicked, this, [this] { choose(kMangaGame); });
    // Cancel rejects and leaves chosen_ at −1, so answer() is empty.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

Answer ProjectKindDialog::answer() const {
    return chosen_ >= 0 ? Answer::chose(chosen_) : Answer{};
}

// The kind is stored before accept() so that answer(), read after the dialog closes, sees it.
void ProjectKindDialog::choose(int kind) {
    chosen_ = kind;
    accept();
}

bool ProjectKindDialog::eventFilter(QObject* watched, QEvent* event) {
    // Each time the pointer enters the own-game button, the hint goes out as a notice. The filter
    // does not consume the event itself; it returns whatever ModalDialog::eventFilter decides.
    if (watched == own_ && event->type() == QEvent::Enter) ShowNotice(game_.state, kOwnGameHint);
    return ModalDialog::eventFilter(watched, event);
}

ProjectSetupDialog::ProjectSetupDialog(Game& game, ProjectSetupWindow& model, QWidget* parent)
    : ModalDialog(game, parent) {
    model_ = &model;
    setObjectName(QStringLiteral("fGMKaihatu"));
    setWindowTitle(qs(model_->caption()));

    // The columns are name, work, cost and installed base. The same vector feeds columnHeads so
    // the heads line up.
    const std::vector<RowList::Column> consoleColumns = {
        {4, 110}, {118, 40, Qt::AlignRight}, {162, 86, Qt::AlignRight}, {252, 60, Qt::AlignRight}};
    consoles_ = new RowList(consoleColumns);
    consoles_->setObjectName(QStringLiteral("ConsoleList"));
    const auto& rows = model_->consoleRows();
    consoles_->setRowCount(static_cast<int>(rows.size()));
    // Texts are written once; later, only the highlight moves.
    for (int r = 0; r < consoles_->rowCount(); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        // Licensed consoles use the palette's button-text colour and the others the fixed grey.
        // The greying is colour only: presses on those rows still go to the model.
        const QColor c = row.licensed ? palette().color(QPalette::ButtonText) : kUnlicensed;
        consoles_->setText(r, 0, qs(row.name), c);
        consoles_->setText(r, 1, qs(row.work), c);
        consoles_->setText(r, 2, qs(row.cost), c);
        consoles_->setText(r, 3, qs(row.installedBase), c);
    }
    const std::vector<RowList::Column> targetColumns = {
        {4, 110}, {118, 40, Qt::AlignRight}, {162, 86, Qt::AlignRight}};
    targets_ = new RowList(targetColumns);
    targets_->setObjectName(QStringLiteral("TargetList"));
    const auto& targets = model_->targetRows();
    targets_->setRowCount(static_cast<int>(targets.size()));
    for (int r = 0; r < targets_->rowCount(); ++r) {
        const auto& row = targets[static_cast<std::size_t>(r)];
        targets_->setText(r, 0, qs(row.name));
        targets_->setText(r, 1, qs(row.work));
        targets_->setText(r, 2, qs(row.cost));
    }
    connect(consoles_, &RowList::rowPressed, this, &ProjectSetupDialog::chooseConsoleRow);
    connect(targets_, &RowList::rowPressed, this, &ProjectSetupDialog::chooseTargetRow);

    // consolePictureLabel gives the sunken 96 × 72 frame; the picture itself is set in refresh().
    picture_ = consolePictureLabel(this);
    bits_ = new QLabel(this);
    bits_->setAlignment(Qt::AlignCenter);
    description_ = new QLabel(this);
    description_->setWordWrap(true);
    description_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    description_->setStyleSheet(QStringLiteral("background:#fffdf3;padding:3px;"));
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a fixed size, the description wraps within 200 × 72 instead of growing with longer
    // target texts.
    description_->setFixedSize(200, 72);
    totalWork_ = valueField(this);
    totalWork_->setObjectName(QStringLiteral("LabelWork"));
    totalCost_ = valueField(this);
    totalCost_->setObjectName(QStringLiteral("LabelCost"));
    totalWork_->setMinimumWidth(120);
    totalCost_->setMinimumWidth(120);

    // The action button starts the planning meeting. refresh() sets whether it is enabled, from
    // canConfirm().
    const CommandRow buttons = commandRow(this, QStringLiteral("企划会议"));
    meeting_ = buttons.action;
    connect(meeting_, &QPushButton::clicked, this, &ProjectSetupDialog::confirm);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(new QLabel(QStringLiteral("开发硬件"), this));
    left->addWidget(columnHeads(consoleColumns,
                                {QStringLiteral("硬件"), QStringLiteral("开发量"), QStringLiteral("开发费用"),
                                 QStringLiteral("普及台数")},
                                this));
    // Six console rows show before scrolling, and seven target rows below.
    left->addWidget(scrollingList(consoles_, 6, this));
    left->addSpacing(6);
    left->addWidget(new QLabel(QStringLiteral("对象年龄层"), this));
    left->addWidget(
        columnHeads(targetColumns,
                    {QStringLiteral("年龄层"), QStringLiteral("开发量"), QStringLiteral("开发费用")}, this));
    left->addWidget(scrollingList(targets_, 7, this));

    auto* sums = new QGridLayout;
    sums->addWidget(new QLabel(QStringLiteral("合计开发量"), this), 0, 0);
    sums->addWidget(totalWork_, 0, 1);
    sums->addWidget(new QLabel(QStringLiteral("合计开发费用"), this), 1, 0);
    sums->addWidget(totalCost_, 1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(picture_, 0, Qt::AlignHCenter);
    right->addWidget(bits_);
    right->addSpacing(8);
    right->addWidget(description_);
    right->addStretch();
    right->addLayout(sums);
    right->addSpacing(8);
    right->addLayout(buttons.layout);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(left);
    layout->addSpacing(12);
    layout->addLayout(right);
    // Sets the first highlights, picture, totals and button state before the dialog shows.
    refresh();
}

void ProjectSetupDialog::chooseConsoleRow(int row) {
    model_->chooseConsoleRow(row);
    refresh();
}

void ProjectSetupDialog::chooseTargetRow(int row) {
    model_->chooseTargetRow(row);
    refresh();
}

// Only Outcome::Start closes the dialog. Any other outcome leaves it open, with nothing redrawn.
void ProjectSetupDialog::confirm() {
    if (model_->confirm() == ProjectSetupWindow::Outcome::Start) accept();
}

// Every shown value comes from the model, so after any row change the highlights, picture, totals
// and meeting button all agree with the new choice.
void ProjectSetupDialog::refresh() {
    consoles_->setHighlight(model_->consoleRow());
    targets_->setHighlight(model_->targetRow());
    showConsolePicture(picture_, model_->consolePicture());
    bits_->setText(qs(model_->bitsText()));
    description_->setText(qs(model_->targetDescription()));
    totalWork_->setText(qs(model_->totalWorkText()));
    totalCost_->setText(qs(model_->totalCostText()));
    meeting_->setEnabled(model_->canConfirm());
}

MediaPriceDialog::MediaPriceDialog(Game& game, const MediaPriceWindow& m, QWidget* parent)
    : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fGMMedia"));
    setWindowTitle(QStringLiteral("载体的单价"));

    // The columns are media name and unit price.
    const std::vector<RowList::Column> columns = {{4, 130}, {138, 80, Qt::AlignRight}};
    list_ = new RowList(columns);
    list_->setObjectName(QStringLiteral("MediaList"));
    list_->setRowCount(static_cast<int>(m.rows().size()));
    for (int r = 0; r < list_->rowCount(); ++r) {
        list_->setText(r, 0, qs(m.rows()[static_cast<std::size_t>(r)].name));
        list_->setText(r, 1, qs(m.rows()[static_cast<std::size_t>(r)].price));
    }
    // The model's marked row is highlighted once. No press is connected, so the highlight never
    // moves.
    list_->setHighlight(m.markedRow());
    auto* picture = consolePictureLabel(this);
    showConsolePicture(picture, m.consolePicture());
    auto* line = new QLabel(qs(m.capacityLine()), this);
    line->setObjectName(QStringLiteral("LabelCapacity"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("Command1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(columnHeads(columns, {QStringLiteral("载体"), QStringLiteral("单价")}, this));
    left->addWidget(scrollingList(list_, 5, this));
    top->addLayout(left);
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addWidget(close, 0, Qt::AlignRight);
}

} // namespace xl::ui
