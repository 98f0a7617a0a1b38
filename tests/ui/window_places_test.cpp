// Where child windows open: wholly inside the main window's area, over nobody's caption or buttons,
// the main window growing for a place beyond it; and the order they lie in.

#include "dev/dev_tables.h"
#include "game/game_windows.h"
#include "modal_helpers.h"
#include "program.h"
#include "ui/tool/image_button.h"
#include "ui/tool/tool_window.h"
#include "ui/window_host.h"
#include "ui/window_places.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace xl {
namespace {

using ui::PlaceRequest;
using ui::placeWindow;

// The opening layout of a game at 720 × 480: the office, the tool window with its buttons at the
// bottom, the staff list under the office.
struct Layout {
    QRect scene{0, 0, 470, 318};
    QRect tool{470, 0, 246, 452};
    QRect toolButtons{476, 380, 234, 66};
    QRect staff{0, 318, 380, 160};

    PlaceRequest request(QRect wanted, QSize largest = {720, 480}) const {
        PlaceRequest r{.wanted = wanted, .area = {720, 480}, .largest = largest};
        r.frames = {tool, staff};
        for (const QRect& w : {scene, tool, staff})
            r.keepClear.push_back(QRect(w.topLeft(), QSize(w.width(), 22)));
        r.keepClear.push_back(toolButtons);
        return r;
    }
};

bool covers(const QRect& w, const PlaceRequest& r) {
    for (const QRect& k : r.keepClear)
        if (w.intersects(k)) return true;
    return false;
}

TEST(WindowPlaces, AWindowOpensInsideTheAreaOverNoCaptionOrButton) {
    const Layout l;
    const struct Case {
        const char* what;
        QRect wanted;
        QSize largest;
        QPoint at;  // where it opens; (-1, -1): anywhere that covers nothing
        QSize area; // the area it needs
    } cases[] = {
        {"a free place inside is kept", {20, 40, 200, 150}, {720, 480}, {20, 40}, {720, 480}},
        {"a place beyond the area grows it when the screen has room",
         {716, 0, 380, 452},
         {1200, 800},
         {716, 0},
         {1096, 480}},
        {"a place below the area grows it downwards",
         {470, 453, 270, 280},
         {1200, 800},
         {470, 453},
         {740, 733}},
        {"without room on the screen the window comes inside",
         {716, 0, 200, 200},
         {720, 480},
         {-1, -1},
         {720, 480}},
        {"a window over the tool window's buttons stands aside",
         {380, 218, 300, 230},
         {720, 480},
         {-1, -1},
         {720, 480}},
    };
    for (const Case& c : cases) {
        const PlaceRequest r = l.request(c.wanted, c.largest);
        const ui::Placement p = placeWindow(r);
        const QRect opened(p.at, c.wanted.size());
        EXPECT_EQ(p.area, c.area) << c.what;
        if (c.at != QPoint(-1, -1)) {
            EXPECT_EQ(p.at, c.at) << c.what;
        }
        EXPECT_TRUE(QRect(QPoint(0, 0), p.area).contains(opened)) << c.what;
        EXPECT_FALSE(covers(opened, r)) << c.what;
    }
}

TEST(WindowPlaces, WithNoFreePlaceABodyIsCoveredRatherThanACaption) {
    const Layout l;
    // Taller than the office below its caption: a window's body is covered, never a caption or a button.
    const PlaceRequest r = l.request({716, 0, 300, 300}, {720, 480});
    const ui::Placement p = placeWindow(r);
    const QRect opened(p.at, QSize(300, 300));
    EXPECT_EQ(p.area, QSize(720, 480));
    EXPECT_TRUE(QRect(0, 0, 720, 480).contains(opened));
    EXPECT_FALSE(covers(opened, r));
}

TEST(WindowPlaces, AWindowLargerThanTheAreaKeepsItsCornerInIt) {
    EXPECT_EQ(ui::insideArea({-30, 500, 900, 700}, {720, 480}), QPoint(0, 0));
    EXPECT_EQ(ui::insideArea({650, 420, 200, 100}, {720, 480}), QPoint(520, 380));
    EXPECT_EQ(ui::insideArea({-5, -9, 100, 100}, {720, 480}), QPoint(0, 0));
}

QString nameOf(const QMdiSubWindow* w) {
    return w->objectName();
}

// What of a window must stay in sight: its caption and its buttons, in the area's coordinates.
std::vector<QRect> captionAndButtons(QMdiSubWindow* w) {
    const QRect frame = w->geometry();
    std::vector<QRect> keep = {QRect(frame.topLeft(), QSize(frame.width(), w->widget()->y()))};
    for (QWidget* b : w->widget()->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(b) || qobject_cast<ui::ImageButton*>(b)) && b->isVisibleTo(w))
            keep.push_back(QRect(b->mapTo(w, QPoint(0, 0)) + frame.topLeft(), b->size()));
    return keep;
}

