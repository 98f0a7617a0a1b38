/*
 * Qt dialogs that show a card table and forward the player's input to it. CardTableDialog lays out
 * the parts every game shares: the payout table, the felt, the purse and bet box, the question,
 * the figures, the round-end banners and three buttons. A timer drives table_->tick(), and every
 * click calls into the table and then refresh(), which copies the table's state onto the widgets
 * before calling the subclass's refreshGame(). The blackjack, poker and card-exchange subclasses
 * call build() first and then place their cards and their own widgets. CardView paints one card
 * from layered pictures at the dialog's zoom.
 */
#include "ui/amuse/card_table_dialog.h"

#include "ui/amuse/card_table_start.h"

#include "core/asset_names.h"
#include "core/money_text.h"
#include "ui/assets.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace xl::ui {

namespace {

using assets::kCardFiles;

// kGrey and kYellow are the panel backgrounds, chosen by the table's yellow() state; the felt
// colours feed its style sheet.
const QColor kGrey(224, 224, 224);
const QColor kYellow(255, 255, 0);
const QColor kFelt(22, 96, 54);
const QColor kFeltEdge(10, 60, 32);

QString qstr(const std::string& s) {
    return QString::fromStdString(s);
}

// Builds the name from the view's pointer and explicit length, so it does not depend on a
// terminating null.
QString file(const assets::PictureFile& f) {
    return QString::fromLatin1(f.name.view().data(), static_cast<qsizetype>(f.name.view().size()));
}

// A layer with its magenta made see-through; cached per file.
const QPixmap& layer(const assets::PictureFile& f) {
    // The cache is static, so each file is loaded and masked once for the life of the program. A
    // null picture is cached as well and is not retried. Pixels of pure magenta (255,0,255) become
    // transparent.
    static std::map<QString, QPixmap> cache;
    const QString name = file(f);
    auto it = cache.find(name);
    if (it == cache.end()) {
        QPixmap pm = picture(name);
        if (!pm.isNull()) {
            const QImage img = pm.toImage();
            pm.setMask(
                QBitmap::fromImage(img.createMaskFromColor(QColor(255, 0, 255).rgb(), Qt::MaskInColor)));
        }
        it = cache.emplace(name, pm).first;
    }
    return it->second;
}

// Fonts of the table: the window's own, at a few sizes.
QFont tableFont(int pixelSize, bool bold = false) {
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Holds a card order for the next table dialog; the constructor empties it once the order is used.
std::vector<Card>& nextTableStack() {
    static std::vector<Card> cards;
    return cards;
}

} // namespace

// Only the next CardTableDialog constructed uses these cards, stacking them onto its table's deck;
// dialogs after that get the deck unchanged.
void stackNextCardTable(std::vector<Card> cards) {
    nextTableStack() = std::move(cards);
}

CardView::CardView(int zoom, QWidget* parent) : QWidget(parent), zoom_(zoom) {
    // The widget is the card's picture size times the zoom; at zoom 2 it is twice the base size in
    // each direction.
    setFixedSize(assets::kCardWidth * zoom, assets::kCardHeight * zoom);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CardView::show(const CardPlace& place) {
    // Repaints only when whether it is shown, which side is up, or the card itself has changed; a
    // refresh on every tick therefore costs nothing for unchanged cards.
    if (place.shown == place_.shown && place.faceUp == place_.faceUp && place.card == place_.card) return;
    place_ = place;
    update();
}

void CardView::setClickable(bool on) {
    clickable_ = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CardView::paintEvent(QPaintEvent*) {
    if (!place_.shown) return;
    // The picture set is indexed by zoom − 1, so zoom must be at least 1 and within kCardFiles;
    // the dialog only ever passes 1 or 2.
    const assets::CardFiles& f = kCardFiles[static_cast<std::size_t>(zoom_ - 1)];
    QPainter p(this);
    if (!place_.faceUp) {
        p.drawPixmap(0, 0, layer(f.back));
        return;
    }
    const int z = zoom_;
    const Card c = place_.card;
    const auto& suit = layer(f.suits[static_cast<std::size_t>(c.suit)]);
    // Layers are drawn in order, each over the last: the blank face, then a court picture or the
    // large pip, then the corner suit and the rank glyph.
    p.drawPixmap(0, 0, layer(f.face));
    if (c.rank >= assets::kCourtFirstRank) {
        p.drawPixmap(assets::kCourtPos.x * z, assets::kCourtPos.y * z,
                     layer(f.courts[static_cast<std::size_t>(c.rank - assets::kCourtFirstRank)]));
        p.drawPixmap(assets::kCornerSuitPos.x * z, assets::kCornerSuitPos.y * z, suit);
    } else {
        // The pip in the middle: the suit's own layer at twice its size, whole pixels only.
        const int n = assets::kSuitSize * z * 2;
        // n is twice the suit layer's size at this zoom. The pip is centred and shifted 4·z pixels
        // down; for example, at zoom 2 it is 4·kSuitSize square and 8 pixels below centre.
        p.drawPixmap(QRect((width() - n) / 2, (height() - n) / 2 + 4 * z, n, n), suit);
    }
    p.drawPixmap(assets::kSuitPos.x * z, assets::kSuitPos.y * z, suit);
    p.drawPixmap(assets::kRankGlyphPos.x * z, assets::kRankGlyphPos.y * z,
                 layer(f.ranks[static_cast<std::size_t>(c.suit % 2)][static_cast<std::size_t>(c.rank)]));
}

void CardView::mousePressEvent(QMouseEvent* e) {
    // A press only changes the cursor; the click itself is decided on release.
    if (clickable_ && e->button() == Qt::LeftButton) setCursor(Qt::ClosedHandCursor);
}

void CardView::mouseReleaseEvent(QMouseEvent* e) {
    if (!clickable_ || e->button() != Qt::LeftButton) return;
    setCursor(Qt::PointingHandCursor);
    // Releasing outside the card cancels the click, so dragging off the card does not pick it.
    if (rect().contains(e->position().toPoint())) emit clicked();
}

CardTableDialog::CardTableDialog(Game& game, CardTable& table, const char* objectName, const char* caption,
                                 QWidget* parent)
    : ModalDialog(game, parent), table_(&table), zoom_(game.state.sceneZoom == 1 ? 2 : 1) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(QString::fromUtf8(caption));
    if (!nextTableStack().empty()) {
        // The stacked order is moved into the deck and the vector is then cleared, so a moved-from
        // leftover cannot stack a second dialog's deck.
        table.deck().stack(std::move(nextTableStack()));
        nextTableStack().clear();
    }
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("TablePanel"));
    // The panel fills its own background from its palette; refresh() switches that colour between
    // grey and yellow.
    panel_->setAutoFillBackground(true);
    auto* title = new QLabel(QStringLiteral("== %1 ==").arg(QString::fromUtf8(caption)), panel_);
    title->setObjectName(QStringLiteral("LabelTitle"));
    title->setFont(tableFont(16, true));
    title->setStyleSheet(QStringLiteral("color:#603010;"));
    title->setGeometry(8, 4, 400, 24);
}

int CardTableDialog::cardW() const {
    return assets::kCardWidth * zoom_;
}

int CardTableDialog::cardH() const {
    return assets::kCardHeight * zoom_;
}

QLabel* CardTableDialog::plainLabel(const QString& text, QRect at, QWidget* parent) {
    // With no parent given, the label goes on the main panel.
    auto* l = new QLabel(text, parent ? parent : panel_);
    l->setGeometry(at);
    return l;
}

CardView* CardTableDialog::addCard(int place, QPoint at, int label) {
    // The card goes on whatever felt_ points to at the time of the call; BlackjackDialog briefly
    // points felt_ at its double-up panel to use this.
    auto* v = new CardView(zoom_, felt_);
    v->move(at);
    // A label of 0 or more makes the card clickable: a click calls clickCard(label), the same as
    // clicking the card's text label.
    if (label >= 0) {
        clickableCards_.emplace_back(v, label);
        connect(v, &CardView::clicked, this, [this, label] {
            table_->clickCard(label);
            refresh();
        });
    }
    // cards_ is indexed by place so that refresh() can pair it with t.places()[place]; any gaps
    // stay null and are skipped.
    if (static_cast<int>(cards_.size()) <= place) cards_.resize(static_cast<std::size_t>(place + 1), nullptr);
    cards_[static_cast<std::size_t>(place)] = v;
    return v;
}

QLabel* CardTableDialog::addCardLabel(int label, QPoint at) {
    auto* l = new QLabel(felt_);
    l->setObjectName(QStringLiteral("Label2_%1").arg(label));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(at.x(), at.y(), cardW(), 18);
    l->setFont(tableFont(12, true));
    // Clicks on the label are caught by eventFilter through this filter.
    l->installEventFilter(this);
    if (static_cast<int>(cardLabels_.size()) <= label)
        cardLabels_.resize(static_cast<std::size_t>(label + 1), nullptr);
    cardLabels_[static_cast<std::size_t>(label)] = l;
    return l;
}

// Maps a left-button release on a card label to clickCard with that label's index and consumes the
// event; every other event goes to the base class.
bool CardTableDialog::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        const auto it = std::find(cardLabels_.begin(), cardLabels_.end(), watched);
        if (it != cardLabels_.end() && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            table_->clickCard(static_cast<int>(it - cardLabels_.begin()));
            refresh();
            return true;
        }
    }
    return ModalDialog::eventFilter(watched, e);
}

