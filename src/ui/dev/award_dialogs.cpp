/*
 * Two timer-driven dialogs over award models. AwardShowDialog shows a stage picture, an
 * introduction and a grid with one row per category: badge, name, a title field and a company
 * field. Its two timers share one interval. timer_ advances the model and closes the dialog once
 * the model is closed. boardTimer_ only re-reads the board into the fields.
 * AwardAnnouncementDialog writes the model's current name into one large label on every tick, and
 * closes only when the model accepts a click.
 */
#include "ui/dev/award_dialogs.h"

#include "ui/assets.h"
#include "ui/dev/dev_widgets.h"
#include "ui/icon_assets.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace xl::ui {

AwardShowDialog::AwardShowDialog(Game& game, AwardShowWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model) {
    setObjectName(QStringLiteral("fGMKontesuto"));
    setWindowTitle(QStringLiteral("全日本游戏评选"));

    auto* stage = new QLabel(this);
    stage->setObjectName(QStringLiteral("Picture1"));
    stage->setPixmap(picture(icons::awardStagePicture()));
    auto* intro = new QLabel(QString::fromUtf8(AwardShowWindow::introduction()), this);
    intro->setObjectName(QStringLiteral("LabelIntro"));
    intro->setWordWrap(true);
    intro->setFixedWidth(384);
    intro->setStyleSheet(QStringLiteral("color:#402810;"));

    auto* board = new QGridLayout;
    board->setHorizontalSpacing(8);
    board->setVerticalSpacing(4);
    const QString field = QStringLiteral("background:white;border:1px solid #a09070;padding:1px 4px;");
    // The loop reads board() for indices 0 to kAwardCategories-1 and fills titles_ and companies_
    // at the same index. refresh dereferences every one of these slots, so every slot must be set
    // here.
    for (int i = 0; i < kAwardCategories; ++i) {
        const AwardBoardRow& row = model_->board()[static_cast<std::size_t>(i)];
        auto* badge = new QLabel(this);
        badge->setPixmap(picture(icons::awardBadgePicture(row.category)));
        auto* name = new QLabel(qs(row.name), this);
        name->setStyleSheet(QStringLiteral("font-weight:bold;color:#802010;"));
        auto* title = new QLabel(this);
        // The object names carry the row's category, not the loop index, so a board in a different
        // order keeps each name tied to its category.
        title->setObjectName(QStringLiteral("LabelTitle%1").arg(row.category));
        title->setStyleSheet(field);
        title->setMinimumWidth(150);
        auto* companyHead = new QLabel(QStringLiteral("游戏会社"), this);
        auto* company = new QLabel(this);
        company->setObjectName(QStringLiteral("LabelCompany%1").arg(row.category));
        company->setStyleSheet(field);
        company->setMinimumWidth(80);
        board->addWidget(badge, i, 0);
        board->addWidget(name, i, 1);
        board->addWidget(title, i, 2);
        board->addWidget(companyHead, i, 3);
        board->addWidget(company, i, 4);
        // Only the two changing fields are kept. The badge, name and heading are fixed once built.
        titles_[static_cast<std::size_t>(i)] = title;
        companies_[static_cast<std::size_t>(i)] = company;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(stage, 0, Qt::AlignHCenter);
    layout->addWidget(intro, 0, Qt::AlignHCenter);
    layout->addLayout(board);
    // The board is filled before the timers start, so it shows the model's state from the first
    // paint.
    refresh();

    timer_.setInterval(AwardShowWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &AwardShowDialog::tick);
    timer_.start();
    boardTimer_.setInterval(AwardShowWindow::kTickMs);
    // This timer is connected straight to refresh and never advances the model; it only reads
    // board().
    connect(&boardTimer_, &QTimer::timeout, this, &AwardShowDialog::refresh);
    boardTimer_.start();
}

void AwardShowDialog::tick() {
    // While the dialog is hidden the model does not advance, so the show does not run ahead of
    // what is on screen.
    if (!isVisible()) return;
    // The stage's lines and the announcement open over this window; the board follows meanwhile.
    model_->tick();
    if (model_->closed()) {
        // Both timers stop before accept, so neither fires into a dialog that has finished.
        timer_.stop();
        boardTimer_.stop();
        accept();
        return;
    }
    refresh();
}

void AwardShowDialog::refresh() {
    for (int i = 0; i < kAwardCategories; ++i) {
        const AwardBoardRow& row = model_->board()[static_cast<std::size_t>(i)];
        // Each field is compared with the board and written only when its text differs, so
        // unchanged labels are left alone on every tick.
        if (titles_[static_cast<std::size_t>(i)]->text() != qs(row.title))
            titles_[static_cast<std::size_t>(i)]->setText(qs(row.title));
        if (companies_[static_cast<std::size_t>(i)]->text() != qs(row.company))
            companies_[static_cast<std::size_t>(i)]->setText(qs(row.company));
    }
}

AwardAnnouncementDialog::AwardAnnouncementDialog(Game& game, AwardAnnouncementWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model) {
    setObjectName(QStringLiteral("fGMKontesutoHp"));
    setWindowTitle(QStringLiteral("游戏评选发表"));
    setStyleSheet(QStringLiteral("QDialog{background:white;}"));
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setAlignment(Qt::AlignCenter);
    label_->setFixedSize(360, 90);
    label_->setStyleSheet(QStringLiteral("background:white;color:#a01818;font-size:24px;font-weight:bold;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(label_);

    timer_.setInterval(AwardAnnouncementWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &AwardAnnouncementDialog::tick);
    timer_.start();
}

void AwardAnnouncementDialog::tick() {
    // As in the show dialog, a hidden dialog does not advance its model.
    if (!isVisible()) return;
    model_->tick();
    // The label is rewritten on every tick with no comparison, since the shown name is expected to
    // change often.
    label_->setText(qs(model_->shownName()));
}

void AwardAnnouncementDialog::click() {
    // The model alone decides whether a click ends the announcement. A refused click changes
    // nothing and the timer keeps running.
    if (model_->click()) {
        timer_.stop();
        accept();
    }
}

void AwardAnnouncementDialog::mousePressEvent(QMouseEvent* e) {
    // The base handler runs first; only a left button then counts as a click.
    ModalDialog::mousePressEvent(e);
    if (e->button() == Qt::LeftButton) click();
}

} // namespace xl::ui
