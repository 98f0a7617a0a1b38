/*
 * Shows a level-up window for the person the LevelUpWindow names: portrait, name and level on the
 * left, and a grid of kRows caption/value rows on the right. A QTimer calls tick every
 * LevelUpWindow::kTickMs. Each tick advances the window and redraws every row, turning rows the
 * window reports as fixed bold red and leaving the rest grey. The close button is enabled only
 * while the window reports canClose. The window object holds all the rolling state, and the dialog
 * only mirrors it.
 */
#include "ui/staff/level_up_dialog.h"

#include "ui/staff/person_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace xl::ui {

LevelUpDialog::LevelUpDialog(Game& game, LevelUpWindow& window, QWidget* parent)
    : ModalDialog(game, parent), window_(&window) {
    setObjectName(QStringLiteral("fGMLevelUP"));
    setWindowTitle(QStringLiteral("等级提升"));
    const int person = window_->person();
    // A negative person index leaves the portrait, name and level empty. Any other index is used
    // directly on game.state.people.
    const StaffMember* p = person >= 0 ? &game.state.people[person] : nullptr;

    auto* portrait = new QLabel(this);
    portrait->setObjectName(QStringLiteral("Portrait"));
    portrait->setFixedSize(64, 64);
    portrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (p) portrait->setPixmap(portraitPicture(p->portrait));
    auto* name = new QLabel(p ? QString::fromStdString(p->name) : QString(), this);
    name->setObjectName(QStringLiteral("PersonName"));
    name->setStyleSheet(QStringLiteral("font-weight:bold;"));
    // The level is shown out of a maximum of ten, the same text personView builds.
    auto* level = new QLabel(p ? QStringLiteral("Lv. %1/10").arg(p->level) : QString(), this);
    auto* who = new QVBoxLayout;
    who->addWidget(portrait);
    who->addWidget(name);
    who->addWidget(level);
    who->addStretch();

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(3);
    for (int k = 0; k < LevelUpWindow::kRows; ++k) {
        auto* caption = new QLabel(QString::fromUtf8(LevelUpWindow::rowCaption(k)), this);
        caption->setStyleSheet(QStringLiteral("color:#6b5a3e;"));
        // Each value label is kept in values_ by row index, so showRows and rowText can reach it
        // later.
        QLabel* value = values_[static_cast<std::size_t>(k)] = new QLabel(this);
        value->setObjectName(QStringLiteral("LabelUp%1").arg(k));
        value->setMinimumWidth(40);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows->addWidget(caption, k, 0);
        rows->addWidget(value, k, 1);
    }
    auto* body = new QHBoxLayout;
    body->addLayout(who);
    body->addSpacing(14);
    body->addLayout(rows);

    close_ = new QPushButton(QStringLiteral("关闭"), this);
    close_->setObjectName(QStringLiteral("Command1"));
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->addLayout(body);
    layout->addLayout(buttons);

    // Fills the rows and the close button's state once before the first tick, so the window opens
    // with values rather than blank labels.
    showRows();
    timer_.setInterval(LevelUpWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &LevelUpDialog::tick);
    // timer_ is a member, so it stops and goes away with the dialog and no tick reaches a
    // destroyed window.
    timer_.start();
}

void LevelUpDialog::tick() {
    window_->tick();
    showRows();
}

void LevelUpDialog::showRows() {
    for (int k = 0; k < LevelUpWindow::kRows; ++k) {
        QLabel* value = values_[static_cast<std::size_t>(k)];
        value->setText(QString::fromStdString(window_->rowText(k)));
        // The style is set again on every tick, so a row turns red in the same tick the window
        // reports it fixed.
        value->setStyleSheet(window_->rowFixed(k) ? QStringLiteral("font-weight:bold;color:#c01818;")
                                                  : QStringLiteral("color:#505050;"));
    }
    // Close is re-evaluated on every tick, so it opens in the same tick the window allows it.
    close_->setEnabled(window_->canClose());
}

QString LevelUpDialog::rowText(int row) const {
    // row must lie in 0..kRows-1; std::array's operator[] does no range check.
    return values_[static_cast<std::size_t>(row)]->text();
}

bool LevelUpDialog::closeEnabled() const {
    return close_->isEnabled();
}

} // namespace xl::ui
