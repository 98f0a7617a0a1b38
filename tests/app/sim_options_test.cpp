// xingli-sim's command line, run as the real program: a mistake must cost one clear line and a
// non-zero exit before any frame is played, never a silently different run.

#include "app/state_json.h"
#include "core/beginner_stage.h"
#include "core/game_state.h"
#include "staff/beginner_guide.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct SimResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Only what a save file holds: the rest (window state, animation counters) starts afresh on a load.
void keepSaved(nlohmann::json& j, const nlohmann::json& saved) {
    if (j.is_object() && saved.is_object()) {
        for (auto it = j.begin(); it != j.end();) {
            if (!saved.contains(it.key())) {
                it = j.erase(it);
                continue;
            }
            keepSaved(it.value(), saved.at(it.key()));
            ++it;
        }
    } else if (j.is_array() && saved.is_array() && !saved.empty()) {
        for (std::size_t k = 0; k < j.size(); ++k) keepSaved(j[k], saved[std::min(k, saved.size() - 1)]);
    }
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SimRun : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_'); // parameterised names hold a slash
        dir = fs::temp_directory_path() / ("xingli-sim-test-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the program without a shell, so names with quotes and spaces arrive as typed.
    SimResult sim(const std::vector<std::string>& args) const {
        const fs::path outFile = dir / "stdout", errFile = dir / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv{const_cast<char*>(XL_SIM_PROGRAM)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        SimResult r;
        if (posix_spawn(&pid, XL_SIM_PROGRAM, &actions, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        r.out = slurp(outFile);
        r.err = slurp(errFile);
        return r;
    }
};

struct BadInput {
    const char* name;
    std::vector<std::string> args;
    const char* says; // a part of the one line on standard error
    int exitCode = 0; // 0: any but 0
};

void PrintTo(const BadInput& b, std::ostream* os) {
    *os << b.name;
}

class SimRefuses : public SimRun, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SimRefuses, WithOneLineAndNoRun) {
    const BadInput& c = GetParam();
    std::vector<std::string> args = c.args;
    for (std::string& a : args)
        if (a.starts_with("@")) a = (dir / a.substr(1)).string(); // a path inside the test's folder
    const SimResult r = sim(args);
    if (c.exitCode != 0)
        EXPECT_EQ(r.exitCode, c.exitCode);
    else
        EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("frames,"), std::string::npos) << "the game ran: " << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, SimRefuses,
    ::testing::Values(
        BadInput{"WeeksThatOverflowFrames",
                 {"--weeks", "92233720368547759"},
                 "--weeks: 92233720368547759 is out of range"},
        BadInput{"WeeksBeyondTheLimit", {"--weeks", "10000001"}, "out of range 0..10000000"},
        BadInput{"FramesBeyondTheLimit", {"--frames", "2000000001"}, "--frames: 2000000001 is out of range"},
        BadInput{"NegativeFrames", {"--frames", "-5"}, "--frames: not a whole number: -5"},
        BadInput{"NegativeSeed", {"--seed", "-1"}, "--seed: not a whole number: -1"},
        BadInput{"SeedPast64Bits",
                 {"--seed", "18446744073709551616"},
                 "--seed: 18446744073709551616 is out of range"},
        BadInput{"WordForANumber", {"--weeks", "many"}, "--weeks: not a whole number: many"},
        BadInput{"HexNumber", {"--weeks", "0x10"}, "not a whole number: 0x10"},
        BadInput{"Fraction", {"--staff", "1.5"}, "--staff: not a whole number: 1.5"},
        BadInput{"MoreStaffThanRosterSlots", {"--staff", "66"}, "--staff: 66 is out of range"},
        BadInput{"MissingValue", {"--weeks"}, "--weeks"},
        BadInput{"FramesAndWeeks", {"--frames", "10", "--weeks", "1"}, "excludes"},
        BadInput{"UnknownOption", {"--week", "3"}, "--week"}, BadInput{"StrayWord", {"48"}, "48"},
        BadInput{"EmptyName", {"--new", ""}, "--new: 请决定会社的名称"},
        BadInput{"NameWithAQuote", {"--new", "星\"砾"}, "--new: 会社的名称中含有无法使用的文字"},
        BadInput{"NameWithAnEmoji", {"--new", "星砾\U0001F600"}, "--new: 会社的名称中含有无法使用的文字"},
        BadInput{"NameOfElevenCharacters",
                 {"--new", "一二三四五六七八九十一"},
                 "--new: 会社的名称最多只能输入10个字。"},
        BadInput{"NameOf200Characters", {"--new", std::string(200, 'a')}, "会社的名称最多只能输入10个字。"},
        BadInput{
            "DumpIntoAMissingFolder", {"--dump-json", "@missing/state.json"}, "--dump-json: cannot write"},
        BadInput{"DumpOntoAFolder", {"--dump-json", "@"}, "Is a directory"},
        BadInput{"LoadAMissingFile", {"--load", "@GameSave0.QX2"}, "--load"},
        BadInput{"LoadAFolder", {"--load", "@"}, "cannot read the file"},
        BadInput{"LoadAndNew", {"--load", "@GameSave0.QX2", "--new", "甲"}, "excludes"},
        BadInput{"SaveIntoAMissingFolder", {"--save", "@missing/GameSave0.QX2"}, "--save: no folder"},
        BadInput{"SaveOntoAFolder", {"--save", "@"}, "--save: not a file name"},
        BadInput{"SaveABeginnersGame", {"--beginner", "--save", "@GameSave0.QX2"}, "excludes"},
        BadInput{"LoadAnEmptyName", {"--load", ""}, "--load: the file name is empty", 2},
        BadInput{"SaveToAnEmptyName", {"--save", ""}, "--save: the file name is empty", 2},
        BadInput{"DumpToAnEmptyName", {"--dump-json", ""}, "--dump-json: the file name is empty", 2},
        BadInput{"NegativeRaces", {"--races", "-3"}, "--races: not a whole number: -3"},
        BadInput{"RacesBeyondTheLimit", {"--races", "100000001"}, "--races: 100000001 is out of range"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST_F(SimRun, VerboseLinesLeaveTheJsonOnStandardOutputWhole) {
    // Two hired employees speak on arrival, so there are lines to keep off standard output.
    const SimResult r = sim({"--weeks", "1", "--staff", "3", "--verbose", "--dump-json", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("[新入社员]"), std::string::npos) << r.err;
    const nlohmann::json state = nlohmann::json::parse(r.out); // throws on anything but the JSON
    EXPECT_EQ(state.at("GameCalendar").at("week"), 2);
}

// The beginner's run prints the guide as a player reads it: the introduction, then every stage's text
// in order, ending with the last one.
TEST_F(SimRun, VerboseBeginnerRunPrintsTheGuideInOrder) {
    const SimResult r = sim({"--beginner", "--weeks", "48", "--verbose"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::size_t at = r.err.find("[初学者模式] 初学者模式: 初学者模式将对游戏的各项操作进行说明。");
    ASSERT_NE(at, std::string::npos) << r.err;
    for (const int stage : {xl::kGuideCompanyName, xl::kGuideHire, xl::kGuideSeatStaff, xl::kGuideChooseTheme,
                            xl::kGuideDebugOrRelease, xl::kGuideReship, xl::kGuideDone}) {
        const std::string line = "[初学者模式] " + std::string(xl::guideText(stage)) + "\n";
        const std::size_t next = r.err.find(line, at);
        ASSERT_NE(next, std::string::npos) << "stage " << stage << " after offset " << at;
        EXPECT_EQ(r.err.find(line, next + 1), std::string::npos) << "stage " << stage << " once";
        at = next;
    }
}

TEST_F(SimRun, DumpWithoutAFileGoesToStandardOutput) {
    const SimResult r = sim({"--frames", "0", "--dump-json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out).at("CompanyState").at("companyName"), "测试");
}

TEST_F(SimRun, DumpToAFileReplacesWhatWasThere) {
    const fs::path file = dir / "state.json";
    std::ofstream(file) << std::string(500000, 'x');
    const SimResult r = sim({"--new", "星砾工房", "--frames", "0", "--dump-json", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(nlohmann::json::parse(slurp(file)).at("CompanyState").at("companyName"), "星砾工房");
}

// Saved after three weeks and played on for three more from the file: the same game as six weeks
// played at once, but for what the file does not carry: the process's own clock, the last speaker's
// portrait and the staff list window's redraw flags.
TEST_F(SimRun, ASaveLoadedByTheRunnerGoesOnAsTheGameWould) {
    const std::string save = (dir / "GameSave0.QX2").string();
    const std::string whole = (dir / "whole.json").string(), resumed = (dir / "resumed.json").string();
    ASSERT_EQ(sim({"--seed", "9", "--staff", "3", "--weeks", "6", "--dump-json", whole}).exitCode, 0);
    ASSERT_EQ(sim({"--seed", "9", "--staff", "3", "--weeks", "3", "--save", save}).exitCode, 0);
    const SimResult r = sim({"--load", save, "--weeks", "3", "--dump-json", resumed});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json a = nlohmann::json::parse(slurp(whole)), b = nlohmann::json::parse(slurp(resumed));
    const nlohmann::json saved = xl::savedStateToJson(xl::GameState{});
    for (nlohmann::json* j : {&a, &b}) keepSaved(*j, saved);
    EXPECT_TRUE(a == b) << nlohmann::json::diff(a, b).dump(1).substr(0, 2000);
}

// --staff is a standing order, not a hire at the start of every run: a game saved where staff have
// left and loaded with the same options goes on as the game that never stopped, which rehires on its
// own weekly round. Seed 7 with six: a full team at week 60, five from week 144 until the round
// rehires, four from week 192.
TEST_F(SimRun, TheTeamSizeIsKeptOnTheSameRoundInALoadedGame) {
    const std::string whole = (dir / "whole.QX2").string();
    ASSERT_EQ(sim({"--seed", "7", "--staff", "6", "--weeks", "200", "--save", whole}).exitCode, 0);
    for (const int cut : {60, 150, 194}) {
        SCOPED_TRACE(cut);
        const std::string at = (dir / "cut.QX2").string(), resumed = (dir / "resumed.QX2").string();
        ASSERT_EQ(sim({"--seed", "7", "--staff", "6", "--weeks", std::to_string(cut), "--save", at}).exitCode,
                  0);
        const SimResult r =
            sim({"--load", at, "--staff", "6", "--weeks", std::to_string(200 - cut), "--save", resumed});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(slurp(resumed) == slurp(whole)) << "the saves differ";
    }
}

TEST_F(SimRun, ADamagedSaveIsRefusedWithItsReason) {
    const std::string save = (dir / "GameSave1.QX2").string();
    ASSERT_EQ(sim({"--frames", "10", "--save", save}).exitCode, 0);
    std::string bytes = slurp(save);
    bytes.resize(bytes.rfind("\r\n", bytes.size() / 2) + 2);
    std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;
    const SimResult r = sim({"--load", save});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find("--load " + save + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" on line "), std::string::npos) << r.err;
}

// Reading a named pipe the ordinary way waits for a writer. Should the runner ever do so, this test
// comes along as a writer with nothing to say, so that it fails instead of waiting for ever.
TEST_F(SimRun, LoadingANamedPipeIsRefusedAtOnce) {
    const fs::path pipe = dir / "GameSave2.QX2";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<bool> done = false;
    std::thread writer([&] {
        for (int k = 0; k < 200 && !done; ++k) {
            if (const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const SimResult r = sim({"--load", pipe.string()});
    done = true;
    writer.join();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "xingli-sim: --load " + pipe.string() + ": cannot read the file: it is not a regular file\n");
}

TEST_F(SimRun, WeeksAndFramesCountTheSameTime) {
    const SimResult weeks = sim({"--weeks", "2", "--seed", "9"});
    const SimResult frames = sim({"--frames", "400", "--seed", "9"});
    ASSERT_EQ(weeks.exitCode, 0) << weeks.err;
    EXPECT_EQ(weeks.err, frames.err);
    EXPECT_NE(weeks.err.find("400 frames, year 1 month 4 week 3"), std::string::npos) << weeks.err;
}

TEST_F(SimRun, RacesReplayFromTheSeedAndPlayNoWeeksUnlessAsked) {
    const SimResult a = sim({"--races", "30", "--seed", "4"});
    const SimResult b = sim({"--races", "30", "--seed", "4"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.err, b.err);
    EXPECT_NE(a.err.find("30 races, funds "), std::string::npos) << a.err;
    EXPECT_NE(a.err.find("  rank 7: "), std::string::npos) << a.err;
    EXPECT_NE(a.err.find("0 frames, year 1 month 4 week 1"), std::string::npos) << a.err;
    const SimResult withWeeks = sim({"--races", "30", "--seed", "4", "--weeks", "1"});
    EXPECT_NE(withWeeks.err.find("200 frames"), std::string::npos) << withWeeks.err;
}

} // namespace
