/*
 * Keeps the six achievement records. It reads and checks the ranking file, decides whether the
 * current game time beats a stored entry, stamps a new record, writes the file back and builds the
 * rows of the ranking window. During play the path is RecordAchievement: check, stamp, secretary
 * line, save. An entry whose state is −1 counts as not achieved anywhere in the code.
 */
#include "world/ranking.h"

#include "core/files.h"
#include "core/messages.h"
#include "world/save_file.h"

#include <ctime>

namespace xl {

namespace fs = std::filesystem;

namespace {

// One heading per entry, in the entries' order.
constexpr std::array<const char*, kRankingEntries> kHeadings = {
    "25万份达成！", "50万份达成！", "100万份达成！", "开发自社硬件", "获得最优奖", "销售排名第1位",
};

// A game time no calendar of a game reaches cannot be compared with one: such a record would never
// be beaten again.
bool soundGameTime(const RankingEntry& e) {
    // Weeks run 1 to 4 and months 1 to 12, as the calendar keeps them.
    return e.year >= 1 && e.month >= 1 && e.month <= 12 && e.week >= 1 && e.week <= 4;
}

} // namespace

CivilDate todaysDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives years since 1900 and months from 0, hence the two corrections.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string realDateText(const CivilDate& d) {
    return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day);
}

std::string gameTimeText(const GameCalendar& c) {
    return std::to_string(c.year) + "年" + std::to_string(c.month) + "月" + std::to_string(c.week) + "周";
}

bool IsNewRecord(RankingEntry& e, const GameCalendar& now) {
    // An unachieved entry is marked achieved here, before the caller stamps it, and always counts
    // as new.
    if (e.state == -1) {
        e.state = 1;
        return true;
    }
    // An earlier game time beats a later one. For example, stored 3/5/2 against now 3/4/1: the
    // year is not greater, but 5 > 4 at the same year, so it is new.
    if (e.year > now.year) return true;
    if (e.year >= now.year && e.month > now.month) return true;
    return e.year >= now.year && e.month >= now.month && e.week > now.week;
}

void SetRecord(RankingEntry& e, const GameState& s, const CivilDate& today) {
    e.companyName = s.company.companyName;
    e.gameTimeText = gameTimeText(s.calendar);
    e.realDate = realDateText(today);
    e.year = s.calendar.year;
    e.month = s.calendar.month;
    e.week = s.calendar.week;
}

fs::path rankingFileToWrite(const Paths& paths) {
    return paths.dataDir / kRankingFileName;
}

fs::path rankingFileToRead(const Paths& paths) {
    // The first read directory that holds the file wins; an error while checking counts as absent.
    for (const fs::path& dir : paths.readDirs()) {
        std::error_code ec;
        if (fs::exists(dir / kRankingFileName, ec)) return dir / kRankingFileName;
    }
    // Without a file anywhere, reading aims at the place writing will use.
    return rankingFileToWrite(paths);
}

bool readRankingFile(const fs::path& file, Rankings& ranking, std::string* problem) {
    std::string why;
    std::optional<std::string> bytes = readRegularFile(file, kMaxRankingFileBytes + 1, &why);
    if (!bytes) {
        // A read without a reason still names the file.
        if (problem) *problem = why.empty() ? "cannot read " + file.string() : why;
        return false;
    }
    std::vector<ValuePlace> places;
    // places records which values were actually read, so fields left at their defaults can be told
    // apart.
    std::optional<std::string> fault = readRankingBytes(*bytes, ranking, &places);
    // What was read stays; an entry is achieved only with a state of 1 and a whole, sound game time.
    for (int i = 0; i < kRankingEntries; ++i) {
        RankingEntry& e = ranking.entries[static_cast<std::size_t>(i)];
        if (e.state == -1) continue;
        // An entry whose week was never read counts as unsound, even if the other values look
        // valid.
        const bool timeRead = placeOf(places, &e.week) != nullptr;
        if (e.state != 1 || !timeRead || !soundGameTime(e)) {
            // The first fault is kept; later bad entries are still reset to −1 but leave the
            // message alone.
            if (!fault) fault = "entry " + std::to_string(i) + " holds no sound record";
            e.state = -1;
        }
    }
    if (fault && problem) *problem = *fault;
    // On failure the entries read so far stay in ranking; only the bad ones are reset to −1.
    return !fault;
}

bool writeRankingFile(const fs::path& file, const Rankings& ranking) {
    const std::optional<std::string> bytes = rankingFileBytes(ranking);
    return bytes && writeFileAtomic(file, *bytes);
}

void ReadRankingFile(Game& game, const fs::path& file) {
    // Cleared first, so a failed read leaves defaults plus whatever read soundly.
    game.ranking = Rankings{};
    if (!readRankingFile(file, game.ranking)) ShowWarning(game, kReadErrorCaption, kReadErrorText);
}

void WriteRankingFile(Game& game) {
    // Without a known file, nothing is written and no warning is shown.
    if (game.rankingFile.empty()) return;
    if (!writeRankingFile(game.rankingFile, game.ranking))
        ShowWarning(game, game.state.titleText, kWriteErrorText);
}

bool RecordAchievement(Game& game, int entry, std::string line) {
    // An out-of-range entry changes nothing.
    if (entry < 0 || entry >= kRankingEntries) return false;
    RankingEntry& e = game.ranking.entries[static_cast<std::size_t>(entry)];
    if (!IsNewRecord(e, game.state.calendar)) return false;
    SetRecord(e, game.state, todaysDate());
    // The secretary speaks and the file is saved only when a new record was stamped.
    SecretarySays(game, std::move(line));
    WriteRankingFile(game);
    return true;
}

RankingWindow::RankingWindow(const Rankings& ranking) {
    for (int i = 0; i < kRankingEntries; ++i) {
        const RankingEntry& e = ranking.entries[static_cast<std::size_t>(i)];
        RankingRow& row = rows_[static_cast<std::size_t>(i)];
        row.heading = kHeadings[static_cast<std::size_t>(i)];
        // Unachieved entries show placeholder texts instead of stale fields.
        if (e.state == -1) {
            row.companyName = "未达成";
            row.gameTime = "--年--月--日";
            row.realDate = "----/--/--";
        } else {
            row.companyName = e.companyName;
            row.gameTime = e.gameTimeText;
            row.realDate = e.realDate;
        }
    }
}

void OpenRankingWindow(Game& game) {
    RankingWindow window(game.ranking);
    Ask(game, Request{.window = WindowId::Ranking, .caption = "达成时间列表", .model = &window});
}

} // namespace xl
