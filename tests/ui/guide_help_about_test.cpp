// The beginner's guide above the game, the help window beside it and the about box.

#include "core/beginner_stage.h"
#include "core/messages.h"
#include "dev/dev_tables.h"
#include "game/new_game.h"
#include "modal_helpers.h"
#include "program.h"
#include "staff/beginner_guide.h"
#include "ui/conversation_dialog.h"
#include "ui/icon_ids.h"
#include "ui/icon_strip.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/help_pages.h"
#include "ui/shell/help_window.h"
#include "ui/staff/beginner_guide_window.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace xl {
namespace {

using test::answeringConversations;
using test::clickButton;
using test::Program;
using test::waitUntil;
using test::whenModal;

// Yields the guide's content widget for the Guide id; every test checks the pointer before using
// it.
ui::BeginnerGuideWindow* guide(Program& p) {
    return p.windows().content<ui::BeginnerGuideWindow>(WindowId::Guide);
}

// Converts using the view's explicit length, so the text needs no terminating null; guide and help
// texts are compared as QStrings.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The mode window's beginner choice, as the player makes it from the title screen.
void chooseBeginnerMode(Program& p) {
    // Dialogs raised by starting beginner mode are answered, so the call returns without a player.
    answeringConversations([&] { StartBeginnerMode(*p.game); });
}

// The guide's remembered position is class-level state that outlives any one window. Clearing it
// before and after each test stops a guide moved in one test from opening at that spot in the
// next.
struct GuideTest : ::testing::Test {
    void SetUp() override { ui::BeginnerGuideWindow::forgetPosition(); }
    void TearDown() override { ui::BeginnerGuideWindow::forgetPosition(); }
};

TEST_F(GuideTest, ABeginnerGameShowsTheGuideTypingFromItsFirstLineAndHiringMovesItOn) {
    Program p;
    chooseBeginnerMode(p);
    ui::BeginnerGuideWindow* g = guide(p);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(g->isWindow()) << "the guide stands above the game, not inside it";
    EXPECT_EQ(g->windowTitle(), QStringLiteral("初学者模式"));
    // Waits until typing has begun; the check below then requires what is shown to be a prefix of
    // the company-name stage's full text.
    ASSERT_TRUE(waitUntil([&] { return !g->model().visibleText().empty(); }));
    EXPECT_TRUE(qs(guideText(kGuideCompanyName)).startsWith(QString::fromStdString(g->model().visibleText())))
        << "typing the company-name stage from its first character";
    // It overlaps the main window's lower right corner, and keeps to it when the main window takes its
    // in-game size.
    auto overlapsCorner = [&] {
        const QRect main = p.window.frameGeometry();
        const QRect own = g->frameGeometry();
        return own.right() > main.right() && own.bottom() > main.bottom() && own.left() < main.right() &&
               own.top() < main.bottom();
    };
    EXPECT_TRUE(overlapsCorner());
    // Kept so the test can show the main window changed size on entering the game and the guide
    // still straddles the new corner.
    const QSize titleSize = p.window.size();

    answeringConversations([&] { StartNewGame(*p.game, "测试", true); });
    p.window.enterGame();
    EXPECT_EQ(guide(p), g) << "the new game keeps the guide";
    EXPECT_NE(p.window.size(), titleSize);
    EXPECT_TRUE(overlapsCorner());
    // Starting the game moves the stage on to hiring, and the guide types that stage's whole text.
    EXPECT_TRUE(waitUntil([&] { return g->model().visibleText() == guideText(kGuideHire); }));

    // A click completes the line at once and leaves the guide open.
    whenModal("fGMSKoyou", [](QWidget* d) { clickButton(d, QStringLiteral("Command2")); });
    p.window.action(QStringLiteral("mKoudouKoyou"))->trigger();
    EXPECT_EQ(p.game->state.beginnerStage, kGuideOpenRoom);
    // Waits until the new line is part-typed. The first click then completes it at once, and a
    // second click on the finished line leaves the guide open.
    ASSERT_TRUE(waitUntil([&] { return !g->model().visibleText().empty() && g->model().typing(); }));
    QTest::mouseClick(g, Qt::LeftButton);
    EXPECT_EQ(g->model().visibleText(), guideText(kGuideOpenRoom));
    QTest::mouseClick(g, Qt::LeftButton);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(guide(p), g);
}

TEST_F(GuideTest, TheTitleScreenClosesTheGuideAndTheNextOneComesBackWhereItWasLeft) {
    Program p;
    chooseBeginnerMode(p);
    answeringConversations([&] { StartNewGame(*p.game, "测试", true); });
    p.window.enterGame();
    // QPointer, since returning to the title deletes the guide and the test waits for that below.
    QPointer<ui::BeginnerGuideWindow> g = guide(p);
    ASSERT_TRUE(g);
    const QPoint left(40, 50);
    g->move(left);
    // The client area's top left, not the frame's, is what the next guide must reproduce.
    const QPoint client = g->geometry().topLeft();

    answeringConversations([&] { ReturnToTitle(*p.game); });
    EXPECT_FALSE(p.windows().isOpen(WindowId::Guide));
    EXPECT_TRUE(waitUntil([&] { return !g; })) << "the guide is gone with the game";

    chooseBeginnerMode(p);
    ASSERT_TRUE(guide(p));
    EXPECT_EQ(guide(p)->geometry().topLeft(), client);
}

// The guide never covers what its stage asks the player to click: here the first room's desk window,
// put right under the guide's corner.
TEST_F(GuideTest, StandsAsideFromWhatItsStageAsksFor) {
    Program p;
    chooseBeginnerMode(p);
    answeringConversations([&] { StartNewGame(*p.game, "测试", true); });
    p.window.enterGame();
    ui::BeginnerGuideWindow* g = guide(p);
    ASSERT_TRUE(g);
    GameState& s = p.game->state;
    // Puts the first room into its game state before the desk window is opened.
    s.devRooms[0].state = kRoomGame;
    auto* desk = qobject_cast<QMdiSubWindow*>(p.windows().open(WindowId::DeskWindow1));
    ASSERT_TRUE(desk);
    // Maps the guide's frame centre into the desk's parent coordinates and centres the desk there.
    // The ASSERT confirms the setup overlaps before the stage changes.
    const QPoint under = desk->parentWidget()->mapFromGlobal(g->frameGeometry().center());
    desk->move(under - QPoint(desk->width() / 2, desk->height() / 2));
    ASSERT_TRUE(g->frameGeometry().intersects(QRect(desk->mapToGlobal(QPoint(0, 0)), desk->size())));

    s.beginnerStage = kGuideShipFromDesk;
    // Requires at least one target, so an empty list cannot pass, and none of the targets may
    // intersect the guide's frame.
    auto clear = [&] {
        const std::vector<QRect> targets = g->stageTargets();
        return !targets.empty() && std::none_of(targets.begin(), targets.end(), [&](const QRect& t) {
            return t.intersects(g->frameGeometry());
        });
    };
    EXPECT_TRUE(test::waitUntil(clear));
    // Once the stage asks for nothing there, it goes back to its corner.
    s.beginnerStage = kGuideConfirmRelease;
    EXPECT_TRUE(test::waitUntil([&] {
        const QRect main = p.window.frameGeometry();
        return g->frameGeometry().right() > main.right() && g->frameGeometry().bottom() > main.bottom();
    }));
}

// The guide the player moved comes back beside the main window as it was left, wherever the main
// window stands and however large it is then; never off the screen.
TEST_F(GuideTest, ComesBackBesideTheMainWindowWhereverThatStandsNow) {
    Program p;
    chooseBeginnerMode(p);
    answeringConversations([&] { StartNewGame(*p.game, "测试", true); });
    p.window.enterGame();
    QPointer<ui::BeginnerGuideWindow> g = guide(p);
    ASSERT_TRUE(g);
    auto corner = [&] { return p.window.frameGeometry().bottomRight(); };
    g->move(corner() - QPoint(300, 200));
    // The offset of the guide's top left from the main window's bottom right corner. The reopened
    // guide must keep this offset from the corner as it then stands.
    const QPoint fromCorner = g->frameGeometry().topLeft() - corner();
    answeringConversations([&] { ReturnToTitle(*p.game); });
    ASSERT_TRUE(test::waitUntil([&] { return !g; }));

    // A smaller main window elsewhere on the screen.
    p.window.resize(p.window.size() - QSize(120, 90));
    p.window.move(p.window.pos() + QPoint(-40, -30));
    chooseBeginnerMode(p);
    ASSERT_TRUE(guide(p));
    EXPECT_EQ(guide(p)->frameGeometry().topLeft() - corner(), fromCorner);
}

TEST_F(GuideTest, NormalModeClosesAGuideLeftOpen) {
    Program p;
    chooseBeginnerMode(p);
    ASSERT_TRUE(guide(p));
    // Choosing normal mode closes the beginner guide left open.
    StartNormalMode(*p.game);
    EXPECT_FALSE(p.windows().isOpen(WindowId::Guide));
}

TEST(HelpWindow, PagesThroughEveryTopicAndBackWithoutStoppingTheGame) {
    // This test starts from a new game rather than the default Program.
    Program p(Program::Start::NewGame);
    p.window.action(QStringLiteral("mHelpHelp"))->trigger();
    auto* help = p.windows().content<ui::HelpWindow>(WindowId::Help);
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("帮助"));
    EXPECT_TRUE(p.game->state.running) << "help does not stop the game";
    EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("Label1_1"))->text(), QStringLiteral("Version 1.50"));

    QScrollBar* bar = help->scrollBar();
    int scrolling = 0;
    // Each topic's link label, Label2_ plus its index, carries that page's link text. Clicking it
    // shows the page at the top, whose first label is the first block's text. The scroll range
    // equals page height minus the visible area height.
    for (int topic = 0; topic < ui::kHelpPageCount; ++topic) {
        auto* link = help->findChild<QLabel*>(QStringLiteral("Label2_%1").arg(topic));
        ASSERT_TRUE(link);
        EXPECT_EQ(link->text(), qs(ui::helpPages()[static_cast<std::size_t>(topic)].link));
        QTest::mouseClick(link, Qt::LeftButton);
        ASSERT_EQ(help->shownTopic(), topic);
        QWidget* page = help->page(topic);
        EXPECT_TRUE(page->isVisible());
        auto* heading = page->findChild<QLabel*>();
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->text(), qs(ui::helpPages()[static_cast<std::size_t>(topic)].blocks.front().text));
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(page->y(), 0);
        EXPECT_EQ(bar->maximum(), page->height() - help->pageArea()->height());
        // The last paragraph lies within the page, so the scroll bar reaches it.
        const QWidget* last = page->layout()->itemAt(page->layout()->count() - 1)->widget();
        ASSERT_TRUE(last);
        EXPECT_LE(last->geometry().bottom(), page->height());
        if (bar->maximum() > 0) {
            ++scrolling;
            // Scrolling to the end moves the page up by exactly the maximum.
            bar->setValue(bar->maximum());
            EXPECT_EQ(page->y(), -bar->maximum());
        }
        // Command1 returns to the topic list: no topic is shown, the page is hidden, the range is
        // 0, and the link is visible again.
        clickButton(help, QStringLiteral("Command1"));
        EXPECT_EQ(help->shownTopic(), -1);
        EXPECT_FALSE(page->isVisible());
        EXPECT_EQ(bar->maximum(), 0);
        EXPECT_TRUE(link->isVisible());
    }
    // At least three pages must need scrolling, so the scroll checks above do not pass with every
    // page short.
    EXPECT_GE(scrolling, 3) << "the long pages scroll";
    auto* address = help->page(3)->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_TRUE(address);
    EXPECT_TRUE(address->isReadOnly());
    EXPECT_EQ(address->text(), qs(ui::kGameWebAddress));
}

