/*
 * Builds the four own-console windows as Qt widgets. The set-up and release dialogs build their
 * controls once, pass each click to their model, and call accept() only when the model's decide
 * reports Started or Released, so any other outcome leaves the window open. The project and
 * own-console windows instead poll the game state on a QTimer. The project window re-reads
 * consoleProjectView on each tick and, once the view is no longer open, stops its timer and closes
 * itself through CloseWindow. The own-console window re-reads ownConsoleView on each tick and
 * never closes itself.
 */
#include "ui/company/own_console_dialogs.h"

#include "core/window_state.h"
#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"
#include "ui/facility_widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// Tick interval, in milliseconds, of ConsoleProjectWindow's refresh timer.
constexpr int kProjectRefreshMs = 50;
// Tick interval, in milliseconds, of OwnConsoleWindow's refresh timer.
constexpr int kOwnConsoleRefreshMs = 100;

// An option's name and, where it has one, its price.
const std::vector<RowList::Column> kOptionColumns = {{4, 100}, {108, 112, Qt::AlignRight}};

// Every value label in this file comes from here, so each carries an object name and a minimum
// width from the moment it is made.
QLabel* ownConsoleValue(QWidget* parent, const QString& name, int width) {
    QLabel* v = valueField(parent);
    v->setObjectName(name);
    v->setMinimumWidth(width);
    return v;
}

// The pale ground the game's child windows stand on.
void paintChildGround(QWidget* w) {
    // Qt fills a child widget's background from its palette only when autoFillBackground is on, so
    // without this line the colour below would never be painted.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor(250, 245, 230));
    w->setPalette(pal);
}

} // namespace

ConsoleSetupDialog::ConsoleSetupDialog(Game& game, ConsoleSetupWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMTenantHardS"));
    setWindowTitle(qs(model_.caption()));

    // Both tables are indexed by group g: 0 room, 1 form, 2 medium. This is the same order that
    // choose's switch and showChoices use.
    const char* const questions[] = {"要制作哪一个？", "游戏机的形态是？", "游戏软件的载体"};
    const char* const options[3][2] = {
        {"第1开发室", "第2开发室"}, {"家庭用游戏机", "携带型游戏机"}, {"卡带", "CD-ROM"}};
    auto* groups = new QVBoxLayout;
    groups->setSpacing(4);
    for (int g = 0; g < 3; ++g) {
        auto* list = new RowList(kOptionColumns);
        // The names are even-numbered: g = 0, 1, 2 gives LabelT1_0, LabelT1_2 and LabelT1_4.
        list->setObjectName(QStringLiteral("LabelT1_%1").arg(2 * g));
        list->setRowCount(2);
        for (int o = 0; o < 2; ++o) {
            list->setText(o, 0, QString::fromUtf8(options[g][o]));
            // Only the form and medium groups fill the price column; the room rows leave column 1
            // empty. This matches the 费用 heading, which is added only when g > 0.
            if (g == 1) list->setText(o, 1, qs(model_.formPriceText(o)));
            if (g == 2) list->setText(o, 1, qs(model_.mediumPriceText(o)));
        }
        // g is captured by value, so each list reports its own group and the pressed row becomes
        // the option index.
        connect(list, &RowList::rowPressed, this, [this, g](int row) { choose(g, row); });
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* inside = new QVBoxLayout(frame);
        inside->setContentsMargins(2, 2, 2, 2);
        inside->addWidget(list);
        auto* head = new QHBoxLayout;
        head->addWidget(sectionHeading(QString::fromUtf8(questions[g]), this));
        head->addStretch();
        if (g > 0) head->addWidget(sectionHeading(QStringLiteral("费用"), this));
        groups->addLayout(head);
        groups->addWidget(frame);
        // Kept so that showChoices can move each group's highlight after a choice.
        groups_[static_cast<std::size_t>(g)] = list;
    }

    auto* total = new QHBoxLayout;
    total->addWidget(sectionHeading(QStringLiteral("开发费用"), this));
    total->addStretch();
    cost_ = ownConsoleValue(this, QStringLiteral("LabelS1_3"), 140);
    total->addWidget(cost_);

    const CommandRow buttons = commandRow(this, QStringLiteral("决定开发"));
    connect(buttons.action, &QPushButton::clicked, this, &ConsoleSetupDialog::decide);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(groups);
    layout->addSpacing(6);
    layout->addLayout(total);
    layout->addSpacing(6);
    layout->addLayout(buttons.layout);
    // Fills the highlights and the total from the model's current choices before the player has
    // clicked anything.
    showChoices();
}