// Must run before addCard, addCardLabel or plainLabel with no parent, because it creates felt_,
// below_ and the widgets those rely on. Each subclass constructor calls it first.
void CardTableDialog::build(QSize feltSize, int payRowHeight) {
    constexpr int kTop = 34;
    constexpr int kLeft = 8;
    constexpr int kPayWidth = 176;
    // The payout table.
    const auto& rows = table_->payRows();
    auto* pay = new QWidget(panel_);
    pay->setObjectName(QStringLiteral("PayTable"));
    pay->setStyleSheet(QStringLiteral("#PayTable{background:#fff8e0;border:1px solid #a08050;}"));
    // The payout table is row count × row height plus 8 pixels of padding; for example, 10 rows of
    // 20 give 208.
    pay->setGeometry(kLeft, kTop, kPayWidth, static_cast<int>(rows.size()) * payRowHeight + 8);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = 4 + static_cast<int>(r) * payRowHeight;
        // The caption may run under the value's box: the longest ("10,J,Q,K,A双对子") needs more than
        // its own column, and the values are short and right-aligned.
        auto* cap =
            plainLabel(QString::fromUtf8(rows[r].caption), QRect(6, y, kPayWidth - 12, payRowHeight), pay);
        cap->setObjectName(QStringLiteral("Label1_%1").arg(r));
        // Rows of at least 16 pixels use a 12-pixel font and shorter rows use 11; the
        // card-exchange table's rows of 15 get 11.
        cap->setFont(tableFont(payRowHeight >= 16 ? 12 : 11, true));
        // The value box starts at x 112, inside the caption's box, which lets long captions run
        // beneath the short, right-aligned values.
        auto* val = plainLabel({}, QRect(112, y, 58, payRowHeight), pay);
        val->setObjectName(QStringLiteral("Label4_%1").arg(r));
        val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        val->setFont(tableFont(payRowHeight >= 16 ? 12 : 11));
        rowCaptions_.push_back(cap);
        rowValues_.push_back(val);
    }
    // The felt, and what goes under it.
    const int feltX = kLeft + kPayWidth + 10;
    felt_ = new QWidget(panel_);
    felt_->setObjectName(QStringLiteral("Felt"));
    felt_->setStyleSheet(QStringLiteral("#Felt{background:%1;border:2px solid %2;border-radius:6px;}")
                             .arg(kFelt.name(), kFeltEdge.name()));
    felt_->setGeometry(feltX, kTop, feltSize.width(), feltSize.height());
    below_ = new QWidget(panel_);
    // below_ starts with zero height; subclasses that put something under the felt resize it.
    below_->setGeometry(feltX, kTop + feltSize.height() + 6, feltSize.width(), 0);

    // The right column: purse, bet box, question, figures, round end, buttons.
    const int rx = feltX + feltSize.width() + 10;
    constexpr int kRight = 214;
    purse_ = plainLabel({}, QRect(rx, kTop, kRight, 22));
    purse_->setObjectName(QStringLiteral("LabelCoins"));
    purse_->setFont(tableFont(13, true));
    purse_->setStyleSheet(QStringLiteral("background:#fffbe8;border:1px solid #a08050;padding-left:4px;"));
    plainLabel(QStringLiteral("BET"), QRect(rx, kTop + 30, 40, 24))->setFont(tableFont(14, true));
    betBox_ = plainLabel({}, QRect(rx + 44, kTop + 30, 70, 24));
    betBox_->setObjectName(QStringLiteral("Label2_6"));
    betBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    betBox_->setFont(tableFont(16, true));
    betBox_->setStyleSheet(QStringLiteral("background:black;color:#ffd040;padding-right:4px;"));
    question_ = plainLabel(QStringLiteral("要挑战翻倍吗？"), QRect(rx, kTop + 60, kRight, 22));
    question_->setObjectName(QStringLiteral("Label2_7"));
    question_->setFont(tableFont(14, true));
    question_->setStyleSheet(QStringLiteral("color:#c01818;"));
    figures_ = new QWidget(panel_);
    figures_->setObjectName(QStringLiteral("Picture2"));
    figures_->setStyleSheet(QStringLiteral("#Picture2{background:#fffbe8;border:1px solid #a08050;}"));
    figures_->setGeometry(rx, kTop + 86, kRight, 116);
    for (int k = 0; k < 3; ++k) {
        plainLabel(QString::fromUtf8(figureCaptions_[static_cast<std::size_t>(k)]),
                   QRect(6, 4 + 20 * k, 120, 18), figures_);
        auto* v = plainLabel({}, QRect(126, 4 + 20 * k, 80, 18), figures_);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFont(tableFont(12, true));
        figureValues_[static_cast<std::size_t>(k)] = v;
    }
    auto* why = plainLabel(QString::fromUtf8(explanation_), QRect(6, 66, kRight - 12, 46), figures_);
    why->setWordWrap(true);
    why->setFont(tableFont(11));
    why->setStyleSheet(QStringLiteral("color:#505050;"));
    gameOver_ = plainLabel(QStringLiteral("游戏结束"), QRect(rx, kTop + 208, kRight, 24));
    gameOver_->setObjectName(QStringLiteral("Label5"));
    gameOver_->setAlignment(Qt::AlignCenter);
    gameOver_->setFont(tableFont(16, true));
    gameOver_->setStyleSheet(QStringLiteral("color:#1030a0;"));
    retry_ = plainLabel(QStringLiteral("再试一次！"), QRect(rx, kTop + 232, kRight, 24));
    retry_->setObjectName(QStringLiteral("Label8"));
    retry_->setAlignment(Qt::AlignCenter);
    retry_->setFont(tableFont(16, true));
    retry_->setStyleSheet(QStringLiteral("color:#c01818;"));

    const int leftBottom = kTop + pay->height();
    const int middleBottom = kTop + feltSize.height();
    // The buttons sit on the lowest of three bottoms: the payout table, the felt, and at least
    // kTop + 262. For example, a 208-pixel payout table ends at 242, so with a shorter felt the
    // floor of 296 wins and the buttons go at y 268.
    const int buttonsY = std::max({leftBottom, middleBottom, kTop + 262}) - 28;
    auto button = [&](const char* name, int x, int w) {
        auto* b = new QPushButton(panel_);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(x, buttonsY, w, 28);
        return b;
    };
    betButton_ = button("ButtonBet", rx, 70);
    dealButton_ = button("ButtonDeal", rx + 72, 70);
    cancel_ = button("ButtonCancel", rx + 144, 70);
    cancel_->setText(QStringLiteral("取消"));
    connect(betButton_, &QPushButton::clicked, this, [this] {
        table_->pressBet();
        refresh();
    });
    connect(dealButton_, &QPushButton::clicked, this, [this] {
        table_->pressDeal();
        refresh();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        table_->pressCancel();
        // Cancel closes the dialog only if the table reports closed after pressCancel; otherwise
        // it only refreshes nothing and waits for the timer.
        if (table_->closed()) accept();
    });
    panel_->setGeometry(0, 0, rx + kRight + 8, buttonsY + 28 + 8);
    resize(panel_->size());

    timer_.setTimerType(Qt::PreciseTimer);
    // The interval comes from the table, and refresh() follows it whenever the table changes it.
    timer_.setInterval(table_->tickMs());
    connect(&timer_, &QTimer::timeout, this, &CardTableDialog::tick);
    timer_.start();
}