TEST(HelpWindow, StaysAboveTheMainWindowAsItsToolWindow) {
    Program p(Program::Start::NewGame);
    p.window.action(QStringLiteral("mHelpHelp"))->trigger();
    QWidget* help = p.windows().floating(WindowId::Help);
    ASSERT_TRUE(help);
    // A tool window of the main window: window managers keep it above its main window when the
    // player clicks back into the game.
    EXPECT_EQ(help->windowType(), Qt::Tool);
    EXPECT_EQ(help->parentWidget(), &p.window);
    EXPECT_TRUE(help->windowFlags() & Qt::WindowCloseButtonHint) << "help closes with its close box";
}

TEST(HelpWindow, TheStripIconBringsBackTheOneWindowWhichOutlivesTheGame) {
    Program p(Program::Start::NewGame);
    auto* strip = p.window.findChild<ui::IconStrip*>();
    ASSERT_TRUE(strip && strip->available(ui::kIconHelp));
    // Activating the icon again must return the same window. That window survives a second new
    // game, is shown there, and stays shown after the return to title.
    emit strip->iconActivated(ui::kIconHelp);
    QPointer<QWidget> help = p.windows().floating(WindowId::Help);
    ASSERT_TRUE(help);
    emit strip->iconActivated(ui::kIconHelp);
    EXPECT_EQ(p.windows().floating(WindowId::Help), help.data()) << "opened once, brought back after";
    answeringConversations([&] { StartNewGame(*p.game, "第二", false); });
    p.window.enterGame();
    EXPECT_EQ(p.windows().floating(WindowId::Help), help.data());
    EXPECT_TRUE(help->isVisible());
    ReturnToTitle(*p.game);
    EXPECT_TRUE(help && help->isVisible()) << "help stays open on the title screen";
}

