/*
 * Starts a game in a fixed order: wipe the state except for three program settings, store the
 * company name and beginner stage, fill in the starting company values and the calendar, then
 * enter the main loop.
 */
#include "world/new_game.h"

#include "core/main_loop.h"

namespace xl {

void ClearAllState(GameState& state) {
    // Settings of the running program survive a new game; everything of the game itself does not.
    const int soundOff = state.soundOff;
    const int moneyFormat = state.moneyFormat;
    const int sceneZoom = state.sceneZoom;
    // Assigning a default GameState resets every field, so the three saved settings must be
    // written back after it.
    state = GameState{};
    state.soundOff = soundOff;
    state.moneyFormat = moneyFormat;
    state.sceneZoom = sceneZoom;
}

void NewGameSetup(Game& game) {
    GameState& s = game.state;
    CompanyState& c = s.company;
    c.funds = 450'000'000;
    c.productivity = 50;
    c.fame = 12;
    c.genreLibraryLevel = 23;
    c.strengthenCost = 5'000'000;
    c.retailerShare = 1500;
    c.shippingShare = 1500;
    c.secretary = 1;
    s.calendar.year = 1;
    s.calendar.month = 4;
    s.calendar.week = 1;
    s.calendar.weekTick = 0;
}

void StartNewGame(Game& game, const std::string& companyName, bool beginner) {
    // Beginners start at stage 1 and everyone else at −1.
    const int stage = beginner ? 1 : -1;
    ClearAllState(game.state);
    game.state.company.companyName = companyName;
    game.state.beginnerStage = stage;
    // Runs after the name and stage are stored, and sets neither of them.
    NewGameSetup(game);
    RunMainLoop(game);
}

} // namespace xl
