/*
 * Shows the challenger's portrait and line and a grid of kChallengeSlots labels, one for each
 * outcome on the model's wheel, under a single command button. The ChallengeWindow model owns the
 * outcomes, the moving highlight, the button's caption and enabled state, and when the window
 * closes. The dialog only forwards presses and timer ticks to it. refresh then restyles every slot
 * from the outcome and the highlight, and the dialog accepts once the model reports it is closed.
 */
#include "ui/dev/challenge_dialog.h"

#include "ui/dev/dev_widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// Texts are picked by the raw outcome number stored in wheel(): 0, 1 or 2.
constexpr const char* kSlotTexts[] = {"失败", "成功", "超成功"};

} // namespace

ChallengeDialog::ChallengeDialog(Game& game, ChallengeWindow& model, QWidget* parent)
    : ModalDialog(game, parent) {
    model_ = &model;
    setObjectName(QStringLiteral("fGMKoudo"));
    setWindowTitle(QStringLiteral("挑战高难度程序"));

    auto* portrait = new QLabel(this);
    portrait->setFixedSize(80, 96);
    portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A portrait number of zero or less leaves the frame empty.
    if (model_->portrait() > 0) portrait->setPixmap(portraitPicture(model_->portrait()));
    auto* line = new QLabel(qs(model_->line()), this);
    line->setObjectName(QStringLiteral("LabelLine"));
    line->setStyleSheet(QStringLiteral("font-weight:bold;color:#402810;"));

    // The wheel: two rows of five, read left to right like the slots' order.
    auto* wheel = new QGridLayout;
    wheel->setSpacing(3);
    for (int k = 0; k < kChallengeSlots; ++k) {
        const int outcome = model_->wheel()[static_cast<std::size_t>(k)];
        auto* slot = new QLabel(QString::fromUtf8(kSlotTexts[outcome]), this);
        slot->setObjectName(QStringLiteral("LabelSlot%1").arg(k));
        slot->setAlignment(Qt::AlignCenter);
        slot->setFixedSize(56, 26);
        slot->setFrameStyle(QFrame::Panel | QFrame::Raised);
        slots_[static_cast<std::size_t>(k)] = slot;
        // Row k/5 and column k%5 place slots five to a row; slot 7, for example, lands in row 1,
        // column 2.
        wheel->addWidget(slot, k / 5, k % 5);
    }

    button_ = new QPushButton(this);
    button_->setObjectName(QStringLiteral("Command1"));
    button_->setMinimumWidth(90);
    connect(button_, &QPushButton::clicked, this, &ChallengeDialog::pressButton);

    auto* right = new QVBoxLayout;
    right->addWidget(line);
    right->addLayout(wheel);
    right->addWidget(button_, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(portrait, 0, Qt::AlignTop);
    layout->addSpacing(8);
    layout->addLayout(right);
    // refresh runs before the timer starts, so the button has its caption and state on opening.
    refresh();

    timer_.setInterval(ChallengeWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &ChallengeDialog::tick);
    timer_.start();
}

void ChallengeDialog::pressButton() {
    // The model may change its caption or enable state here, and refresh shows the change at once
    // instead of waiting for the next tick.
    model_->pressButton();
    refresh();
}

void ChallengeDialog::tick() {
    // A hidden dialog does not advance the wheel.
    if (!isVisible()) return;
    model_->tick();
    if (model_->closed()) {
        timer_.stop();
        accept();
        return;
    }
    refresh();
}

void ChallengeDialog::refresh() {
    button_->setText(qs(model_->buttonCaption()));
    button_->setEnabled(model_->buttonEnabled());
    for (int k = 0; k < kChallengeSlots; ++k) {
        const int outcome = model_->wheel()[static_cast<std::size_t>(k)];
        // A highlight equal to no slot index lights nothing.
        const bool lit = k == model_->highlight();
        // Failed slots are drawn in normal weight; every other outcome is bold.
        const QString weight =
            outcome == kChallengeFailed ? QStringLiteral("normal") : QStringLiteral("bold");
        // Failed is grey and great is red. Any other outcome is blue. Each unlit slot has a pale
        // background.
        const QString colour = outcome == kChallengeFailed  ? QStringLiteral("#404040")
                               : outcome == kChallengeGreat ? QStringLiteral("#c02020")
                                                            : QStringLiteral("#1c50a0");
        // The lit slot is always white on orange, whatever its outcome, but it keeps its outcome's
        // weight.
        const QString sheet = QStringLiteral("font-weight:%1;color:%2;background:%3;")
                                  .arg(weight, lit ? QStringLiteral("white") : colour,
                                       lit ? QStringLiteral("#e08020") : QStringLiteral("#fff8e0"));
        QLabel* slot = slots_[static_cast<std::size_t>(k)];
        // Only slots whose sheet actually changed are restyled, which keeps each tick's work
        // small.
        if (slot->styleSheet() != sheet) slot->setStyleSheet(sheet);
    }
}

} // namespace xl::ui
