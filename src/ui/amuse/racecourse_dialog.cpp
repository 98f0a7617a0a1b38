/*
 * Shows the racecourse model fKeibaMain. The head carries the race number and cash, and below it a
 * stacked view switches between the horse list (page 0) and the race canvas (page 1). Under that
 * sit the bet panel with its two pages, lane tabs and eight rows, the result panel, and start and
 * leave. Every click is forwarded to the model and followed by refresh(), which rereads the whole
 * window from it. A timer at the model's period drives tick(). shownRace_ and shownPhase_ remember
 * what was last shown, so the list is refilled and the canvas first drawn only when the race or
 * phase changes.
 */
#include "ui/amuse/racecourse_dialog.h"

#include "core/asset_names.h"
#include "core/money_text.h"
#include "ui/amuse/race_canvas.h"
#include "ui/dev/dev_widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace xl::ui {

namespace {

// The lane colours of the exacta rows' boxes and the tabs, with the text colour that reads on them.
struct LaneColour {
    const char* fill;
    const char* text;
};
// Indexed by lane. The fill colours the number cell, the selected tab and the exacta row's box,
// and the text colour is used for writing on that fill.
constexpr std::array<LaneColour, kRaceLanes> kLaneColours = {{{"#ffffff", "#000000"},
                                                              {"#000000", "#ffffff"},
                                                              {"#ff0000", "#ffffff"},
                                                              {"#0000ff", "#ffffff"},
                                                              {"#804000", "#ffffff"},
                                                              {"#00c000", "#ffffff"},
                                                              {"#800000", "#ffffff"},
                                                              {"#ff8080", "#000000"}}};

// Headings and minimum widths are in the same column order. Columns 6 to 8 take the forecasters'
// marks in fillHorseList.
const char* const kListHeads[] = {"番", "马名", "马龄", "骑手", "体重", "增减", "预想A", "预想B", "预想C"};
const int kListWidths[] = {26, 130, 50, 70, 64, 56, 58, 58, 58};

QLabel* cell(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignCenter) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

// Hidden on one bet page, the widget keeps its room, so the window keeps one size on both pages.
void keepRoom(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    // Without this, hiding the tab row or unused rows on one page would shrink the panel and
    // resize the window.
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

QPushButton* stepButton(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFixedSize(24, 20);
    // With no focus, pressing a step button leaves keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString yen(double amount) {
    // Bets are always written with kMoneyComma, while the cash in the head follows the game's own
    // money format.
    return qs(MoneyText(amount, kMoneyComma)) + QStringLiteral("円");
}

} // namespace

RacecourseDialog::RacecourseDialog(Game& game, RacecourseWindow& model, QWidget* parent)
    : ModalDialog(game, parent), model_(&model), shownPhase_(model.phase()) {
    setObjectName(QStringLiteral("fKeibaMain"));
    setWindowTitle(QStringLiteral("赛马场"));

    auto* title = new QLabel(QStringLiteral("== 赛马场 =="), this);
    title->setStyleSheet(QStringLiteral("font-weight:bold;font-size:15px;color:#603010;"));
    raceNumber_ = new QLabel(this);
    raceNumber_->setObjectName(QStringLiteral("LabelRace"));
    raceNumber_->setStyleSheet(QStringLiteral("font-weight:bold;font-size:15px;"));
    auto* course = new QLabel(QStringLiteral("草 3200m"), this);
    auto* cashHead = new QLabel(QStringLiteral("现金"), this);
    cash_ = valueField(this);
    cash_->setObjectName(QStringLiteral("LabelCash"));
    cash_->setMinimumWidth(170);
    auto* head = new QHBoxLayout;
    head->addWidget(title);
    head->addSpacing(16);
    head->addWidget(raceNumber_);
    head->addSpacing(8);
    head->addWidget(course);
    head->addStretch();
    head->addWidget(cashHead);
    head->addWidget(cash_);

    view_ = new QStackedWidget(this);
    view_->setFixedSize(assets::kRaceWidth, assets::kRaceHeight);
    view_->addWidget(buildHorseList());
    canvas_ = new RaceCanvas(this);
    canvas_->setObjectName(QStringLiteral("PictureRace"));
    view_->addWidget(canvas_);

    start_ = new QPushButton(QStringLiteral("比赛开始"), this);
    start_->setObjectName(QStringLiteral("Command1"));
    leave_ = new QPushButton(QStringLiteral("返回"), this);
    leave_->setObjectName(QStringLiteral("Command2"));
    // After start, the timer is restarted so the next tick uses the period the model gives now.
    connect(start_, &QPushButton::clicked, this, [this] {
        model_->start();
        refresh();
        restartTimer();
    });
    connect(leave_, &QPushButton::clicked, this, [this] {
        model_->leave();
        // The dialog closes only if the model reports itself closed after leave.
        if (model_->closed()) accept();
    });

    auto* right = new QVBoxLayout;
    right->addWidget(buildResultPanel());
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(leave_);
    right->addLayout(buttons);
    auto* lower = new QHBoxLayout;
    lower->addWidget(buildBetPanel());
    lower->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->addLayout(head);
    layout->addWidget(view_, 0, Qt::AlignHCenter);
    layout->addLayout(lower);

    // The list is filled before the first refresh, and the timer is connected before it is
    // started.
    fillHorseList();
    refresh();
    connect(&timer_, &QTimer::timeout, this, &RacecourseDialog::tick);
    restartTimer();
}

QWidget* RacecourseDialog::buildHorseList() {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PictureList"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setStyleSheet(QStringLiteral("QFrame#PictureList{background:#fbf6e4;} QLabel{color:#202020;}"));
    // Row 0 holds the headings; lane n occupies row n + 1, and its labels are kept in
    // list_[n][column].
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    for (int c = 0; c < 9; ++c) {
        auto* h = cell(QString::fromUtf8(kListHeads[c]), frame);
        h->setStyleSheet(QStringLiteral("font-weight:bold;color:#603010;"));
        h->setMinimumWidth(kListWidths[c]);
        grid->addWidget(h, 0, c);
    }
    for (int lane = 0; lane < kRaceLanes; ++lane)
        for (int c = 0; c < 9; ++c) {
            // Only the horse-name column is left-aligned; the rest are centred.
            QLabel* l = cell(QString(), frame, c == 1 ? Qt::AlignLeft : Qt::AlignCenter);
            l->setFixedHeight(19);
            grid->addWidget(l, lane + 1, c);
            list_[static_cast<std::size_t>(lane)][static_cast<std::size_t>(c)] = l;
        }
    return frame;
}

QWidget* RacecourseDialog::buildBetPanel() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("FrameBet"));
    box->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    winPage_ = new QPushButton(QStringLiteral("单胜式"), box);
    winPage_->setObjectName(QStringLiteral("Command3"));
    exactaPage_ = new QPushButton(QStringLiteral("连胜式"), box);
    exactaPage_->setObjectName(QStringLiteral("Command4"));
    // Both page buttons are checkable, but refresh sets their checked state from the model after
    // every click. A click therefore cannot leave both checked or both unchecked.
    for (QPushButton* b : {winPage_, exactaPage_}) b->setCheckable(true);
    connect(winPage_, &QPushButton::clicked, this, [this] {
        model_->showPage(RacecourseWindow::BetPage::Win);
        refresh();
    });
    connect(exactaPage_, &QPushButton::clicked, this, [this] {
        model_->showPage(RacecourseWindow::BetPage::Exacta);
        refresh();
    });
    auto* pages = new QHBoxLayout;
    pages->addWidget(winPage_);
    pages->addWidget(exactaPage_);
    pages->addStretch();
    layout->addLayout(pages);

    // The first horse's tabs of the exacta page.
    tabRow_ = new QWidget(box);
    auto* tabs = new QHBoxLayout(tabRow_);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(2);
    tabs->addWidget(new QLabel(QStringLiteral("第一名"), tabRow_));
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        auto* t = new QPushButton(QString::number(lane + 1), tabRow_);
        // Tabs are named Image3_<lane> and labelled lane + 1, so lane 0 reads 1.
        t->setObjectName(QStringLiteral("Image3_%1").arg(lane));
        t->setFixedSize(26, 22);
        t->setCheckable(true);
        t->setFocusPolicy(Qt::NoFocus);
        connect(t, &QPushButton::clicked, this, [this, lane] {
            model_->selectExactaFirst(lane);
            refresh();
        });
        tabs->addWidget(t);
        tabs_[static_cast<std::size_t>(lane)] = t;
    }
    tabs->addStretch();
    keepRoom(tabRow_);
    layout->addWidget(tabRow_);

    // Rows in two columns of four: number or pair, odds, bet, − and +.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    for (int row = 0; row < kRaceLanes; ++row) {
        BetRow& r = rows_[static_cast<std::size_t>(row)];
        const int line = row % 4, col = (row / 4) * 7;
        r.colour = new QLabel(box);
        r.colour->setFixedSize(14, 14);
        r.caption = cell(QString(), box);
        r.caption->setMinimumWidth(30);
        r.odds = cell(QString(), box, Qt::AlignRight);
        r.odds->setMinimumWidth(42);
        r.bet = valueField(box);
        r.bet->setObjectName(QStringLiteral("LabelBet%1").arg(row));
        r.bet->setMinimumWidth(76);
        r.minus = stepButton(QStringLiteral("－"), QStringLiteral("CommandMinus%1").arg(row), box);
        r.plus = stepButton(QStringLiteral("＋"), QStringLiteral("CommandPlus%1").arg(row), box);
        // The step buttons act on press and release rather than click. The model is told which row
        // and direction is held, and release stops it. While a button is held, the window updates
        // through the refresh in tick.
        connect(r.minus, &QPushButton::pressed, this, [this, row] { model_->press(row, -1); });
        connect(r.plus, &QPushButton::pressed, this, [this, row] { model_->press(row, +1); });
        for (QPushButton* b : {r.minus, r.plus})
            connect(b, &QPushButton::released, this, [this] {
                // Refresh follows the release so that the final bet is shown at once.
                model_->release();
                refresh();
            });
        for (QWidget* w :
             std::initializer_list<QWidget*>{r.colour, r.caption, r.odds, r.bet, r.minus, r.plus})
            keepRoom(w);
        grid->addWidget(r.colour, line, col);
        grid->addWidget(r.caption, line, col + 1);
        grid->addWidget(r.odds, line, col + 2);
        grid->addWidget(r.bet, line, col + 3);
        grid->addWidget(r.minus, line, col + 4);
        grid->addWidget(r.plus, line, col + 5);
        if (col == 0) grid->setColumnMinimumWidth(6, 10);
    }
    layout->addLayout(grid);
    return box;
}

