/*
 * Shows the selected title's sales sheet: fact labels, a console picture, award and hall-of-fame
 * badges, a reship button and a bar graph. A 100 ms timer calls refresh. refresh rebuilds the
 * sheet from the game state and the selected title, writes every label and hands a copy of the
 * sheet to the graph, which repaints from it. The badges are painted at run time rather than
 * loaded. When the sheet is not marked shown, the award and fame texts are blank, the graph draws
 * only its scale, and reshipping is disabled.
 */
#include "ui/dev/title_sales_window.h"

#include "core/asset_names.h"
#include "dev/reshipment.h"
#include "ui/assets.h"
#include "ui/tool/image_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace xl::ui {

namespace {

constexpr int kGraphLeft = 40;   // room for the scale labels
constexpr int kGraphBottom = 84; // the base line
constexpr int kBarWidth = 12;
// Each bar is 12 pixels wide on a 17-pixel step, leaving 5 pixels between neighbouring bars.
constexpr int kBarStep = 17;

QPixmap consolePicture(int n) {
    // Out-of-range indices, including negative ones, give a null pixmap, which leaves the label
    // empty.
    if (n < 0 || n >= assets::kConsolePictureCount) return {};
    const std::string_view file = assets::kConsolePictures[static_cast<std::size_t>(n)].name.view();
    return picture(QString::fromLatin1(file.data(), qsizetype(file.size())));
}

// A round badge with a glyph: the award's and the hall of fame's marks.
QPixmap badge(QColor colour, const QString& glyph) {
    // The pixmap is 18 by 18, the same size as the badge labels. The circle is inset half a pixel
    // so its antialiased 1-pixel outline stays inside the pixmap.
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(0.5, 0.5, 17, 17));
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, glyph);
    return pm;
}

QPixmap awardBadge(int award) {
    // Awards 1 to 5 each get their own colour and glyph. Any other value, including 0, gives a
    // null pixmap that clears the badge label.
    switch (award) {
    case 1:
        return badge(QColor(214, 168, 30), QStringLiteral("优"));
    case 2:
        return badge(QColor(150, 150, 160), QStringLiteral("准"));
    case 3:
        return badge(QColor(72, 112, 200), QStringLiteral("音"));
    case 4:
        return badge(QColor(64, 148, 72), QStringLiteral("画"));
    case 5:
        return badge(QColor(110, 60, 130), QStringLiteral("恶"));
    default:
        return {};
    }
}

QLabel* caption(const char* text, QWidget* parent) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setStyleSheet(QStringLiteral("color:#6b5a3e;"));
    return l;
}

} // namespace

SalesGraph::SalesGraph(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
}

void SalesGraph::setSheet(const TitleSalesSheet& sheet) {
    // The graph keeps its own copy of the sheet and schedules a repaint.
    sheet_ = sheet;
    update();
}

int SalesGraph::barHeight(int i) const {
    // Indices outside the weeks give 0, which paintEvent skips.
    if (i < 0 || i >= kSalesGraphWeeks) return 0;
    // Copies times the scale's pixels per copy, rounded down. For example, 300 copies at 0.2
    // pixels per copy give a 60-pixel bar.
    return static_cast<int>(
        std::floor(sheet_.bars[static_cast<std::size_t>(i)] * sheet_.scale.pixelsPerCopy));
}

void SalesGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 252, 240));
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    const int right = kGraphLeft + kSalesGraphWeeks * kBarStep;
    // Scale: the top label marks 64 pixels, the others 48, 32 and 16.
    for (int k = 0; k <= 4; ++k) {
        // As k runs from 0 to 4, the line sits kSalesGraphTopLabel times 4/4, 3/4, 2/4, 1/4 and 0
        // above the base line. k = 4 is the base line itself, drawn darker and labelled 0.
        const int y = kGraphBottom - (4 - k) * kSalesGraphTopLabel / 4;
        p.setPen(k == 4 ? QColor(90, 80, 60) : QColor(220, 210, 190));
        p.drawLine(kGraphLeft - 2, y, right, y);
        p.setPen(QColor(90, 80, 60));
        // labels[0] to labels[3] mark the four upper lines from the top down.
        const QString label = k == 4 ? QStringLiteral("0") : QString::fromUtf8(sheet_.scale.labels[k]);
        p.drawText(QRect(0, y - 7, kGraphLeft - 4, 14), Qt::AlignRight | Qt::AlignVCenter, label);
    }
    if (sheet_.shown) {
        for (int i = 0; i < kSalesGraphWeeks; ++i) {
            const int h = barHeight(i);
            // A bar of zero height draws nothing, not even its outline.
            if (h <= 0) continue;
            const QRect bar(kGraphLeft + 3 + i * kBarStep, kGraphBottom - h, kBarWidth, h);
            // The last bar, the one under the 1-week label, is drawn orange; all others are blue.
            p.fillRect(bar, i == kSalesGraphWeeks - 1 ? QColor(230, 110, 60) : QColor(80, 140, 220));
            p.setPen(QColor(40, 60, 110));
            p.drawRect(bar.adjusted(0, 0, -1, -1));
        }
    }
    p.setPen(QColor(90, 80, 60));
    const char* weeks[] = {"12周", "6周", "1周"};
    // The labels sit under bars 0, 6 and 11, each centred in a box that reaches 6 pixels past its
    // bar step on both sides.
    const int at[] = {0, 6, 11};
    for (int k = 0; k < 3; ++k)
        p.drawText(QRect(kGraphLeft + at[k] * kBarStep - 6, kGraphBottom + 2, kBarStep + 12, 14),
                   Qt::AlignCenter, QString::fromUtf8(weeks[k]));
}

