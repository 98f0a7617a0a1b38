/*
 * Exercises the running program's main window through its menus, actions, keys and modal dialogs.
 * The tests cover the title-screen menus, starting or cancelling a new game, refused company
 * names, frames held back while a dialog is open, paging through a conversation, the settings
 * menus, the weekly expansion menu, bankruptcy and the game-speed controls. Modal dialogs are
 * answered by handlers registered with whenModal before the action that opens them, since the
 * action blocks until the dialog closes. Effects that arrive later from the program's timers are
 * awaited with waitUntil rather than checked at once.
 */
#include "core/main_loop.h"
#include "core/messages.h"
#include "game/new_game.h"
#include "modal_helpers.h"
#include "program.h"
#include "scripted_ui.h"
#include "ui/conversation_dialog.h"
#include "ui/frame_driver.h"
#include "ui/icon_strip.h"
#include "ui/main_window.h"
#include "ui/new_game_dialogs.h"
#include "ui/preferences.h"
#include "ui/qt_ui.h"
#include "ui/yes_no_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::clickButton;
using test::whenModal;

using test::Program;

// Finds the menu by object name; findChild returns null for a name that does not exist, and that
// null would be dereferenced here, so every name passed must exist.
bool menuEnabled(ui::MainWindow& w, const char* name) {
    return w.menuBar()->findChild<QMenu*>(QLatin1String(name))->isEnabled();
}

TEST(MainWindow, StartsAtTheTitleScreenWithOnlyTheFileMenuOpen) {
    Program p;
    EXPECT_EQ(p.window.windowTitle(), QStringLiteral("星砾工房ⅡDX Version 1.50"));
    for (const char* m : {"mKoudou", "mInfo", "mWindow", "mSetup"})
        EXPECT_FALSE(menuEnabled(p.window, m)) << m;
    EXPECT_FALSE(p.window.action(QStringLiteral("mMenuSave"))->isEnabled());
    EXPECT_TRUE(p.window.action(QStringLiteral("mMenuNew"))->isEnabled());
    EXPECT_FALSE(p.game->state.running);
}

TEST(MainWindow, NewGameThroughBothWindowsEntersTheGame) {
    Program p;
    // The naming dialog only opens from inside the mode dialog, so its handler is registered
    // inside the mode handler, before Command1_0 is clicked.
    whenModal("fGMGameKaishi", [](QWidget* mode) {
        whenModal("fGMGameNew", [](QWidget* naming) {
            naming->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("星砾"));
            clickButton(naming, QStringLiteral("Command1"));
        });
        clickButton(mode, QStringLiteral("Command1_0"));
    });
    p.window.action(QStringLiteral("mMenuNew"))->trigger();
    ASSERT_TRUE(p.window.inGame());
    EXPECT_EQ(p.game->state.company.companyName, "星砾");
    // A new game starts with 450,000,000 in funds.
    EXPECT_EQ(p.game->state.company.funds, 450'000'000);
    EXPECT_TRUE(p.game->state.running);
    for (const char* m : {"mKoudou", "mInfo", "mWindow", "mSetup"})
        EXPECT_TRUE(menuEnabled(p.window, m)) << m;

    // Frames advance on their own once the game runs.
    EXPECT_TRUE(test::waitUntil([&] { return p.game->state.calendar.weekTick > 0; }));
    // The caption changes to carry the company name once the game is running.
    EXPECT_TRUE(
        test::waitUntil([&] { return p.window.windowTitle() == QStringLiteral("星砾工房ⅡDX 星砾"); }));
}

TEST(MainWindow, CancellingLeavesTheRunningGameAlone) {
    Program p;
    // Puts a running game in place without any dialog. Command1_2 then cancels at the first
    // window, and the second attempt cancels at the naming window with Command2; the name must
    // survive both.
    StartNewGame(*p.game, "旧会社", false);
    p.window.enterGame();
    p.game->state.company.companyName = "旧会社";
    whenModal("fGMGameKaishi", [](QWidget* mode) { clickButton(mode, QStringLiteral("Command1_2")); });
    p.window.action(QStringLiteral("mMenuNew"))->trigger();
    EXPECT_EQ(p.game->state.company.companyName, "旧会社");

    whenModal("fGMGameKaishi", [](QWidget* mode) {
        whenModal("fGMGameNew", [](QWidget* naming) { clickButton(naming, QStringLiteral("Command2")); });
        clickButton(mode, QStringLiteral("Command1_0"));
    });
    p.window.action(QStringLiteral("mMenuNew"))->trigger();
    EXPECT_EQ(p.game->state.company.companyName, "旧会社");
}

