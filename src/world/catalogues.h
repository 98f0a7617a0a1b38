#pragma once
// The starting contents of every catalogue. New-game setup calls these in its fixed order; each
// appends to tables that ClearAllState left empty.

#include "core/game.h"

#include <span>

namespace xl {

// The eleven consoles with their media; the first one starts licensed.
void registerStartingConsoles(WorldTables& w);
// Genres, then every theme followed by its good-genre list.
void registerGenresAndThemes(WorldTables& w);

void registerLevelTable(WorldTables& w);
void registerNamePool(WorldTables& w);
void registerSecretaries(StaffTables& st);
void registerTenantKinds(WorldTables& w);
void registerTargetAges(WorldTables& w);
void registerSkills(WorldTables& w);
void registerAdMedia(WorldTables& w);
void registerDevComputers(WorldTables& w);
void registerMangaTitles(WorldTables& w);
// The rival titles on the sales chart before the company has released anything; the market list
// registers them.
struct ChartRow {
    const char* name;
    double copiesSold;
    int maker;
    int console;
    double strength;
    double popularity;
};
std::span<const ChartRow> startingChartTitles();
// Horses and jockeys of the racecourse, and the first race number.
void registerRacecourse(WorldTables& w);

} // namespace xl
