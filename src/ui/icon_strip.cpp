/*
 * Draws and handles the main window's icon strip, together with a money panel holding funds, year
 * and game-speed buttons. Hover and press are tracked locally. A press marks an icon, and dragging
 * with the button held carries the press along. The release emits iconActivated only over that
 * same icon, and only when it is available and not greyed. The pause icon toggles on the press
 * instead. refreshMoney repaints only when funds, year, pause or the week's expansion change. The
 * panel's geometry is recomputed from the font whenever it is needed.
 */
#include "ui/icon_strip.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/settings.h"
#include "game/step_frame.h"
#include "ui/assets.h"
#include "ui/icon_assets.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace xl::ui {

namespace {

// One notice and tooltip per icon; a null entry shows neither.
struct IconInfo {
    const char* notice;
    const char* tip;
};

// By icon number (the picture triple 3i of the strip).
const IconInfo kIconInfo[IconStrip::kIcons] = {
    {"进行游戏的保存。", "游戏的保存"},
    {"进行游戏的读取。", "游戏的读取"},
    {nullptr, nullptr},
    {"进行社员的雇用。", "雇用社员"},
    {"更换开发中使用的计算机。", "购买计算机"},
    {"获得游戏机的开发许可，可以在新的游戏机上开发游戏软件。", "获得开发许可"},
    {"查看自社雇用社员的信息。", "社员信息"},
    {"查看游戏软件销售量的前100位排名。", "销售量前100位排名"},
    {"查看自社发售软件的信息。", "自社软件信息"},
    {"购买新的技能。", "购买技能"},
    {"向秘书了解会社的现状。", "和秘书谈话"},
    {"查看目前已发售游戏机的发售情况。", "游戏机信息"},
    {"可以提升会社的知名度。", "开发知名度"},
    {"开发类型，可以在游戏开发中使用新的游戏类型。", "开发类型"},
    {"提高生产力，使游戏软件每次的出货数量上升。", "开发生产力"},
    {"前往银行，可以申请贷款。", "前往银行"},
};

static_assert(std::size(kGameSpeeds) == 3, "one button beside the year for each game speed");

QString speedButtonText(int speed) {
    // For example, 2 gives "2×".
    return QString::number(speed) + QStringLiteral("×");
}

} // namespace

IconStrip::IconStrip(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
    setMouseTracking(true);
    setFixedHeight(icons::kStripHeight);
    // Every icon starts unavailable except pause, which needs no window; setAvailable enables the
    // others.
    available_.fill(false);
    available_[kIconPause] = true;
}

QSize IconStrip::sizeHint() const {
    return {icons::kWidth * kIcons + 300, icons::kStripHeight};
}

void IconStrip::setAvailable(int icon, bool available) {
    available_[static_cast<std::size_t>(icon)] = available;
    update();
}

QRect IconStrip::iconRect(int icon) const {
    // Icons sit side by side from x = 1 with no gap. Icon 3, for example, spans x 76 to 100.
    return {1 + icon * icons::kWidth, 1, icons::kWidth, icons::kHeight};
}

int IconStrip::iconAt(QPoint p) const {
    for (int i = 0; i < kIcons; ++i)
        if (iconRect(i).contains(p)) return i;
    return -1;
}

bool IconStrip::greyed(int icon) const {
    // Only the three expansion icons can grey out, and they all do so together under the same game
    // condition.
    return isExpansionIcon(icon) && !expansionAvailable(game_.state);
}

QPixmap IconStrip::pictureFor(int icon) const {
    // Precedence is greyed first, then the pause switch while paused, then an available held
    // press, then hover. icon - kIconFame gives 0 to 2 for the greyed pictures.
    if (greyed(icon)) return picture(icons::greyed(icon - kIconFame));
    if (icon == kIconPause && game_.state.paused == 1) return picture(icons::pressed(icon));
    if (icon == pressed_ && available_[static_cast<std::size_t>(icon)]) return picture(icons::pressed(icon));
    if (icon == hovered_ && icon != kIconPause) return picture(icons::hover(icon));
    return picture(icons::normal(icon));
}

