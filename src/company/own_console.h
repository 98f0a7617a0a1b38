#pragma once
// The company's own console, which the new-hardware laboratory lets it build once: the set-up window
// fGMTenantHardS (room, form, medium, what it costs), the project window fGMDevH while a development
// room works on it, the check that finds it finished, the release window fGMSyukkaH that names it
// and puts it on sale as console 11, and the window fGMZishaH that shows it afterwards.

#include "core/game.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace xl {

// OwnHardware.formFactor and OwnHardware.medium, DevRoom.genre and DevRoom.theme of a console room.
enum ConsoleForm : int { kHomeConsole = 0, kHandheldConsole = 1 };
enum ConsoleMedium : int { kCartridge = 0, kCdRom = 1 };

inline constexpr double kConsoleWork = 2500;
inline constexpr double kConsoleTarget = 800;
inline constexpr int kConsoleNameMaxLength = 16;

// What each choice of the set-up window adds to the development cost. A home console is the larger
// machine and costs the more, as a cartridge costs more than a pressed disc.
double consoleFormCost(int form);
double consoleMediumCost(int medium);
double consoleDevelopmentCost(int form, int medium);

// Why a console project may not start in `room` at `cost`: "资金不足！" or "第n开发室使用中。";
// the empty text when it may. Says nothing and changes nothing.
std::string consoleStartRefusal(const GameState& state, int room, double cost);

// The room developing the console, −1 while none does (room 0 first).
int consoleRoom(const GameState& state);

// The set-up window. Opening selects room 1 and the form and medium chosen last in this program run
// (Game keeps them: they are the player's habit, not part of a saved game).
class ConsoleSetupWindow : public WindowModel {
public:
    explicit ConsoleSetupWindow(Game& game);

    std::string caption() const; // "游戏硬件开发" and the funds
    int room() const { return room_; }
    int formFactor() const { return game_.consoleFormChoice; }
    int medium() const { return game_.consoleMediumChoice; }
    void chooseRoom(int room);
    void chooseForm(int form);
    void chooseMedium(int medium);

    double cost() const;
    std::string costText() const; // "4亿0000万0000円"
    // The price beside each option, as the labels show it.
    std::string formPriceText(int form) const;
    std::string mediumPriceText(int medium) const;

    enum class Outcome { Started, Refused };
    // 决定开发: a refusal is said and the window stays; a start pays, sets up the room and closes the
    // window, after which the project window opens.
    Outcome decide();
    bool started() const { return started_; }

private:
    Game& game_;
    int room_ = 0;
    bool started_ = false;
};

// Pays and starts the console project in `room`: the room's fields for a console, state 2. Refuses
// (saying why) as consoleStartRefusal does.
bool StartConsoleProject(Game& game, int room, int form, int medium);

// The set-up window from the laboratory; once the project has started, its project window opens.
Answer OpenConsoleSetup(Game& game);

// What the project window shows, as text.
struct ConsoleProjectView {
    bool open = false; // false while no room develops the console: the window closes itself
    int room = -1;
    std::string form, medium;             // "家庭用游戏" / "携带型游戏", "卡带" / "CD-ROM"
    std::array<std::string, 4> qualities; // fun, originality, graphics, music: "120/800点"
    std::array<bool, 4> techniques{};     // the same order: true once "开"
    std::string progress;                 // "1200/2500点"
    int percent = 0;                      // the bar, 0..100
};
ConsoleProjectView consoleProjectView(const GameState& state);
inline constexpr const char* kTechniqueNote = "当技能没有全部变成“开”之前无法完成开发";

// Whether the console of `room` is finished: the work, the four targets and the four techniques.
bool consoleFinished(const DevRoom& room);

// After the desk work of the walker in `slot` this frame: when the walker sits in a console room
// whose console is finished, the secretary says so and the release window opens.
void CheckConsoleRoom(Game& game, int slot);

// The release window, for the room GameState.currentRoom. Opening copies the room's form and medium
// into OwnHardware.
class ConsoleReleaseWindow : public WindowModel {
public:
    explicit ConsoleReleaseWindow(Game& game);

    std::string caption() const; // "发售游戏机" and the funds
    int picture() const;

    // 决定 with the typed name: a name the save file could not carry back is refused with a line and
    // the window stays; otherwise the console goes on sale and the window closes.
    enum class Outcome { Released, Refused };
    Outcome decide(const std::string& name);
    bool released() const { return released_; }

private:
    Game& game_;
    bool released_ = false;
};

// Why a typed console name cannot be used, as the line to say; nullopt when it can (an empty name
// can).
std::optional<std::string> consoleNameProblem(std::string_view name);

// Registers the console as the next record of the catalogue, with its four media, licensed; the
// ranking entry; OwnHardware.released; the room idle again; the project window closed and the
// own-console window opened.
void ReleaseOwnConsole(Game& game, const std::string& name);

// What the own-console window shows.
struct OwnConsoleView {
    int picture = 0;
    std::string name, installedBase, form, medium; // "10万0000台", "家庭用游戏机", "卡带"
};
// The console index of the released own console, −1 before the release.
int ownConsoleIndex(const GameState& state);
OwnConsoleView ownConsoleView(const GameState& state);

inline constexpr const char* kNotReleasedLine = "尚未发售自社的游戏机。";
// 自社发售的游戏机 from the menu: the window once the console is on sale, the secretary's line before.
Answer OpenOwnConsoleWindow(Game& game);
// A click on a console room's board or the project window's menu path: the window while a room
// develops the console.
Answer OpenConsoleProjectWindow(Game& game);

} // namespace xl
