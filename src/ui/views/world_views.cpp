// Saved games: the save and the load window; the achievement-time ranking.

#include "game/load_game.h"
#include "ui/window_views.h"
#include "ui/world/ranking_dialog.h"
#include "ui/world/save_dialogs.h"
#include "world/save_slots.h"

namespace xl::ui {

void addWorldViews(ViewList& views) {
    views.push_back(modalOf<SaveGameDialog, SaveWindowModel>(WindowId::SaveGame));
    views.push_back(modalOf<LoadGameDialog, LoadWindowModel>(WindowId::LoadGame));
    views.push_back(modalOf<RankingDialog, RankingWindow>(WindowId::Ranking));
}

} // namespace xl::ui
