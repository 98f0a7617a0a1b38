/*
 * Shows a ReviewWindow as one row per reviewer and a HallOfFameWindow as a single alternating
 * picture. Each dialog runs its own timer that ticks its model while visible. ReviewDialog then
 * redraws every row from the model's getters and enables 关闭 only when canClose holds.
 * HallOfFameDialog replaces its picture only when the model's picture index changes.
 */
#include "ui/dev/review_dialogs.h"

#include "core/asset_names.h"
#include "ui/assets.h"
#include "ui/dev/dev_widgets.h"
#include "ui/icon_assets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// A reviewer's own mood picture, kept by a 9: the reviewer thinking it over.
QPixmap thinkingPicture() {
    // Draws a thought bubble on a pale square of mood size: a large outlined ellipse holding an
    // ellipsis, plus a small ellipse below it. It is painted anew on each call, so refresh
    // repaints it on every tick for each reviewer in that state.
    QPixmap pm(assets::kMoodSize, assets::kMoodSize);
    pm.fill(QColor(0xff, 0xfb, 0xf0));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3, 5, 26, 18));
    p.drawEllipse(QRectF(6, 24, 5, 4));
    p.setPen(QColor(0x40, 0x30, 0x20));
    p.drawText(QRect(3, 5, 26, 16), Qt::AlignCenter, QStringLiteral("…"));
    return pm;
}

} // namespace

ReviewDialog::ReviewDialog(Game& game, ReviewWindow& model, QWidget* parent) : ModalDialog(game, parent) {
    model_ = &model;
    setObjectName(QStringLiteral("fGMCrossR"));
    setWindowTitle(QStringLiteral("游戏新作互动调查"));

    // A negative title index leaves the heading empty; any other value indexes s.titles directly.
    const int t = model_->title();
    const GameState& s = game.state;
    auto* head = new QLabel(
        t >= 0 ? QStringLiteral("《") + qs(s.titles[t].name) + QStringLiteral("》") : QString(), this);
    head->setObjectName(QStringLiteral("LabelName"));
    head->setStyleSheet(QStringLiteral("font-weight:bold;font-size:11pt;color:#802020;"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    // Row r belongs to reviewer r, and the object names Score0, Mood0, Comment0 and so on carry
    // that same index.
    for (int r = 0; r < kReviewers; ++r) {
        const auto i = static_cast<std::size_t>(r);
        auto* face = new QLabel(this);
        face->setFixedSize(assets::kReviewerSize, assets::kReviewerSize);
        face->setPixmap(picture(icons::reviewerPicture(r)));
        scores_[i] = new QLabel(this);
        scores_[i]->setObjectName(QStringLiteral("Score%1").arg(r));
        scores_[i]->setFixedSize(assets::kScoreSize, assets::kScoreSize);
        moods_[i] = new QLabel(this);
        moods_[i]->setObjectName(QStringLiteral("Mood%1").arg(r));
        moods_[i]->setFixedSize(assets::kMoodSize, assets::kMoodSize);
        comments_[i] = new QLabel(this);
        comments_[i]->setObjectName(QStringLiteral("Comment%1").arg(r));
        comments_[i]->setWordWrap(true);
        comments_[i]->setFixedWidth(330);
        comments_[i]->setMinimumHeight(assets::kReviewerSize);
        comments_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        comments_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        comments_[i]->setStyleSheet(QStringLiteral("background:#fffdf5;padding:2px 4px;"));
        grid->addWidget(face, r, 0);
        grid->addWidget(scores_[i], r, 1);
        grid->addWidget(moods_[i], r, 2);
        grid->addWidget(comments_[i], r, 3);
    }

    close_ = new QPushButton(QStringLiteral("关闭"), this);
    close_->setObjectName(QStringLiteral("Command1"));
    connect(close_, &QPushButton::clicked, this, [this] {
        // canClose is checked again here, not only through the button's enabled state.
        if (model_->canClose()) accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(head);
    layout->addLayout(grid);
    layout->addWidget(close_, 0, Qt::AlignRight);
    // The rows are filled before the timer starts, so the first frame shows the model's current
    // state.
    refresh();

    timer_.setInterval(ReviewWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &ReviewDialog::tick);
    timer_.start();
}

void ReviewDialog::tick() {
    // Ticks arriving while the dialog is hidden neither advance the model nor redraw.
    if (!isVisible()) return;
    model_->tick();
    refresh();
}

void ReviewDialog::refresh() {
    for (int r = 0; r < kReviewers; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const int shown = model_->shownScore(r);
        // Only shown scores from 1 to 10 have a picture; any other value keeps whatever pixmap the
        // label already had. The tooltip shows the number only once the reviewer has scored.
        if (shown >= 1 && shown <= 10) scores_[i]->setPixmap(picture(icons::scorePicture(shown)));
        scores_[i]->setToolTip(model_->scored(r) ? QString::number(shown) : QString());
        // Three cases: a hidden mood clears the label; a scored reviewer with a mood of 0 or more
        // gets that mood's picture; a mood that is shown but not yet scored, or negative, gets the
        // thinking bubble.
        if (!model_->moodShown(r)) {
            moods_[i]->clear();
        } else if (model_->scored(r) && model_->mood(r) >= 0) {
            moods_[i]->setPixmap(picture(icons::moodPicture(model_->mood(r))));
        } else {
            moods_[i]->setPixmap(thinkingPicture());
        }
        comments_[i]->setText(qs(model_->comment(r)));
    }
    close_->setEnabled(model_->canClose());
}

HallOfFameDialog::HallOfFameDialog(Game& game, HallOfFameWindow& model, QWidget* parent)
    : ModalDialog(game, parent) {
    model_ = &model;
    setObjectName(QStringLiteral("fGMCrossRDen"));
    setWindowTitle(QStringLiteral("恭喜！！"));

    picture_ = new QLabel(this);
    picture_->setFixedSize(assets::kScenePictureWidth, assets::kScenePictureHeight);
    auto* text = new QLabel(QStringLiteral("游戏软件被评选入殿堂了。"), this);
    text->setObjectName(QStringLiteral("LabelText"));
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("font-weight:bold;color:#802020;"));
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("Command1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(picture_, 0, Qt::AlignHCenter);
    layout->addWidget(text);
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // Called before the dialog is visible, so the model is not advanced, but because shown_ starts
    // at −1 the model's current picture is loaded here unless that picture is itself −1.
    tick();

    timer_.setInterval(HallOfFameWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &HallOfFameDialog::tick);
    timer_.start();
}

void HallOfFameDialog::tick() {
    if (isVisible()) model_->tick();
    // Returning early when the index is unchanged avoids reloading the same pixmap on every tick.
    if (model_->picture() == shown_) return;
    shown_ = model_->picture();
    picture_->setPixmap(picture(icons::hallOfFamePicture(shown_)));
}

} // namespace xl::ui
