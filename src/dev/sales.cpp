/*
 * Drives sales. periodicSales counts frames and runs SalesTick every 10 × speedDivisor frames.
 * SalesTick sells rival titles by their curves, then sells each own title by ownTitleDemand up to
 * its stock, pays the income, passes milestones, lets popularity drift and may start the consumer
 * scene. On every frame the chart order is re-sorted and an own title at the top is recorded. The
 * titles involved reach the windows and scenes through GameState.milestoneTitle and
 * GameState.recallTitle.
 */
#include "dev/sales.h"

#include "core/event_scene.h"
#include "core/funds.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "world/ranking.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace xl {

namespace {

// Int of the rules, in double precision like every other formula of the game: a product that binary
// numbers bring a hair below a whole number (0.7 + 3 / 10 is one) counts one copy less, as it does
// wherever the formula is worked out this way.
double wholeCopies(double copies) {
    return std::floor(copies);
}

// An unknown console gives 0, so the installed-base factor 1 + 0 / 80 leaves sales unchanged.
double installedBaseOf(const GameState& s, int console) {
    return console >= 0 && console < s.hardware.count ? s.hardware[console].installedBase : 0;
}

struct MilestoneText {
    const char* caption;
    const char* amount;
    int rankingEntry; // −1: no ranking entry
};
// Entry m belongs to GameTitle.milestone m. The first entry has no ranking.
constexpr std::array<MilestoneText, kMilestoneCount> kMilestones = {{
    {"10万份达成！", "10万", -1},
    {"25万份达成！", "25万", kRank250k},
    {"50万份达成！", "50万", kRank500k},
    {"100万份达成！", "100万", kRank1M},
}};
// Parallel to kMilestones. The empty first line is never used, because that milestone's
// rankingEntry is −1.
constexpr std::array<const char*, kMilestoneCount> kRankingLines = {
    "", "25万份的达成时间排名更新了！", "50万份的达成时间排名更新了！", "100万份的达成时间排名更新了！"};

// With no bugs the chance is 1 in 317. With 1 to 10 bugs, Int(Rnd × 25 × bugs) must equal 1; with
// 2 bugs, for example, Rnd × 50 must fall in [1, 2). From 11 bugs, Rnd × (50 − bugs) must stay
// under 6, so at 45 bugs it always starts for any Rnd below 1. Bug counts strictly between 0 and 1
// or between 10 and 11 never start one.
bool investigationStarts(Game& game, double bugs) {
    if (bugs == 0) return game.rng.below(317) == 1;
    if (bugs >= 1 && bugs <= 10) return Int(game.Rnd() * 25 * bugs) == 1;
    if (bugs >= 11) return Int(game.Rnd() * (50 - bugs)) <= 5;
    return false;
}

void sellOwnTitle(Game& game, int t) {
    GameState& s = game.state;
    GameTitle& title = s.titles[t];
    if (title.stock > 0) {
        double sold = 0;
        // Without popularity or active sales the tick sells 0, and that 0 is still written to
        // salesScratch and the totals.
        if (title.popularity > 0 && title.salesActive == 1) {
            sold = ownTitleDemand(s, title, game.rng.below(20));
            sold = std::min(sold, title.stock);
        }
        s.salesScratch = sold;
        title.unitsSold += sold;
        title.weeklySales[0] += sold;
        title.stock -= sold;
        // Each copy earns its price minus the retailer's and the shipping shares.
        AddMoney(game, (title.price - s.company.retailerShare - s.company.shippingShare) * sold);
        // The chart entry mirrors unitsSold so that own titles rank together with the rivals.
        if (title.chartEntry >= 0 && title.chartEntry < s.rivalTitles.count)
            s.rivalTitles[title.chartEntry].sales = title.unitsSold;
        s.milestoneTitle = t;
        // A loop, because one tick can cross two thresholds: going from 90,000 to 260,000
        // celebrates both 100,000 and 250,000. Each celebration raises milestone, which ends the
        // loop after the fourth.
        while (title.milestone >= 0 && title.milestone < kMilestoneCount &&
               title.unitsSold >= kMilestoneCopies[static_cast<std::size_t>(title.milestone)])
            celebrateMilestone(game, t);
    }

    // In 49 ticks out of 50 popularity moves: down 2 six times in seven, otherwise up 2, and never
    // below 0.
    if (game.rng.below(50) != 0) {
        title.popularity += game.rng.below(7) != 0 ? -2 : 2;
        if (title.popularity < 0) title.popularity = 0;
    }

    if (title.popularity < kConsumerCheckPopularity && title.recallState == kRecallNone) {
        // The state changes whether or not an investigation starts, so each title is looked at
        // once at most.
        title.recallState = kRecallChecked;
        if (investigationStarts(game, title.bugs)) {
            s.recallTitle = t;
            startScene(game, kSceneConsumerCheck);
        }
    }
}

} // namespace

