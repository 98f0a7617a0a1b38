/*
 * Builds the race card: distinct horses and jockeys, three forecasters' scores and ranks, weight
 * changes, and odds derived from the first forecaster's ranks. It also rounds odds to tenths,
 * turns bets into whole-yen returns, and moves bet steps between a cell and the cash still free.
 */
#include "amuse/race_card.h"

#include <cmath>

namespace xl {

namespace {

constexpr std::array<double, kRaceLanes> kWinOdds = {2.1, 4.5, 5.7, 7.5, 8.9, 11, 28.6, 47.7};
// The bookmaker keeps part of every pair: a pair pays the product of its win odds over this.
constexpr double kExactaDivisor = 2.4;

// Fills each lane with a member of a catalogue of `count` not yet in the field.
void drawDistinct(Rng& rng, int count, PerLane<int>& lanes) {
    // A lane's pick is redrawn until it differs from every earlier lane, so each catalogue index
    // appears at most once in the field.
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        for (;;) {
            const int pick = rng.below(count);
            bool taken = false;
            for (int earlier = 0; earlier < lane; ++earlier) taken = taken || lanes[earlier] == pick;
            if (!taken) {
                lanes[lane] = pick;
                break;
            }
        }
    }
}

} // namespace

PerLane<int> forecastRanks(const PerLane<double>& scores) {
    PerLane<int> ranks{};
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        int atLeast = 0;
        // The count includes the lane itself, so a unique top score gets rank 0; with scores 9, 5,
        // 5 both 5s count three and share rank 2.
        for (const double other : scores) atLeast += other >= scores[lane] ? 1 : 0;
        ranks[lane] = atLeast - 1;
    }
    return ranks;
}

double winOddsForRank(int rank) {
    // Ranks outside 0..7 are clamped to the nearest end of the table.
    return kWinOdds[static_cast<std::size_t>(rank < 0 ? 0 : rank >= kRaceLanes ? kRaceLanes - 1 : rank)];
}

std::string forecastMark(int rank) {
    static const char* const kMarks[] = {"◎", "○", "△", "▲"};
    return rank >= 0 && rank < 4 ? kMarks[rank] : "·";
}

long long oddsTenths(double odds) {
    return std::llround(odds * 10);
}

std::string oddsText(double odds) {
    const long long t = oddsTenths(odds);
    // The tenths split into whole and decimal parts: 3.9375 rounds to 39 tenths and prints as
    // "3.9".
    return std::to_string(t / 10) + "." + std::to_string(t % 10);
}

double betReturn(double bet, double odds) {
    // Hundreds times tenths, in whole numbers: 2.1 × 1,000 is 2,100 exactly.
    const long long hundreds = std::llround(bet / kBetStep);
    // 1,000 yen at odds 2.1 is 10 hundreds × 21 tenths × 10 = 2,100.
    return static_cast<double>(hundreds * oddsTenths(odds) * 10);
}

void drawRaceField(const WorldTables& world, Rng& rng, RaceCard& card) {
    drawDistinct(rng, world.raceHorses.count, card.horse);
    drawDistinct(rng, world.jockeys.count, card.jockey);
    for (int f = 0; f < kForecasters; ++f) {
        PerLane<double> scores{};
        for (int lane = 0; lane < kRaceLanes; ++lane) {
            scores[lane] = world.raceHorses[card.horse[lane]].rating + rng.below(3);
            card.forecastScore[lane][f] = scores[lane];
        }
        const PerLane<int> ranks = forecastRanks(scores);
        for (int lane = 0; lane < kRaceLanes; ++lane) card.forecastRank[lane][f] = ranks[lane];
    }
    for (int lane = 0; lane < kRaceLanes; ++lane) {
        const bool lighter = rng.below(2) == 1;
        const int kg = rng.below(8) + 1;
        card.weightChange[lane] = lighter ? -kg : kg;
    }
    for (int lane = 0; lane < kRaceLanes; ++lane)
        card.winOdds[lane] = winOddsForRank(card.forecastRank[lane][0]);
    // 2.1 × 4.5 / 2.4 = 3.9375, so 100 yen on that pair returns 390; a horse paired with itself
    // gets 0.
    for (int first = 0; first < kRaceLanes; ++first)
        for (int second = 0; second < kRaceLanes; ++second)
            card.exactaOdds[first][second] =
                first == second ? 0 : card.winOdds[first] * card.winOdds[second] / kExactaDivisor;
}

int raceWinner(const RaceCard& card) {
    return card.finishedCount >= 1 ? card.finishOrder[0] : -1;
}

int raceSecond(const RaceCard& card) {
    return card.finishedCount >= 2 ? card.finishOrder[1] : -1;
}

bool canRaiseBet(double cash) {
    return cash > 0;
}

void raiseBet(double& bet, double& cash) {
    // The bet stops growing once it reaches the maximum, and each step moves 100 from cash into
    // the bet.
    if (!canRaiseBet(cash) || bet >= kMaxBet) return;
    bet += kBetStep;
    cash -= kBetStep;
}

void lowerBet(double& bet, double& cash) {
    // A bet at zero is not lowered further.
    if (bet <= 0) return;
    bet -= kBetStep;
    cash += kBetStep;
}

} // namespace xl
