/*
 * Tests the icon strip widget on its own, outside the main window. The Strip fixture builds a test
 * game, gives the strip a fixed width and marks three icons available. It then pushes synthesized
 * mouse events straight into the widget. Each test drives hover, press, drag and release through
 * those helpers, then checks either the shared GameState (status text and ticker, pause flag) or
 * the iconActivated and fundsLabelClicked signals. The money panel test sweeps both number styles,
 * the widest funds of either sign and several strip widths, and checks where the panel and its
 * parts land.
 */
#include "core/money_text.h"
#include "scripted_ui.h"
#include "ui/icon_strip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace xl {
namespace {

using ui::IconStrip;

// A strip on its own, wide enough for the icons and the money panel, fed mouse events directly.
struct Strip {
    // t is declared before strip, so it is initialised first and the game exists when the strip is
    // built from *t->game.
    Strip() : t(test::newTestGame()), strip(*t->game) {
        // Only the width changes; the strip keeps its own height.
        strip.resize(720, strip.height());
        strip.setAvailable(3, true);  // hiring
        strip.setAvailable(6, true);  // staff list
        strip.setAvailable(14, true); // productivity, so only its greying can stop it
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // The global point is mapped from the local one so both agree, and sendEvent delivers
        // synchronously, so the effect is visible as soon as send returns.
        QMouseEvent e(type, at, strip.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&strip, &e);
    }
    // The centre of the icon's rectangle lies inside that icon whatever its size.
    QPoint over(int icon) const { return strip.iconRect(icon).center(); }
    // With held set, the move carries the left button in its buttons state, as a drag does.
    void move(QPoint at, bool held = false) {
        send(QEvent::MouseMove, at, Qt::NoButton, held ? Qt::LeftButton : Qt::NoButton);
    }
    void press(QPoint at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    // The released button is named, but it is no longer among the held buttons, following Qt's
    // convention for release events.
    void release(QPoint at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }

    std::unique_ptr<test::TestGame> t;
    IconStrip strip;
};

TEST(IconStrip, HoveringPostsTheIconsOwnNoticeAsWritten) {
    struct Case {
        int icon;
        int expansionUsed;
        const char* notice; // nullptr: the icon posts nothing
    };
    const Case cases[] = {
        {3, 0, "进行社员的雇用。"},
        {11, 0, "查看目前已发售游戏机的发售情况。"},
        // A greyed expansion icon still explains itself.
        {14, 1, "提高生产力，使游戏软件每次的出货数量上升。"},
        {2, 0, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh strip and game for each case, so hover state from the previous icon cannot carry
        // over.
        Strip s;
        GameState& st = s.t->s();
        st.company.strengthenedThisWeek = c.expansionUsed;
        // A prior notice and a ticker of -1 are seeded so that an icon posting nothing shows as
        // both left unchanged, while a posting icon must replace the text and reset the ticker to
        // 0.
        st.statusText = "之前的留言";
        st.statusTicker = -1;
        s.move(s.over(c.icon));
        EXPECT_EQ(st.statusText, c.notice ? c.notice : "之前的留言") << "icon " << c.icon;
        EXPECT_EQ(st.statusTicker, c.notice ? 0 : -1) << "icon " << c.icon;
    }
}

TEST(IconStrip, ThePressFollowsThePointerAndTheReleaseActsWhereItEnds) {
    Strip s;
    QSignalSpy acted(&s.strip, &IconStrip::iconActivated);

    // Pressed on icon 6 and released on icon 3: exactly one activation, carrying 3, not 6.
    s.press(s.over(6));
    s.move(s.over(3), true);
    s.release(s.over(3));
    ASSERT_EQ(acted.count(), 1);
    // takeFirst removes the recorded emission, so the later count checks start again from zero.
    EXPECT_EQ(acted.takeFirst().at(0).toInt(), 3);

    // Dragged off the icons, the press is dropped.
    s.press(s.over(3));
    // Three pixels past the right edge of the last icon, on the same row, is outside every icon.
    s.move(QPoint(s.strip.iconRect(15).right() + 3, s.over(3).y()), true);
    s.release(QPoint(s.strip.iconRect(15).right() + 3, s.over(3).y()));
    EXPECT_EQ(acted.count(), 0);

    // A greyed expansion icon neither presses nor acts, also when the press arrives by dragging.
    s.t->s().company.strengthenedThisWeek = 1;
    s.press(s.over(14));
    s.release(s.over(14));
    // Entering the greyed icon 14 by dragging from icon 3 must not turn into a press on it either.
    s.press(s.over(3));
    s.move(s.over(14), true);
    s.release(s.over(14));
    EXPECT_EQ(acted.count(), 0);
}

TEST(IconStrip, PauseTogglesOnEachPressAndItsReleaseDoesNothing) {
    Strip s;
    QSignalSpy acted(&s.strip, &IconStrip::iconActivated);
    const QPoint pause = s.over(ui::kIconPause);
    s.press(pause);
    // Pause acts on the press; the release that follows leaves the flag where the press put it.
    EXPECT_EQ(s.t->s().paused, 1);
    s.release(pause);
    EXPECT_EQ(s.t->s().paused, 1);
    s.press(pause);
    s.release(pause);
    EXPECT_EQ(s.t->s().paused, 0);
    // Pause never emits iconActivated.
    EXPECT_EQ(acted.count(), 0);
}

TEST(IconStrip, MoneyPanelShowsTheLongestFundsAndTheYearWhereverItStands) {
    Strip s;
    s.t->s().calendar.year = 12;
    QSignalSpy clicked(&s.strip, &IconStrip::fundsLabelClicked);
    const QFontMetrics fm(s.strip.font());
    for (const int style : {0, 1}) {
        s.t->s().moneyFormat = style;
        // The largest funds of each sign give the longest money text, so the panel is measured at
        // its widest.
        for (const double funds : {-999'999'999'999'999.0, 999'999'999'999'999.0}) {
            s.t->s().company.funds = funds;
            // The panel is refreshed after the state changes so that the size hint and the panel
            // width reflect the new text.
            s.strip.refreshMoney();
            const int narrowest = s.strip.minimumSizeHint().width();
            // The panel moves to the right edge once it fits there whole after the icons.
            const int rightEdgeFrom = IconStrip::kNarrowPanelX + s.strip.moneyPanel().panel.width() + 2;
            // The four widths straddle the threshold: the narrowest allowed, one pixel short of
            // it, exactly on it, and well beyond it.
            for (const int width : {narrowest, rightEdgeFrom - 1, rightEdgeFrom, 1000}) {
                s.strip.resize(width, s.strip.height());
                const IconStrip::MoneyPanel m = s.strip.moneyPanel();
                const std::string where =
                    "style " + std::to_string(style) + ", width " + std::to_string(width);
                // At or past the threshold the panel keeps a 2 px margin from the right edge, e.g.
                // width 1000 with a 300 px panel puts its left at 698; below the threshold it
                // stays at x 407.
                EXPECT_EQ(m.panel.left(), width >= rightEdgeFrom ? width - m.panel.width() - 2 : 407)
                    << where;
                EXPECT_GT(m.panel.left(), s.strip.iconRect(IconStrip::kIcons - 1).right()) << where;
                EXPECT_LE(m.panel.right(), width - 1) << where;
                const QString money = QString::fromStdString(MoneyText(funds, style)) + QStringLiteral("円");
                // Each text, measured in the strip's own font, must fit the rectangle laid out for
                // it.
                EXPECT_LE(fm.horizontalAdvance(money), m.funds.width()) << where;
                EXPECT_LE(fm.horizontalAdvance(QStringLiteral("12年目")), m.year.width()) << where;
                for (const QRect& r : {m.label, m.funds, m.year}) EXPECT_TRUE(m.panel.contains(r)) << where;
                EXPECT_LE(m.label.right(), m.funds.left()) << where;
                EXPECT_LE(m.funds.right(), m.year.left()) << where;
                s.press(m.label.center());
                s.release(m.label.center());
            }
        }
    }
    // 2 styles × 2 funds values × 4 widths gives 16 clicks on the label, and each one must emit.
    EXPECT_EQ(clicked.count(), 16) << "资金 answers wherever the panel stands";
}

} // namespace
} // namespace xl
