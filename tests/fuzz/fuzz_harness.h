#pragma once
// What both fuzz targets do with a file: offer it to the loader of a running game. A file the loader
// refuses must leave the running game exactly as it was; a file it accepts must be one the game can
// play on (a week of frames, the scene, the staff list and the tool window's pages read every table
// the file filled) and save and load again. The sanitizers catch whatever goes wrong on the way.

#include "app/autopilot.h"
#include "core/clock.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "office/office_scene.h"
#include "office/office_tool_window.h"
#include "staff/staff_list.h"
#include "world/save_file.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace xl::fuzz {

struct Running {
    AutoPilot pilot;
    ManualClock clock;
    std::unique_ptr<Game> game;

    Running() {
        game = std::make_unique<Game>(pilot, clock, 17);
        pilot.attach(game.get());
        StartNewGame(*game, "测试", false);
    }
};

[[noreturn]] inline void broken(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "save fuzz: %s%s%s\n", what, detail.empty() ? "" : ": ", detail.c_str());
    std::abort();
}

// What a player can do with a loaded game before saving it again.
inline void playOn(Game& game, ManualClock& clock) {
    GameState& s = game.state;
    constexpr int kFrames = 210; // past one weekly step
    for (int f = 0; f < kFrames; ++f) {
        clock.now += 40;
        if (stepFrame(game) == FrameResult::GameEnded) return;
    }
    buildDrawOrder(s);
    for (int k = 0; k < s.sprites.visibleSpriteCount; ++k) spriteDrawPosition(s, s.sprites[k].drawOrder);
    for (int y = 0; y < kSceneHeight; y += 29)
        for (int x = 0; x < kSceneWidth; x += 31) {
            pointerPlaceAt(s, clientToScene(s, x, y));
            sceneMouseMove(s, x, y, false, kSceneWidth, kSceneHeight);
        }
    StaffListModel list(s);
    list.tick();
    companyPage(s);
    workstationPage(s);
    for (int person = 0; person < s.people.count; ++person)
        if (s.people[person].employed == 1) staffPage(s, person);
}

inline void offer(Running& running, std::string_view bytes) {
    Game& game = *running.game;
    SavePreview preview;
    readSavePreviewBytes(bytes, preview);

    const auto before = std::make_unique<GameState>(game.state);
    const RngState rng = game.rng.state();
    if (LoadGameBytes(game, bytes)) {
        if (!(game.state == *before) || game.rng.state() != rng)
            broken("a refused file changed the running game");
        return;
    }
    playOn(game, running.clock);
    if (!game.state.inProgress) {
        // The game ended (bankruptcy): the next input starts from a new game again.
        StartNewGame(game, "测试", false);
        return;
    }
    std::string problem;
    const auto again = saveFileBytes(game.state, game.rng, &problem);
    if (!again) broken("a loaded game could not be saved again", problem);
    if (const auto refused = LoadGameBytes(game, *again))
        broken("a game saved by the game was refused", *refused);
}

} // namespace xl::fuzz