TEST(HelpWindow, OpensFromTheTitleScreen) {
    Program p;
    QAction* item = p.window.action(QStringLiteral("mHelpHelp"));
    // The help item is enabled already on the title screen, before any game starts.
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(p.windows().isOpen(WindowId::Help));
}

struct AboutTest : ::testing::Test {
    // Resets the opener so a later test cannot call the lambda capturing this test's locals after
    // they are gone.
    void TearDown() override { ui::AboutDialog::setUrlOpener(nullptr); }
};

TEST_F(AboutTest, ShowsTheVersionAndOpensThePublishersPageOrSaysWhyNot) {
    Program p;
    std::vector<QUrl> asked;
    bool browser = false;
    // The opener records each URL and returns browser, so the test decides whether opening
    // succeeds.
    ui::AboutDialog::setUrlOpener([&](const QUrl& url) {
        asked.push_back(url);
        return browser;
    });
    QString caption, version, failure, afterSuccess, afterLink;
    // Runs inside the about box's modal loop. Command1 fails with browser false and sets a
    // one-line failure message; then, with browser true, the link label opens the page and clears
    // the line; Command2 closes the box.
    whenModal("fMainAbout", [&](QWidget* d) {
        auto* about = static_cast<ui::AboutDialog*>(d);
        caption = about->windowTitle();
        version = about->findChild<QLabel*>(QStringLiteral("Label1_0"))->text();
        EXPECT_TRUE(about->failureLine().isEmpty());
        clickButton(about, QStringLiteral("Command1"));
        failure = about->failureLine();
        browser = true;
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label1_2")), Qt::LeftButton);
        afterLink = about->failureLine();
        clickButton(about, QStringLiteral("Command2"));
    });
    p.window.action(QStringLiteral("mHelpAbout"))->trigger();
    EXPECT_EQ(caption, QStringLiteral("星砾工房ⅡDX"));
    EXPECT_TRUE(version.endsWith(QStringLiteral("版本 1.50"))) << version.toStdString();
    EXPECT_FALSE(failure.isEmpty()) << "without a browser the box says so";
    EXPECT_FALSE(failure.contains(QLatin1Char('\n')));
    EXPECT_TRUE(afterLink.isEmpty()) << "the line goes once the page opened";
    // Two requests, one from the button and one from the link. The first must be the publisher's
    // address.
    ASSERT_EQ(asked.size(), 2u) << "the button and the link both open the page";
    EXPECT_EQ(asked[0], QUrl(qs(ui::kPublisherWebAddress)));
}

} // namespace
} // namespace xl
