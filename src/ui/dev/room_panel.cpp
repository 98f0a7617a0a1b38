/*
 * Shows one development room's project as read-only labels. The constructor builds every label
 * once. showRoom copies a DeskWindowView's ready-made strings into them on each call and greys the
 * genre and theme while they are undecided. The panel keeps no game state except the console
 * picture index last shown, which lets showRoom skip reloading an unchanged picture. Top to
 * bottom, it lays out the points grid beside the console box, then genre and theme, then the
 * project line with bugs, then the progress row with its bar.
 */
#include "ui/dev/room_panel.h"

#include "ui/assets.h"
#include "ui/icon_assets.h"
#include "ui/staff/person_widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace xl::ui {

namespace {

// Text colour of the genre and theme fields while the view marks them as not chosen.
const QColor kUndecided(0x80, 0x80, 0x80); // 8421504

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A sunken, right-aligned white box 18 px high; a width of 0 leaves the width free.
QLabel* field(QWidget* parent, int width = 0) {
    auto* l = new QLabel(parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setStyleSheet(QStringLiteral("background:white;padding:0 3px;"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedHeight(18);
    if (width > 0) l->setFixedWidth(width);
    return l;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color:#503c20;"));
    return l;
}

// Rebuilds the full stylesheet so the background and padding set by field survive the colour
// change; comparing first avoids reapplying an identical stylesheet on every showRoom.
void setColour(QLabel* l, const QColor& c) {
    const QString sheet = QStringLiteral("background:white;padding:0 3px;color:%1;").arg(c.name());
    if (l->styleSheet() != sheet) l->setStyleSheet(sheet);
}

} // namespace

RoomPanel::RoomPanel(QWidget* parent) : QWidget(parent) {
    // Small fields and tight rows: the desk window fits beside the scene in the main window's area.
    auto* points = new QGridLayout;
    points->setHorizontalSpacing(4);
    points->setVerticalSpacing(1);
    // Rows 0 to 3 hold the four points, and index k here matches points[k] and focus[k] of the
    // view. Each focus label is a narrow red text beside its value.
    static const char* const kPoints[] = {"趣味性", "独创性", "画面", "音乐"};
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        points->addWidget(caption(QString::fromUtf8(kPoints[k]), this), k, 0);
        points_[i] = field(this, 52);
        points_[i]->setObjectName(QStringLiteral("LabelPoint%1").arg(k));
        points->addWidget(points_[i], k, 1);
        focus_[i] = new QLabel(this);
        focus_[i]->setStyleSheet(QStringLiteral("color:#d01010;"));
        focus_[i]->setFixedWidth(30);
        points->addWidget(focus_[i], k, 2);
    }
    // Game size and fame continue the same grid on rows 4 and 5.
    points->addWidget(caption(QStringLiteral("游戏容量"), this), 4, 0);
    capacity_ = field(this, 52);
    capacity_->setObjectName(QStringLiteral("LabelCapacity"));
    points->addWidget(capacity_, 4, 1);
    points->addWidget(caption(QStringLiteral("知名度"), this), 5, 0);
    fame_ = field(this, 52);
    fame_->setObjectName(QStringLiteral("LabelFame"));
    points->addWidget(fame_, 5, 1);

    picture_ = new QLabel(this);
    picture_->setFixedSize(96, 72);
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    console_ = new QLabel(this);
    console_->setAlignment(Qt::AlignCenter);
    target_ = new QLabel(this);
    target_->setAlignment(Qt::AlignCenter);
    target_->setToolTip(QStringLiteral("对象年龄层"));
    auto* consoleBox = new QVBoxLayout;
    consoleBox->setSpacing(1);
    consoleBox->addWidget(picture_, 0, Qt::AlignHCenter);
    consoleBox->addWidget(console_);
    consoleBox->addWidget(target_);
    consoleBox->addStretch();

    auto* upper = new QHBoxLayout;
    upper->addLayout(points);
    upper->addStretch();
    upper->addLayout(consoleBox);

    // Genre and theme read as names, so they switch to left alignment after field set them
    // right-aligned.
    genre_ = field(this, 92);
    genre_->setObjectName(QStringLiteral("LabelGenre"));
    genre_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    theme_ = field(this, 92);
    theme_->setObjectName(QStringLiteral("LabelTheme"));
    theme_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* kinds = new QHBoxLayout;
    kinds->setSpacing(4);
    kinds->addWidget(caption(QStringLiteral("类型"), this));
    kinds->addWidget(genre_);
    kinds->addSpacing(6);
    kinds->addWidget(caption(QStringLiteral("游戏内容"), this));
    kinds->addWidget(theme_);
    kinds->addStretch();

    project_ = new QLabel(this);
    project_->setObjectName(QStringLiteral("LabelProject"));
    project_->setStyleSheet(QStringLiteral("color:#203c80;font-weight:bold;"));
    bugs_ = field(this, 44);
    bugs_->setObjectName(QStringLiteral("LabelBugs"));
    auto* projectRow = new QHBoxLayout;
    projectRow->setSpacing(4);
    projectRow->addWidget(project_);
    projectRow->addStretch();
    projectRow->addWidget(caption(QStringLiteral("错误"), this));
    projectRow->addWidget(bugs_);

    progress_ = field(this, 86);
    progress_->setObjectName(QStringLiteral("LabelProgress"));
    percent_ = new QLabel(this);
    percent_->setObjectName(QStringLiteral("LabelPercent"));
    percent_->setFixedWidth(34);
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar_ = new ValueBar(QColor(60, 140, 220), this);
    bar_->setFixedHeight(10);
    auto* status = new QHBoxLayout;
    status->setSpacing(4);
    status->addWidget(caption(QStringLiteral("开发状况"), this));
    status->addWidget(progress_);
    status->addWidget(percent_);
    status->addWidget(bar_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addLayout(upper);
    layout->addLayout(kinds);
    layout->addLayout(projectRow);
    layout->addLayout(status);
}

void RoomPanel::showRoom(const DeskWindowView& v) {
    // Assumes the view carries exactly four points and four focus strings, matching the four rows
    // built in the constructor.
    for (std::size_t k = 0; k < 4; ++k) {
        points_[k]->setText(qs(v.points[k]));
        focus_[k]->setText(qs(v.focus[k]));
    }
    capacity_->setText(qs(v.capacity));
    fame_->setText(qs(v.fame));
    // shownPicture_ starts at −1, so the first call loads the picture whenever the view's index is
    // not −1.
    if (v.consolePicture != shownPicture_) {
        shownPicture_ = v.consolePicture;
        picture_->setPixmap(picture(icons::consolePicture(shownPicture_)));
    }
    console_->setText(qs(v.console));
    genre_->setText(qs(v.genre));
    // Black once chosen, grey otherwise; setColour leaves the stylesheet alone when the colour is
    // unchanged.
    setColour(genre_, v.genreChosen ? Qt::black : kUndecided);
    theme_->setText(qs(v.theme));
    setColour(theme_, v.themeChosen ? Qt::black : kUndecided);
    target_->setText(qs(v.target));
    project_->setText(qs(v.project));
    progress_->setText(qs(v.progress));
    percent_->setText(qs(v.percent));
    // The bar takes a fraction, so a percentValue of 45 becomes 0.45.
    bar_->setShare(v.percentValue / 100.0);
    bugs_->setText(qs(v.bugs));
}

} // namespace xl::ui
