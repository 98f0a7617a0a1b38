/*
 * Builds the rows of the save and load windows and saves the game into the chosen slot.
 * SaveSlotList probes slots 0 to kSaveSlots−1 once, when it is constructed. It turns each file's
 * preview into a row and remembers the first empty slot. The load list puts the newest autosave
 * ahead of these rows, and the save list may end with a new-save row. SaveWindowModel owns a save
 * list, resolves its selection through selectedSlot and writes the game state to that slot's file.
 */
#include "world/save_slots.h"

#include "core/beginner_stage.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "world/autosave.h"
#include "world/save_file.h"

namespace xl {

namespace {
// The date reads as year, month and week, so year 3, month 4, week 2 gives "3年4月2周"; the autosave
// row also gets kAutosaveRowPrefix before the company name.
SaveSlotRow previewRow(const Game& game, int slot, const SavePreview& p) {
    return SaveSlotRow{.slot = slot,
                       .company = slot == kAutosaveSlot ? std::string(kAutosaveRowPrefix) + p.companyName
                                                        : p.companyName,
                       .date = std::to_string(p.year) + "年" + std::to_string(p.month) + "月" +
                               std::to_string(p.week) + "周",
                       .funds = MoneyText(p.funds, game.state.moneyFormat) + "円"};
}
} // namespace

SaveSlotList::SaveSlotList(Game& game, Kind kind) {
    // The newest autosave is offered first, in a row of its own, and only for loading.
    if (kind == Kind::Load) {
        if (const auto file = newestAutosave(game.paths)) {
            SavePreview p;
            if (readSavePreview(*file, p)) rows_.push_back(previewRow(game, kAutosaveSlot, p));
        }
    }
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        const auto file = findSaveSlot(game.paths, slot);
        if (!file) {
            // Only the first empty slot is kept, because the test fails once freeSlot_ is set; the
            // new-save row resolves to this slot.
            if (freeSlot_ < 0) freeSlot_ = slot;
            continue;
        }
        SavePreview p;
        // An unreadable preview still yields a row, built from whatever readSavePreview left in p,
        // after the warning box has been shown.
        if (!readSavePreview(*file, p)) ShowWarning(game, kReadErrorCaption, kReadErrorText);
        rows_.push_back(previewRow(game, slot, p));
    }
    // With 99 saved games the list offers no new row, even though one slot is still free.
    if (kind == Kind::Save && rows_.size() < static_cast<std::size_t>(kSaveSlots - 1))
        rows_.push_back(SaveSlotRow{.company = kNewSaveRow});
}

void SaveSlotList::select(int row) {
    // A row outside the list is ignored, and the previous selection stays.
    if (row >= 0 && row < static_cast<int>(rows_.size())) selected_ = row;
}

int SaveSlotList::selectedSlot() const {
    if (rows_.empty()) return -1;
    const SaveSlotRow& r = rows_[static_cast<std::size_t>(selected_)];
    // The new-save row has slot −1 and stands for freeSlot_, which is itself −1 when every slot
    // holds a file.
    return r.slot >= 0 ? r.slot : freeSlot_;
}

SaveWindowModel::SaveWindowModel(Game& game) : game_(game), slots_(game, SaveSlotList::Kind::Save) {}

SaveWindowModel::Outcome SaveWindowModel::save() {
    const int slot = slots_.selectedSlot();
    // −1 comes from an empty list or from a new row with no free slot; nothing is written then.
    if (slot < 0) return Outcome::Kept;
    const auto file = saveSlotTarget(game_.paths, slot);
    std::error_code ec;
    // The target path is also tested directly, so a file there prompts the question even when
    // findSaveSlot does not report it; a failing exists call sets ec and counts as no file.
    if (findSaveSlot(game_.paths, slot) || std::filesystem::exists(file, ec)) {
        const bool overwrite = Ask(game_, Request{.window = WindowId::MessageBox,
                                                  .kind = AskKind::YesNo,
                                                  .question = &kAskOverwriteSave,
                                                  .caption = game_.state.titleText,
                                                  .text = kOverwriteQuestion})
                                   .accepted;
        if (!overwrite) return Outcome::Kept;
    }
    // A true result from writeSaveFile is taken as failure: the warning is shown and the
    // secretary's success line is skipped.
    if (writeSaveFile(file, game_.state, game_.rng)) {
        ShowWarning(game_, game_.state.titleText, kWriteErrorText);
        return Outcome::Failed;
    }
    SecretarySays(game_, kSavedLine);
    return Outcome::Saved;
}

void OpenSaveWindow(Game& game) {
    // The title screen has no game to save.
    if (!game.state.inProgress) return;
    if (inBeginnerMode(game.state)) {
        SecretarySays(game, kBeginnerCannotSave);
        return;
    }
    SaveWindowModel model(game);
    Ask(game, Request{.window = WindowId::SaveGame, .caption = kSaveWindowCaption, .model = &model});
}

} // namespace xl
