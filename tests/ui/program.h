#pragma once
// The real Qt port with a fresh program behind it, as main() builds it.

#include "core/clock.h"
#include "core/game.h"
#include "game/new_game.h"
#include "ui/main_window.h"
#include "ui/qt_ui.h"
#include "ui/window_host.h"

#include <memory>

namespace xl::test {

struct Program {
    enum class Start { TitleScreen, NewGame };
    explicit Program(Start start = Start::TitleScreen)
        : game(std::make_unique<Game>(port, clock, 11)), window(*game) {
        port.attach(game.get(), &window, window.sound());
        window.show();
        if (start == Start::NewGame) {
            StartNewGame(*game, "测试", false);
            window.enterGame();
        }
    }
    ~Program() { window.closeWithoutAsking(); }
    ui::WindowHost& windows() { return *window.windows(); }
    GameState& s() { return game->state; }

    ui::QtUi port;
    SteadyClock clock;
    std::unique_ptr<Game> game;
    ui::MainWindow window;
};

// The program in a running game, as most window tests start.
struct InGame : Program {
    InGame() : Program(Start::NewGame) {}
};

} // namespace xl::test