TEST(MainWindow, EmptyOrUnstorableNamesAreRefused) {
    Program p;
    ui::CompanyNameDialog naming(*p.game);
    // Both an empty name and one holding a character outside the basic plane must be refused.
    for (const QString& bad : {QString(), QStringLiteral("会社😀")}) {
        naming.nameEdit()->setText(bad);
        bool refused = false;
        // The handler dismisses the message box by clicking its push button, so open() followed by
        // the click does not stay blocked.
        whenModal("QMessageBox", [&refused](QWidget* box) {
            refused = true;
            if (auto* b = box->findChild<QPushButton*>()) b->click();
        });
        naming.open();
        clickButton(&naming, QStringLiteral("Command1"));
        EXPECT_TRUE(test::waitUntil([&] { return refused; })) << bad.toStdString();
        // After the refusal the naming dialog stays open and has no accepted result.
        EXPECT_TRUE(naming.isVisible()) << bad.toStdString();
        EXPECT_EQ(naming.result(), 0);
    }
    // Twelve characters are set, but the name keeps only ten.
    naming.nameEdit()->setText(QStringLiteral("一二三四五六七八九十十一"));
    EXPECT_EQ(naming.name().size(), 10) << "at most ten characters can be typed";
    naming.reject();
}

TEST(MainWindow, NoFrameRunsWhileADialogIsOpen) {
    Program p(Program::Start::NewGame);
    EXPECT_TRUE(test::waitUntil([&] { return p.game->state.calendar.weekTick > 0; }));
    const int before = p.game->state.calendar.weekTick;
    int during = -1;
    whenModal("fGMKoudou", [&](QWidget* dialog) {
        // The status timer keeps going behind the dialog: five of its ticks outlast a dozen frames.
        ShowNotice(p.game->state, "等待");
        // Five status ticks are waited for while the dialog is open, so frames would have had time
        // to run if they were not held back.
        EXPECT_TRUE(test::waitUntil([&] { return p.game->state.statusTicker >= 5; }));
        during = p.game->state.calendar.weekTick;
        clickButton(dialog, QStringLiteral("Command1_1"));
    });
    static constexpr Question kAskFine{"test.fine"};
    // Command1_1 is clicked in the handler, so the answer comes back as no.
    const bool yes = AskYesNo(*p.game, kAskFine, "好吗？");
    EXPECT_FALSE(yes);
    // At most one week tick may pass while the question is open.
    EXPECT_LE(during, before + 1);
    EXPECT_TRUE(p.game->state.running) << "the question gives back the time it stopped";
}