QWidget* RacecourseDialog::buildResultPanel() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("FrameResult"));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setStyleSheet(QStringLiteral("QFrame#FrameResult{background:#fbf6e4;} QLabel{color:#402010;}"));
    box->setMinimumSize(190, 96);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 6, 8, 6);
    for (int k = 0; k < RacecourseWindow::kResultItems; ++k) {
        auto* l = new QLabel(box);
        l->setObjectName(QStringLiteral("LabelResult%1").arg(k));
        // The first column of each result row holds the captions, so it is wider than the others.
        l->setMinimumWidth(k % 3 == 0 ? 56 : 40);
        if (k % 3 == 1) l->setStyleSheet(QStringLiteral("font-weight:bold;font-size:15px;color:#b02020;"));
        // Result items lie three to a row in the order caption, horse or pair, payout: item 4 (the
        // pair) lands at row 1, column 1.
        grid->addWidget(l, (k / 3) * 1, k % 3);
        result_[static_cast<std::size_t>(k)] = l;
    }
    return box;
}

void RacecourseDialog::fillHorseList() {
    const RaceCard& card = model_->card();
    const GameState& s = model_->state();
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        // The card holds indices into the state's horse and jockey tables for each lane.
        const RaceHorse& horse = s.raceHorses[card.horse[lane]];
        const int change = card.weightChange[lane];
        auto& row = list_[static_cast<std::size_t>(lane)];
        const LaneColour& lc = kLaneColours[static_cast<std::size_t>(lane)];
        row[0]->setText(QString::number(lane + 1));
        row[0]->setStyleSheet(QStringLiteral("background:%1;color:%2;border:1px solid #404040;")
                                  .arg(QLatin1String(lc.fill), QLatin1String(lc.text)));
        row[1]->setText(qs(horse.name));
        row[2]->setText(QStringLiteral("龄%1").arg(horse.age));
        row[3]->setText(qs(s.jockeys[card.jockey[lane]].name));
        row[4]->setText(QStringLiteral("%1kg").arg(horse.weight));
        // The sign and the magnitude are written separately: −3 gives "-3kg", and 0 gives "+0kg".
        row[5]->setText(QStringLiteral("%1%2kg")
                            .arg(change < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                            .arg(change < 0 ? -change : change));
        for (int f = 0; f < kForecasters; ++f)
            row[static_cast<std::size_t>(6 + f)]->setText(qs(forecastMark(card.forecastRank[lane][f])));
    }
}