QString ConsoleSetupDialog::costText() const {
    // Returns the text that showChoices last wrote; the cost is not computed again here.
    return cost_->text();
}

// Every group other than 0 or 1 falls to the default case, so group 2 and any out-of-range group
// choose the medium. Afterwards all three highlights and the total are re-read from the model.
void ConsoleSetupDialog::choose(int group, int option) {
    switch (group) {
    case 0:
        model_.chooseRoom(option);
        break;
    case 1:
        model_.chooseForm(option);
        break;
    default:
        model_.chooseMedium(option);
        break;
    }
    showChoices();
}

void ConsoleSetupDialog::showChoices() {
    groups_[0]->setHighlight(model_.room());
    groups_[1]->setHighlight(model_.formFactor());
    groups_[2]->setHighlight(model_.medium());
    cost_->setText(qs(model_.costText()));
}

void ConsoleSetupDialog::decide() {
    // Any outcome other than Started keeps the dialog open, and the model keeps the choices
    // already made.
    if (model_.decide() == ConsoleSetupWindow::Outcome::Started) accept();
}

ConsoleProjectWindow::ConsoleProjectWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("fGMDevH"));
    setWindowTitle(QStringLiteral("游戏机开发中"));
    paintChildGround(this);

    auto* sheet = new QGridLayout;
    sheet->setHorizontalSpacing(8);
    sheet->setVerticalSpacing(3);
    sheet->addWidget(sectionHeading(QStringLiteral("形态"), this), 0, 0);
    form_ = ownConsoleValue(this, QStringLiteral("LabelForm"), 100);
    sheet->addWidget(form_, 0, 1);
    sheet->addWidget(sectionHeading(QStringLiteral("软件载体"), this), 1, 0);
    medium_ = ownConsoleValue(this, QStringLiteral("LabelMedium"), 100);
    sheet->addWidget(medium_, 1, 1);
    // Index k here matches index k of view_.qualities and view_.techniques in refresh.
    const char* const names[] = {"趣味性", "独创性", "画面", "音乐"};
    for (int k = 0; k < 4; ++k) {
        // Rows 0 and 1 hold form and medium, so quality k goes in row 2 + k. For example, k = 3
        // lands in row 5.
        const int row = 2 + k;
        sheet->addWidget(sectionHeading(QString::fromUtf8(names[k]), this), row, 0);
        // A reference to the array slot, so the assignment on the next line fills the member
        // itself.
        QLabel*& quality = qualities_[static_cast<std::size_t>(k)];
        quality = ownConsoleValue(this, QStringLiteral("LabelQuality%1").arg(k), 100);
        sheet->addWidget(quality, row, 1);
        sheet->addWidget(new QLabel(QStringLiteral("技能"), this), row, 2);
        QLabel*& technique = techniques_[static_cast<std::size_t>(k)];
        technique = ownConsoleValue(this, QStringLiteral("LabelTechnique%1").arg(k), 28);
        technique->setAlignment(Qt::AlignCenter);
        sheet->addWidget(technique, row, 3);
    }
    auto* note = new QLabel(QString::fromUtf8(kTechniqueNote), this);
    note->setStyleSheet(QStringLiteral("color:#b8343a;"));

    progress_ = ownConsoleValue(this, QStringLiteral("LabelProgress"), 100);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    // With a range of 0 to 100, view_.percent is shown as it stands.
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(12);
    auto* state = new QHBoxLayout;
    state->addWidget(sectionHeading(QStringLiteral("开发状况"), this));
    state->addWidget(progress_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addLayout(sheet);
    layout->addWidget(note);
    layout->addLayout(state);
    layout->addWidget(bar_);

    // Runs once before the timer starts, so the labels are filled when the window first appears.
    refresh();
    timer_.setInterval(kProjectRefreshMs);
    connect(&timer_, &QTimer::timeout, this, &ConsoleProjectWindow::refresh);
    timer_.start();
}