void CardTableDialog::tick() {
    // While the dialog is hidden the table does not advance.
    if (!isVisible()) return;
    table_->tick();
    // A table that closes during its tick stops the timer and accepts the dialog without a final
    // refresh.
    if (table_->closed()) {
        timer_.stop();
        accept();
        return;
    }
    refresh();
}

void CardTableDialog::refresh() {
    const CardTable& t = *table_;
    QPalette pal = panel_->palette();
    const QColor bg = t.yellow() ? kYellow : kGrey;
    // The palette is replaced only when the colour actually changes, so an idle tick does not
    // restyle the panel.
    if (pal.color(QPalette::Window) != bg) {
        pal.setColor(QPalette::Window, bg);
        panel_->setPalette(pal);
    }
    for (std::size_t k = 0; k < cards_.size(); ++k)
        if (cards_[k]) cards_[k]->show(t.places()[k]);
    for (std::size_t k = 0; k < cardLabels_.size(); ++k) {
        QLabel* l = cardLabels_[k];
        if (!l) continue;
        const CardLabel& m = t.labels()[k];
        l->setText(qstr(m.text));
        l->setVisible(m.shown);
        l->setCursor(m.clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const QString sheet = QStringLiteral("color:%1;background:#fff8e0;border:1px solid #806040;")
                                  .arg(m.red ? QStringLiteral("#d01010") : QStringLiteral("black"));
        // Style sheets are reapplied only when they differ, since setting one restyles the label
        // on every tick.
        if (l->styleSheet() != sheet) l->setStyleSheet(sheet);
    }
    for (const auto& [view, label] : clickableCards_)
        view->setClickable(t.labels()[static_cast<std::size_t>(label)].clickable);
    const auto& rows = t.payRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Only the caption is hidden for a row the table does not show; its value text is still
        // updated.
        rowCaptions_[r]->setVisible(t.rowShown(static_cast<int>(r)));
        rowValues_[r]->setText(QString::number(t.rowValue(rows[r])));
    }
    purse_->setText(QStringLiteral("游戏币 ") + qstr(MoneyText(t.purse(), game_.state.moneyFormat)) +
                    QStringLiteral("枚"));
    betBox_->setText(QString::number(t.betBox()));
    question_->setVisible(t.questionShown());
    figures_->setVisible(t.figuresShown());
    figureValues_[0]->setText(QString::number(t.initialWinnings()));
    figureValues_[1]->setText(QString::number(t.winnings()));
    figureValues_[2]->setText(QString::number(t.doubledWinnings()));
    gameOver_->setVisible(t.gameOverShown());
    retry_->setVisible(t.retryShown());
    betButton_->setText(qstr(t.betButton().caption));
    betButton_->setEnabled(t.betButton().enabled);
    dealButton_->setText(qstr(t.dealButton().caption));
    dealButton_->setEnabled(t.dealButton().enabled);
    cancel_->setEnabled(t.cancelEnabled());
    if (timer_.interval() != t.tickMs()) timer_.setInterval(t.tickMs());
    // The subclass hook runs last, so it can override anything the shared refresh set.
    refreshGame();
}

