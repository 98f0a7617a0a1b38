/*
 * Plays seeded test games and checks them against the whole saved state. Running several frames
 * per tick at speeds 2 and 4 must reach exactly the state of single frames. The monthly autosave
 * must write, rotate, recover and list its files as expected. The Autosaving fixture points every
 * game path at a fresh temporary directory and switches autosave on, so each test sees only files
 * that play itself wrote.
 */
#include "core/funds.h"
#include "game/load_game.h"
#include "game/step_frame.h"
#include "scripted_ui.h"
#include "temp_dir.h"
#include "world/autosave.h"
#include "world/save_file.h"
#include "world/save_slots.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace xl {
namespace speed_autosave_test {

namespace fs = std::filesystem;
using test::newTestGame;

// Compares games by their save-file bytes, random generator included; a state that cannot be saved
// gives a fixed text so comparisons still run.
std::string wholeState(const Game& game) {
    const auto bytes = saveFileBytes(game.state, game.rng);
    return bytes.value_or("(cannot be saved)");
}

// Reads raw bytes so the file can be compared with wholeState byte for byte; a missing file reads
// as empty.
std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// ---------------------------------------------------------------------------------------------------
// Game speed

TEST(GameSpeed, TheSameSeedPlaysTheSameGameAtEverySpeed) {
    constexpr int kFrames = 200 * 4 * 30; // two and a half years of market, payroll and renewals
    auto one = newTestGame(11);
    for (int f = 0; f < kFrames; ++f) stepFrame(*one->game);
    for (const int speed : {2, 4}) {
        auto fast = newTestGame(11);
        int frames = 0;
        while (frames < kFrames) frames += stepFrames(*fast->game, speed, [] { return true; }).framesRun;
        // The ticks' framesRun must sum to exactly 24000, which both speeds divide, so no tick may
        // run short or long.
        ASSERT_EQ(frames, kFrames) << "speed " << speed;
        EXPECT_EQ(wholeState(*fast->game), wholeState(*one->game)) << "speed " << speed;
    }
}

TEST(GameSpeed, ATickStopsEarlyForTheEndOfTheGameOrAWindowThatWaits) {
    {
        auto t = newTestGame();
        int asked = 0;
        // The callback answers true once and then false, and the tick stops after two frames; both
        // frames advanced the week counter.
        const SpeedTick tick = stepFrames(*t->game, 4, [&] { return ++asked < 2; });
        EXPECT_EQ(tick.framesRun, 2) << "the second question said stop";
        EXPECT_EQ(t->s().calendar.weekTick, 2);
    }
    {
        auto t = newTestGame();
        t->s().company.funds = -1; // bankrupt in the first frame
        // Even at speed 4 the tick stops at the frame that ends the game and reports that result.
        const SpeedTick tick = stepFrames(*t->game, 4, [] { return true; });
        EXPECT_EQ(tick.framesRun, 1);
        EXPECT_EQ(tick.result, FrameResult::GameEnded);
    }
}

// ---------------------------------------------------------------------------------------------------
// Autosave

struct Autosaving {
    test::TempDir dir;
    std::unique_ptr<test::TestGame> t = newTestGame();
    Autosaving() {
        // Program, data and asset paths all point at the temporary directory, so every save lands
        // there.
        t->game->paths = {.programDir = dir.path, .dataDir = dir.path, .assetDir = dir.path};
        t->game->autosave = true;
    }
    // Plays up to and including the frame whose weekly step starts the next month.
    void playIntoNextMonth() {
        const int month = t->s().calendar.month;
        while (t->s().calendar.month == month) stepFrame(*t->game);
    }
    bool exists(const std::string& name) const { return fs::exists(dir.path / name); }
};

TEST(Autosave, EachMonthStartSavesTheNewestAndKeepsTheTwoBefore) {
    Autosaving a;
    std::vector<std::string> states;
    for (int m = 0; m < 5; ++m) {
        a.playIntoNextMonth();
        // The file is written at the end of the month's first frame: it is that state, whole.
        states.push_back(wholeState(*a.t->game));
        ASSERT_TRUE(a.exists(autosaveFileName(1))) << "month " << m;
        EXPECT_EQ(fileText(a.dir.path / autosaveFileName(1)), states.back()) << "month " << m;
    }
    // Five saves have rotated: file 2 holds the fourth month's state and file 3 the third, and
    // nothing is written as file 0 or file 4.
    EXPECT_EQ(fileText(a.dir.path / autosaveFileName(2)), states[3]);
    EXPECT_EQ(fileText(a.dir.path / autosaveFileName(3)), states[2]);
    EXPECT_FALSE(a.exists(autosaveFileName(0)));
    EXPECT_FALSE(a.exists(autosaveFileName(4)));
    for (const auto& entry : fs::directory_iterator(a.dir.path))
        EXPECT_TRUE(isAutosaveFileName(entry.path().filename().string())) << entry.path();
}

TEST(Autosave, NeverTouchesThePlayersSlotsAndLoadsAsTheGameWas) {
    Autosaving a;
    for (const int slot : {0, 99}) std::ofstream(a.dir.path / saveSlotFileName(slot)) << "the player's";
    a.playIntoNextMonth();
    const std::string atSave = wholeState(*a.t->game);
    for (const int slot : {0, 99}) EXPECT_EQ(fileText(a.dir.path / saveSlotFileName(slot)), "the player's");

    // A game with a different seed finds the autosave through the shared paths and loads it;
    // LoadGameFile must give a falsy result, and then the whole state, random generator included,
    // equals the state at the save.
    auto other = newTestGame(99);
    other->game->paths = a.t->game->paths;
    const auto file = findSaveSlot(other->game->paths, kAutosaveSlot);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename(), autosaveFileName(1));
    ASSERT_FALSE(LoadGameFile(*other->game, *file));
    EXPECT_EQ(wholeState(*other->game), atSave);
}

