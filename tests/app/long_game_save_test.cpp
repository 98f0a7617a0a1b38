// Save files of games the autopilot has played as the runner plays them: in the middle of a project,
// after the first releases have been reviewed and sold, and twenty years on, when every table holds
// what a long game leaves in it. A loaded game is the saved one, byte for byte, and plays on exactly as
// the saved one would have.

#include "app/autopilot.h"
#include "app/state_json.h"
#include "dev/release.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "world/save_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace xl {
namespace {

// The runner's player, but the release window names the title as a player typing `titleName` would;
// every other window is the pilot's.
class NamingPilot final : public Ui {
public:
    AutoPilot pilot;
    std::string titleName;

    Answer ask(const Request& r) override {
        if (r.window == WindowId::Release && !titleName.empty()) modelOf<ReleaseWindow>(r).setName(titleName);
        return pilot.ask(r);
    }
    void openWindow(WindowId id) override { pilot.openWindow(id); }
    void closeWindow(WindowId id) override { pilot.closeWindow(id); }
    bool isOpen(WindowId id) const override { return pilot.isOpen(id); }
    void playSound(int n) override { pilot.playSound(n); }
    void returnToTitle() override { pilot.returnToTitle(); }
};

// The runner's loop: the pilot makes its moves before every frame.
struct PilotedGame {
    NamingPilot ui;
    ManualClock clock;
    std::unique_ptr<Game> game;

    explicit PilotedGame(std::uint64_t seed) {
        game = std::make_unique<Game>(ui, clock, seed);
        ui.pilot.attach(game.get());
    }
    GameState& s() { return game->state; }
    void frame() {
        clock.now += kFrameMs;
        ui.pilot.play(*game);
        ASSERT_EQ(stepFrame(*game), FrameResult::Continue);
    }
    void weeks(int n) {
        for (int f = 0; f < n * framesPerWeek(s()) && !::testing::Test::HasFatalFailure(); ++f) frame();
    }
    // Plays week by week until `reached`, at most `limit` weeks.
    bool playUntil(const std::function<bool(const GameState&)>& reached, int limit) {
        for (int w = 0; w < limit && !reached(s()); ++w) weeks(1);
        return reached(s());
    }
    std::string save() {
        std::string problem;
        auto bytes = saveFileBytes(s(), game->rng, &problem);
        EXPECT_TRUE(bytes) << problem;
        return bytes.value_or("");
    }
};

// The saved game and the same game loaded from its file into a runner started with another seed.
struct SavedAndLoaded {
    std::unique_ptr<PilotedGame> saved;
    std::unique_ptr<PilotedGame> loaded = std::make_unique<PilotedGame>(77);
    std::string bytes;
};

bool ownTitleOnTheMarket(const GameState& s) {
    for (int i = 0; i < s.rivalTitles.count; ++i)
        if (s.rivalTitles[i].maker == kOwnTitleMaker) return true;
    return false;
}

int releasedTitles(const GameState& s) {
    int n = 0;
    for (int i = 0; i < s.titles.count; ++i) n += s.titles[i].status == 2;
    return n;
}

struct LongGamePoint {
    const char* name;
    int staff;
    // Where the game is saved; the game is played until it holds.
    std::function<bool(PilotedGame&)> reach;
};

void PrintTo(const LongGamePoint& p, std::ostream* os) {
    *os << p.name;
}

const LongGamePoint kPoints[] = {
    {"MidProject", 6,
     [](PilotedGame& g) {
         return g.playUntil([](const GameState& s) { return s.devRooms[0].workDone > 0; }, 20) &&
                g.s().devRooms[0].workDone < g.s().devRooms[0].workTotal && g.s().titles.count == 0;
     }},
    {"AfterTheFirstReleases", 6,
     [](PilotedGame& g) {
         return g.playUntil([](const GameState& s) { return releasedTitles(s) >= 2; }, 300) &&
                !g.ui.pilot.reviews.empty() && ownTitleOnTheMarket(g.s());
     }},
    {"TwentyYears", 6,
     [](PilotedGame& g) {
         g.weeks(960);
         return g.s().calendar.year == 21 && releasedTitles(g.s()) > 2;
     }},
};

class LongGameSave : public ::testing::TestWithParam<LongGamePoint> {
protected:
    SavedAndLoaded played() {
        SavedAndLoaded r;
        r.saved = std::make_unique<PilotedGame>(5);
        StartNewGame(*r.saved->game, "测试", false);
        r.saved->ui.pilot.hireUpTo(*r.saved->game, GetParam().staff);
        EXPECT_TRUE(GetParam().reach(*r.saved)) << "the game never got there";
        r.bytes = r.saved->save();
        r.loaded->clock.now = r.saved->clock.now;
        const auto problem = LoadGameBytes(*r.loaded->game, r.bytes);
        EXPECT_FALSE(problem) << *problem;
        return r;
    }
};

TEST_P(LongGameSave, SavedLoadedAndSavedAgainIsTheSameFile) {
    SavedAndLoaded g = played();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(g.loaded->save(), g.bytes);
    const nlohmann::json a = savedStateToJson(g.saved->s()), b = savedStateToJson(g.loaded->s());
    EXPECT_TRUE(a == b) << nlohmann::json::diff(a, b).dump(1).substr(0, 3000);
}

TEST_P(LongGameSave, ALoadedGamePlaysOnAsTheSavedOneWould) {
    SavedAndLoaded g = played();
    ASSERT_FALSE(HasFailure());
    // A load sets the chart to be reordered from scratch; the uninterrupted game does so too here, or
    // the two would differ by a flag.
    g.saved->s().chartOrderReset = 1;
    constexpr int kWeeks = 52;
    g.saved->weeks(kWeeks);
    g.loaded->weeks(kWeeks);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(g.loaded->game->rng.state(), g.saved->game->rng.state());
    const nlohmann::json a = savedStateToJson(g.saved->s()), b = savedStateToJson(g.loaded->s());
    EXPECT_TRUE(a == b) << nlohmann::json::diff(a, b).dump(1).substr(0, 3000);
}

INSTANTIATE_TEST_SUITE_P(Points, LongGameSave, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

// A name typed into the release window with characters only GBK's extension holds (beyond GB2312)
// comes back from the file as typed, on the title and on its entry in the market list.
TEST(LongGameSave, ATitleNamedWithGbkOnlyCharactersSurvivesTheFile) {
    const std::string name = "龍騰喆堃";
    PilotedGame g(5);
    g.ui.titleName = name;
    StartNewGame(*g.game, "测试", false);
    g.ui.pilot.hireUpTo(*g.game, 6);
    ASSERT_TRUE(g.playUntil([](const GameState& s) { return releasedTitles(s) >= 1; }, 200));
    ASSERT_EQ(g.s().titles[0].name, name);
    const std::string bytes = g.save();
    PilotedGame loaded(77);
    ASSERT_FALSE(LoadGameBytes(*loaded.game, bytes));
    EXPECT_EQ(loaded.s().titles[0].name, name);
    int onMarket = 0;
    for (int i = 0; i < loaded.s().rivalTitles.count; ++i) onMarket += loaded.s().rivalTitles[i].name == name;
    EXPECT_EQ(onMarket, 1);
    EXPECT_EQ(loaded.save(), bytes);
}

} // namespace
} // namespace xl