// ---------------------------------------------------------------------------------------------------

BlackjackDialog::BlackjackDialog(Game& game, BlackjackTable& table, QWidget* parent)
    : CardTableDialog(game, table, "fCasinoBJ", "二十一点", parent), bj_(&table) {
    // Dealer and player cards step by 26·zoom pixels. The felt leaves room for a card at each of
    // nine steps plus 16-pixel margins, and for two rows of cards with a 24-pixel caption line
    // between them.
    const int stepX = 26 * zoom();
    const QSize felt(16 + 8 * stepX + cardW() + 16, 24 + cardH() + 10 + 24 + cardH() + 10);
    build(felt, 20);
    auto rowName = [&](const QString& text, int y) {
        auto* l = plainLabel(text, QRect(12, y, 60, 20), felt_);
        l->setFont(tableFont(13, true));
        l->setStyleSheet(QStringLiteral("color:#f0f0d0;"));
        auto* total = plainLabel({}, QRect(72, y, 120, 20), felt_);
        total->setFont(tableFont(14, true));
        total->setStyleSheet(QStringLiteral("color:#ffe040;"));
        return total;
    };
    const int dealerY = 24;
    const int playerY = dealerY + cardH() + 10 + 24;
    dealerTotal_ = rowName(QStringLiteral("庄家"), 2);
    dealerTotal_->setObjectName(QStringLiteral("Label5_1"));
    playerTotal_ = rowName(QStringLiteral("玩家"), dealerY + cardH() + 12);
    playerTotal_->setObjectName(QStringLiteral("Label5_0"));
    // Player cards use places 0 and up and dealer cards kDealerPlace and up; neither is clickable.
    for (int k = 0; k < kHandCards; ++k) {
        addCard(kDealerPlace + k, QPoint(16 + k * stepX, dealerY));
        addCard(k, QPoint(16 + k * stepX, playerY));
    }
    // The double-up's five cards, on a panel of their own under the felt.
    const int gap = 10 * zoom();
    doublePanel_ = new QWidget(below_);
    doublePanel_->setObjectName(QStringLiteral("Picture3"));
    doublePanel_->setAutoFillBackground(true);
    doublePanel_->setGeometry(0, 0, felt.width(), cardH() + 44);
    below_->resize(felt.width(), doublePanel_->height());
    QWidget* const feltItself = felt_;
    // felt_ is swapped so that addCard and addCardLabel put the double-up's cards and labels on
    // the panel below the felt; it is restored once they are placed.
    felt_ = doublePanel_; // the double-up's cards and labels lie on this panel
    // Centres five cards with four gaps across the felt's width.
    const int x0 = (felt.width() - (5 * cardW() + 4 * gap)) / 2;
    for (int k = 0; k < 5; ++k) {
        addCard(kBlackjackDoublePlace + k, QPoint(x0 + k * (cardW() + gap), 6), k);
        addCardLabel(k, QPoint(x0 + k * (cardW() + gap), 10 + cardH()));
    }
    // "游戏结束" and "再试一次！" lie across the middle of the double-up's cards, as banners.
    const QRect banner((felt.width() - 160) / 2, 6 + cardH() / 2 - 14, 160, 28);
    doubleGameOver_ = plainLabel(QStringLiteral("游戏结束"), banner, doublePanel_);
    doubleGameOver_->setObjectName(QStringLiteral("Label5_3"));
    // retry_ is moved from the right column onto the banner, so the shared refresh() still sets
    // its visibility but it now shows over the double-up cards.
    retry_->setParent(doublePanel_);
    retry_->setGeometry(banner);
    for (QLabel* l : {doubleGameOver_, retry_}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(tableFont(16, true));
        l->setStyleSheet(QStringLiteral("color:%1;background:#fffbe8;border:2px solid #a08050;")
                             .arg(l == retry_ ? QStringLiteral("#c01818") : QStringLiteral("#1030a0")));
    }
    felt_ = feltItself;
    // The panel grows the window by its height.
    panel_->resize(panel_->width(), std::max(panel_->height(), below_->geometry().bottom() + 8));
    for (QPushButton* b : {betButton_, dealButton_, cancel_}) b->move(b->x(), panel_->height() - 36);
    resize(panel_->size());
    refresh();
}

