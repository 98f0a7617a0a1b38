/*
 * Hosts the whole game in one frame: an icon strip, a backdrop MDI area and a one-line notice
 * panel in a column, with a WindowHost placing the game's windows in the area. A FrameDriver steps
 * the simulation, and a 100 ms status timer copies state into the title, money panel, notice text
 * and window icon. The window switches between the title screen and the game, enabling the strip
 * and the game menus only in the game. Menu items and strip icons lead to showWindow or
 * PlayerOpens. Closing asks first unless closeWithoutAsking() set closing_.
 */
#include "ui/main_window.h"

#include "company/equipment.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/status_timer.h"
#include "core/window_state.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "game/window_openers.h"
#include "ui/assets.h"
#include "ui/backdrop_area.h"
#include "ui/frame_driver.h"
#include "ui/icon_assets.h"
#include "ui/icon_strip.h"
#include "ui/message_box.h"
#include "ui/modal_dialog.h"
#include "ui/new_game_dialogs.h"
#include "ui/preferences.h"
#include "ui/sound_player.h"
#include "ui/window_host.h"
#include "ui/window_places.h"
#include "ui/window_views.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace xl::ui {

namespace {
// Pixel sizes from integer division by 15: the title screen is 566×453 and a game starts at
// 720×552.
constexpr QSize kTitleSize(8500 / 15, 6800 / 15);
constexpr QSize kGameSize(10800 / 15, 8280 / 15);
} // namespace

// cosmetic_ is seeded from the wall clock in milliseconds and passed to statusTimerTick on every
// tick.
MainWindow::MainWindow(Game& game, QWidget* parent)
    : QMainWindow(parent), game_(game),
      cosmetic_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
    setObjectName(QStringLiteral("MDIForm1"));
    ModalDialog::setMainWindow(this);
    // Every window of the game, child windows included, wears the resting face of the window icon.
    if (const QPixmap rest = picture(icons::windowIconFrame(kIconRestFrame)); !rest.isNull())
        QApplication::setWindowIcon(QIcon(rest));

    // The main window connects to frameStepped before WindowHost does, so on each step its slot
    // runs first; Qt calls slots in connection order.
    driver_ = new FrameDriver(game_, this);
    sound_ = new SoundPlayer(this);
    connect(driver_, &FrameDriver::frameStepped, this, &MainWindow::frameStepped);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    strip_ = new IconStrip(game_, central);
    area_ = new BackdropArea(central);
    noticePanel_ = new QWidget(central);
    noticePanel_->setObjectName(QStringLiteral("Picture3"));
    noticePanel_->setAutoFillBackground(true);
    // A closed box, so that the window manager's frame under it reads as the frame and not as a
    // second panel cut short; as high as its line of text needs.
    noticePanel_->setStyleSheet(QStringLiteral(
        "#Picture3{background:#fbf6e4;border-top:1px solid #a89a7c;border-bottom:2px solid #a89a7c;}"));
    auto* noticeLayout = new QVBoxLayout(noticePanel_);
    noticeLayout->setContentsMargins(8, 3, 8, 4);
    notice_ = new QLabel(noticePanel_);
    notice_->setObjectName(QStringLiteral("LabelST"));
    noticeLayout->addWidget(notice_);
    // Font height plus the 3 and 4 pixel margins plus 3 pixels for the 1 and 2 pixel borders, at
    // least 22: a 13-pixel font gives 23.
    noticePanel_->setFixedHeight(std::max(22, notice_->fontMetrics().height() + 3 + 4 + 3));
    layout->addWidget(strip_);
    layout->addWidget(area_, 1);
    layout->addWidget(noticePanel_);
    setCentralWidget(central);

    // The host must come after area_, since it places the game's windows inside it.
    windows_ = new WindowHost(game_, area_, this);
    connect(driver_, &FrameDriver::frameStepped, windows_, &WindowHost::frameStepped);
    // Icons with no window are left unavailable, because available_ starts all false; the others
    // are available only if canOpen allows their window.
    for (int icon = 0; icon < kStripIconCount; ++icon)
        if (const auto id = kIconWindows[static_cast<std::size_t>(icon)].window)
            strip_->setAvailable(icon, canOpen(*id));

    connect(strip_, &IconStrip::iconActivated, this, &MainWindow::onIcon);
    // Clicking the funds label clears the backdrop by passing a null pixmap.
    connect(strip_, &IconStrip::fundsLabelClicked, this, [this] { area_->setBackdrop(QPixmap()); });
    connect(strip_, &IconStrip::speedClicked, this, &MainWindow::setGameSpeed);
    // The stored preferences restore autosave and speed. The strip then shows the speed the driver
    // actually holds.
    game_.autosave = Preferences::instance().autosave();
    driver_->setSpeed(Preferences::instance().gameSpeed());
    strip_->setSpeed(driver_->speed());

    buildMenus();
    // The speed keys are plain keys: a focused button or list inside a game window keeps its own use
    // of them (space presses a button) instead of losing it to the shortcut.
    qApp->installEventFilter(this);

    statusTimer_.setInterval(100);
    connect(&statusTimer_, &QTimer::timeout, this, &MainWindow::statusTick);
    statusTimer_.start();
    driver_->start();

    // The window opens on the title screen, centred at the title size.
    showTitleScreen();
    centreAt(kTitleSize);
}