TEST(Autosave, OnlyWhenOnAndNeverInTheBeginnerMode) {
    {
        Autosaving off;
        off.t->game->autosave = false;
        off.playIntoNextMonth();
        EXPECT_TRUE(fs::is_empty(off.dir.path));
    }
    {
        Autosaving beginner;
        beginner.t->s().beginnerStage = 1;
        beginner.playIntoNextMonth();
        EXPECT_TRUE(fs::is_empty(beginner.dir.path));
    }
}

TEST(Autosave, AFailedSaveIsSaidAndThePlayGoesOn) {
    Autosaving a;
    // The data directory names a subdirectory that was never created, so the write fails.
    a.t->game->paths.dataDir = a.dir.path / "gone";
    a.playIntoNextMonth();
    const auto lines = a.t->ui.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), kAutosaveFailedLine), lines.end());
    // The failure only prints kAutosaveFailedLine: the game stays in progress and the next frame
    // runs.
    EXPECT_TRUE(a.t->s().inProgress);
    stepFrame(*a.t->game);
}

TEST(Autosave, AProgramKilledMidWayLeavesTheNewestFindableAndItsLeftoversAreCleared) {
    Autosaving a;
    a.playIntoNextMonth();
    a.playIntoNextMonth();
    // Killed after the new file was complete and before the shift: AutoSave0 is the newest.
    fs::copy_file(a.dir.path / autosaveFileName(1), a.dir.path / autosaveFileName(0));
    // newestAutosave takes file 0 when it exists, since a complete file there means the shift
    // never ran.
    EXPECT_EQ(newestAutosave(a.t->game->paths)->filename(), autosaveFileName(0));
    // Killed while the new file was written: only its temporary file is left, and cleared at start.
    std::ofstream(a.dir.path / (autosaveFileName(0) + ".tmp")) << "half";
    removeUnfinishedSaves(a.t->game->paths);
    EXPECT_FALSE(a.exists(autosaveFileName(0) + ".tmp"));
    EXPECT_TRUE(a.exists(autosaveFileName(1)));
    EXPECT_TRUE(a.exists(autosaveFileName(2)));
}

TEST(Autosave, TheLoadWindowOffersTheNewestInARowOfItsOwnAndTheSaveWindowNever) {
    Autosaving a;
    // A player save in slot 3; writeSaveFile must give a falsy result.
    ASSERT_FALSE(writeSaveFile(a.dir.path / saveSlotFileName(3), a.t->s(), a.t->game->rng));
    {
        SaveSlotList load(*a.t->game, SaveSlotList::Kind::Load);
        ASSERT_EQ(load.rows().size(), 1u) << "no autosave yet";
        EXPECT_EQ(load.rows()[0].slot, 3);
    }
    a.playIntoNextMonth();
    SaveSlotList load(*a.t->game, SaveSlotList::Kind::Load);
    ASSERT_EQ(load.rows().size(), 2u);
    // After the first autosave its row comes first, labelled with kAutosaveRowPrefix and the
    // company name, dated at year 1, month 5, week 1, and selected.
    EXPECT_EQ(load.rows()[0].slot, kAutosaveSlot);
    EXPECT_EQ(load.rows()[0].company, std::string(kAutosaveRowPrefix) + a.t->s().company.companyName);
    EXPECT_EQ(load.rows()[0].date, "1年5月1周");
    EXPECT_EQ(load.selectedSlot(), kAutosaveSlot);
    SaveSlotList save(*a.t->game, SaveSlotList::Kind::Save);
    // The save list never offers the autosave slot, and its first free slot is 0 because only slot
    // 3 is taken.
    for (const SaveSlotRow& row : save.rows()) EXPECT_NE(row.slot, kAutosaveSlot);
    EXPECT_EQ(save.freeSlot(), 0);
}

} // namespace speed_autosave_test
} // namespace xl