void BlackjackDialog::refreshGame() {
    playerTotal_->setText(qstr(bj_->playerTotalText()));
    dealerTotal_->setText(qstr(bj_->dealerTotalText()));
    doublePanel_->setVisible(bj_->doublePanelShown());
    // The double-up's game-over banner shows whenever the shared one does.
    doubleGameOver_->setVisible(table_->gameOverShown());
    QPalette pal = doublePanel_->palette();
    pal.setColor(QPalette::Window, table_->yellow() ? QColor(255, 255, 0) : QColor(200, 216, 200));
    doublePanel_->setPalette(pal);
}

// ---------------------------------------------------------------------------------------------------

PokerDialog::PokerDialog(Game& game, PokerTable& table, QWidget* parent)
    : CardTableDialog(game, table, "fCasinoPoker", "扑克牌", parent) {
    // The felt fits five cards with 10·zoom gaps between them, plus a line for the text labels
    // under the cards; each card is clickable with its own index.
    const int gap = 10 * zoom();
    const QSize felt(20 + 5 * cardW() + 4 * gap + 20, 16 + cardH() + 8 + 20 + 16);
    build(felt, 20);
    for (int k = 0; k < 5; ++k) {
        const QPoint at(20 + k * (cardW() + gap), 16);
        addCard(k, at, k);
        addCardLabel(k, at + QPoint(0, cardH() + 8));
    }
    refresh();
}

