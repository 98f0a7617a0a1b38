#pragma once

#include "core/clock.h"
#include "core/game_state.h"
#include "core/paths.h"
#include "core/ranking_entries.h"
#include "core/rng.h"
#include "core/ui.h"

#include <cstdint>

namespace xl {

// Everything one running game needs. The state is replaced whole by a new game or a load; the
// generator, the port and the clock stay for the whole program run.
struct Game {
    Game(Ui& ui, Clock& clock, std::uint64_t seed, Paths paths = {})
        : rng(seed), startSeed(seed), ui(ui), clock(clock), paths(std::move(paths)) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState state; // large: owners keep a Game on the heap
    Rng rng;
    // The seed the program started with: a save file without the generator's state starts it from here.
    std::uint64_t startSeed;
    Ui& ui;
    Clock& clock;
    Paths paths;
    // The player's program setting, not the game's: save into the autosave files at the start of each
    // game month (game/step_frame.cpp).
    bool autosave = false;
    // The achievement-time records of every game played since the program started; a new game or a
    // load leaves them alone.
    Rankings ranking;
    // Where a new record is written; empty: nowhere (the headless runner without --ranking, tests).
    std::filesystem::path rankingFile;
    // The own console's form and medium chosen last in its set-up window (company/own_console): the
    // player's habit for this program run, kept across new games and loads and never saved.
    int consoleFormChoice = 0;
    int consoleMediumChoice = 0;

    double Rnd() { return rng.Rnd(); }
};

} // namespace xl
