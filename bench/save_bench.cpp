// Saving and loading a played game: the text, the slot file (written atomically, synced to disk),
// and the whole load with its world built beside the running game. The goal is under 20 ms each.

#include "app/autopilot.h"
#include "core/files.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "world/save_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A company with staff, half a year into the game.
struct PlayedGame {
    xl::AutoPilot pilot;
    xl::ManualClock clock;
    std::unique_ptr<xl::Game> game;

    PlayedGame() {
        game = std::make_unique<xl::Game>(pilot, clock, 3);
        pilot.attach(game.get());
        xl::StartNewGame(*game, "测试", false);
        pilot.hireUpTo(*game, 8);
        for (int f = 0; f < 26 * 200; ++f) {
            clock.now += xl::kFrameMs;
            xl::stepFrame(*game);
        }
    }
};

fs::path benchFile() {
    return fs::temp_directory_path() / ("xingli-bench-" + std::to_string(::getpid()) + ".QX2");
}

void BM_SaveText(benchmark::State& st) {
    PlayedGame g;
    for (auto _ : st) benchmark::DoNotOptimize(xl::saveFileBytes(g.game->state, g.game->rng));
    st.counters["bytes"] = static_cast<double>(xl::saveFileBytes(g.game->state, g.game->rng)->size());
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

void BM_SaveToSlotFile(benchmark::State& st) {
    PlayedGame g;
    const fs::path file = benchFile();
    for (auto _ : st)
        if (xl::writeSaveFile(file, g.game->state, g.game->rng)) st.SkipWithError("the save was not written");
    fs::remove(file);
}
BENCHMARK(BM_SaveToSlotFile)->Unit(benchmark::kMillisecond);

void BM_LoadText(benchmark::State& st) {
    PlayedGame g;
    const std::string bytes = *xl::saveFileBytes(g.game->state, g.game->rng);
    for (auto _ : st)
        if (xl::LoadGameBytes(*g.game, bytes)) st.SkipWithError("the save was refused");
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond);

void BM_LoadFromSlotFile(benchmark::State& st) {
    PlayedGame g;
    const fs::path file = benchFile();
    xl::writeSaveFile(file, g.game->state, g.game->rng);
    for (auto _ : st)
        if (xl::LoadGameFile(*g.game, file)) st.SkipWithError("the save was refused");
    fs::remove(file);
}
BENCHMARK(BM_LoadFromSlotFile)->Unit(benchmark::kMillisecond);

} // namespace