void IconStrip::refreshMoney() {
    const GameState& s = game_.state;
    const QString funds =
        QString::fromStdString(MoneyText(s.company.funds, s.moneyFormat)) + QStringLiteral("円");
    const QString year = QString::number(s.calendar.year) + QStringLiteral("年目");
    // The greyed expansion icons and the pause switch follow the game, not the mouse.
    const int look = s.company.strengthenedThisWeek * 2 + s.paused;
    if (funds != fundsText_ || year != yearText_ || look != look_) {
        fundsText_ = funds;
        if (year.size() != yearText_.size()) updateGeometry(); // a longer year widens the panel
        yearText_ = year;
        look_ = look;
        update();
    }
}

void IconStrip::setSpeed(int speed) {
    if (speed == speed_) return;
    speed_ = speed;
    update();
}

void IconStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(212, 204, 188));
    p.setPen(QColor(250, 246, 236));
    p.drawLine(0, 0, width(), 0);
    p.setPen(QColor(130, 120, 104));
    p.drawLine(0, height() - 1, width(), height() - 1);
    for (int i = 0; i < kIcons; ++i) {
        const QRect r = iconRect(i);
        const QPixmap pic = pictureFor(i);
        // Unavailable icons are drawn at 40% opacity. Greyed ones already have their own picture
        // and are drawn at full opacity.
        if (!available_[static_cast<std::size_t>(i)] && !greyed(i)) p.setOpacity(0.4);
        // A missing picture shows as a flat box inset one pixel.
        if (pic.isNull()) {
            p.fillRect(r.adjusted(1, 1, -1, -1), QColor(180, 172, 156));
        } else {
            p.drawPixmap(r.topLeft(), pic);
        }
        p.setOpacity(1.0);
    }

    const MoneyPanel m = moneyPanel();
    p.fillRect(m.panel, QColor(36, 40, 58));
    p.setPen(QColor(90, 96, 120));
    p.drawRect(m.panel.adjusted(0, 0, -1, -1));
    auto shadowText = [&](const QRect& r, int flags, const QString& t, const QColor& c) {
        p.setPen(QColor(0, 0, 0));
        p.drawText(r.translated(1, 1), flags, t);
        p.setPen(c);
        p.drawText(r, flags, t);
    };
    shadowText(m.label, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("资金"), QColor(250, 214, 96));
    shadowText(m.funds, Qt::AlignVCenter | Qt::AlignRight, fundsText_, QColor(255, 255, 255));
    shadowText(m.year, Qt::AlignVCenter | Qt::AlignRight, yearText_, QColor(160, 230, 255));
    for (std::size_t k = 0; k < m.speeds.size(); ++k) {
        const QRect r = m.speeds[k];
        // The button for the current speed is drawn gold.
        const bool chosen = kGameSpeeds[k] == speed_;
        p.fillRect(r, chosen ? QColor(250, 214, 96) : QColor(58, 64, 88));
        p.setPen(chosen ? QColor(120, 96, 30) : QColor(110, 118, 146));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(chosen ? QColor(36, 40, 58) : QColor(200, 206, 226));
        p.drawText(r, Qt::AlignCenter, speedButtonText(kGameSpeeds[k]));
    }
}