// Every window lies wholly inside the area, and none covers the caption or a button of one below it.
void expectAllInSight(test::Program& p, const char* when) {
    QMdiArea* area = p.window.mdiArea();
    const QRect inside(QPoint(0, 0), area->viewport()->size());
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (qsizetype i = 0; i < stack.size(); ++i) {
        if (!stack[i]->isVisible() || stack[i]->isMinimized()) continue;
        EXPECT_TRUE(inside.contains(stack[i]->geometry())) << when << ": " << nameOf(stack[i]).toStdString();
        for (const QRect& keep : captionAndButtons(stack[i]))
            for (qsizetype j = i + 1; j < stack.size(); ++j)
                EXPECT_FALSE(stack[j]->isVisible() && stack[j]->geometry().intersects(keep))
                    << when << ": " << nameOf(stack[j]).toStdString() << " covers part of "
                    << nameOf(stack[i]).toStdString();
    }
}

TEST(WindowPlaces, EveryWindowOpensInsideTheAreaAndHidesNoCaptionOrButton) {
    test::Program p(test::Program::Start::NewGame);
    expectAllInSight(p, "a new game");
    QMdiSubWindow* staff = p.windows().window(WindowId::StaffList);
    QMdiSubWindow* titles = p.windows().window(WindowId::OwnTitles);
    EXPECT_FALSE(staff->geometry().intersects(titles->geometry())) << "both lists show whole";

    // The desk window opens while the tool window shows the company; the staff page's buttons, which
    // come up with the next click on an employee, stay clear all the same.
    GameState& s = p.game->state;
    s.devRooms[0].state = kRoomGame;
    p.windows().open(WindowId::DeskWindow1);
    expectAllInSight(p, "the first room's desk window");
    s.toolWindowPage = kToolPageStaff;
    s.selectedPerson = s.company.roster[0];
    s.selectedWalker = 0;
    p.windows().content<ui::ToolWindow>(WindowId::Tool)->refresh();
    expectAllInSight(p, "the staff page under the desk window");
    p.windows().open(WindowId::ConsoleInfo);
    expectAllInSight(p, "the console information");
}

// A caption that grows with the game (the staff list's yearly fees) widens its window rather than
// being cut short.
TEST(WindowPlaces, AChildWindowWidensForItsCaption) {
    test::Program p(test::Program::Start::NewGame);
    QMdiSubWindow* staff = p.windows().window(WindowId::StaffList);
    const int width = staff->width();
    const QString caption = QStringLiteral("自社社员 (65人) 年内合约金 9999亿9999万9999円 —— 自社社员");
    staff->widget()->setWindowTitle(caption);
    staff->setWindowTitle(caption);
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    EXPECT_GT(staff->width(), width);
    EXPECT_GT(staff->width(), QFontMetrics(bold).horizontalAdvance(caption));
    EXPECT_EQ(staff->minimumWidth(), staff->width()) << "still of one width";
}

TEST(WindowPlaces, TheOfficeStaysUnderTheWindowsStandingOnIt) {
    test::Program p(test::Program::Start::NewGame);
    p.game->state.devRooms[0].state = kRoomGame;
    QWidget* desk = p.windows().open(WindowId::DeskWindow1);
    ASSERT_TRUE(desk);
    QMdiSubWindow* scene = p.windows().window(WindowId::Scene);
    // A click in the office makes it the active window.
    p.window.mdiArea()->setActiveSubWindow(scene);
    auto stack = [&] { return p.window.mdiArea()->subWindowList(QMdiArea::StackingOrder); };
    EXPECT_TRUE(test::waitUntil([&] { return stack().front() == scene; }));
    EXPECT_EQ(stack().back(), desk);
    EXPECT_EQ(p.window.mdiArea()->activeSubWindow(), scene) << "it is still the one that takes the keys";
}

TEST(WindowPlaces, ALoadPutsTheWindowsBackInTheOrderTheyWereSavedIn) {
    test::Program p(test::Program::Start::NewGame);
    GameState& s = p.game->state;
    s.devRooms[0].state = kRoomGame;
    p.windows().open(WindowId::DeskWindow1);
    // The player clicks the lists and the tool window to the front, in an order no opening gives.
    for (const WindowId id : {WindowId::Tool, WindowId::StaffList, WindowId::OwnTitles})
        p.windows().window(id)->raise();
    auto order = [&] {
        std::vector<QString> names;
        for (QMdiSubWindow* w : p.window.mdiArea()->subWindowList(QMdiArea::StackingOrder))
            names.push_back(nameOf(w));
        return names;
    };
    const std::vector<QString> saved = order();
    p.windows().recordPlacement();
    const auto places = s.windowPlace;

    CloseGameWindows(*p.game);
    ASSERT_TRUE(test::waitUntil([&] { return p.window.mdiArea()->subWindowList().isEmpty(); }));
    s.windowPlace = places;
    RestoreGameWindows(*p.game);
    EXPECT_TRUE(test::waitUntil([&] { return order() == saved; }));
    EXPECT_EQ(order().front(), QStringLiteral("SceneWindow"));
}

} // namespace
} // namespace xl