QMdiArea* MainWindow::mdiArea() const {
    return area_;
}

// Returns null for a name that addItem never registered.
QAction* MainWindow::action(const QString& objectName) const {
    return actions_.value(objectName);
}

// Registers the action under its object name; a repeated name replaces the earlier entry in
// actions_. An item without a callback stays disabled for good and is recorded in unbuilt_, which
// enterGame checks before enabling the save item.
QAction* MainWindow::addItem(QMenu* menu, const QString& name, const QString& text,
                             std::function<void()> run) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    actions_.insert(name, a);
    if (run)
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    else {
        a->setEnabled(false); // its window is not part of the game yet
        unbuilt_.insert(a);
    }
    return a;
}

// Child windows toggle between shown and minimised from their item; other kinds only open. The
// window id is kept as a property on the action.
QAction* MainWindow::addWindowItem(QMenu* menu, const QString& name, const QString& text, WindowId id) {
    const bool toggles = windowInfo(id).kind == WindowKind::Child;
    QAction* a = canOpen(id) ? addItem(menu, name, text, [this, id, toggles] { showWindow(id, toggles); })
                             : addItem(menu, name, text, nullptr);
    a->setProperty("windowId", static_cast<int>(id));
    return a;
}

// Only an open child window is handled here. For LoadGame, the loaded game is entered only when
// the opener reports the dialog as accepted.
void MainWindow::showWindow(WindowId id, bool toggles) {
    // An open child window is the player's to minimise or bring back; anything else opens through the
    // simulation's opener, as the autopilot opens it.
    if (windowInfo(id).kind == WindowKind::Child && windows_->isOpen(id)) {
        if (toggles)
            windows_->toggle(id);
        else
            windows_->open(id);
        return;
    }
    const Answer a = PlayerOpens(game_, id);
    if (id == WindowId::LoadGame && a.accepted) enterLoadedGame();
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("菜单(&M)"));
    file->setObjectName(QStringLiteral("mMenu"));
    addItem(file, QStringLiteral("mMenuNew"), QStringLiteral("开始新游戏(&N)"), [this] { newGame(); });
    saveItem_ =
        addWindowItem(file, QStringLiteral("mMenuSave"), QStringLiteral("保存游戏(&S)"), WindowId::SaveGame);
    addWindowItem(file, QStringLiteral("mMenuLoad"), QStringLiteral("读取游戏(&L)"), WindowId::LoadGame);
    file->addSeparator();
    addItem(file, QStringLiteral("mMenuEnd"), QStringLiteral("结束游戏(&E)"), [this] { close(); });

    QMenu* act = bar->addMenu(QStringLiteral("行动(&K)"));
    act->setObjectName(QStringLiteral("mKoudou"));
    // expandMenu_ is kept so that statusTick can enable or disable the whole submenu each tick.
    QMenu* expand = expandMenu_ = act->addMenu(QStringLiteral("拓展会社(&J)"));
    expand->setObjectName(QStringLiteral("mKoudouKaisha"));
    // All three expansion items open the same Productivity window, told apart by kind 0, 1 or 2.
    // When that window cannot open, all three are left unbuilt.
    const auto expandItem = [this, expand](const QString& name, const QString& text, int kind) {
        addItem(expand, name, text,
                canOpen(WindowId::Productivity) ? std::function<void()>([this, kind] {
                    PlayerOpens(game_, WindowId::Productivity, kind);
                })
                                                : nullptr);
    };
    expandItem(QStringLiteral("mKoudouTimeido"), QStringLiteral("拓展知名度(&T)"), 0);
    expandItem(QStringLiteral("mKoudouLibary"), QStringLiteral("开发类型(&L)"), 1);
    expandItem(QStringLiteral("mKoudouZoukyou"), QStringLiteral("提高生产力(&Z)"), 2);
    addWindowItem(act, QStringLiteral("mKoudouKoyou"), QStringLiteral("招募新社员(&K)"), WindowId::Hiring);
    addWindowItem(act, QStringLiteral("mKoudouHeadhunt"), QStringLiteral("社员挖角(&H)"),
                  WindowId::HeadhuntSelect);
    addWindowItem(act, QStringLiteral("mKoudouHisyo"), QStringLiteral("秘书(&H)"), WindowId::SecretarySetup);
    addWindowItem(act, QStringLiteral("mKoudouHisyoChange"), QStringLiteral("更换秘书(&J)"),
                  WindowId::SecretaryHire);
    addWindowItem(act, QStringLiteral("mKoudouBank"), QStringLiteral("前往银行(&B)"), WindowId::Bank);
    addWindowItem(act, QStringLiteral("mKoudouComputer"), QStringLiteral("购买开发计算机(&P)"),
                  WindowId::BuyComputer);
    addItem(act, QStringLiteral("mKoudouBackupK"), QStringLiteral("购买备份设备(&B)"),
            [this] { BuyBackupDevice(game_); });
    addWindowItem(act, QStringLiteral("mKoudouLicense"), QStringLiteral("获得硬件开发许可(&L)"),
                  WindowId::Licence);
    addWindowItem(act, QStringLiteral("mKoudouSkill"), QStringLiteral("购买技能(&T)"), WindowId::BuySkill);
    QMenu* play = act->addMenu(QStringLiteral("去玩游戏(&A)"));
    play->setObjectName(QStringLiteral("mKoudouAsobi"));
    addWindowItem(play, QStringLiteral("mAsobiKeiba"), QStringLiteral("赛马(&K)"), WindowId::Racecourse);
    addWindowItem(play, QStringLiteral("mAsobiPoker"), QStringLiteral("玩扑克牌(&P)"), WindowId::Poker);
    addWindowItem(play, QStringLiteral("mAsobiBJ"), QStringLiteral("玩二十一点&B)"), WindowId::Blackjack);
    // The amusements are reached through the club in the building, never from this menu.
    play->setEnabled(false);

    QMenu* info = bar->addMenu(QStringLiteral("信息(&I)"));
    info->setObjectName(QStringLiteral("mInfo"));
    addWindowItem(info, QStringLiteral("mInfoSyain"), QStringLiteral("全体社员信息(&S)"),
                  WindowId::StaffList);
    addWindowItem(info, QStringLiteral("mInfoZisya"), QStringLiteral("自社发售的游戏(&Z)"),
                  WindowId::OwnTitles);
    addWindowItem(info, QStringLiteral("mInfoTop100"), QStringLiteral("总销量排名100(&T)"),
                  WindowId::SalesChart);
    addWindowItem(info, QStringLiteral("mInfoHard"), QStringLiteral("现在发售的游戏机(&H)"),
                  WindowId::ConsoleInfo);
    addWindowItem(info, QStringLiteral("mInfoOwnHard"), QStringLiteral("自社发售的游戏机(&U)"),
                  WindowId::OwnConsole);
    addWindowItem(info, QStringLiteral("mInfoRank"), QStringLiteral("达成时间列表(&R)"), WindowId::Ranking);

    QMenu* win = bar->addMenu(QStringLiteral("窗口(&W)"));
    win->setObjectName(QStringLiteral("mWindow"));
    // The scene and tool windows are brought back, never minimised, from this menu.
    addItem(win, QStringLiteral("mWindowScene"), QStringLiteral("场景窗口(&W)"),
            [this] { showWindow(WindowId::Scene, false); });
    addItem(win, QStringLiteral("mWindowTool"), QStringLiteral("工具窗口(&T)"),
            [this] { showWindow(WindowId::Tool, false); });
    QMenu* others = win->addMenu(QStringLiteral("其他窗口(&O)"));
    others->setObjectName(QStringLiteral("mWindowOther"));
    // The submenu stays disabled: the game menus enabled by enterGame do not include it.
    others->setEnabled(false);

    QMenu* setup = bar->addMenu(QStringLiteral("设定(&S)"));
    setup->setObjectName(QStringLiteral("mSetup"));
    QMenu* sound = setup->addMenu(QStringLiteral("声音(&S)"));
    // Checkable actions flip their own check when triggered, so each setting item calls
    // updateChecks to redraw all marks from the game state. Otherwise clicking an already chosen
    // item would clear its mark.
    addItem(sound, QStringLiteral("mSoundOn"), QStringLiteral("开(&O)"), [this] {
        SetSoundOn(game_.state, true);
        updateChecks();
    });
    addItem(sound, QStringLiteral("mSoundOff"), QStringLiteral("关(&F)"), [this] {
        SetSoundOn(game_.state, false);
        updateChecks();
    });
    QMenu* zoom = setup->addMenu(QStringLiteral("放大画面(&G)"));
    addItem(zoom, QStringLiteral("mZoomNormal"), QStringLiteral("普通(&D)"), [this] {
        SetSceneZoom(game_.state, 0);
        updateChecks();
    });
    addItem(zoom, QStringLiteral("mZoomDouble"), QStringLiteral("放大(&K)"), [this] {
        SetSceneZoom(game_.state, 1);
        updateChecks();
    });
    QMenu* digits = setup->addMenu(QStringLiteral("数字显示方式(&N)"));
    addItem(digits, QStringLiteral("mMoneyOkuMan"), QStringLiteral("100万0000"), [this] {
        SetMoneyFormat(game_.state, 0);
        updateChecks();
    });
    addItem(digits, QStringLiteral("mMoneyComma"), QStringLiteral("1,000,000"), [this] {
        SetMoneyFormat(game_.state, 1);
        updateChecks();
    });
    // The player's own pace; one key each, so a quiet stretch is skipped without opening a menu.
    QMenu* speed = setup->addMenu(QStringLiteral("游戏速度(&P)"));
    speed->setObjectName(QStringLiteral("mSpeed"));
    // One row per speed: object name, menu text, multiplier, and the plain key that selects it.
    const struct {
        const char* name;
        const char* text;
        int speed;
        Qt::Key key;
    } kSpeedItems[] = {{"mSpeed1", "一倍速(&1)", 1, Qt::Key_1},
                       {"mSpeed2", "二倍速(&2)", 2, Qt::Key_2},
                       {"mSpeed4", "四倍速(&4)", 4, Qt::Key_4}};
    for (const auto& item : kSpeedItems) {
        QAction* a = addItem(speed, QLatin1String(item.name), QString::fromUtf8(item.text),
                             [this, n = item.speed] { setGameSpeed(n); });
        a->setShortcut(QKeySequence(item.key));
    }
    speed->addSeparator();
    QAction* pause = addItem(speed, QStringLiteral("mSpeedPause"), QStringLiteral("暂停(&S)"), [this] {
        // On the title screen pause does nothing to the game.
        if (!inGame_) return;
        TogglePause(game_.state);
        strip_->refreshMoney();
        updateChecks();
    });
    pause->setShortcut(QKeySequence(Qt::Key_Space));
    addItem(setup, QStringLiteral("mAutosave"), QStringLiteral("每月自动保存(&A)"), [this] {
        game_.autosave = !game_.autosave;
        Preferences::instance().setAutosave(game_.autosave);
        updateChecks();
    });
    // Every name here was added above, so the lookups find an action.
    for (const char* name : {"mSoundOn", "mSoundOff", "mZoomNormal", "mZoomDouble", "mMoneyOkuMan",
                             "mMoneyComma", "mSpeed1", "mSpeed2", "mSpeed4", "mSpeedPause", "mAutosave"})
        actions_.value(QLatin1String(name))->setCheckable(true);

    QMenu* help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("mHelp"));
    addWindowItem(help, QStringLiteral("mHelpHelp"), QStringLiteral("帮助(&H)"), WindowId::Help);
    addWindowItem(help, QStringLiteral("mHelpAbout"), QStringLiteral("版本信息(&A)..."), WindowId::About);

    // Only these menus switch with the game; the file and help menus stay usable on the title
    // screen.
    gameMenus_ = {act, info, win, setup};
    updateChecks();
}

