/*
 * Shows a planning document read-only on a paper-coloured frame: console, target, the four focus
 * shares in red, work and cost, with the console picture beside them. Each button in
 * kPlanningButtons records its own index and accepts. answer() then reports that index, or an
 * empty Answer if the window closed without a button.
 */
#include "ui/dev/planning_document_dialog.h"

#include "ui/assets.h"
#include "ui/icon_assets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Returns a bold label. The colour is a CSS colour string placed in the style sheet, dark grey by
// default.
QLabel* value(const QString& text, QWidget* parent, const char* colour = "#202020") {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color:%1;font-weight:bold;").arg(QLatin1String(colour)));
    return l;
}

} // namespace

PlanningDocumentDialog::PlanningDocumentDialog(Game& game, const PlanningDocument& d, QWidget* parent)
    : ModalDialog(game, parent) {
    setObjectName(QStringLiteral("fGMKikakusyo"));
    setWindowTitle(qs(d.caption()));

    auto* paper = new QFrame(this);
    paper->setObjectName(QStringLiteral("Paper"));
    // The #Paper selector limits the border and background to this frame, so its child labels do
    // not pick them up.
    paper->setStyleSheet(QStringLiteral("#Paper{background:#fffdf5;border:1px solid #b8a888;}"));
    auto* title = new QLabel(QStringLiteral("策 划 案"), paper);
    title->setStyleSheet(QStringLiteral("font-size:15pt;font-weight:bold;color:#403020;"));
    title->setAlignment(Qt::AlignCenter);

    auto* picture = new QLabel(paper);
    picture->setFixedSize(96, 72);
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // ui::picture is qualified because the local label named picture hides the function.
    picture->setPixmap(ui::picture(icons::consolePicture(d.consolePicture())));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->addWidget(new QLabel(QStringLiteral("开发硬件"), paper), 0, 0);
    grid->addWidget(value(qs(d.consoleName()), paper), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("对象年龄层"), paper), 1, 0);
    grid->addWidget(value(qs(d.targetName()), paper), 1, 1);
    static const char* const kFocus[] = {"趣味性", "独创性", "画面", "音乐"};
    // d.shares() must hold at least four entries. Grid rows 2 to 5 pair each focus name with its
    // share.
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(new QLabel(QString::fromUtf8(kFocus[k]), paper), 2 + k, 0);
        QLabel* share = value(qs(d.shares()[static_cast<std::size_t>(k)]), paper, "#d01010");
        share->setObjectName(QStringLiteral("LabelShare%1").arg(k));
        grid->addWidget(share, 2 + k, 1);
    }
    // Work and cost follow at grid rows 6 and 7, after the four share rows.
    grid->addWidget(new QLabel(QStringLiteral("开发量"), paper), 6, 0);
    grid->addWidget(value(qs(d.workText()), paper), 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("合计开发费用"), paper), 7, 0);
    grid->addWidget(value(qs(d.costText()), paper), 7, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(grid);
    body->addSpacing(12);
    body->addWidget(picture, 0, Qt::AlignTop);
    auto* paperLayout = new QVBoxLayout(paper);
    paperLayout->setContentsMargins(18, 12, 18, 14);
    paperLayout->addWidget(title);
    paperLayout->addSpacing(6);
    paperLayout->addLayout(body);

    auto* buttons = new QHBoxLayout;
    for (int k = 0; k < static_cast<int>(kPlanningButtons.size()); ++k) {
        auto* b = new QPushButton(QString::fromUtf8(kPlanningButtons[static_cast<std::size_t>(k)]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(k));
        // k is captured by value, so each button reports its own index; for example, the third
        // button calls choose(2).
        connect(b, &QPushButton::clicked, this, [this, k] { choose(k); });
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(paper);
    layout->addLayout(buttons);
}

Answer PlanningDocumentDialog::answer() const {
    // chosen_ stays −1 unless a button was pressed, so closing the window any other way gives an
    // empty Answer.
    return chosen_ >= 0 ? Answer::chose(chosen_) : Answer{};
}

void PlanningDocumentDialog::choose(int choice) {
    chosen_ = choice;
    accept();
}

} // namespace xl::ui
