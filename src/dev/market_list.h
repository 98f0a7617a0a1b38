#pragma once
// The records of released games: the company's own titles and the market list behind the chart.

#include "core/game_state.h"

#include <string>

namespace xl {

// Appends a market entry and asks for the chart order to be rebuilt. Returns its index, or −1 when the
// market list is full: a rival title that finds no room never reaches the market.
int AddRivalTitle(GameState& state, std::string name, double copiesSold, int maker, int console,
                  double curveB, double curveA);

// The chart titles of the world's catalogue, before the company has released anything.
void registerStartingChartTitles(GameState& state);

// Registers a released own title at index titles.count together with its market entry (name and maker
// −1 only; it sells through the title, not by the rival curve). Returns the title's index, or −1 and
// changes nothing when either table is full.
int registerGameTitle(GameState& state, GameTitle title);

inline bool isOwnEntry(const RivalTitle& entry) {
    return entry.maker == kOwnTitleMaker;
}
// The maker the chart shows for an entry: the company itself for its own titles.
std::string marketEntryMaker(const GameState& state, int entry);

} // namespace xl
