// Saving and loading a played game, half a year and twenty years in: the text, the slot file (written
// atomically, synced to disk), and the whole load with its world built beside the running game. The
// goal is under 20 ms each for the twenty-year game.

#include "app/autopilot.h"
#include "core/files.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "world/save_file.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A game the runner's pilot played for the given weeks with eight employees: half a year, or twenty
// years, when every table holds what a long game leaves in it. Played once per length.
struct PlayedGame {
    xl::AutoPilot pilot;
    xl::ManualClock clock;
    std::unique_ptr<xl::Game> game;

    explicit PlayedGame(int weeks) {
        game = std::make_unique<xl::Game>(pilot, clock, 3);
        pilot.attach(game.get());
        xl::StartNewGame(*game, "测试", false);
        pilot.hireUpTo(*game, 8);
        for (int f = 0; f < weeks * xl::framesPerWeek(game->state); ++f) {
            clock.now += xl::kFrameMs;
            pilot.play(*game);
            xl::stepFrame(*game);
        }
    }
};

PlayedGame& played(const benchmark::State& st) {
    static std::map<std::int64_t, std::unique_ptr<PlayedGame>> games;
    auto& g = games[st.range(0)];
    if (!g) g = std::make_unique<PlayedGame>(static_cast<int>(st.range(0)));
    return *g;
}

// The game a file is loaded into, so that the played game stays as it was played.
struct LoadTarget {
    xl::AutoPilot pilot;
    xl::ManualClock clock;
    xl::Game game{pilot, clock, 7};
    LoadTarget() { pilot.attach(&game); }
};

constexpr int kHalfYear = 26;
constexpr int kTwentyYears = 960;

fs::path benchFile() {
    return fs::temp_directory_path() / ("xingli-bench-" + std::to_string(::getpid()) + ".QX2");
}

void BM_SaveText(benchmark::State& st) {
    PlayedGame& g = played(st);
    for (auto _ : st) benchmark::DoNotOptimize(xl::saveFileBytes(g.game->state, g.game->rng));
    st.counters["bytes"] = static_cast<double>(xl::saveFileBytes(g.game->state, g.game->rng)->size());
}
BENCHMARK(BM_SaveText)->Arg(kHalfYear)->Arg(kTwentyYears)->Unit(benchmark::kMillisecond);

void BM_SaveToSlotFile(benchmark::State& st) {
    PlayedGame& g = played(st);
    const fs::path file = benchFile();
    for (auto _ : st)
        if (xl::writeSaveFile(file, g.game->state, g.game->rng)) st.SkipWithError("the save was not written");
    fs::remove(file);
}
BENCHMARK(BM_SaveToSlotFile)->Arg(kHalfYear)->Arg(kTwentyYears)->Unit(benchmark::kMillisecond);

void BM_LoadText(benchmark::State& st) {
    PlayedGame& g = played(st);
    const std::string bytes = *xl::saveFileBytes(g.game->state, g.game->rng);
    const auto target = std::make_unique<LoadTarget>();
    for (auto _ : st)
        if (xl::LoadGameBytes(target->game, bytes)) st.SkipWithError("the save was refused");
}
BENCHMARK(BM_LoadText)->Arg(kHalfYear)->Arg(kTwentyYears)->Unit(benchmark::kMillisecond);

void BM_LoadFromSlotFile(benchmark::State& st) {
    PlayedGame& g = played(st);
    const fs::path file = benchFile();
    xl::writeSaveFile(file, g.game->state, g.game->rng);
    const auto target = std::make_unique<LoadTarget>();
    for (auto _ : st)
        if (xl::LoadGameFile(target->game, file)) st.SkipWithError("the save was refused");
    fs::remove(file);
}
BENCHMARK(BM_LoadFromSlotFile)->Arg(kHalfYear)->Arg(kTwentyYears)->Unit(benchmark::kMillisecond);

} // namespace