// ---------------------------------------------------------------------------------------------------

CardExchangeDialog::CardExchangeDialog(Game& game, CardExchangeTable& table, QWidget* parent)
    : CardTableDialog(game, table, "fCasinoCC", "交换纸牌", parent), cc_(&table) {
    // These must be set before build(), which reads them to make the figures box.
    figureCaptions_ = {"最初的枚数", "现在的枚数", "翻倍成功后"};
    explanation_ = "翻出的数比最初翻出的数大，游戏币数翻倍。";
    const int gap = 8 * zoom();
    // The top card sits 14 pixels to the right of the five hand cards.
    const int topX = 16 + 5 * (cardW() + gap) + 14;
    const QSize felt(topX + cardW() + 16, 16 + cardH() + 8 + 20 + 14);
    build(felt, 15);
    for (int k = 0; k < 5; ++k) {
        const QPoint at(16 + k * (cardW() + gap), 16);
        addCard(k, at, k);
        addCardLabel(k, at + QPoint(0, cardH() + 8));
    }
    // The top card has no label, so it is never clickable.
    addCard(kTopPlace, QPoint(topX, 16));
    auto* done = plainLabel(QStringLiteral("成功"), QRect(topX, 20 + cardH(), 30, 18), felt_);
    done->setStyleSheet(QStringLiteral("color:#f0f0d0;"));
    exchanges_ = plainLabel({}, QRect(topX + 28, 20 + cardH(), cardW() - 28, 18), felt_);
    exchanges_->setObjectName(QStringLiteral("Label6_1"));
    exchanges_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    exchanges_->setFont(tableFont(14, true));
    exchanges_->setStyleSheet(QStringLiteral("color:#ffe040;"));

    // Under the felt: the card tracker, with the bonus table and the bonus total beside it.
    constexpr int kCellW = 20, kCellH = 15;
    auto* grid = new QWidget(below_);
    grid->setObjectName(QStringLiteral("Tracker"));
    grid->setStyleSheet(QStringLiteral("#Tracker{background:#d8d8d8;border:1px solid #808080;}"));
    grid->setGeometry(0, 0, 13 * kCellW + 4, 4 * kCellH + 4);
    // tracker_ is filled suit by suit, so cell s·kRanks + r is the one refreshGame reads for
    // Card{s, r}; the grid is sized for 13 columns and 4 rows.
    for (int s = 0; s < kSuits; ++s)
        for (int r = 0; r < kRanks; ++r) {
            auto* l = plainLabel(QString::fromLatin1(rankText(r)),
                                 QRect(2 + r * kCellW, 2 + s * kCellH, kCellW - 1, kCellH - 1), grid);
            l->setAlignment(Qt::AlignCenter);
            l->setFont(tableFont(10, true));
            tracker_.push_back(l);
        }
    // Two red frames outline the top card's row and column in the tracker; they ignore the mouse
    // and stay hidden until there is a top card.
    crossRow_ = new QWidget(grid);
    crossColumn_ = new QWidget(grid);
    for (QWidget* w : {crossRow_, crossColumn_}) {
        w->setStyleSheet(QStringLiteral("border:2px solid #e01010;background:transparent;"));
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->hide();
    }
    // The bonus hands under the tracker, two to a row, and the bonus total.
    auto* bonusBox = new QWidget(below_);
    bonusBox->setObjectName(QStringLiteral("Bonus"));
    bonusBox->setStyleSheet(QStringLiteral("#Bonus{background:#fff8e0;border:1px solid #a08050;}"));
    bonusBox->setGeometry(0, grid->height() + 4, grid->width(), 52);
    const auto& bonusRows = exchangeBonusRows();
    for (std::size_t r = 0; r < bonusRows.size(); ++r) {
        // Bonus hands go two to a row: columns at x 6 and 136, rows 16 pixels apart starting at y
        // 3.
        const int x = 6 + static_cast<int>(r % 2) * 130;
        const int y = 3 + static_cast<int>(r / 2) * 16;
        auto* cap = plainLabel(QString::fromUtf8(bonusRows[r].caption), QRect(x, y, 60, 16), bonusBox);
        cap->setFont(tableFont(12, true));
        auto* val = plainLabel({}, QRect(x + 60, y, 56, 16), bonusBox);
        val->setFont(tableFont(12));
        val->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bonusCaptions_.push_back(cap);
        bonusValues_.push_back(val);
    }
    plainLabel(QStringLiteral("奖励"), QRect(6, 35, 60, 16), bonusBox)->setFont(tableFont(12, true));
    bonus_ = plainLabel({}, QRect(66, 35, 56, 16), bonusBox);
    bonus_->setObjectName(QStringLiteral("Label6_40"));
    bonus_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bonus_->setFont(tableFont(12, true));
    bonus_->setStyleSheet(QStringLiteral("color:#c01818;"));
    below_->resize(std::max(felt.width(), grid->width()), bonusBox->geometry().bottom() + 1);

    auto* rules = new QPushButton(QStringLiteral("玩法"), panel_);
    rules->setObjectName(QStringLiteral("Command2"));
    rules->setAutoDefault(false);
    rules->setFocusPolicy(Qt::NoFocus);
    // The panel must reach below_'s bottom plus a margin and the 36 pixels the buttons take; if it
    // is shorter, it grows and the buttons move down with it.
    const int needed = below_->geometry().bottom() + 8 + 36;
    if (panel_->height() < needed) {
        panel_->resize(panel_->width(), needed);
        for (QPushButton* b : {betButton_, dealButton_, cancel_}) b->move(b->x(), panel_->height() - 36);
    }
    // Beside the bet box, clear of the round's captions in the column below.
    rules->setGeometry(betButton_->x() + 144, 34 + 28, 70, 28);
    connect(rules, &QPushButton::clicked, this, [this] { cc_->explainRules(); });
    resize(panel_->size());
    // Strong focus lets the dialog receive the keys that keyPressEvent maps to the table.
    setFocusPolicy(Qt::StrongFocus);
    refresh();
}