TitleSalesWindow::TitleSalesWindow(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("fGMZishaKW"));
    setWindowTitle(QStringLiteral("游戏详情"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 245, 230));
    setPalette(pal);

    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("TitleName"));
    name_->setStyleSheet(QStringLiteral("font-weight:bold; font-size:11pt;"));
    date_ = new QLabel(this);
    sold_ = new QLabel(this);
    stock_ = new QLabel(this);
    console_ = new QLabel(this);
    consolePicture_ = new QLabel(this);
    consolePicture_->setFixedSize(assets::kConsoleWidth, assets::kConsoleHeight);
    consolePicture_->setFrameShape(QFrame::Box);
    consolePicture_->setAlignment(Qt::AlignCenter);
    award_ = new QLabel(this);
    awardBadge_ = new QLabel(this);
    awardBadge_->setFixedSize(18, 18);
    fame_ = new QLabel(this);
    fameBadge_ = new QLabel(this);
    fameBadge_->setFixedSize(18, 18);

    auto* facts = new QGridLayout;
    facts->setHorizontalSpacing(8);
    facts->setVerticalSpacing(2);
    facts->addWidget(caption("发售日", this), 0, 0);
    facts->addWidget(date_, 0, 1, 1, 2);
    facts->addWidget(caption("发售份数", this), 1, 0);
    facts->addWidget(sold_, 1, 1, 1, 2);
    facts->addWidget(caption("库存", this), 2, 0);
    facts->addWidget(stock_, 2, 1, 1, 2);
    facts->addWidget(caption("游戏机", this), 3, 0);
    facts->addWidget(console_, 3, 1, 1, 2);
    facts->addWidget(caption("游戏评选", this), 4, 0);
    facts->addWidget(awardBadge_, 4, 1);
    facts->addWidget(award_, 4, 2);
    facts->addWidget(caption("互动调查", this), 5, 0);
    facts->addWidget(fameBadge_, 5, 1);
    facts->addWidget(fame_, 5, 2);
    facts->setColumnStretch(2, 1);

    reship_ = new ImageButton(QStringLiteral("再出货"), this);
    reship_->setObjectName(QStringLiteral("Reship"));
    // Reshipment opens for the game as a whole. refresh enables the button only while the sheet is
    // shown.
    connect(reship_, &ImageButton::clicked, this, [this] { openReshipment(game_); });
    auto* pictureSide = new QVBoxLayout;
    pictureSide->addWidget(consolePicture_);
    pictureSide->addStretch();
    pictureSide->addWidget(reship_, 0, Qt::AlignHCenter);

    auto* top = new QHBoxLayout;
    top->addLayout(facts, 1);
    top->addSpacing(6);
    top->addLayout(pictureSide);

    graph_ = new SalesGraph(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(name_);
    layout->addLayout(top);
    layout->addWidget(graph_, 0, Qt::AlignHCenter);

    // Polling keeps the window in step with whatever title becomes selected. The direct refresh
    // fills it before the first tick.
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &TitleSalesWindow::refresh);
    timer_.start();
    refresh();
}

void TitleSalesWindow::refresh() {
    // Rebuilt on every tick, and every label is rewritten even when nothing changed.
    sheet_ = titleSalesSheet(game_.state, game_.state.selectedTitle);
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    name_->setText(text(sheet_.name));
    date_->setText(text(sheet_.releaseDate));
    sold_->setText(text(sheet_.sold));
    stock_->setText(text(sheet_.stock));
    console_->setText(text(sheet_.consoleName));
    consolePicture_->setPixmap(consolePicture(sheet_.consolePicture));
    award_->setText(sheet_.shown ? text(sheet_.awardText) : QString());
    awardBadge_->setPixmap(awardBadge(sheet_.award));
    fame_->setText(sheet_.shown ? text(sheet_.hallOfFameText) : QString());
    fameBadge_->setPixmap(sheet_.hallOfFame ? badge(QColor(200, 60, 60), QStringLiteral("殿")) : QPixmap());
    reship_->setEnabled(sheet_.shown);
    graph_->setSheet(sheet_);
}

} // namespace xl::ui