TEST(MainWindow, ConversationPagesThroughQueuedLines) {
    Program p;
    StartNewGame(*p.game, "测试", false);
    Conversation c{.caption = "秘书", .portrait = 1, .speaker = "秘书　A", .lines = {"一", "二", "三", "四"}};
    ui::ConversationDialog dialog(*p.game, c);
    dialog.open();
    int clicks = 0;
    // The loop stops at 20 clicks so that it cannot spin forever if the dialog never closes; four
    // lines taking between 4 and 8 clicks allows one or two advances per line.
    while (dialog.isVisible() && clicks < 20) {
        dialog.advance();
        ++clicks;
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_GE(clicks, 4);
    EXPECT_LE(clicks, 8);
}

TEST(MainWindow, SettingsMenusSetTheStateAndCheckTheirItem) {
    Program p(Program::Start::NewGame);
    // The two money styles are exclusive: checking the comma style unchecks the other and sets
    // moneyFormat to 1.
    p.window.action(QStringLiteral("mMoneyComma"))->trigger();
    EXPECT_EQ(p.game->state.moneyFormat, 1);
    EXPECT_TRUE(p.window.action(QStringLiteral("mMoneyComma"))->isChecked());
    EXPECT_FALSE(p.window.action(QStringLiteral("mMoneyOkuMan"))->isChecked());
    p.window.action(QStringLiteral("mSoundOff"))->trigger();
    EXPECT_EQ(p.game->state.soundOff, 1);
    p.window.action(QStringLiteral("mZoomDouble"))->trigger();
    EXPECT_EQ(p.game->state.sceneZoom, 1);
}

TEST(MainWindow, ExpansionMenuClosesForTheRestOfTheWeekAfterAnExpansion) {
    Program p(Program::Start::NewGame);
    QMenu* expand = p.window.menuBar()->findChild<QMenu*>(QStringLiteral("mKoudouKaisha"));
    ASSERT_TRUE(expand);
    p.game->state.company.strengthenedThisWeek = 1;
    // The menu follows the flag only as the program's timer notices the change, so each change is
    // awaited, not checked at once.
    EXPECT_TRUE(test::waitUntil([&] { return !expand->isEnabled(); }));
    p.game->state.company.strengthenedThisWeek = 0;
    EXPECT_TRUE(test::waitUntil([&] { return expand->isEnabled(); }));
}

TEST(MainWindow, BankruptcyReturnsToTheTitleScreen) {
    Program p(Program::Start::NewGame);
    // Funds below zero lead into the bankruptcy ending once frames run.
    p.game->state.company.funds = -1;
    // Every conversation of the ending is clicked through as it appears.
    QTimer clicker;
    // Every 5 ms, whatever conversation is the active modal widget is advanced, until the ending
    // returns to the title screen.
    QObject::connect(&clicker, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<ui::ConversationDialog*>(QApplication::activeModalWidget())) d->advance();
    });
    clicker.start(5);
    EXPECT_TRUE(test::waitUntil([&] { return !p.window.inGame(); }));
    EXPECT_FALSE(p.game->state.running);
    EXPECT_EQ(p.window.windowTitle(), QStringLiteral("星砾工房ⅡDX Version 1.50"));
}

} // namespace
} // namespace xl

namespace xl {
namespace {

TEST(GameSpeedControls, MenuKeysAndButtonsSetFramesPerTickAndTheChoiceIsKept) {
    test::InGame p;
    // The destructor restores speed 1 when the test leaves its scope, including an early return
    // from a failed ASSERT.
    struct BackToOne {
        ~BackToOne() { ui::Preferences::instance().setGameSpeed(1); }
    } backToOne; // the program's settings outlive one test
    ui::FrameDriver& driver = *p.window.frameDriver();
    // Counts the frames that one forced tick runs, as the change in framesRun across tickNow.
    auto framesOfOneTick = [&] {
        const auto before = driver.framesRun();
        driver.tickNow();
        return driver.framesRun() - before;
    };
    auto* strip = p.window.findChild<ui::IconStrip*>();
    ASSERT_NE(strip, nullptr);
    // The expected value is unsigned, like the difference of framesRun values.
    EXPECT_EQ(framesOfOneTick(), 1u);

    p.window.action(QStringLiteral("mSpeed4"))->trigger();
    EXPECT_EQ(framesOfOneTick(), 4u);
    EXPECT_TRUE(p.window.action(QStringLiteral("mSpeed4"))->isChecked());
    EXPECT_FALSE(p.window.action(QStringLiteral("mSpeed1"))->isChecked());
    EXPECT_EQ(ui::Preferences::instance().gameSpeed(), 4);

    // A click on the second speed button sets speed 2, overriding the 4 picked from the menu.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->moneyPanel().speeds[1].center());
    EXPECT_EQ(driver.speed(), 2);
    EXPECT_EQ(framesOfOneTick(), 2u);

    // The keys are shortcuts of the main window: they act while it is the active window.
    QApplication::setActiveWindow(&p.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window));
    // Key 1 sets speed 1 and Space toggles the pause flag.
    QTest::keyClick(&p.window, Qt::Key_1);
    EXPECT_EQ(driver.speed(), 1);
    const int pausedBefore = p.s().paused;
    QTest::keyClick(&p.window, Qt::Key_Space);
    EXPECT_NE(p.s().paused, pausedBefore);
    const int weekTick = p.s().calendar.weekTick;
    // While paused, a forced tick must not move the week counter.
    driver.tickNow();
    EXPECT_EQ(p.s().calendar.weekTick, weekTick) << "paused: no game time passes";

    // The buttons sit beside the year, inside the panel and clear of the icons.
    const auto m = strip->moneyPanel();
    for (const QRect& r : m.speeds) {
        EXPECT_TRUE(m.panel.contains(r)) << r.x();
        EXPECT_GT(r.left(), m.year.right());
    }
}

} // namespace
} // namespace xl
