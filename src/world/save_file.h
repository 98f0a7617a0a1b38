#pragma once
// The save file: one hundred slots GameSave0.QX2 … GameSave99.QX2 beside the program (or in the
// player's data folder), each the whole state as GBK text in the order of the records' field lists
// (core/transfer.h): values joined by commas, texts in double quotes, lines ended by CR LF.
//
// The writer and the reader are the two visitors of those lists (save_file.cpp); nothing here lists a
// field. The generator's state follows the last line, so a loaded game draws on exactly as the saved
// one would have; a reader that stops after the last line never sees it, and a file without it loads
// all the same.

#include "core/game_state.h"
#include "core/paths.h"
#include "core/ranking_entries.h"
#include "core/rng.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xl {

constexpr int kSaveSlots = 100; // GameSave0 … GameSave99
inline constexpr const char* kSaveHeader = "星砾工房2";
// A whole game with every table full stays far below this; anything larger is not a save file and
// is refused before it is read.
constexpr std::size_t kMaxSaveFileBytes = 4 * 1024 * 1024;

// What the player is told about a file that cannot be read or written, whatever the cause.
inline constexpr const char* kReadErrorCaption = "文件读取错误";
inline constexpr const char* kReadErrorText = "文件读取发生了错误。";
inline constexpr const char* kWriteErrorText = "关闭文件的时候发生了错误，请重试一次。";

// "GameSave" + slot + ".QX2"; slot must be 0..99.
std::string saveSlotFileName(int slot);
// Whether two file names are the same but for the case of their ASCII letters: copies from a system
// that ignores case may not keep ours.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);
// The slot's file in the folders the game reads from, the writable one first; a name that differs
// only in case (a copy from another system) counts. nullopt when the slot is empty or out of range.
// The autosave's slot (world/autosave.h) finds the newest autosave.
std::optional<std::filesystem::path> findSaveSlot(const Paths& paths, int slot);
// Where saving to the slot writes: its existing file in the data folder, else a new one there.
std::filesystem::path saveSlotTarget(const Paths& paths, int slot);

// Removes what saves cut short left in the folders the game reads from: a save writes the slot's
// temporary file ("GameSave3.QX2.tmp") and renames it over the slot, so a program killed in between
// leaves it behind; the autosave's files are written the same way. Only those files are removed, nothing else
// of the folders. Called when the game starts, before any save of its own can be under way.
void removeUnfinishedSaves(const Paths& paths);

// The whole file for a state and its generator, or nullopt with the reason when the state holds
// something the file cannot carry (a text GBK lacks, a quote, a number that is not finite).
std::optional<std::string> saveFileBytes(const GameState& state, const Rng& rng,
                                         std::string* problem = nullptr);
// Writes the file atomically: the slot's previous file stays whole until the new one is complete.
// nullopt on success, else the reason.
std::optional<std::string> writeSaveFile(const std::filesystem::path& file, const GameState& state,
                                         const Rng& rng);

// Where the reader found a value it put into the state: its line (the header's is 1) and its bytes in
// the file's text as read (UTF-8). Checks made once the whole file is read name the line with it.
struct ValuePlace {
    const void* value = nullptr;
    int line = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
};
// The place of the value at `value`, or nullptr when the file did not fill it.
const ValuePlace* placeOf(const std::vector<ValuePlace>& places, const void* value);

// Reads a whole file over `state`, which a new-game setup has just built, and checks the result; the
// generator's state, when the file carries one, lands in `rng`. nullopt on success, else the reason
// (the field and the line). On failure `state` is partly overwritten and must be thrown away. `places`,
// when given, receives where every value was found.
std::optional<std::string> readSaveBytes(std::string_view bytes, GameState& state,
                                         std::optional<RngState>& rng,
                                         std::vector<ValuePlace>* places = nullptr);
// The file's bytes, refused without reading when it is larger than kMaxSaveFileBytes.
std::optional<std::string> readSaveFileBytes(const std::filesystem::path& file,
                                             std::string* problem = nullptr);

// The ranking file in the save file's value syntax: seven lines of six values (core/ranking_entries.h).
// Six records of short texts stay far below this.
constexpr std::size_t kMaxRankingFileBytes = 16 * 1024;
std::optional<std::string> rankingFileBytes(const Rankings& ranking, std::string* problem = nullptr);
// Reads over `ranking` value by value: on failure (the reason comes back) what was read before the
// fault stays in it. `places`, when given, receives where every value was found.
std::optional<std::string> readRankingBytes(std::string_view bytes, Rankings& ranking,
                                            std::vector<ValuePlace>* places = nullptr);

// What the slot lists show of a file: the values of its third line.
struct SavePreview {
    double funds = 0;
    std::string companyName;
    int year = 0;
    int month = 0;
    int week = 0;
};

// Reads the preview from the file's first three lines. False when they cannot be read whole; the
// preview then holds the values read before the fault.
bool readSavePreview(const std::filesystem::path& file, SavePreview& preview);
// The same from the first bytes of a file (64 KiB are more than enough).
bool readSavePreviewBytes(std::string_view data, SavePreview& preview);

} // namespace xl