// Derives every check mark from the game state and the driver, then brings the strip's speed
// buttons and money up to date too.
void MainWindow::updateChecks() {
    const GameState& s = game_.state;
    actions_[QStringLiteral("mSoundOn")]->setChecked(s.soundOff == 0);
    actions_[QStringLiteral("mSoundOff")]->setChecked(s.soundOff == 1);
    actions_[QStringLiteral("mZoomNormal")]->setChecked(s.sceneZoom == 0);
    actions_[QStringLiteral("mZoomDouble")]->setChecked(s.sceneZoom == 1);
    actions_[QStringLiteral("mMoneyOkuMan")]->setChecked(s.moneyFormat == 0);
    actions_[QStringLiteral("mMoneyComma")]->setChecked(s.moneyFormat == 1);
    actions_[QStringLiteral("mSpeed1")]->setChecked(driver_->speed() == 1);
    actions_[QStringLiteral("mSpeed2")]->setChecked(driver_->speed() == 2);
    actions_[QStringLiteral("mSpeed4")]->setChecked(driver_->speed() == 4);
    actions_[QStringLiteral("mSpeedPause")]->setChecked(s.paused == 1);
    actions_[QStringLiteral("mAutosave")]->setChecked(game_.autosave);
    strip_->setSpeed(driver_->speed());
    strip_->refreshMoney();
}

