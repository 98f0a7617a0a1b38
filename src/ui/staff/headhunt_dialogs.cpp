/*
 * Builds the headhunting windows over models the game passes in: a list of rival developers to
 * approach, the timed negotiation, and two small windows of four buttons, one for raising the fee
 * and one for a gift. Each window forwards clicks to its model and redraws from it, and each model
 * decides when its window closes. The negotiation window runs a QTimer every
 * HeadhuntWindow::kTickMs; each tick advances the model, then either closes the window or
 * refreshes the offers, speech bubbles, clock and buttons. The windows hold references to their
 * models, so each model must outlive its window.
 */
#include "ui/staff/headhunt_dialogs.h"

#include "ui/command_row.h"
#include "ui/dev/dev_widgets.h"
#include "ui/staff/person_widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// A speech bubble: a rounded white box that stays its size when it is empty.
QLabel* bubble(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // A fixed size keeps the layout still while the bubble's text changes or empties.
    label->setFixedSize(190, 44);
    label->setStyleSheet(
        QStringLiteral("QLabel{background:#ffffff;border:2px solid #604020;border-radius:12px;padding:3px;"
                       "color:#202020;}QLabel[empty=\"true\"]{background:transparent;border:none;}"));
    return label;
}

void showBubble(QLabel* label, const std::string& text) {
    const bool empty = text.empty();
    // The style sheet's [empty="true"] rule is matched only when the label is polished, so a
    // change of emptiness needs an unpolish and polish; this runs only when the property or the
    // shown text disagrees with the new text. For example, a fresh label given "" has no property,
    // toBool gives false, which differs from true, so it restyles once.
    if (label->property("empty").toBool() != empty || label->text().isEmpty() != empty) {
        label->setProperty("empty", empty);
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
    label->setText(qs(text));
}

QLabel* president(const QString& name, QWidget* parent) {
    auto* label = new QLabel(name, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight:bold;color:#402810;"));
    return label;
}

// One side's offer: its fee and its gifts.
QGroupBox* offerFrame(const QString& title, QLabel*& fee, QLabel*& gift, QWidget* parent) {
    // The fee and gift labels go back through the reference parameters; HeadhuntDialog keeps them
    // in offers_ so refresh can fill them.
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("合约金"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("赠送"), box), 1, 0);
    fee = new QLabel(box);
    gift = new QLabel(box);
    for (QLabel* v : {fee, gift}) {
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(130);
        v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        v->setStyleSheet(QStringLiteral("background:white;padding:1px 4px;"));
    }
    grid->addWidget(fee, 0, 1);
    grid->addWidget(gift, 1, 1);
    return box;
}

// The four buttons of a small window in a column, with 取消 under them.
template <class Act> void buttonColumn(QDialog* dialog, const std::array<const char*, 4>& captions, Act act) {
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(16, 12, 16, 12);
    // Buttons are named Command1 to Command4 and pass act their index 0 to 3.
    for (int k = 0; k < 4; ++k) {
        auto* b = new QPushButton(QString::fromUtf8(captions[static_cast<std::size_t>(k)]), dialog);
        b->setObjectName(QStringLiteral("Command%1").arg(k + 1));
        b->setMinimumSize(160, 26);
        // The dialog is the connection's context, so the connection ends with the dialog and act
        // never runs after it is gone.
        QObject::connect(b, &QPushButton::clicked, dialog, [act, k] { act(k); });
        layout->addWidget(b);
    }
    layout->addSpacing(6);
    auto* cancel = new QPushButton(QStringLiteral("取消"), dialog);
    cancel->setObjectName(QStringLiteral("Command5"));
    // 取消 rejects without calling act, so the model hears nothing of it.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    layout->addWidget(cancel);
}

} // namespace

