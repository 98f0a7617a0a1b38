/*
 * Times two hot paths: a frame of a freshly started game that hires nobody, started over whenever
 * it ends, and money formatting with both second arguments.
 */
#include "app/autopilot.h"
#include "core/money_text.h"
#include "game/new_game.h"
#include "game/step_frame.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StepFrameEmptyCompany(benchmark::State& st) {
    xl::AutoPilot pilot;
    xl::ManualClock clock;
    auto game = std::make_unique<xl::Game>(pilot, clock, 1);
    xl::StartNewGame(*game, "测试", false);
    for (auto _ : st) {
        // Each pass moves the manual clock on by one frame, so stepFrame sees one frame's time
        // pass.
        clock.now += xl::kFrameMs;
        if (xl::stepFrame(*game) == xl::FrameResult::GameEnded) xl::StartNewGame(*game, "测试", false);
    }
}
BENCHMARK(BM_StepFrameEmptyCompany);

void BM_MoneyText(benchmark::State& st) {
    double amount = 450'000'000;
    for (auto _ : st) {
        benchmark::DoNotOptimize(xl::MoneyText(amount, 0));
        benchmark::DoNotOptimize(xl::MoneyText(amount, 1));
        // The amount changes every pass, so the formatter never sees the same input twice in a
        // row.
        amount += 12345;
    }
}
BENCHMARK(BM_MoneyText);

} // namespace