IconStrip::MoneyPanel IconStrip::moneyPanel() const {
    // Wide enough for the longest amount either style can show, so the panel never changes size
    // while the funds move and never cuts them.
    const QFontMetrics fm(font());
    constexpr int kPad = 6, kGap = 10;
    const int labelWidth = fm.horizontalAdvance(QStringLiteral("资金"));
    const int fundsWidth = std::max(fm.horizontalAdvance(QStringLiteral("-999兆9999亿9999万9999円")),
                                    fm.horizontalAdvance(QStringLiteral("-999,999,999,999,999円")));
    const int yearWidth =
        std::max(fm.horizontalAdvance(QStringLiteral("99年目")), fm.horizontalAdvance(yearText_));
    constexpr int kSpeedGap = 2;
    // Sized for "4×", and all three buttons get that same width.
    const int speedWidth = fm.horizontalAdvance(speedButtonText(4)) + 8;
    const int speedsWidth = 3 * speedWidth + 2 * kSpeedGap;
    const int panelWidth =
        kPad + labelWidth + kGap + fundsWidth + kGap + yearWidth + kGap + speedsWidth + kPad;
    // At the right edge of the strip once it fits there whole after the icons (679 pixels without the
    // speed buttons), else right after the icons.
    const int x = width() >= kNarrowPanelX + panelWidth + 2 ? width() - panelWidth - 2 : kNarrowPanelX;
    MoneyPanel m;
    m.panel = QRect(x, 2, panelWidth, height() - 4);
    m.label = QRect(x + kPad, m.panel.top(), labelWidth, m.panel.height());
    m.funds = QRect(m.label.right() + 1 + kGap, m.panel.top(), fundsWidth, m.panel.height());
    m.year = QRect(m.funds.right() + 1 + kGap, m.panel.top(), yearWidth, m.panel.height());
    // A button is at most the font height plus 4 and leaves at least 4 pixels above and below
    // inside the panel.
    const int buttonHeight = std::min(m.panel.height() - 8, fm.height() + 4);
    int bx = m.year.right() + 1 + kGap;
    for (QRect& r : m.speeds) {
        r = QRect(bx, m.panel.center().y() - buttonHeight / 2, speedWidth, buttonHeight);
        bx += speedWidth + kSpeedGap;
    }
    return m;
}

QSize IconStrip::minimumSizeHint() const {
    // The narrow place of the panel must still show all of it.
    return {kNarrowPanelX + moneyPanel().panel.width() + 2, icons::kStripHeight};
}

void IconStrip::hover(int icon, bool buttonHeld) {
    if (icon != hovered_) {
        hovered_ = icon;
        update();
    }
    // With the button held the press goes wherever the pointer goes: the icon under it looks pressed
    // and is the one the release acts on; off the icons the press is dropped.
    if (buttonHeld) {
        // The pause icon, greyed icons and the space off the icons never take a press.
        const int press = icon >= 0 && icon != kIconPause && !greyed(icon) ? icon : -1;
        if (press != pressed_) {
            pressed_ = press;
            update();
        }
    }
    if (icon < 0) return;
    const IconInfo& info = kIconInfo[icon];
    // The icons describe themselves; these are not the secretary's hints and carry no signature.
    if (info.notice) ShowNotice(game_.state, info.notice);
    if (info.tip)
        setToolTip(QString::fromUtf8(info.tip));
    else
        setToolTip(QString());
}

void IconStrip::mouseMoveEvent(QMouseEvent* e) {
    // Moves report whether the left button is held, which is what lets a drag carry the press.
    hover(iconAt(e->position().toPoint()), e->buttons() & Qt::LeftButton);
}

void IconStrip::leaveEvent(QEvent*) {
    // Leaving the strip drops both hover and press, so a release outside it never activates
    // anything.
    hovered_ = -1;
    pressed_ = -1;
    update();
}

void IconStrip::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint pos = e->position().toPoint();
    const MoneyPanel m = moneyPanel();
    // The label's hit box is widened 4 pixels on each side.
    if (m.label.adjusted(-4, 0, 4, 0).contains(pos)) {
        emit fundsLabelClicked();
        return;
    }
    for (std::size_t k = 0; k < m.speeds.size(); ++k) {
        if (m.speeds[k].contains(pos)) {
            // Only emits the chosen speed. speed_ changes through setSpeed, which also moves the
            // highlight.
            emit speedClicked(kGameSpeeds[k]);
            return;
        }
    }
    const int icon = iconAt(pos);
    if (icon < 0) return;
    if (icon == kIconPause) {
        // The pause switch acts on the press; its release does nothing.
        TogglePause(game_.state);
        update();
        return;
    }
    // Greyed icons ignore presses. Unavailable ones record the press but are not drawn pressed,
    // and their release emits nothing.
    if (greyed(icon)) return;
    pressed_ = icon;
    update();
}

void IconStrip::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const int icon = pressed_;
    // The press is cleared before any check, so every release ends it whatever happens next.
    pressed_ = -1;
    update();
    // Activation needs the release to land on the same icon that holds the press.
    if (icon < 0 || icon != iconAt(e->position().toPoint())) return;
    if (greyed(icon) || !available_[static_cast<std::size_t>(icon)]) return;
    emit iconActivated(icon);
}

} // namespace xl::ui
