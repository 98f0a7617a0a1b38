#pragma once
// The six achievement-time records that outlive every game: read from the ranking file when the
// program starts, renewed by any game played since, and never part of a game's own state.

#include "core/transfer.h"

#include <array>
#include <string>

namespace xl {

constexpr int kRankingEntries = 6;

struct RankingEntry {
    int state = -1; // −1 not achieved yet, 1 achieved
    std::string companyName;
    std::string gameTimeText; // "3年4月2周"
    std::string realDate;     // "2027/1/5"
    int year = 0;
    int month = 0;
    int week = 0;

    bool operator==(const RankingEntry&) const = default;
};

struct Rankings {
    std::array<RankingEntry, kRankingEntries> entries{};

    bool operator==(const Rankings&) const = default;
};

// The ranking file is kept field by field: line k holds field k of all six entries.
template <class IO, RecordOf<Rankings> W> void transfer(IO& io, W& r) {
    for (int i = 0; i < kRankingEntries; ++i) io("state", i, r.entries[i].state);
    io.endLine();
    for (int i = 0; i < kRankingEntries; ++i) io("companyName", i, r.entries[i].companyName);
    io.endLine();
    for (int i = 0; i < kRankingEntries; ++i) io("gameTimeText", i, r.entries[i].gameTimeText);
    io.endLine();
    for (int i = 0; i < kRankingEntries; ++i) io("realDate", i, r.entries[i].realDate);
    io.endLine();
    for (int i = 0; i < kRankingEntries; ++i) io("year", i, r.entries[i].year);
    io.endLine();
    for (int i = 0; i < kRankingEntries; ++i) io("month", i, r.entries[i].month);
    io.endLine();
    for (int i = 0; i < kRankingEntries; ++i) io("week", i, r.entries[i].week);
    io.endLine();
}

} // namespace xl
