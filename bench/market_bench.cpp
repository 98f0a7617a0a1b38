// The market's share of a frame: a full office and a market list of 256 titles, the company's own
// titles selling, so every frame sorts the chart and every twentieth runs the sales tick. The three
// building slots stand full, the fate laboratory counting down, so their pictures and the countdown
// are drawn every frame as in a rich company's office.

#include "app/autopilot.h"
#include "dev/market_list.h"
#include "dev/sales.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "office/office_walk.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMarketEntries = 256;

struct BusyMarket {
    xl::AutoPilot pilot;
    xl::ManualClock clock;
    std::unique_ptr<xl::Game> game;
    int frames = 0;

    BusyMarket() {
        game = std::make_unique<xl::Game>(pilot, clock, 3);
        pilot.attach(game.get());
        xl::StartNewGame(*game, "测试", false);
        xl::GameState& s = game->state;
        for (int person = 0; person < s.people.count && xl::officeHasRoom(s); ++person)
            if (s.people[person].employed == 0) xl::JoinCompany(*game, person);
        // Half the list the company's own titles, the rest rivals still selling.
        for (int k = 0; s.rivalTitles.count < kMarketEntries; ++k) {
            if (k % 2 == 0) {
                xl::GameTitle t;
                t.name = "自社" + std::to_string(k);
                t.status = 2;
                t.fun = 200;
                t.originality = 150;
                t.salesActive = 1;
                t.appeal = 1;
                t.price = 4800;
                t.theme = k % s.themes.count;
                t.console = k % 3 * 2;
                xl::registerGameTitle(s, t);
            } else {
                xl::AddRivalTitle(s, "对手" + std::to_string(k), k * 100.0, k % 10, 0, 500, 0);
            }
        }
        s.tenantSlots[0].kind = xl::kTenantFateLab;
        s.tenantSlots[1].kind = xl::kTenantHotSpring;
        s.tenantSlots[2].kind = xl::kTenantGameSchool;
        refill();
    }

    // Keeps every title selling, whatever the ticks have faded.
    void refill() {
        xl::GameState& s = game->state;
        for (xl::GameTitle& t : s.titles) {
            t.popularity = 100;
            t.stock = 1e9;
            t.recallState = 3;
        }
        for (xl::RivalTitle& e : s.rivalTitles)
            if (e.maker != xl::kOwnTitleMaker) e.salesCurveA = 120;
        s.company.funds = 1e12;
    }

    // The countdown runs for good: it never reaches the fate device's scene.
    void keepResearching() {
        xl::TenantState& lab = game->state.tenantState;
        if (lab.fateCounter <= 0 || lab.fateCounter > 90) lab.fateCounter = 1;
    }

    void frame() {
        if (++frames % 2000 == 0) refill();
        keepResearching();
        clock.now += xl::kFrameMs;
        if (xl::stepFrame(*game) == xl::FrameResult::GameEnded) std::abort();
    }
};

void BM_StepFrameFullOfficeMarketOf256(benchmark::State& st) {
    BusyMarket market;
    for (auto _ : st) market.frame();
    st.counters["entries"] = market.game->state.rivalTitles.count;
}
BENCHMARK(BM_StepFrameFullOfficeMarketOf256);

// The fastest game speed: one 40 ms tick of the timer runs four frames back to back (the scene then
// draws once, BM_DrawScene). With a full office and this market the four must leave most of the tick.
void BM_FourFoldSpeedTick(benchmark::State& st) {
    BusyMarket market;
    for (auto _ : st)
        for (int f = 0; f < 4; ++f) market.frame();
    st.counters["tick_budget_ms"] = xl::kFrameMs;
}
BENCHMARK(BM_FourFoldSpeedTick)->Unit(benchmark::kMillisecond);

void BM_SalesTickMarketOf256(benchmark::State& st) {
    BusyMarket market;
    int ticks = 0;
    for (auto _ : st) {
        if (++ticks % 100 == 0) market.refill();
        xl::SalesTick(*market.game);
        xl::sortChart(market.game->state);
    }
}
BENCHMARK(BM_SalesTickMarketOf256);

} // namespace