HeadhuntSelectDialog::HeadhuntSelectDialog(Game& game, HeadhuntSelectWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMHikinukiSel"));
    setWindowTitle(QString::fromUtf8(HeadhuntSelectWindow::kCaption));
    const FeeList targets = feeList(game.state, model_.targets(), this);
    list_ = targets.rows;
    list_->setObjectName(QStringLiteral("TargetList"));
    QScrollArea* listArea = feeListArea(list_, this);
    list_->setKeyboardSelection(true);
    connect(list_, &RowList::rowPressed, this, &HeadhuntSelectDialog::select);
    // A double click selects first, so talks start with the person double-clicked.
    connect(list_, &RowList::rowDoubleClicked, this, [this](int row) {
        select(row);
        startTalks();
    });

    panel_ = new PersonPanel({.originality = QString::fromUtf8(PersonPanel::kOriginalityAsOwnStaff)}, this);
    panel_->setFixedWidth(236);

    const CommandRow buttons = commandRow(this, QStringLiteral("挖角交涉"));
    connect(buttons.action, &QPushButton::clicked, this, &HeadhuntSelectDialog::startTalks);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* head = new QLabel(QStringLiteral("== 可以挖角交涉的社员一览表 =="), this);
    head->setAlignment(Qt::AlignCenter);
    auto* left = new QVBoxLayout;
    left->addWidget(head);
    left->addWidget(targets.heads);
    left->addWidget(listArea);
    layOutPersonPicker(this, left, panel_, buttons.layout);
    // The first selection comes from the model, and the highlight shows the row the model reports.
    select(model_.selectedRow());
    list_->setFocus();
}

void HeadhuntSelectDialog::select(int row) {
    model_.select(row);
    list_->setHighlight(model_.selectedRow());
    panel_->setView(personView(game_.state, model_.selected()));
}

void HeadhuntSelectDialog::startTalks() {
    // The window closes only when the model reports that talks have started.
    if (model_.startTalks()) accept();
}

HeadhuntDialog::HeadhuntDialog(Game& game, HeadhuntWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMHikinuki"));
    setWindowTitle(qs(model_.caption()));

    auto* panel =
        new PersonPanel({.originality = QString::fromUtf8(PersonPanel::kOriginalityAsOwnStaff)}, this);
    panel->setFixedWidth(236);
    panel->setView(personView(game.state, model_.person()));

    rivalBubble_ = bubble(this);
    rivalBubble_->setObjectName(QStringLiteral("LabelRivalBubble"));
    ownBubble_ = bubble(this);
    ownBubble_->setObjectName(QStringLiteral("LabelOwnBubble"));
    auto* rivalSide = new QVBoxLayout;
    rivalSide->addWidget(rivalBubble_, 0, Qt::AlignHCenter);
    rivalSide->addWidget(president(QStringLiteral("竞争对手社　社长"), this));
    // Rival offers fill offers_[0] and [1] and own offers fill [2] and [3]; refresh writes the
    // model's offerTexts into offers_ in that order.
    rivalSide->addWidget(offerFrame(QStringLiteral("竞争对手社的提示条件"), offers_[0], offers_[1], this));
    auto* ownSide = new QVBoxLayout;
    ownSide->addWidget(ownBubble_, 0, Qt::AlignHCenter);
    ownSide->addWidget(president(qs(model_.presidentLabel()), this));
    ownSide->addWidget(offerFrame(QStringLiteral("自社的提示条件"), offers_[2], offers_[3], this));
    auto* sides = new QHBoxLayout;
    sides->addLayout(rivalSide);
    sides->addSpacing(10);
    sides->addLayout(ownSide);

    thought_ = new QLabel(this);
    thought_->setObjectName(QStringLiteral("LabelThought"));
    thought_->setAlignment(Qt::AlignCenter);
    thought_->setMinimumHeight(28);
    thought_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    thought_->setStyleSheet(QStringLiteral("background:#fff8e0;color:#402810;"));

    timeBar_ = new QProgressBar(this);
    // A range of 0 to 100, so the model's clock, cast to int in refresh, is the bar's position.
    timeBar_->setRange(0, 100);
    timeBar_->setTextVisible(false);
    timeBar_->setFixedHeight(14);
    timeLeft_ = new QLabel(this);
    timeLeft_->setObjectName(QStringLiteral("LabelTimeLeft"));
    timeLeft_->setMinimumWidth(70);
    auto* time = new QHBoxLayout;
    time->addWidget(new QLabel(QStringLiteral("剩余时间"), this));
    time->addWidget(timeBar_, 1);
    time->addWidget(timeLeft_);

    fee_ = new QPushButton(QStringLiteral("变更合约金"), this);
    fee_->setObjectName(QStringLiteral("Command1"));
    gift_ = new QPushButton(QStringLiteral("赠送"), this);
    gift_->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {fee_, gift_}) b->setMinimumSize(110, 28);
    // Each button calls the model, then refreshes at once instead of waiting for the next tick.
    connect(fee_, &QPushButton::clicked, this, [this] {
        model_.changeFee();
        refresh();
    });
    connect(gift_, &QPushButton::clicked, this, [this] {
        model_.giveGift();
        refresh();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fee_);
    buttons->addWidget(gift_);

    auto* right = new QVBoxLayout;
    right->addLayout(sides);
    right->addSpacing(4);
    right->addWidget(thought_);
    right->addLayout(time);
    right->addStretch();
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(panel, 0, Qt::AlignTop);
    layout->addSpacing(10);
    layout->addLayout(right);
    // The first refresh runs before the timer starts, so the window opens showing the model's
    // state.
    refresh();

    timer_.setInterval(HeadhuntWindow::kTickMs);
    connect(&timer_, &QTimer::timeout, this, &HeadhuntDialog::tick);
    timer_.start();
}

