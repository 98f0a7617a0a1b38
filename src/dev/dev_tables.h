#pragma once
// Projects and released titles: development rooms, own titles and the rival market list.

#include "core/table.h"

#include <array>
#include <string>

namespace xl {

constexpr int kWeeklySalesHistory = 13; // GameTitle.weeklySales: [0] this week, [1..12] the weeks before
constexpr int kTitleCapacity = 257;
constexpr int kRivalReleaseBlocks = 17; // RivalMarket.blockWeek 0..16; the schedule uses 0..7

// One game the company has released. Quality values are fixed at release; sales, stock, fame and the
// event fields change afterwards.
struct GameTitle {
    std::string name;
    int kind = 0;   // 0 own invention, 1 sequel, 2 manga adaptation
    int source = 0; // kind 1: base GameTitle index; kind 2: MangaTitle index
    int sequelNumber = 0;
    std::string seriesName;
    int hasSequel = 0;
    int console = 0;
    int targetAge = 0;
    int genre = 0;
    int theme = 0;
    double fun = 0;
    double originality = 0;
    double music = 0;
    double graphics = 0;
    double bugs = 0;
    double capacity = 0;
    int mediaTier = 0;
    double fame = 0;
    int magazineCovered = 0;
    int adCount = 0;
    double appeal = 0;
    int bonusFlag = 0;
    double price = 0;
    double unitsSold = 0;
    double stock = 0;
    std::array<double, kWeeklySalesHistory> weeklySales{};
    double popularity = 0;
    int salesActive = 0;
    int status = 0; // 2 = released; every list of released titles selects it
    std::string releaseDate;
    int releaseYear = 0;
    int chartEntry = -1;
    int milestone = 0;
    int recallState = 0; // 0 normal, 1 checked, 2 recalled, 3 cleared
    int recallCountdown = 0;
    int hallOfFame = 0;
    int award = 0; // 0 none, 1 best, 2 runner-up, 3 music, 4 graphics, 5 worst
    double spare166 = 0;
    double spare186 = 0;
    double spare189 = 0;
};

constexpr int kOwnTitleMaker = -1; // RivalTitle.maker of the company's own entries

// One game on the market list behind the sales chart, the rivals' and the company's own.
struct RivalTitle {
    std::string name;
    double sales = 0;
    int maker = 0;          // maker-name index, kOwnTitleMaker for an own title
    int platform = 0;       // GameHardware index
    double salesCurveA = 0; // remaining popularity
    double salesCurveB = 0; // sales strength
    double reserve = 0;
};

struct RivalTitleTable : Table<RivalTitle, kTitleCapacity> {
    // The chart order, best seller first: a permutation of 0 .. count − 1.
    std::array<int, kTitleCapacity> rankOrder{};
};

struct RivalMarket {
    std::array<int, kRivalReleaseBlocks> blockWeek{};
};

struct DevTables {
    Table<GameTitle, kTitleCapacity> titles;
    RivalTitleTable rivalTitles;
    RivalMarket rivalMarket;
    // 1 = rebuild rivalTitles.rankOrder as 0, 1, 2, … before the next sort; set by every new entry.
    int chartOrderReset = 0;
};

} // namespace xl