// Values that isGameSpeed rejects are ignored. An accepted speed is also stored, so the next run
// starts at it.
void MainWindow::setGameSpeed(int speed) {
    if (!isGameSpeed(speed)) return;
    driver_->setSpeed(speed);
    Preferences::instance().setGameSpeed(speed);
    updateChecks();
}

void MainWindow::setBackground(const QString& file) {
    area_->setBackdrop(picture(file));
}

// Centres on the primary screen's free area: with 1920×1040 free from the origin, its centre is
// (959, 519), so a 720×552 window goes to (599, 243). With no screen the window is only resized.
void MainWindow::centreAt(QSize size) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(size);
    if (screen) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
    }
}

// The host closes the game's child windows first; closeAllSubWindows then removes any sub-window
// left in the area.
void MainWindow::closeGameWindows() {
    // Help is the program's, not the game's: it stays open on the title screen.
    for (const WindowInfo& w : windowTable())
        if (w.kind == WindowKind::Child && w.id != WindowId::Help) windows_->close(w.id);
    area_->closeAllSubWindows();
}

void MainWindow::showTitleScreen() {
    inGame_ = false;
    closeGameWindows();
    strip_->hide();
    for (QMenu* m : gameMenus_) m->setEnabled(false);
    // The save item lives in the file menu, which stays enabled, so it has to be disabled on its
    // own.
    saveItem_->setEnabled(false);
    setWindowTitle(QString::fromStdString(game_.state.titleText) + QStringLiteral(" Version ") +
                   QString::fromStdString(game_.state.versionText));
    notice_->setText(QString::fromUtf8(kTitleNotice));
    noticePanel_->show();
    setBackground(QStringLiteral("Graphic/Title.bmp"));
}

