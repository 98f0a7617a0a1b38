// The office's share of a 40 ms frame: every figure's step inside stepFrame, and the composition of
// the scene into its buffer at both zoom levels.

#include "app/autopilot.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "office/office_layout.h"
#include "office/office_walk.h"
#include "ui/office/scene_compositor.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kEmployees = 20;

struct BusyOffice {
    xl::AutoPilot pilot;
    xl::ManualClock clock;
    std::unique_ptr<xl::Game> game;
    int nextSeat = 1;

    BusyOffice() {
        game = std::make_unique<xl::Game>(pilot, clock, 5);
        xl::StartNewGame(*game, "测试", false);
        xl::GameState& s = game->state;
        for (int person = 0; person < s.schoolGradFirst; ++person) {
            if (s.people[person].employed == 1) continue;
            xl::JoinCompany(*game, person);
            int employed = 0;
            for (const xl::StaffMember& p : s.people) employed += p.employed;
            if (employed == kEmployees) break;
        }
    }

    // Whoever has sat down gets up for another seat, so the corridors stay busy.
    void keepWalking() {
        xl::GameState& s = game->state;
        for (int k = 0; k < s.walkers.count; ++k) {
            const xl::Walker& w = s.walkers[k];
            if (w.state != 0 && w.state != 6) continue;
            xl::SendWalker(*game, k, nextSeat);
            nextSeat = nextSeat % (xl::office::kLastWorkSeat + 1) + 1;
        }
    }

    void frame() {
        // No project earns anything yet: keep the payroll from ending the company during long runs.
        if (game->state.company.funds < 1e9) game->state.company.funds = 1e12;
        clock.now += xl::kFrameMs;
        if (xl::stepFrame(*game) == xl::FrameResult::GameEnded) std::abort();
    }
};

void BM_StepFrameTwentyWalkingEmployees(benchmark::State& st) {
    BusyOffice office;
    for (auto _ : st) {
        office.keepWalking();
        office.frame();
    }
}
BENCHMARK(BM_StepFrameTwentyWalkingEmployees);

QImage artwork(const char* file) {
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Graphic";
    return QImage(QString::fromStdString((dir / file).string()));
}

void BM_DrawScene(benchmark::State& st) {
    BusyOffice office;
    for (int f = 0; f < 60; ++f) {
        office.keepWalking();
        office.frame();
    }
    xl::ui::SceneCompositor compositor(artwork("Office.bmp"), artwork("OfficeC.bmp"), artwork("OfficeM.bmp"));
    if (!compositor.hasArtwork()) {
        st.SkipWithError("artwork missing: build the assets target first");
        return;
    }
    xl::GameState& s = office.game->state;
    s.sceneZoom = static_cast<int>(st.range(0));
    // The largest client area of each zoom: the whole office, 1:1 or doubled.
    const QSize client = s.sceneZoom == 1 ? QSize(932, 580) : QSize(466, 290);
    for (auto _ : st) {
        compositor.compose(s, client);
        benchmark::DoNotOptimize(compositor.buffer().constBits());
    }
    st.counters["sprites"] = s.sprites.visibleSpriteCount;
}
BENCHMARK(BM_DrawScene)->Arg(0)->Arg(1);

} // namespace