// Example: 5800 円 falls under 6000 and keeps the copies as they are (factor 1).
double priceFactor(double p) {
    if (p < 3000) return 2;
    if (p < 4000) return 1.5;
    if (p < 5000) return 1.2;
    if (p < 6000) return 1;
    if (p < 7000) return 0.7;
    if (p < 8000) return 0.5;
    if (p < 9000) return 0.2;
    if (p < 10000) return 0.1;
    if (p < 20000) return 0.05;
    return 0;
}

std::optional<double> targetAgeFactor(int id) {
    static constexpr double kFactors[] = {1, 0.9, 0.8, 0.75, 0.7, 0.6, 0.5};
    if (id < 1 || id > 7) return std::nullopt;
    return kFactors[id - 1];
}

double ownTitleDemand(const GameState& s, const GameTitle& t, int randomPart) {
    // Example: fun 50, originality 40, music 30, graphics 30 and 5 bugs give (80 + 48 + 24 + 21 −
    // 5) / 2 = 84. At popularity 20 that is 84 × 400 / 800 = 42 copies before the random part and
    // the factors.
    const double q = (t.fun * 1.6 + t.originality * 1.2 + t.music * 0.8 + t.graphics * 0.7 - t.bugs) / 2;
    const double p = t.popularity;
    double sold = wholeCopies(q * p * p / 800) + randomPart;
    sold *= 1 + installedBaseOf(s, t.console) / 80;
    sold *= 1 + t.fame / 40;
    if (t.bonusFlag == 1) sold *= 1.2;
    sold *= t.appeal;
    if (t.targetAge >= 0 && t.targetAge < s.targetAges.count)
        if (const auto f = targetAgeFactor(s.targetAges[t.targetAge].id)) sold *= *f;
    if (t.theme >= 0 && t.theme < s.themes.count) sold *= 0.7 + s.themes[t.theme].popularity / 10.0;
    sold *= priceFactor(t.price);
    return std::max(0.0, wholeCopies(sold));
}

double rivalTitleDemand(const GameState& s, const RivalTitle& e, int randomPart) {
    const double a = e.salesCurveA;
    // SalesTick lowers salesCurveA by 2 on every tick, so the a² term makes a rival's sales fade
    // out.
    const double sold = wholeCopies((e.salesCurveB / 2) * (a * a / 700)) + randomPart;
    return wholeCopies(sold * (1 + installedBaseOf(s, e.platform) / 80));
}

void SalesTick(Game& game) {
    GameState& s = game.state;
    for (RivalTitle& e : s.rivalTitles) {
        // A curve at 0 has ended, and the title takes no random share either.
        if (e.salesCurveA <= 0) continue;
        const double sold = rivalTitleDemand(s, e, game.rng.below(20));
        e.salesCurveA = std::max(0.0, e.salesCurveA - 2);
        e.sales += sold;
    }
    for (int t = 0; t < s.titles.count; ++t) sellOwnTitle(game, t);
    s.zishaRefresh[1] = 1;
}

void periodicSales(Game& game) {
    GameState& s = game.state;
    s.salesTick += 1;
    // Example: with speedDivisor 2, a sales tick comes every 20 frames. The sorting and the lead
    // check below run on every frame.
    if (s.salesTick >= 10 * s.speedDivisor) {
        s.salesTick = 0;
        SalesTick(game);
    }
    sortChart(s);
    checkChartLead(game);
}

