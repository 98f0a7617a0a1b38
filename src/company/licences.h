#pragma once
// Development licences and the consoles on sale: the licence window fGMHLicense, from which the
// secretary goes to negotiate; the rows of the console information window fGMGameHardInfo; and the
// launch window fGMHardHatubai that announces a console going on sale.

#include "core/game.h"

#include <string>
#include <vector>

namespace xl {

// One console on sale as both lists show it.
struct ConsoleListRow {
    int console = 0;
    std::string name;
    std::string licence;       // "有" or "无"
    std::string installedBase; // "15万台"
    std::string maker;         // the company itself for its own console
};

// Every console on sale, in index order. A console whose sale ended is in neither list.
std::vector<ConsoleListRow> consoleListRows(const GameState& state);

// "8bit".
std::string bitsText(const GameHardware& h);

// fGMHLicense. Opening it fills the list (and ProjectDraft.consoleList) and selects the first row.
class LicenceWindowModel : public WindowModel {
public:
    explicit LicenceWindowModel(Game& game);

    const std::vector<ConsoleListRow>& rows() const { return rows_; }
    int selectedRow() const { return selectedRow_; } // −1 while the list is empty
    // A click on a row: ProjectDraft.console follows it, since the negotiation reads it there.
    void selectRow(int row);

    int console() const; // −1 while no row is selected
    // The secretary's speech box: the description and the fee in one run.
    std::string speech() const;
    std::string bits() const;
    int picture() const;

    enum class Outcome { AlreadyLicensed, Negotiating, NoConsole };
    // 开发许可交涉 (or a double click on a row). A licence the company holds is only mentioned and the
    // window stays open; otherwise the secretary sets out and the window closes, and the send-off and
    // the negotiation follow once it has (negotiating()).
    Outcome negotiate();
    bool negotiating() const { return negotiating_; }

private:
    Game& game_;
    std::vector<ConsoleListRow> rows_;
    int selectedRow_ = -1;
    bool negotiating_ = false;
};

// 获得硬件开发许可 from the menu or the icon: the licence window, and once the secretary has set out,
// the staff's send-off and the negotiation for the console chosen in it (company/licence_scenes).
void OpenLicenceWindow(Game& game);

// fGMHardHatubai for a console that goes on sale this week.
class ConsoleLaunchWindowModel : public WindowModel {
public:
    ConsoleLaunchWindowModel(Game& game, int console);

    int console() const { return console_; }
    const std::string& name() const;
    std::string maker() const;
    std::string fee() const; // "300万円"
    std::string bits() const;
    int picture() const;
    const std::string& launchText() const;

    // 关闭: the secretary urges the licence, and the window closes.
    void close();
    bool closed() const { return closed_; }

private:
    Game& game_;
    int console_;
    bool closed_ = false;
};

inline constexpr const char* kLaunchCloseLine = "这是一台很有趣的游戏机，务必要取得它的开发许可。";

// Runs the launch window for the console; the secretary's closing line comes whichever way it closed.
void OpenConsoleLaunchWindow(Game& game, int console);

} // namespace xl