void RacecourseDialog::tick() {
    // No step is taken while hidden, and the timer keeps running, so the next visible tick carries
    // on.
    if (!isVisible()) return;
    // The result window may open inside this tick: the clock waits until it has closed.
    timer_.stop();
    // The phase is read before the model steps, so the tick that ends the race still draws its
    // last frame.
    const bool racing = model_->phase() == RacecourseWindow::Phase::Racing;
    model_->tick();
    if (racing) canvas_->render(model_->card());
    refresh();
    restartTimer();
}

void RacecourseDialog::restartTimer() {
    timer_.start(model_->periodMs());
}

void RacecourseDialog::refresh() {
    using Phase = RacecourseWindow::Phase;
    const RacecourseWindow& m = *model_;
    const Phase phase = m.phase();
    const bool betting = phase == Phase::Betting;
    // The list is refilled for a new race, or when the phase has just turned back to Betting.
    if (m.raceNumber() != shownRace_ || (phase != shownPhase_ && betting)) fillHorseList();
    // Drawing once on entering Racing puts a picture on the canvas before the first racing tick.
    if (phase == Phase::Racing && shownPhase_ != Phase::Racing) canvas_->render(m.card());
    shownRace_ = m.raceNumber();
    shownPhase_ = phase;

    raceNumber_->setText(QStringLiteral("第%1R").arg(m.raceNumber()));
    cash_->setText(qs(MoneyText(m.cash(), game_.state.moneyFormat)) + QStringLiteral("円"));
    // The view switches to the canvas (page 1) only while racing; every other phase shows the
    // horse list.
    view_->setCurrentIndex(phase == Phase::Racing ? 1 : 0);

    const bool exacta = m.page() == RacecourseWindow::BetPage::Exacta;
    winPage_->setChecked(!exacta);
    exactaPage_->setChecked(exacta);
    winPage_->setEnabled(betting);
    exactaPage_->setEnabled(betting);
    // The tab row is hidden on the win page but keeps its room, as keepRoom set it.
    tabRow_->setVisible(exacta);
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        QPushButton* t = tabs_[static_cast<std::size_t>(lane)];
        const bool selected = lane == m.exactaFirst();
        t->setChecked(selected);
        t->setEnabled(betting);
        const LaneColour& lc = kLaneColours[static_cast<std::size_t>(lane)];
        // The selected tab takes its lane's colours with an orange border; all other tabs are
        // grey.
        t->setStyleSheet(
            selected ? QStringLiteral("background:%1;color:%2;font-weight:bold;border:2px solid #e08020;")
                           .arg(QLatin1String(lc.fill), QLatin1String(lc.text))
                     : QStringLiteral("background:#d8d4cc;color:#404040;border:1px solid #808080;"));
    }
    for (int row = 0; row < kRaceLanes; ++row) {
        BetRow& r = rows_[static_cast<std::size_t>(row)];
        // Rows beyond rowCount are hidden but keep their room. The colour box shows only on the
        // exacta page, painted in the lane colour of that row's second horse.
        const bool shown = row < m.rowCount();
        for (QWidget* w : std::initializer_list<QWidget*>{r.caption, r.odds, r.bet, r.minus, r.plus})
            w->setVisible(shown);
        r.colour->setVisible(shown && exacta);
        if (!shown) continue;
        if (exacta) {
            const LaneColour& lc = kLaneColours[static_cast<std::size_t>(m.exactaSecond(row))];
            r.colour->setStyleSheet(
                QStringLiteral("background:%1;border:1px solid #404040;").arg(QLatin1String(lc.fill)));
        }
        r.caption->setText(qs(m.rowCaption(row)));
        r.odds->setText(qs(oddsText(m.rowOdds(row))));
        r.bet->setText(yen(m.rowBet(row)));
        // Bets can be stepped only during betting; outside it the rows stay visible but their
        // buttons are disabled.
        r.minus->setEnabled(betting);
        r.plus->setEnabled(betting);
    }

    // Results appear item by item. With itemsShown = 2, only "单胜式" and the winner text are
    // written, and the other four labels are blank.
    const int shownItems = m.itemsShown();
    const std::array<std::string, RacecourseWindow::kResultItems> items = {
        "单胜式", m.winnerText(), m.winPayoutText(), "连胜式", m.pairText(), m.exactaPayoutText()};
    for (int k = 0; k < RacecourseWindow::kResultItems; ++k)
        result_[static_cast<std::size_t>(k)]->setText(k < shownItems ? qs(items[static_cast<std::size_t>(k)])
                                                                     : QString());
    // Both buttons are enabled purely as the model allows, and are re-evaluated on every refresh.
    start_->setEnabled(m.canStart());
    leave_->setEnabled(m.canLeave());
}

} // namespace xl::ui
