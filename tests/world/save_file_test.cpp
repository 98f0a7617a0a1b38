// The save file's text: the fixed order of the records' lists, GBK, CR LF, quoted texts, numbers in
// plain decimal at full precision, tables one empty record past their count, and the values the game
// keeps differently from the file.

#include "core/text_codec.h"
#include "game/new_game.h"
#include "scripted_ui.h"
#include "temp_dir.h"
#include "world/save_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace xl {
namespace {

namespace fs = std::filesystem;
using test::newTestGame;

std::string bytesOf(const GameState& s, const Rng& rng = Rng(1)) {
    std::string problem;
    const auto bytes = saveFileBytes(s, rng, &problem);
    EXPECT_TRUE(bytes) << problem;
    return bytes.value_or("");
}

std::vector<std::string> linesOf(const std::string& gbk) {
    const std::string text = gbkToUtf8(gbk).value();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return utf8ToGbk(text).value();
}

// What a load reads into: a world built beside the running game.
struct ReadBack {
    std::unique_ptr<Game> game;
    std::optional<std::string> problem;
    std::optional<RngState> rng;
};
ReadBack readBack(Game& running, const std::string& bytes) {
    ReadBack r{DetachedGame(running)};
    NewGameSetup(*r.game);
    r.problem = readSaveBytes(bytes, r.game->state, r.rng);
    return r;
}

// Where the fixed items stand: line 1 is the header, the calendar's line is 3, the cursor's sprite
// 22, the manga count 39 with its 31 titles after it.
constexpr std::size_t kCompanyLine = 2;
constexpr std::size_t kCursorLine = 21;
constexpr std::size_t kMangaCountLine = 38;

TEST(SaveFile, BeginsWithTheHeaderTheVersionAndTheCompanyAndEndsWithTheGenerator) {
    auto t = newTestGame();
    t->s().markerBobTick = 7;
    Rng rng(99);
    rng.next();
    const std::vector<std::string> lines = linesOf(bytesOf(t->s(), rng));
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(lines[0], "\"星砾工房2\"");
    EXPECT_EQ(lines[1], "\"1.50\",\"星砾工房ⅡDX\"");
    EXPECT_EQ(lines[kCompanyLine], "450000000,\"测试会社\",1,4,1");
    EXPECT_EQ(lines[3], "50,12,23,5000000,0");
    // The generator's words follow the last line of the placement table, and the values the fixed
    // order has no place for follow them.
    std::string words;
    for (std::uint64_t w : rng.state()) words += "," + std::to_string(w);
    EXPECT_EQ(lines[lines.size() - 2], "\"xoshiro256**\"" + words);
    // Carried: each seat's screen tick and frame, each figure's training tick, then the state's own
    // (the blink, the marker's bob, the idle company's ticks, the trade-show caption's step).
    std::string carried = "\"carried\"";
    for (int k = 0; k < 2 * kSeatCapacity + t->s().walkers.count; ++k) carried += ",0";
    EXPECT_EQ(lines.back(), carried + ",0,7,0,0");
    EXPECT_EQ(lines[lines.size() - 3], "0,0,0,0,0") << "WindowPlace 15, never used";
}

TEST(SaveFile, AFileSavedBeforeTheLastCarriedValuesJoinedLoadsWithTheirNewGameValues) {
    auto t = newTestGame();
    t->s().markerBobTick = 7;
    t->s().gamedexCaptionStep = 2;
    const std::string bytes = bytesOf(t->s());
    // The older file: its carried line ends before the trade show's caption step (and the idle ticks).
    const std::string tail = ",0,2\r\n";
    ASSERT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    const std::string older = bytes.substr(0, bytes.size() - tail.size()) + "\r\n";
    const ReadBack r = readBack(*t->game, older);
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(r.game->state.markerBobTick, 7);
    EXPECT_EQ(r.game->state.gamedexCaptionStep, 0);
    // More values than the list has are still refused.
    EXPECT_TRUE(readBack(*t->game, bytes.substr(0, bytes.size() - 2) + ",5\r\n").problem);
}

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SaveNumbers, AreWrittenInPlainDecimalAndReadBackExactly) {
    const NumberCase& c = GetParam();
    auto t = newTestGame();
    t->s().company.funds = c.value;
    const std::string bytes = bytesOf(t->s());
    const std::string line = linesOf(bytes)[kCompanyLine];
    EXPECT_EQ(line.substr(0, line.find(',')), c.text);
    const ReadBack r = readBack(*t->game, bytes);
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.game->state.company.funds),
              std::bit_cast<std::uint64_t>(c.value == 0 ? 0.0 : c.value));
}

