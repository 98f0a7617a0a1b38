#pragma once
// The field of one race at the racecourse: eight horses and their jockeys drawn from the catalogue,
// three forecasters who score and mark them, the odds that follow from the first forecaster's ranks,
// the bets the player places, and the coordinates the race moves. Lanes 0..7 are the horse numbers
// 1..8 the player sees.

#include "core/rng.h"
#include "world/world_tables.h"

#include <array>
#include <string>

namespace xl {

inline constexpr int kRaceLanes = 8;
inline constexpr int kForecasters = 3;
inline constexpr double kBetStep = 100;
inline constexpr double kMaxBet = 99'900;
inline constexpr int kLastRaceNumber = 12;

template <class T> using PerLane = std::array<T, kRaceLanes>;

struct RaceCard {
    PerLane<int> horse{};  // catalogue index, eight distinct horses
    PerLane<int> jockey{}; // catalogue index, eight distinct jockeys
    PerLane<std::array<double, kForecasters>> forecastScore{};
    PerLane<std::array<int, kForecasters>> forecastRank{}; // 0 = best; equal scores share the worse rank
    PerLane<int> weightChange{};                           // kg since the last race: shown, never raced
    PerLane<double> winOdds{};
    PerLane<PerLane<double>> exactaOdds{}; // [first][second], kept unrounded; paid as shown
    PerLane<double> winBet{};
    PerLane<PerLane<double>> exactaBet{}; // [first][second]

    // The race itself.
    PerLane<double> speed{};
    PerLane<double> position{};
    PerLane<double> course{};
    PerLane<bool> finished{};
    PerLane<int> finishOrder{}; // lanes in the order they crossed the line
    int finishedCount = 0;
    int tick = 0;
    int stage = 0;
    int script = 0;
    double scroll = 0;
};

// Draws a new field into a cleared card: horses, jockeys, forecasts, weight changes and the odds.
void drawRaceField(const WorldTables& world, Rng& rng, RaceCard& card);

// Rank of every score among the eight: how many scores are at least as high, less one.
PerLane<int> forecastRanks(const PerLane<double>& scores);
// Win odds by the first forecaster's rank: 2.1 for the favourite up to 47.7 for the last.
double winOddsForRank(int rank);
// "◎", "○", "△", "▲" for ranks 0..3, "·" for the rest.
std::string forecastMark(int rank);

// Odds as the window shows them and the payout reads them: tenths, rounded.
long long oddsTenths(double odds);
// "###.0": one decimal, always shown ("11.0", "3.9").
std::string oddsText(double odds);
// What a bet returns at the odds shown; a whole number of yen, since bets are hundreds.
double betReturn(double bet, double odds);

// The winner and second, −1 while the race has not brought them in.
int raceWinner(const RaceCard& card);
int raceSecond(const RaceCard& card);

// Raising or lowering one bet cell by a step; `cash` is what may still be bet and moves the other way.
bool canRaiseBet(double cash);
void raiseBet(double& bet, double& cash);
void lowerBet(double& bet, double& cash);

} // namespace xl
