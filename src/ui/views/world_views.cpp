// Saved games: the save and the load window.

#include "game/load_game.h"
#include "ui/window_views.h"
#include "ui/world/save_dialogs.h"
#include "world/save_slots.h"

namespace xl::ui {

namespace {

// A menu or an icon sends a plain request: the simulation opens the window itself (the beginner
// refusal, the slot list, the load once the window has closed) and asks again with its model.
Answer saveWindow(Game& game, const Request& r) {
    auto* model = dynamic_cast<SaveWindowModel*>(r.model);
    if (!model) {
        OpenSaveWindow(game);
        return Answer{};
    }
    SaveGameDialog dialog(game, *model);
    dialog.exec();
    return dialog.answer();
}

Answer loadWindow(Game& game, const Request& r) {
    auto* model = dynamic_cast<LoadWindowModel*>(r.model);
    if (!model) return OpenLoadWindow(game) ? Answer::yes() : Answer::no();
    LoadGameDialog dialog(game, *model);
    dialog.exec();
    return dialog.answer();
}

} // namespace

void addWorldViews(ViewList& views) {
    views.push_back({.id = WindowId::SaveGame, .ask = saveWindow});
    views.push_back({.id = WindowId::LoadGame, .ask = loadWindow});
}

} // namespace xl::ui