QString HeadhuntDialog::offerText(int k) const {
    return offers_[static_cast<std::size_t>(k)]->text();
}

QString HeadhuntDialog::rivalBubbleText() const {
    return rivalBubble_->text();
}

QString HeadhuntDialog::ownBubbleText() const {
    return ownBubble_->text();
}

void HeadhuntDialog::tick() {
    // The timer starts in the constructor, so ticks before the window is shown are skipped and the
    // clock does not run early.
    if (!isVisible()) return;
    model_.tick();
    if (model_.closed()) {
        // The timer stops before accept, so no further tick reaches the closed model.
        timer_.stop();
        accept();
        return;
    }
    refresh();
}

void HeadhuntDialog::refresh() {
    // The caption is set again on every refresh, as the model may change it during the talks.
    setWindowTitle(qs(model_.caption()));
    const auto texts = model_.offerTexts();
    for (std::size_t k = 0; k < texts.size(); ++k) offers_[k]->setText(qs(texts[k]));
    showBubble(rivalBubble_, model_.rivalBubble());
    showBubble(ownBubble_, model_.ownBubble());
    thought_->setText(qs(model_.thought()));
    timeBar_->setValue(static_cast<int>(model_.clock()));
    timeLeft_->setText(QString::number(model_.timeLeft()));
    // Both buttons are enabled or disabled together, following canAct.
    fee_->setEnabled(model_.canAct());
    gift_->setEnabled(model_.canAct());
}

HeadhuntFeeDialog::HeadhuntFeeDialog(Game& game, HeadhuntFeeWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMHikinukiKeS"));
    setWindowTitle(QString::fromUtf8(HeadhuntFeeWindow::kCaption));
    buttonColumn(this, HeadhuntFeeWindow::kButtons, [this](int k) { raise(k); });
}

void HeadhuntFeeDialog::raise(int button) {
    model_.raise(button);
    // The window stays open until the model reports done.
    if (model_.done()) accept();
}

HeadhuntGiftDialog::HeadhuntGiftDialog(Game& game, HeadhuntGiftWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(model) {
    setObjectName(QStringLiteral("fGMHikinukiKnS"));
    setWindowTitle(QString::fromUtf8(HeadhuntGiftWindow::kCaption));
    buttonColumn(this, HeadhuntGiftWindow::kButtons, [this](int k) { give(k); });
}

void HeadhuntGiftDialog::give(int button) {
    // A false answer from the model leaves the window open for another choice.
    if (model_.give(button)) accept();
}

} // namespace xl::ui