void MainWindow::enterGame() {
    inGame_ = true;
    notice_->clear();
    strip_->show();
    for (QMenu* m : gameMenus_) m->setEnabled(true);
    // The save item comes back only if it was built with an action.
    saveItem_->setEnabled(!unbuilt_.contains(saveItem_));
    // The window is recentred only in the normal state; a maximised or minimised window keeps its
    // state.
    if (windowState() == Qt::WindowNoState) centreAt(gameSize());
    area_->setBackdrop(picture(QStringLiteral("Graphic/Kabe.bmp")), BackdropArea::Fit::Tile);
    // Restarting the timer resets its 100 ms interval; the direct statusTick below fills title and
    // money at once.
    statusTimer_.start();
    updateChecks();
    statusTick();
}

// If the visible windows reach (749, 499) and the frame adds 20×90 around the viewport, 770×590 is
// needed. That is capped at 1080×828 and grown to at least 720×552, giving 770×590. With no
// visible window the needed size is invalid and 720×552 results.
QSize MainWindow::gameSize() const {
    // The game's own size, grown where the fonts of this machine make the windows of a new game wider
    // or taller than it: the scene and the tool window side by side must not be cut by the frame.
    QRect used;
    for (QMdiSubWindow* w : area_->subWindowList())
        if (w->isVisible() && !w->isMinimized()) used |= w->geometry();
    const QSize chrome = size() - area_->viewport()->size();
    const QSize needed = used.isValid() ? QSize(used.right() + 1, used.bottom() + 1) + chrome : QSize();
    return kGameSize.expandedTo(
        needed.boundedTo(QSize(kGameSize.width() * 3 / 2, kGameSize.height() * 3 / 2)));
}

