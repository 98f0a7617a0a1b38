// The achievement-time ranking: when a time is a new record, what the file holds, and every way a
// file can be bad without stopping the game.

#include "core/text_codec.h"
#include "game/new_game.h"
#include "scripted_ui.h"
#include "temp_dir.h"
#include "world/ranking.h"
#include "world/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

namespace xl {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, because the
// stream iterator starts at its end.
std::string rankingFileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the file is complete before
// anything reads it; binary mode keeps \r\n unchanged.
void writeRankingBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Entry 4 (best award) holds 3年5月1周; the others were never reached.
const std::string kOneRankingRecord = "-1,-1,-1,-1,1,-1\r\n"
                                      "\"\",\"\",\"\",\"\",\"星砾\",\"\"\r\n"
                                      "\"\",\"\",\"\",\"\",\"3年5月1周\",\"\"\r\n"
                                      "\"\",\"\",\"\",\"\",\"2026/12/14\",\"\"\r\n"
                                      ",,,,3,\r\n"
                                      ",,,,5,\r\n"
                                      ",,,,1,\r\n";

// Sets only year, month and week; every other field keeps GameCalendar's defaults.
GameCalendar rankingAt(int year, int month, int week) {
    GameCalendar c;
    c.year = year;
    c.month = month;
    c.week = week;
    return c;
}

// Against a stored 3/5/1, a time is new only if it is earlier, compared by year, then month, then
// week. 3/4/2 is new even though its week is later, and 3/5/1 itself is not.
TEST(Ranking, OnlyAnEarlierGameTimeIsANewRecord) {
    struct Case {
        GameCalendar now;
        bool isNew;
    };
    const Case cases[] = {
        {rankingAt(3, 4, 2), true},  // a month earlier, though a later week
        {rankingAt(3, 5, 1), false}, // the same time is not new
        {rankingAt(3, 5, 2), false}, {rankingAt(2, 12, 4), true}, {rankingAt(4, 1, 1), false},
    };
    for (const Case& c : cases) {
        RankingEntry e{.state = 1, .year = 3, .month = 5, .week = 1};
        EXPECT_EQ(IsNewRecord(e, c.now), c.isNew) << c.now.year << "/" << c.now.month << "/" << c.now.week;
        // IsNewRecord takes the entry by reference, but an entry already at state 1 stays at 1.
        EXPECT_EQ(e.state, 1);
    }
    // A default entry has not been reached yet, so any time is new for it, and the call marks it.
    RankingEntry never;
    EXPECT_TRUE(IsNewRecord(never, rankingAt(20, 3, 4)));
    EXPECT_EQ(never.state, 1) << "a first achievement marks the entry";
}

// SetRecord copies the company name and the calendar. The game time becomes 3年4月2周 and the real
// date 2027/1/5, with no zero padding.
TEST(Ranking, ARecordTakesCompanyGameTimeAndTheDateWithoutLeadingZeros) {
    auto t = test::newTestGame();
    t->s().calendar = rankingAt(3, 4, 2);
    RankingEntry e;
    SetRecord(e, t->s(), CivilDate{2027, 1, 5});
    EXPECT_EQ(e.companyName, "测试会社");
    EXPECT_EQ(e.gameTimeText, "3年4月2周");
    EXPECT_EQ(e.realDate, "2027/1/5");
    EXPECT_EQ(std::tie(e.year, e.month, e.week),
              std::tie(t->s().calendar.year, t->s().calendar.month, t->s().calendar.week));
}

// Writes a single record in slot 4, compares the file after GBK decoding, then reads the file
// back.
TEST(Ranking, TheFileHoldsSevenLinesFieldByFieldAndReadsBackTheSame) {
    test::TempDir dir;
    const fs::path file = dir.path / kRankingFileName;
    Rankings r;
    r.entries[4] = {.state = 1,
                    .companyName = "星砾",
                    .gameTimeText = "3年5月1周",
                    .realDate = "2026/12/14",
                    .year = 3,
                    .month = 5,
                    .week = 1};
    ASSERT_TRUE(writeRankingFile(file, r));
    const std::string text = rankingFileText(file);
    // Numbers never reached are written as 0; the reader takes an empty value as 0 too.
    std::string expected = kOneRankingRecord;
    // Unreached number fields are written as zeros, so each ",,,,3," line of the constant becomes
    // "0,0,0,0,3,0" in the expected text.
    for (const char* line : {",,,,3,", ",,,,5,", ",,,,1,"}) {
        std::string zeros = line;
        zeros.replace(zeros.find(",,,,"), 4, "0,0,0,0,");
        zeros.replace(zeros.size() - 1, 1, ",0");
        expected.replace(expected.find(line), std::string(line).size(), zeros);
    }
    EXPECT_EQ(gbkToUtf8(text).value_or(""), expected);
    // No .tmp file is left beside the ranking file after the write.
    EXPECT_FALSE(fs::exists(dir.path / (std::string(kRankingFileName) + ".tmp")));

    Rankings back;
    std::string problem;
    EXPECT_TRUE(readRankingFile(file, back, &problem)) << problem;
    EXPECT_EQ(back, r);
    // Slot 4 shows its game time, and the unreached slot 0 shows 未达成 as the company.
    EXPECT_EQ(RankingWindow(back).rows()[4].gameTime, "3年5月1周");
    EXPECT_EQ(RankingWindow(back).rows()[0].companyName, "未达成");
}

// Every bad file must be rejected with a problem text. Only the file with an extra line keeps
// entry 4, and entries 0 to 3 and 5 stay at -1 in every case.
TEST(Ranking, AFileThatCannotBeReadKeepsWhatWasSoundAndNothingElse) {
    struct Case {
        const char* what;
        std::string text; // UTF-8, written as GBK unless raw
        bool raw;
        bool bestKept; // entry 4 still holds its record
    };
    // Cuts the text just before the week line, leaving six lines.
    std::string oneLineShort = kOneRankingRecord.substr(0, kOneRankingRecord.rfind(",,,,1,"));
    std::string garbageWeek = kOneRankingRecord;
    garbageWeek.replace(garbageWeek.rfind(",,,,1,"), 6, ",,,,x,");
    std::string badState = kOneRankingRecord;
    badState.replace(0, 18, "-1,-1,-1,-1,7,-1");
    std::string monthThirteen = kOneRankingRecord;
    // Puts 13 in the month line of entry 4.
    monthThirteen.replace(monthThirteen.rfind(",,,,5,"), 6, ",,,,13,");
    const Case cases[] = {
        {"short: the week line is missing", oneLineShort, false, false},
        {"a week that is no number", garbageWeek, false, false},
        {"a state other than -1 and 1", badState, false, false},
        {"a month no calendar has", monthThirteen, false, false},
        {"a line too many", kOneRankingRecord + "1,2,3,4,5,6\r\n", false, true},
        {"not GBK", std::string("\xff\xfe\xfd\r\n") + kOneRankingRecord, true, false},
        {"larger than any ranking file", std::string(kMaxRankingFileBytes + 10, '1'), true, false},
        {"lines ended by LF alone", "-1,-1,-1,-1,1,-1\n", false, false},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const fs::path file = dir.path / kRankingFileName;
        // Raw cases are written byte for byte. The others are converted to GBK first, and value()
        // throws if the conversion fails.
        writeRankingBytes(file, c.raw ? c.text : utf8ToGbk(c.text).value());
        Rankings r;
        std::string problem;
        EXPECT_FALSE(readRankingFile(file, r, &problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
        EXPECT_EQ(r.entries[4].state == 1, c.bestKept) << c.what;
        for (int i : {0, 1, 2, 3, 5}) EXPECT_EQ(r.entries[static_cast<std::size_t>(i)].state, -1) << c.what;
    }
}

// A file that is absent gives exactly one warning, kReadErrorText, and the game goes on with every
// row showing placeholder text.
TEST(Ranking, AMissingOrBrokenFileIsSaidOnceAndTheProgramGoesOn) {
    test::TempDir dir;
    auto t = test::newTestGame();
    ReadRankingFile(*t->game, dir.path / kRankingFileName);
    ASSERT_EQ(t->ui.warnings.size(), 1u);
    EXPECT_EQ(t->ui.warnings[0], kReadErrorText);
    const RankingWindow window(t->game->ranking); // rows() belongs to it: it must outlive the loop
    for (const RankingRow& row : window.rows()) {
        EXPECT_EQ(row.companyName, "未达成");
        EXPECT_EQ(row.gameTime, "--年--月--日");
        EXPECT_EQ(row.realDate, "----/--/--");
    }
}

// At 2/7/3 the unreached kRank250k entry takes a new record: the message is shown and the file is
// written to match memory. A second call at the same time is not new and shows nothing.
TEST(Ranking, ANewRecordIsSaidAndWrittenAndAnEqualOneIsNeither) {
    test::TempDir dir;
    auto t = test::newTestGame();
    Game& game = *t->game;
    game.rankingFile = dir.path / kRankingFileName;
    game.state.calendar = rankingAt(2, 7, 3);
    EXPECT_TRUE(RecordAchievement(game, kRank250k, "25万份的达成时间排名更新了！"));
    EXPECT_EQ(t->ui.lines().back(), "25万份的达成时间排名更新了！");
    Rankings onDisk;
    ASSERT_TRUE(readRankingFile(game.rankingFile, onDisk));
    EXPECT_EQ(onDisk, game.ranking);
    EXPECT_EQ(onDisk.entries[kRank250k].gameTimeText, "2年7月3周");

    // Counts the lines shown so far, so the second call can be shown to add none.
    const std::size_t said = t->ui.lines().size();
    EXPECT_FALSE(RecordAchievement(game, kRank250k, "again"));
    EXPECT_EQ(t->ui.lines().size(), said);
}

// With no rankingFile set, a record still counts, but nothing is written and no warning is given.
// With a path inside a folder that does not exist, the write fails with one kWriteErrorText
// warning, and the record stays in memory.
TEST(Ranking, WithoutAFileNothingIsWrittenAndAFileThatCannotBeWrittenKeepsTheRecord) {
    test::TempDir dir;
    auto t = test::newTestGame();
    Game& game = *t->game;
    EXPECT_TRUE(RecordAchievement(game, kRankChartLead, "line"));
    EXPECT_TRUE(t->ui.warnings.empty());
    EXPECT_TRUE(fs::is_empty(dir.path));

    game.rankingFile = dir.path / "no such folder" / kRankingFileName;
    game.state.calendar = rankingAt(1, 4, 1);
    // Year 9 on the stored entry makes 1/4/1 earlier, so the second call is a new record as well.
    game.ranking.entries[kRankChartLead].year = 9;
    EXPECT_TRUE(RecordAchievement(game, kRankChartLead, "line"));
    ASSERT_EQ(t->ui.warnings.size(), 1u);
    EXPECT_EQ(t->ui.warnings[0], kWriteErrorText);
    EXPECT_EQ(game.ranking.entries[kRankChartLead].year, 1) << "the record stays in memory";
}

// StartNewGame must leave the rankings held by the Game exactly as they were, including a record
// set beforehand.
TEST(Ranking, ANewGameLeavesTheRecordsAlone) {
    auto t = test::newTestGame();
    t->game->ranking.entries[kRank1M] = {.state = 1, .companyName = "旧", .year = 2, .month = 4, .week = 1};
    const Rankings before = t->game->ranking;
    StartNewGame(*t->game, "新会社", false);
    EXPECT_EQ(t->game->ranking, before);
}

} // namespace
} // namespace xl