namespace {

// Insertion sort, largest first: the order is almost sorted between frames, and equal sales never
// swap.
template <class Order> void sortBySales(const RivalTitleTable& market, Order& order) {
    auto sales = [&](int place) {
        return market.items[static_cast<std::size_t>(order[static_cast<std::size_t>(place)])].sales;
    };
    for (int i = 1; i < market.count; ++i)
        for (int j = i; j > 0 && sales(j - 1) < sales(j); --j)
            std::swap(order[static_cast<std::size_t>(j - 1)], order[static_cast<std::size_t>(j)]);
}

} // namespace

void sortChart(GameState& s) {
    RivalTitleTable& market = s.rivalTitles;
    // A flagged order is rebuilt as 0, 1, 2, … before sorting, so that new entries get a place in
    // it.
    if (s.chartOrderReset == 1) {
        s.chartOrderReset = 0;
        for (int i = 0; i < market.count; ++i) market.rankOrder[static_cast<std::size_t>(i)] = i;
    }
    sortBySales(market, market.rankOrder);
}

std::vector<int> chartTop(const GameState& s, int n) {
    const RivalTitleTable& market = s.rivalTitles;
    std::vector<int> order(market.rankOrder.begin(), market.rankOrder.begin() + market.count);
    // A pending reset is sorted in the local copy only. The flag stays set for sortChart to clear.
    if (s.chartOrderReset == 1) {
        for (int i = 0; i < market.count; ++i) order[static_cast<std::size_t>(i)] = i;
        sortBySales(market, order);
    }
    // A negative n gives an empty list.
    if (static_cast<int>(order.size()) > n) order.resize(static_cast<std::size_t>(std::max(0, n)));
    return order;
}

void checkChartLead(Game& game) {
    const GameState& s = game.state;
    if (s.rivalTitles.count == 0) return;
    // Only the top place is checked, on every frame that an own title holds it.
    const int first = s.rivalTitles.rankOrder[0];
    if (first < 0 || first >= s.rivalTitles.count || s.rivalTitles[first].maker != kOwnTitleMaker) return;
    RecordAchievement(game, kRankChartLead, "销售量排名第１位的达成时间排名被更新了！");
}

void celebrateMilestone(Game& game, int t) {
    GameState& s = game.state;
    s.milestoneTitle = t;
    const int m = s.titles[t].milestone;
    // milestoneTitle is still set for a title past its last milestone, but nothing is shown.
    if (m < 0 || m >= kMilestoneCount) return;
    const MilestoneText& text = kMilestones[static_cast<std::size_t>(m)];
    const std::string name = s.titles[t].name;
    Ask(game, Request{.window = WindowId::Sale,
                      .caption = text.caption,
                      .text = name + "的发售份数达到" + text.amount + "份了！！",
                      .initialChoice = m});
    const std::string line = name + "的发售份数达到" + text.amount + "份了！就这样继续大卖下去吧！";
    // The million is a developer's cheer, in the secretary's window.
    if (m == kMilestoneCount - 1)
        SayLine(game, SecretaryMessage{.text = line, .portrait = kPortraitRandomDeveloper});
    else
        SecretarySays(game, line);
    // The milestone advances only after the windows, and that step is what ends the loop in
    // sellOwnTitle.
    s.titles[t].milestone = m + 1;
    if (text.rankingEntry >= 0)
        RecordAchievement(game, text.rankingEntry, kRankingLines[static_cast<std::size_t>(m)]);
}

void shiftWeeklySales(GameState& s) {
    for (GameTitle& t : s.titles) {
        // The oldest week drops off the end, and slot 0 starts the new week at 0.
        for (int j = kWeeklySalesHistory - 1; j > 0; --j) t.weeklySales[j] = t.weeklySales[j - 1];
        t.weeklySales[0] = 0;
    }
}

void countDownRecalls(Game& game) {
    GameState& s = game.state;
    for (int t = 0; t < s.titles.count; ++t) {
        GameTitle& title = s.titles[t];
        // Only checked titles with a countdown running take part. A countdown of 0 is skipped, so
        // each verdict scene starts once.
        if (title.recallState != kRecallChecked || title.recallCountdown < 1) continue;
        title.recallCountdown -= 1;
        if (title.recallCountdown == 0) {
            s.recallTitle = t;
            startScene(game, kSceneConsumerVerdict);
        }
    }
}

} // namespace xl