void ConsoleProjectWindow::refresh() {
    // Stored in a member so that shown() returns the view from the last tick.
    view_ = consoleProjectView(game_.state);
    // The timer is stopped before the window is closed, and the return skips writing labels from a
    // closed view.
    if (!view_.open) {
        timer_.stop();
        CloseWindow(game_, WindowId::ConsoleProject);
        return;
    }
    form_->setText(qs(view_.form));
    medium_->setText(qs(view_.medium));
    for (std::size_t k = 0; k < 4; ++k) {
        qualities_[k]->setText(qs(view_.qualities[k]));
        const bool on = view_.techniques[k];
        // A single character, 开 or 关, drawn blue when the technique is on and red when it is off.
        techniques_[k]->setText(on ? QStringLiteral("开") : QStringLiteral("关"));
        techniques_[k]->setStyleSheet(on ? QStringLiteral("color:#0000c8;")
                                         : QStringLiteral("color:#a00000;"));
    }
    progress_->setText(qs(view_.progress));
    bar_->setValue(view_.percent);
}

ConsoleReleaseDialog::ConsoleReleaseDialog(Game& game, ConsoleReleaseWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMSyukkaH"));
    setWindowTitle(qs(model_.caption()));

    auto* heading = new QLabel(QStringLiteral("== 游戏机的出货 =="), this);
    heading->setStyleSheet(QStringLiteral("color:#b8343a;font-weight:bold;"));
    auto* picture = consolePictureLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    // The picture is set once from the model and is not updated afterwards.
    showConsolePicture(picture, model_.picture());

    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    name_->setMaxLength(kConsoleNameMaxLength);
    name_->setMinimumWidth(180);
    auto* nameRow = new QVBoxLayout;
    nameRow->addWidget(sectionHeading(QStringLiteral("游戏机名称"), this));
    nameRow->addWidget(name_);
    nameRow->addStretch();

    // No cancel: a finished console is always put on sale.
    const CommandRow buttons = commandRow(this, QStringLiteral("决定"), WithCancel::No);
    // Besides the click, Return in the name box also calls decide (connected below).
    buttons.action->setDefault(true);
    connect(buttons.action, &QPushButton::clicked, this, &ConsoleReleaseDialog::decide);
    connect(name_, &QLineEdit::returnPressed, this, &ConsoleReleaseDialog::decide);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(nameRow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(heading);
    layout->addLayout(top);
    layout->addLayout(buttons.layout);
    // Focus starts in the name box, so the player can type the name at once.
    name_->setFocus();
}

void ConsoleReleaseDialog::decide() {
    // The name goes to the model as a std::string through toStdString. The model judges it, and
    // only Released closes the dialog.
    if (model_.decide(name_->text().toStdString()) == ConsoleReleaseWindow::Outcome::Released) accept();
}

OwnConsoleWindow::OwnConsoleWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("fGMZishaH"));
    setWindowTitle(QStringLiteral("自社发售游戏机"));
    paintChildGround(this);

    // The picture is chosen once: form and medium never change after the release.
    auto* picture = consolePictureLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    showConsolePicture(picture, ownConsoleView(game_.state).picture);

    auto* sheet = new QGridLayout;
    sheet->setHorizontalSpacing(8);
    sheet->setVerticalSpacing(3);
    const char* const heads[] = {"游戏机名称", "发售台数", "形态", "载体"};
    // heads, values and names are parallel arrays. For example, k = 1 gives 发售台数, installedBase_
    // and LabelInstalled. Pointers to the members let the loop create and store each label.
    QLabel** values[] = {&name_, &installedBase_, &form_, &medium_};
    const char* const names[] = {"LabelName", "LabelInstalled", "LabelForm", "LabelMedium"};
    for (int k = 0; k < 4; ++k) {
        sheet->addWidget(sectionHeading(QString::fromUtf8(heads[k]), this), k, 0);
        *values[k] = ownConsoleValue(this, QString::fromUtf8(names[k]), 130);
        sheet->addWidget(*values[k], k, 1);
    }
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addSpacing(6);
    layout->addLayout(sheet);

    // Fills the labels once before the first tick.
    refresh();
    timer_.setInterval(kOwnConsoleRefreshMs);
    connect(&timer_, &QTimer::timeout, this, &OwnConsoleWindow::refresh);
    timer_.start();
}

QString OwnConsoleWindow::installedBase() const {
    // Returns the text that refresh last wrote.
    return installedBase_->text();
}

void OwnConsoleWindow::refresh() {
    // Rewrites all four labels on every tick. Unlike the project window, it has no check that
    // closes it.
    const OwnConsoleView v = ownConsoleView(game_.state);
    name_->setText(qs(v.name));
    installedBase_->setText(qs(v.installedBase));
    form_->setText(qs(v.form));
    medium_->setText(qs(v.medium));
}

} // namespace xl::ui
