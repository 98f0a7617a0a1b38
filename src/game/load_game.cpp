#include "game/load_game.h"

#include "core/beginner_stage.h"
#include "core/main_loop.h"
#include "core/messages.h"
#include "core/window_state.h"
#include "game/game_windows.h"
#include "game/loaded_state_checks.h"
#include "game/new_game.h"

#include <memory>
#include <vector>

namespace xl {

namespace {

// What the file does not carry keeps the value a new game starts with, except these: the chart
// order is rebuilt at the next sales step, and a loaded game is always in the normal mode.
void settleLoadedState(GameState& s) {
    s.chartOrderReset = 1;
    s.beginnerStage = kNormalGame;
}

} // namespace

std::optional<std::string> LoadGameBytes(Game& game, std::string_view bytes) {
    const std::unique_ptr<Game> built = DetachedGame(game);
    NewGameSetup(*built);
    const LoadedStateCheck check(built->state);
    std::optional<RngState> drawn;
    std::vector<ValuePlace> places;
    if (auto problem = readSaveBytes(bytes, built->state, drawn, &places)) return problem;
    if (auto problem = check.problem(built->state, places)) return problem;
    // A file from before the generator was saved goes on as a program just started would.
    if (!drawn || !built->rng.setState(*drawn)) built->rng = Rng(game.startSeed);
    settleLoadedState(built->state);

    CloseGameWindows(game);
    // A beginner's guide has nothing to guide in a loaded game.
    CloseWindow(game, WindowId::Guide);
    AdoptGame(game, *built);
    RestoreGameWindows(game);
    RunMainLoop(game);
    return std::nullopt;
}

std::optional<std::string> LoadGameFile(Game& game, const std::filesystem::path& file) {
    std::string problem;
    const std::optional<std::string> bytes = readSaveFileBytes(file, &problem);
    if (!bytes) return problem;
    return LoadGameBytes(game, *bytes);
}

bool LoadGame(Game& game, const std::filesystem::path& file) {
    if (!LoadGameFile(game, file)) return true;
    ShowWarning(game, kReadErrorCaption, kReadErrorText);
    return false;
}

bool OpenLoadWindow(Game& game) {
    LoadWindowModel model(game);
    const Answer chosen =
        Ask(game, Request{.window = WindowId::LoadGame, .caption = kLoadWindowCaption, .model = &model});
    if (!chosen.accepted || model.empty()) return false;
    const auto file = findSaveSlot(game.paths, model.slotList().selectedSlot());
    if (!file) {
        ShowWarning(game, kReadErrorCaption, kReadErrorText);
        return false;
    }
    return LoadGame(game, *file);
}

} // namespace xl