void MainWindow::enterLoadedGame() {
    enterGame();
    // A main window saved as minimised comes back maximised.
    const WindowPlace& place = game_.state.windowPlace[kMainWindowPlace];
    if (place.state == kWindowMinimised) {
        showMaximized();
        return;
    }
    if (isMaximized() || isMinimized()) showNormal();
    // Without a recorded rectangle the window keeps the placement enterGame gave it.
    if (!hasRecordedRect(place)) return;
    // The saved frame, kept on the screen in case the file came from a larger one.
    QRect frame(place.left / kTwipsPerPixel, place.top / kTwipsPerPixel, place.width / kTwipsPerPixel,
                place.height / kTwipsPerPixel);
    const QSize border = frameGeometry().size() - size();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // The saved frame is grown to the minimum size plus the frame border and cut to the free
        // screen area, then moved inside it. resize works on the client size, so the border is
        // taken off again.
        frame.setSize(frame.size().expandedTo(minimumSizeHint() + border).boundedTo(avail.size()));
        frame.moveTopLeft(insideRect(frame, avail));
    }
    resize(frame.size() - border);
    move(frame.topLeft());
}

// Stores the outer frame scaled by kTwipsPerPixel, the inverse of the division in enterLoadedGame,
// then lets the host record its windows.
void MainWindow::recordPlacement() {
    GameState& s = game_.state;
    const QRect f = frameGeometry();
    recordMainWindowRect(s, {.top = f.top() * kTwipsPerPixel,
                             .left = f.left() * kTwipsPerPixel,
                             .width = f.width() * kTwipsPerPixel,
                             .height = f.height() * kTwipsPerPixel});
    windows_->recordPlacement();
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Each state change records whether the main window is maximised.
    if (e->type() == QEvent::WindowStateChange) setMainWindowMaximised(game_.state, isMaximized());
}

void MainWindow::newGame() {
    if (runNewGameDialogs(game_)) enterGame();
}