void CardExchangeDialog::refreshGame() {
    exchanges_->setText(QString::number(cc_->exchanges()));
    bonus_->setText(QString::number(cc_->bonusTotal()));
    const auto& bonusRows = exchangeBonusRows();
    for (std::size_t r = 0; r < bonusRows.size(); ++r) {
        bonusCaptions_[r]->setVisible(cc_->bonusShown(static_cast<int>(r)));
        bonusValues_[r]->setText(QString::number(table_->rowValue(bonusRows[r])));
    }
    const int lit = cc_->litRow();
    for (std::size_t r = 0; r < rowCaptions_.size(); ++r) {
        // The payout row the table lights up turns red, caption and value together.
        const QString sheet = static_cast<int>(r) == lit ? QStringLiteral("color:#e01010;") : QString();
        if (rowCaptions_[r]->styleSheet() != sheet) {
            rowCaptions_[r]->setStyleSheet(sheet);
            rowValues_[r]->setStyleSheet(sheet);
        }
    }
    for (int s = 0; s < kSuits; ++s)
        for (int r = 0; r < kRanks; ++r) {
            QLabel* l = tracker_[static_cast<std::size_t>(s * kRanks + r)];
            const Tracked t = cc_->tracked(Card{s, r});
            // A card that is gone is hidden, a card in hand has a green cell, and text is black
            // for even suits and red for odd suits.
            l->setVisible(t != Tracked::Gone);
            const QString sheet = t == Tracked::InHand ? QStringLiteral("background:#60d060;color:%1;")
                                                       : QStringLiteral("background:white;color:%1;");
            const QString full = sheet.arg(s % 2 == 0 ? QStringLiteral("black") : QStringLiteral("#c01010"));
            if (l->styleSheet() != full) l->setStyleSheet(full);
        }
    // Frames the top card's suit row and rank column, and raises the frames so they are drawn over
    // the cells.
    if (const auto top = cc_->topCard()) {
        constexpr int kCellW = 20, kCellH = 15;
        crossRow_->setGeometry(1, 1 + top->suit * kCellH, 13 * kCellW + 2, kCellH + 1);
        crossColumn_->setGeometry(1 + top->rank * kCellW, 1, kCellW + 1, 4 * kCellH + 2);
        crossRow_->show();
        crossColumn_->show();
        crossRow_->raise();
        crossColumn_->raise();
    } else {
        crossRow_->hide();
        crossColumn_->hide();
    }
}

void CardExchangeDialog::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    if (text.size() == 1) {
        // Non-Latin-1 characters convert to 0, which matches none of the keys and falls through to
        // the base handler.
        const char key = static_cast<char>(text.at(0).toLatin1());
        if ((key >= '1' && key <= '5') || key == 'q' || key == 'w') {
            cc_->pressKey(key);
            refresh();
            return;
        }
    }
    ModalDialog::keyPressEvent(e);
}

} // namespace xl::ui
