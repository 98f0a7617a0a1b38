/*
 * Builds the finished game's sheet once, at construction, from the CompletionWindow model. The
 * sheet is a grid of nine caption and value rows beside a scene picture, the console's picture and
 * the console's name. It has no refresh, so the strings read here stay as they are. A timer ticks
 * the model while the dialog is visible. Release and bug hunting are forwarded to the model, and
 * each closes the dialog only if the model then reports closed. Talking to the secretary never
 * closes it.
 */
#include "ui/dev/completion_dialog.h"

#include "core/asset_names.h"
#include "ui/assets.h"
#include "ui/dev/dev_widgets.h"
#include "ui/icon_assets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {
// This is the index handed to icons::scenePicture for the side picture.
constexpr int kMeetingPicture = 0;
} // namespace

CompletionDialog::CompletionDialog(Game& game, CompletionWindow& model, QWidget* parent)
    : ModalDialog(game, parent) {
    model_ = &model;
    setObjectName(QStringLiteral("fGMKansei"));
    setWindowTitle(QStringLiteral("游戏软件完成"));
    const CompletionWindow& m = *model_;

    auto* scene = new QLabel(this);
    scene->setFixedSize(assets::kScenePictureWidth, assets::kScenePictureHeight);
    scene->setPixmap(picture(icons::scenePicture(kMeetingPicture)));
    auto* consolePicture = consolePictureLabel(this);
    // A negative console picture number leaves the label empty.
    showConsolePicture(consolePicture, m.consolePicture());

    auto* sheet = new QGridLayout;
    sheet->setHorizontalSpacing(8);
    sheet->setVerticalSpacing(2);
    // The lambda captures sheet and this by reference and is only called inside this constructor.
    // Each call puts the caption in column 0 and a named value field in column 1 of the given grid
    // row.
    auto addRow = [&](int row, const QString& caption, const std::string& text, const QString& name) {
        sheet->addWidget(new QLabel(caption, this), row, 0);
        QLabel* value = valueField(this);
        value->setText(qs(text));
        value->setMinimumWidth(110);
        value->setObjectName(name);
        sheet->addWidget(value, row, 1);
    };
    static const char* const kPoints[] = {"趣味性", "独创性", "画面", "音乐"};
    // Rows 0 to 3 pair kPoints[k] with points()[k], and are named LabelPoint0 to LabelPoint3.
    for (int k = 0; k < 4; ++k)
        addRow(k, QString::fromUtf8(kPoints[k]), m.points()[static_cast<std::size_t>(k)],
               QStringLiteral("LabelPoint%1").arg(k));
    // Rows 4 to 8 follow the four points directly, so a new point row would have to shift these
    // numbers.
    addRow(4, QStringLiteral("知名度"), m.fame(), QStringLiteral("LabelFame"));
    addRow(5, QStringLiteral("游戏容量"), m.capacity(), QStringLiteral("LabelCapacity"));
    addRow(6, QStringLiteral("错误"), m.bugs(), QStringLiteral("LabelBugs"));
    addRow(7, QStringLiteral("类型"), m.genre(), QStringLiteral("LabelGenre"));
    addRow(8, QStringLiteral("游戏内容"), m.theme(), QStringLiteral("LabelTheme"));

    auto* console = new QLabel(qs(m.console()), this);
    console->setAlignment(Qt::AlignCenter);
    auto* side = new QVBoxLayout;
    side->addWidget(scene);
    side->addWidget(consolePicture, 0, Qt::AlignHCenter);
    side->addWidget(console);
    side->addStretch();

    auto* releaseButton = new QPushButton(QStringLiteral("发售"), this);
    releaseButton->setObjectName(QStringLiteral("Command1"));
    auto* huntButton = new QPushButton(QStringLiteral("消除错误"), this);
    huntButton->setObjectName(QStringLiteral("Command2"));
    auto* talkButton = new QPushButton(QStringLiteral("和秘书交谈"), this);
    talkButton->setObjectName(QStringLiteral("Command3"));
    connect(releaseButton, &QPushButton::clicked, this, &CompletionDialog::release);
    connect(huntButton, &QPushButton::clicked, this, &CompletionDialog::huntBugs);
    connect(talkButton, &QPushButton::clicked, this, &CompletionDialog::talk);
    // Talk sits at the left; a stretch pushes hunt and release to the right edge.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(talkButton);
    buttons->addStretch();
    buttons->addWidget(huntButton);
    buttons->addWidget(releaseButton);

    auto* body = new QHBoxLayout;
    body->addLayout(side);
    body->addSpacing(10);
    body->addLayout(sheet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(body);
    layout->addLayout(buttons);

    // The timer starts last, after every widget exists, so the model's first tick finds the sheet
    // built.
    timer_.setInterval(CompletionWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &CompletionDialog::tick);
    timer_.start();
}

void CompletionDialog::tick() {
    // Ticks that arrive while the dialog is hidden are dropped rather than passed on.
    if (isVisible()) model_->tick();
}

void CompletionDialog::release() {
    model_->release();
    // The model decides whether releasing ends the window. If it does not, the dialog stays open.
    if (model_->closed()) accept();
}

void CompletionDialog::huntBugs() {
    model_->huntBugs();
    if (model_->closed()) accept();
}

void CompletionDialog::talk() {
    // There is no closed check here, so talking always leaves the dialog open.
    model_->talkToSecretary();
}

} // namespace xl::ui
