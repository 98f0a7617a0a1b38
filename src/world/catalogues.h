#pragma once
// The starting contents of every catalogue. New-game setup calls these in its fixed order; each
// appends to tables that ClearAllState left empty.

#include "core/game.h"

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
// The rival titles on the sales chart before the company has released anything.
void registerStartingChartTitles(GameState& state);
// Horses and jockeys of the racecourse, and the first race number.
void registerRacecourse(WorldTables& w);

// The 60 people of the world in their three groups; the graduates get generated names, hence the
// game's generator.
void registerPeopleOfTheWorld(Game& game);

} // namespace xl
