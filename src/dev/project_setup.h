#pragma once
// The start of a project: a click on a development room's board, the chooser of what kind of game to
// make (fGMKaihatuS), the choice of console and target group with what they cost (fGMKaihatu), and
// the media price window (fGMMedia) the later project windows open. Nothing is paid here: the
// planning document pays when development is decided.

#include "core/game.h"
#include "world/hardware_rules.h"

#include <optional>
#include <string>
#include <vector>

namespace xl {

constexpr int kProjectRooms = 2; // the office's two development rooms, DevRoom 0 and 1

// ProjectDraft.kind and DevRoom.kind.
enum ProjectKind : int { kOwnGame = 0, kSequel = 1, kMangaGame = 2 };

// A left click on room r's board in the scene. An idle room starts the project set-up; a busy room's
// window is returned for the front end to show (brought back, or minimised when it is the active one).
std::optional<WindowId> ClickRoomBoard(Game& game, int room);

// What a draft's console, target group and (for a manga adaptation) rights cost, and how much work
// they are.
struct ProjectSums {
    double cost = 0;
    double work = 0;
};
ProjectSums projectSums(const GameState& state, const ProjectDraft& draft);

// Why a project of this draft may not start, asked before the planning meeting: no console chosen, a
// development computer of too few bits for it, funds short of the draft's cost. Says nothing and
// changes nothing; the set-up window's 企划会议 asks it first.
enum class StartRefusal { None, NoConsole, ComputerTooSmall, NotEnoughMoney };
StartRefusal canStartProject(const GameState& state, const ProjectDraft& draft);

// The chooser 游戏的开发: 原创 leads to the set-up window; sequels and manga adaptations to their own
// choosers (dev/series), which open the set-up window once a title or a manga is agreed.
inline constexpr const char* kKindChooserCaption = "游戏的开发";
void openKindChooser(Game& game);

// The set-up window 游戏开发 游戏选择: consoles on sale and target groups with their development
// amounts and costs. Choosing a row writes it into ProjectDraft and adds up the sums.
class ProjectSetupWindow : public WindowModel {
public:
    // Opens as the window does: caption with the funds, the beginner guide moves on, the first
    // console (when licensed) and the first target group are chosen.
    explicit ProjectSetupWindow(Game& game);

    struct ConsoleRow {
        int console = 0;
        std::string name, work, cost, installedBase;
        bool licensed = false; // unlicensed rows are grey and cannot be chosen
    };
    struct TargetRow {
        std::string name, work, cost;
    };

    const std::string& caption() const { return caption_; }
    const std::vector<ConsoleRow>& consoleRows() const { return consoles_; }
    const std::vector<TargetRow>& targetRows() const { return targets_; }
    int consoleRow() const { return consoleRow_; } // −1 while no console is chosen
    int targetRow() const { return targetRow_; }
    void chooseConsoleRow(int row);
    void chooseTargetRow(int row);

    int consolePicture() const;   // −1 while no console is chosen
    std::string bitsText() const; // "8bit"
    std::string targetDescription() const;
    std::string totalWorkText() const; // "120点"
    std::string totalCostText() const; // "1,500万円"
    // 企划会议 is enabled by the first console chosen.
    bool canConfirm() const { return consoleRow_ >= 0; }

    enum class Outcome { Start, ComputerTooSmall, NotEnoughMoney, NoConsole };
    // 企划会议: the refusals are said and the window stays open; Start closes it and the planning
    // meeting follows.
    Outcome confirm();
    bool confirmed() const { return confirmed_; }

private:
    void recomputeSums();

    Game& game_;
    std::string caption_;
    std::vector<ConsoleRow> consoles_;
    std::vector<TargetRow> targets_;
    int consoleRow_ = -1;
    int targetRow_ = -1;
    bool confirmed_ = false;
};

// Runs the set-up window; once confirmed, the planning meeting of GameState.setupRoom follows.
void openSetupWindow(Game& game);

// The media price window 载体的单价 for the console of GameState.currentRoom's project.
class MediaPriceWindow : public WindowModel {
public:
    explicit MediaPriceWindow(const GameState& state);

    struct Row {
        std::string name, price;
    };
    const std::vector<Row>& rows() const { return rows_; }
    int markedRow() const { return marked_; } // −1: no row marked
    const std::string& capacityLine() const { return capacityLine_; }
    int consolePicture() const { return picture_; }

private:
    std::vector<Row> rows_;
    int marked_ = -1;
    std::string capacityLine_;
    int picture_ = 0;
};

// Shows the media prices of room r's console; `markTier` marks the tier GameState.mediaTier.
void openMediaWindow(Game& game, int room, bool markTier);

} // namespace xl