INSTANTIATE_TEST_SUITE_P(Values, SaveNumbers,
                         ::testing::Values(NumberCase{"Whole", 450'000'000, "450000000"},
                                           NumberCase{"Tenth", 0.1, "0.1"},
                                           NumberCase{"Third", 1.0 / 3, "0.3333333333333333"},
                                           NumberCase{"Negative", -1234.5, "-1234.5"},
                                           NumberCase{"NegativeZero", -0.0, "0"},
                                           NumberCase{"Large", 1e16, "10000000000000000"},
                                           NumberCase{"Small", 2.5e-7, "0.00000025"},
                                           NumberCase{"ManyDigits", 123456789012.25, "123456789012.25"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFile, TablesCarryOneEmptyRecordPastTheirCount) {
    auto t = newTestGame();
    const std::vector<std::string> lines = linesOf(bytesOf(t->s()));
    ASSERT_EQ(lines[kMangaCountLine], "31");
    EXPECT_EQ(lines[kMangaCountLine + 1].front(), '"') << "the first title's name";
    EXPECT_EQ(lines[kMangaCountLine + 32], ",,,,,") << "six empty values past the 31st title";
    EXPECT_EQ(lines[kMangaCountLine + 33], "9,0") << "the tenant kinds' count follows";
}

TEST(SaveFile, AFullTableReadsBackWithoutRunningPastIt) {
    auto t = newTestGame();
    GameState& s = t->s();
    while (s.adMedia.count < s.adMedia.capacity()) s.adMedia.append(AdMedium{"广告", 10.0 * s.adMedia.count});
    // The chart's list reaches into the table's order array by the row's index.
    while (s.rivalTitles.count < s.rivalTitles.capacity()) {
        s.rivalTitles.rankOrder[static_cast<std::size_t>(s.rivalTitles.count)] = s.rivalTitles.count;
        s.rivalTitles.append(RivalTitle{.name = "对手", .sales = 1.5 * s.rivalTitles.count});
    }
    const std::string bytes = bytesOf(s);
    const ReadBack r = readBack(*t->game, bytes);
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(r.game->state.adMedia, s.adMedia);
    EXPECT_EQ(r.game->state.rivalTitles, s.rivalTitles);
    EXPECT_EQ(bytesOf(r.game->state), bytes);
}

TEST(SaveFile, EveryPersonCarriesTheSameScratchValueAndTheLoadKeepsIt) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.skillCountScratch = 3;
    const std::vector<std::string> lines = linesOf(bytesOf(s));
    // The people follow the line of their count and the line of the two selections.
    std::size_t first = 0;
    for (std::size_t i = 0; i < lines.size() && !first; ++i)
        if (lines[i].rfind("60,35,48,", 0) == 0) first = i + 2;
    ASSERT_NE(first, 0u);
    constexpr std::size_t kLinesPerPerson = 4 + 11;
    for (int p = 0; p < s.people.count; ++p)
        EXPECT_EQ(lines[first + kLinesPerPerson * static_cast<std::size_t>(p) + 2].substr(0, 2), "3,") << p;
    EXPECT_EQ(lines[first + kLinesPerPerson * 60 + 2], ",,,") << "the empty record past the last person";

    const ReadBack r = readBack(*t->game, bytesOf(s));
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(r.game->state.skillCountScratch, 3);
}

// The game keeps −1 for "no sprite"; the file keeps 0, as for a field never set.
TEST(SaveFile, NoSpriteIsZeroInTheFileAndMinusOneInTheGame) {
    auto t = newTestGame();
    GameState& s = t->s();
    const int cursor = s.cursorSprite;
    ASSERT_GT(cursor, 0);
    EXPECT_EQ(linesOf(bytesOf(s))[kCursorLine], std::to_string(cursor));

    s.cursorSprite = -1;
    std::vector<std::string> lines = linesOf(bytesOf(s));
    EXPECT_EQ(lines[kCursorLine], "0");
    ReadBack r = readBack(*t->game, joinLines(lines));
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(r.game->state.cursorSprite, -1);

    lines[kCursorLine] = "57";
    r = readBack(*t->game, joinLines(lines));
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(r.game->state.cursorSprite, 57);

    // The lamps of the rooms that do not exist never had a sprite: the whole state goes through.
    EXPECT_EQ(s.roomLamps[5].lampSprite, -1);
    r = readBack(*t->game, bytesOf(s));
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(r.game->state.roomLamps, s.roomLamps);
    EXPECT_EQ(r.game->state.seats, s.seats);
}

TEST(SaveFile, NamesTravelInGbkAndComeBackAsTyped) {
    auto t = newTestGame();
    const std::string name = "鑫砾のＡ工房ⅡⅢ";
    t->s().company.companyName = name;
    const std::string bytes = bytesOf(t->s());
    EXPECT_NE(bytes.find(utf8ToGbk("\"" + name + "\"").value()), std::string::npos);
    EXPECT_EQ(bytes.find(name), std::string::npos) << "no UTF-8 in the file";
    const ReadBack r = readBack(*t->game, bytes);
    ASSERT_FALSE(r.problem) << *r.problem;
    EXPECT_EQ(r.game->state.company.companyName, name);
}

TEST(SaveFile, AStateTheFileCannotCarryIsNotWritten) {
    const struct {
        const char* name;
        void (*spoil)(GameState&);
        const char* problem;
    } cases[] = {
        {"emoji", [](GameState& s) { s.company.companyName = "星\xF0\x9F\x98\x80"; }, "GBK"},
        {"quote", [](GameState& s) { s.company.companyName = "a\"b"; }, "CompanyState.companyName"},
        {"line break", [](GameState& s) { s.people[3].name = "a\r\nb"; }, "StaffMember[3].name"},
        {"not a number", [](GameState& s) { s.company.funds = std::nan(""); }, "CompanyState.funds"},
        {"infinite", [](GameState& s) { s.titles.append(GameTitle{.price = HUGE_VAL}); },
         "GameTitle[0].price"},
    };
    for (const auto& c : cases) {
        auto t = newTestGame();
        c.spoil(t->s());
        std::string problem;
        EXPECT_FALSE(saveFileBytes(t->s(), t->game->rng, &problem)) << c.name;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
}

TEST(SaveFile, SlotsAreNamedByNumberAndFoundWhateverTheCase) {
    test::TempDir dir;
    const Paths paths{.programDir = dir.path, .dataDir = dir.path};
    EXPECT_EQ(saveSlotFileName(0), "GameSave0.QX2");
    EXPECT_EQ(saveSlotFileName(99), "GameSave99.QX2");
    for (const char* name : {"gamesave7.qx2", "GameSave07.QX2", "GameSave100.QX2", "GameSave8.QX2.tmp"})
        std::ofstream(dir.path / name) << "x";
    EXPECT_EQ(findSaveSlot(paths, 7), dir.path / "gamesave7.qx2");
    EXPECT_EQ(saveSlotTarget(paths, 7), dir.path / "gamesave7.qx2") << "saving keeps the file's own name";
    EXPECT_FALSE(findSaveSlot(paths, 8));
    EXPECT_EQ(saveSlotTarget(paths, 8), dir.path / "GameSave8.QX2");
    EXPECT_FALSE(findSaveSlot(paths, 100));
    EXPECT_FALSE(findSaveSlot(paths, -1));
}

TEST(SaveFile, ThePreviewReadsTheThirdLineAndKeepsWhatItReadBeforeAFault) {
    test::TempDir dir;
    auto t = newTestGame();
    t->s().company.funds = 123456789;
    t->s().calendar = {.year = 3, .month = 11, .week = 2};
    const fs::path good = dir.path / "GameSave0.QX2";
    ASSERT_FALSE(writeSaveFile(good, t->s(), t->game->rng));
    SavePreview p;
    ASSERT_TRUE(readSavePreview(good, p));
    EXPECT_EQ(p.funds, 123456789);
    EXPECT_EQ(p.companyName, "测试会社");
    EXPECT_EQ(std::tie(p.year, p.month, p.week),
              std::tie(t->s().calendar.year, t->s().calendar.month, t->s().calendar.week));

    const fs::path bad = dir.path / "GameSave1.QX2";
    std::ofstream(bad, std::ios::binary)
        << utf8ToGbk("\"x\"\r\n\"1\",\"2\"\r\n5000,\"坏\",一,4,1\r\n").value();
    EXPECT_FALSE(readSavePreview(bad, p));
    EXPECT_EQ(p.funds, 5000);
    EXPECT_EQ(p.companyName, "坏");
    EXPECT_EQ(p.year, 0);

    const fs::path shortFile = dir.path / "GameSave2.QX2";
    std::ofstream(shortFile, std::ios::binary) << "\"x\"\r\n";
    EXPECT_FALSE(readSavePreview(shortFile, p));
    EXPECT_EQ(p.companyName, "");
}

// A named pipe where a save should be. Reading it the ordinary way waits for a writer; should a reader
// ever do so, this writer comes along within a moment, with nothing to say, so that the test fails
// instead of waiting for ever.
class PipeInPlaceOfASave {
public:
    explicit PipeInPlaceOfASave(fs::path p) : path(std::move(p)) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        writer_ = std::thread([this] {
            for (int k = 0; k < 100 && !done_; ++k) {
                // Opens only while somebody holds the pipe open for reading.
                if (const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~PipeInPlaceOfASave() {
        done_ = true;
        writer_.join();
    }
    const fs::path path;

private:
    std::atomic<bool> done_ = false;
    std::thread writer_;
};

TEST(SaveFile, OnlyARegularFileIsRead) {
    test::TempDir dir;
    const PipeInPlaceOfASave pipe(dir.path / "GameSave4.QX2");
    std::string problem;
    EXPECT_FALSE(readSaveFileBytes(pipe.path, &problem));
    EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
    SavePreview preview;
    EXPECT_FALSE(readSavePreview(pipe.path, preview));
    EXPECT_FALSE(findSaveSlot({.programDir = dir.path, .dataDir = dir.path}, 4))
        << "the slot lists pass it by";

    problem.clear();
    EXPECT_FALSE(readSaveFileBytes(dir.path, &problem));
    EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
}

// Only the game's own leftovers go: the temporary file of a slot, whatever the case of its name.
TEST(SaveFile, WhatASaveCutShortLeftIsRemovedAtTheStart) {
    test::TempDir data, program;
    const Paths paths{.programDir = program.path, .dataDir = data.path};
    const std::vector<std::string> leftovers = {"GameSave3.QX2.tmp", "gamesave99.qx2.TMP"};
    const std::vector<std::string> others = {"GameSave3.QX2", "GameSave100.QX2.tmp", "GameSave3.QX2.tmp.old",
                                             "Ranking.tmp",   "GameSave-1.QX2.tmp",  "notes.tmp"};
    for (const std::string& name : leftovers) std::ofstream(data.path / name) << "x";
    std::ofstream(program.path / "GameSave0.QX2.tmp") << "x";
    for (const std::string& name : others) std::ofstream(data.path / name) << "x";
    fs::create_directory(data.path / "GameSave5.QX2.tmp");
    fs::create_symlink(data.path / "GameSave3.QX2", data.path / "GameSave6.QX2.tmp");

    removeUnfinishedSaves(paths);
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(data.path / name)) << name;
    EXPECT_FALSE(fs::exists(program.path / "GameSave0.QX2.tmp")) << "the program's folder is read from too";
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(data.path / name)) << name;
    EXPECT_TRUE(fs::is_directory(data.path / "GameSave5.QX2.tmp"));
    EXPECT_TRUE(fs::is_symlink(data.path / "GameSave6.QX2.tmp"));
    EXPECT_TRUE(fs::exists(data.path / "GameSave3.QX2")) << "a link's target stays";
}

// A save killed half-way leaves the slot as it was before or as it is after, never a mixture.
TEST(SaveFile, AWriterKilledWhileSavingLeavesTheSlotWhole) {
    test::TempDir dir;
    auto t = newTestGame();
    const fs::path slot = dir.path / "GameSave3.QX2";
    const std::string before = bytesOf(t->s(), t->game->rng);
    auto other = std::make_unique<GameState>(t->s());
    other->company.funds = 1;
    const std::string after = bytesOf(*other, t->game->rng);
    ASSERT_FALSE(writeSaveFile(slot, t->s(), t->game->rng));
    for (int round = 0; round < 3; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = 0;; ++k) writeSaveFile(slot, k % 2 ? t->s() : *other, t->game->rng);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + 20 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::ifstream in(slot, std::ios::binary);
        const std::string now((std::istreambuf_iterator<char>(in)), {});
        EXPECT_TRUE(now == before || now == after) << "round " << round << ": " << now.size() << " bytes";
    }
}

} // namespace
} // namespace xl
