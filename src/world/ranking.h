#pragma once
// The achievement-time ranking seen from the rules that reach an achievement.

#include "core/game.h"

namespace xl {

// RankingEntry indices.
enum RankingEntryId : int {
    kRank250k = 0,
    kRank500k = 1,
    kRank1M = 2,
    kRankOwnConsole = 3,
    kRankBestAward = 4,
    kRankChartLead = 5,
};

// The game has reached achievement `entry` now: true when this game time beats the stored record,
// which then holds this company and time and is written to the ranking file; the caller says its line.
bool RecordAchievement(Game& game, int entry);

} // namespace xl