void MainWindow::startGameAndOpen(const std::string& company, WindowId id) {
    StartNormalMode(game_);
    StartNewGame(game_, company, false);
    enterGame();
    // Opening is put off until the event loop runs again, after the game has been entered and its
    // window centred.
    QTimer::singleShot(0, this, [this, id] { showWindow(id, false); });
}

void MainWindow::onIcon(int icon) {
    const IconWindow& target = kIconWindows[static_cast<std::size_t>(icon)];
    if (!target.window || !canOpen(*target.window)) return;
    // Icons with a subject open their window through the simulation with that subject and never
    // toggle; the rest go through showWindow.
    if (target.subject >= 0)
        PlayerOpens(game_, *target.window, target.subject);
    else
        showWindow(*target.window, target.toggles);
}

void MainWindow::statusTick() {
    GameState& s = game_.state;
    if (inGame_) {
        setWindowTitle(QString::fromStdString(s.titleText) + QLatin1Char(' ') +
                       QString::fromStdString(s.company.companyName));
        strip_->refreshMoney();
        // One expansion a week: the menu closes with the icons until the weekly step opens them again.
        expandMenu_->setEnabled(expansionAvailable(s));
        actions_[QStringLiteral("mSpeedPause")]->setChecked(s.paused == 1); // the icon may have changed it
    }
    // A point 11 pixels inside the frame's top-left corner and the cursor position, both in screen
    // coordinates, go to the status timer together.
    const QPoint corner = frameGeometry().topLeft() + QPoint(11, 11);
    const QPoint cursor = QCursor::pos();
    const StatusTick tick = statusTimerTick(s, cosmetic_, {corner.x(), corner.y(), cursor.x(), cursor.y()});
    // Show shows the status text, Hide clears it; any other result leaves the notice untouched.
    if (tick.notice == StatusTick::Notice::Show) {
        notice_->setText(QString::fromStdString(s.statusText));
        noticePanel_->show();
    } else if (tick.notice == StatusTick::Notice::Hide) {
        // The panel keeps its place so the child windows do not jump; it only falls silent.
        notice_->setText(inGame_ ? QString() : QString::fromUtf8(kTitleNotice));
    }
    // A negative frame means no change. The icon is only replaced when the frame differs from the
    // one last set.
    if (tick.iconFrame >= 0 && tick.iconFrame != iconFrame_) {
        iconFrame_ = tick.iconFrame;
        const QPixmap frame = picture(icons::windowIconFrame(iconFrame_));
        if (!frame.isNull()) setWindowIcon(QIcon(frame));
    }
    // Restores and raises the window when the status timer hands over a pending raise request.
    if (TakeMainWindowRaise(s)) {
        showNormal();
        raise();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // Accepting ShortcutOverride makes Qt deliver the key to the focused widget as a normal key
    // press instead of firing the shortcut. This applies only to unmodified space, 1, 2 and 4, and
    // only when a button, item view, spin box or combo box in this window has focus.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(e);
        const bool speedKey =
            key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Space || key->key() == Qt::Key_1 ||
                                                   key->key() == Qt::Key_2 || key->key() == Qt::Key_4);
        QWidget* focus = QApplication::focusWidget();
        if (speedKey && focus && focus->window() == this &&
            (qobject_cast<QAbstractButton*>(focus) || qobject_cast<QAbstractItemView*>(focus) ||
             qobject_cast<QAbstractSpinBox*>(focus) || qobject_cast<QComboBox*>(focus))) {
            e->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The strip is repainted on every resize of the main window.
    strip_->update();
}

void MainWindow::closeWithoutAsking() {
    // Setting closing_ first makes closeEvent accept without asking.
    closing_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    if (closing_) {
        e->accept();
        return;
    }
    // The confirmation defaults to No, so pressing Enter keeps the game running; only Yes accepts
    // the close.
    const auto answer =
        systemBox(this, QMessageBox::Question, QString::fromStdString(game_.state.titleText),
                  QStringLiteral("要结束游戏吗？"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        closing_ = true;
        e->accept();
    } else {
        e->ignore();
    }
}

} // namespace xl::ui
