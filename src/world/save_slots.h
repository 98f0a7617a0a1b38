#pragma once
// The save and load windows (fGMGameSave, fGMGameLoad): the list of slots with the company, the date
// and the funds of each saved game, and saving into the chosen one. Loading is the top's business
// (game/load_game.h); both windows share the list.

#include "core/game.h"
#include "core/ui.h"

#include <string>
#include <string_view>
#include <vector>

namespace xl {

inline constexpr const char* kSaveWindowCaption = "保存游戏存档";
inline constexpr const char* kLoadWindowCaption = "读取游戏存档";
inline constexpr const char* kNewSaveRow = "新保存";
// The system's question box before a save replaces a file.
inline constexpr Question kAskOverwriteSave{"world.overwriteSave"};
inline constexpr const char* kOverwriteQuestion = "要覆盖已存在的记录文件吗？";
inline constexpr const char* kSavedLine = "保存成功。";
inline constexpr const char* kBeginnerCannotSave = "初学者模式无法保存游戏。";

// The load window's row of the newest autosave starts with this before the company's name.
inline constexpr std::string_view kAutosaveRowPrefix = "〔自动〕";

struct SaveSlotRow {
    int slot = -1; // −1: the "新保存" row; kAutosaveSlot: the newest autosave
    std::string company;
    std::string date;  // year + "年" + month + "月" + week + "周"
    std::string funds; // MoneyText + "円"
};

// The slots 0..99 that hold a file, in slot order, read when a window opens; the load window's list
// starts with the newest autosave when there is one. A file whose first lines
// cannot be read is reported with the warning box and listed with what was read of it.
class SaveSlotList {
public:
    enum class Kind { Save, Load };
    SaveSlotList(Game& game, Kind kind);

    const std::vector<SaveSlotRow>& rows() const { return rows_; }
    // The first slot without a file; the save window's new row saves there.
    int freeSlot() const { return freeSlot_; }
    int selectedRow() const { return selected_; }
    void select(int row);
    // The slot the selected row stands for; −1 when there is no row.
    int selectedSlot() const;

private:
    std::vector<SaveSlotRow> rows_;
    int freeSlot_ = -1;
    int selected_ = 0;
};

// fGMGameSave's rules. The window records where the game's windows stand before it saves.
class SaveWindowModel : public WindowModel {
public:
    explicit SaveWindowModel(Game& game);
    SaveSlotList& slotList() { return slots_; }
    const SaveSlotList& slotList() const { return slots_; }

    enum class Outcome { Saved, Kept, Failed };
    // "保存": into the selected row's slot, or the first free slot for the new row. An existing file is
    // overwritten only when the player agrees; success and failure are said as the game says them.
    // The window closes afterwards whatever happened.
    Outcome save();

private:
    Game& game_;
    SaveSlotList slots_;
};

// The save window from the menu or the icon; in the beginner mode the secretary refuses instead.
void OpenSaveWindow(Game& game);

} // namespace xl
