#pragma once
// The market at work: ten sales ticks a game week for every title on the market list, the chart order
// kept on every frame, the milestones of the company's own titles and the consumer group's look at
// the buggy ones.

#include "core/game.h"

#include <array>
#include <optional>
#include <vector>

namespace xl {

inline constexpr int kMilestoneCount = 4;
// GameTitle.milestone m is passed once unitsSold reaches kMilestoneCopies[m].
inline constexpr std::array<double, kMilestoneCount> kMilestoneCopies = {100'000, 250'000, 500'000,
                                                                         1'000'000};
// Below this popularity the consumer group looks at a title once.
inline constexpr double kConsumerCheckPopularity = 16;

// How the price of a copy scales the copies sold: 2 below 3000 円, nothing from 20000 円 on.
double priceFactor(double price);
// How the target group scales them, by TargetAge.id 1..7; nullopt outside, which leaves them as they are.
std::optional<double> targetAgeFactor(int targetAgeId);

// Copies one sales tick asks for, before the stock limit; `randomPart` is the tick's Int(Rnd × 20).
// Never negative: a title whose bugs outweigh its points sells nothing rather than taking copies back.
double ownTitleDemand(const GameState& state, const GameTitle& title, int randomPart);
double rivalTitleDemand(const GameState& state, const RivalTitle& entry, int randomPart);

// One sales tick: the rivals by their curves, then every own title with its income, milestones,
// popularity drift and consumer check.
void SalesTick(Game& game);
// The periodic routine's share on every frame: the count to the next sales tick, the chart order and
// the chart lead of an own title.
void periodicSales(Game& game);
// RivalTitle.rankOrder by copies sold, largest first; equal sales keep their order.
void sortChart(GameState& state);
void checkChartLead(Game& game);
// The first n entries of the chart as the chart window shows them; an order waiting to be rebuilt
// (entries added since the last frame) is worked out without touching the state.
std::vector<int> chartTop(const GameState& state, int n);
// The milestone window for the title's next milestone, its lines and its ranking entry.
void celebrateMilestone(Game& game, int title);

// The weekly step's share: the sales history moves a week back, and the consumer group's verdicts
// come due.
void shiftWeeklySales(GameState& state);
void countDownRecalls(Game& game);

} // namespace xl
