#pragma once
// The achievement-time ranking: six records (core/ranking_entries.h) kept in "GameRank.QXS" beside
// the saves, read once when the program starts and written after each new record, and the window
// that shows them (fGMToutatuRank, 达成时间列表).

#include "core/game.h"
#include "core/ranking_entries.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace xl {

// RankingEntry indices.
enum RankingEntryId : int {
    kRank250k = 0,
    kRank500k = 1,
    kRank1M = 2,
    kRankOwnConsole = 3,
    kRankBestAward = 4,
    kRankChartLead = 5,
};

inline constexpr const char* kRankingFileName = "GameRank.QXS";

// A day of the calendar the player lives in.
struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
CivilDate todaysDate();
// "2027/1/5": no leading zeros.
std::string realDateText(const CivilDate& date);
// "3年4月2周".
std::string gameTimeText(const GameCalendar& calendar);

// Whether now beats the entry: a first achievement always does, and marks the entry achieved; else
// only an earlier game time, never an equal one.
bool IsNewRecord(RankingEntry& entry, const GameCalendar& now);
// The entry now holds this company, this game time and today's date.
void SetRecord(RankingEntry& entry, const GameState& state, const CivilDate& today);

// Where the program reads the file: the first of the game's folders that holds it, else where it
// would be written.
std::filesystem::path rankingFileToRead(const Paths& paths);
std::filesystem::path rankingFileToWrite(const Paths& paths);

// Reads `file` over six entries not yet achieved. False when it cannot be read whole: the entries
// then keep what was sound before the fault (an entry whose game time was not read is not achieved),
// and `problem` says why.
bool readRankingFile(const std::filesystem::path& file, Rankings& ranking, std::string* problem = nullptr);
// Writes the six entries atomically. False when the file cannot be written.
bool writeRankingFile(const std::filesystem::path& file, const Rankings& ranking);

// At program start: game.ranking from `file`; the warning box when it cannot be read.
void ReadRankingFile(Game& game, const std::filesystem::path& file);
// After a record: the file rewritten, or the warning box and the record kept in memory. Nothing is
// written while game.rankingFile is empty.
void WriteRankingFile(Game& game);

// The game has reached achievement `entry` now: when this game time beats the stored record, the
// entry takes this company and time, the secretary says `line` and the file is written. True then.
bool RecordAchievement(Game& game, int entry, std::string line);

// The ranking window: one row per entry in index order.
struct RankingRow {
    std::string heading;
    std::string companyName;
    std::string gameTime;
    std::string realDate;
};
class RankingWindow : public WindowModel {
public:
    explicit RankingWindow(const Rankings& ranking);
    const std::array<RankingRow, kRankingEntries>& rows() const { return rows_; }

private:
    std::array<RankingRow, kRankingEntries> rows_{};
};

// Opens the window from the menu.
void OpenRankingWindow(Game& game);

} // namespace xl
