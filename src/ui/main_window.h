#pragma once
// MDIForm1: the frame of the whole game — menus, icon strip with money and year, the secretary's
// notice panel, the title screen, and the area where the game's child windows live.

#include "core/game.h"
#include "core/rng.h"
#include "core/windows.h"

#include <QMainWindow>
#include <QMap>
#include <QSet>
#include <QTimer>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;

namespace xl::ui {

class FrameDriver;
class IconStrip;
class SoundPlayer;
class BackdropArea;
class WindowHost;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Game& game, QWidget* parent = nullptr);

    // The title screen: no game runs, only the file menu is open.
    void showTitleScreen();
    // The in-game frame after a new game or a load has been set up; starts the frames.
    void enterGame();
    // Closes every child window of the running game.
    void closeGameWindows();
    // A loaded game: the in-game frame, and the main window where the save found it.
    void enterLoadedGame();
    // Where the main window and every open game window stand, into the placement table; saving
    // does this first.
    void recordPlacement();

    QMdiArea* mdiArea() const;
    FrameDriver* frameDriver() const { return driver_; }
    SoundPlayer* sound() const { return sound_; }
    WindowHost* windows() const { return windows_; }
    QAction* action(const QString& objectName) const;
    bool inGame() const { return inGame_; }
    // Closes without asking; for tests and the end of the program.
    void closeWithoutAsking();
    // For trying a window out from the command line: a new normal game for `company`, then the window
    // opened as the player opens it.
    void startGameAndOpen(const std::string& company, WindowId id);

signals:
    // After each simulation frame, for the views that redraw with the game.
    void frameStepped();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenus();
    QAction* addItem(QMenu* menu, const QString& name, const QString& text, std::function<void()> run);
    // A menu item that opens a window: enabled once the window has a view.
    QAction* addWindowItem(QMenu* menu, const QString& name, const QString& text, WindowId id);
    void showWindow(WindowId id, bool toggles);
    void statusTick();
    void newGame();
    void onIcon(int icon);
    void setBackground(const QString& file);
    void updateChecks();
    // 1, 2 or 4 frames a tick, from the menu, the keys or the buttons beside the year; kept for the
    // next run.
    void setGameSpeed(int speed);
    void centreAt(QSize size);
    QSize gameSize() const;

    Game& game_;
    Rng cosmetic_; // the window icon's animation must not draw from the game's generator
    FrameDriver* driver_ = nullptr;
    SoundPlayer* sound_ = nullptr;
    IconStrip* strip_ = nullptr;
    BackdropArea* area_ = nullptr;
    WindowHost* windows_ = nullptr;
    QWidget* noticePanel_ = nullptr;
    QLabel* notice_ = nullptr;
    QTimer statusTimer_; // Timer2
    QMap<QString, QAction*> actions_;
    QSet<QAction*> unbuilt_;
    QList<QMenu*> gameMenus_;
    QMenu* expandMenu_ = nullptr;
    QAction* saveItem_ = nullptr;
    bool inGame_ = false;
    bool closing_ = false;
    int iconFrame_ = -1;
};

} // namespace xl::ui
