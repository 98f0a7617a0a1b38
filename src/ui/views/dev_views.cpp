// Game projects: setting one up, the scene window, the planning document and the desk windows; the
// alpha and beta meetings, completion, the challenge, release, reshipment, advertising and reviews;
// the choosers of a sequel and of a manga.

#include "dev/project_setup.h"
#include "game/window_openers.h"
#include "ui/dev/advertising_dialog.h"
#include "ui/dev/award_dialogs.h"
#include "ui/dev/challenge_dialog.h"
#include "ui/dev/completion_dialog.h"
#include "ui/dev/desk_window.h"
#include "ui/dev/gamedex_dialogs.h"
#include "ui/dev/meeting_dialog.h"
#include "ui/dev/planning_document_dialog.h"
#include "ui/dev/project_dialogs.h"
#include "ui/dev/release_dialogs.h"
#include "ui/dev/review_dialogs.h"
#include "ui/dev/scene_dialog.h"
#include "ui/dev/series_dialogs.h"
#include "ui/window_host.h"
#include "ui/window_views.h"

#include <QMdiSubWindow>

namespace xl::ui {

namespace {

// Gives the subwindow the content's caption, wraps it around the content's size hint, freezes that
// size and moves it to (380, 218), that is 5700 and 3270 twips at 15 twips per pixel.
void placeDesk(WindowHost&, QMdiSubWindow* w) {
    w->setWindowTitle(w->widget()->windowTitle());
    w->widget()->resize(w->widget()->sizeHint());
    // The frame must be fitted after the content takes its hinted size; otherwise setFixedSize
    // would freeze the old frame size.
    w->adjustSize();
    w->setFixedSize(w->size());
    w->move(5700 / 15, 3270 / 15);
}

// The lambda captures room by value, so each desk view always builds a DeskWindow for its own
// room, while both share placeDesk and so open at the same spot.
WindowView deskView(WindowId id, int room) {
    return {.id = id,
            .makeChild = [room](Game& g, WindowHost&) -> QWidget* { return new DeskWindow(g, room); },
            .place = placeDesk};
}

} // namespace

void openRoomFromScene(WindowHost& host, int room) {
    // An empty result means the click on this room opens no window, and nothing else happens.
    const auto id = ClickRoomBoard(host.game(), room);
    if (!id) return;
    // An open desk window is the player's to minimise or bring back; a closed one opens as the player
    // opens any window.
    if (host.isOpen(*id))
        host.toggle(*id);
    else
        PlayerOpens(host.game(), *id, room);
}

// Registers the development windows; most come from modalOf, while the project kind, the meetings
// and the desks are built by hand.
void addDevViews(ViewList& views) {
    views.push_back(
        {.id = WindowId::ProjectKind,
         .ask = modalView<ProjectKindDialog>([](Game& g, const Request&) { return ProjectKindDialog(g); })});
    views.push_back(modalOf<ProjectSetupDialog, ProjectSetupWindow>(WindowId::ProjectSetup));
    views.push_back(modalOf<MediaPriceDialog, MediaPriceWindow>(WindowId::MediaPrice));
    views.push_back(modalOf<SceneDialog, SceneWindowModel>(WindowId::EventScene));
    views.push_back(modalOf<PlanningDocumentDialog, PlanningDocument>(WindowId::PlanningDoc));
    // Alpha and Beta share MeetingDialog; the captured id tells the dialog which meeting it is,
    // and needsModel is set because the dialog reads its MeetingWindow from the request through
    // modelOf.
    for (const WindowId id : {WindowId::Alpha, WindowId::Beta})
        views.push_back({.id = id,
                         .ask = modalView<MeetingDialog>([id](Game& g, const Request& r) {
                             return MeetingDialog(g, id, modelOf<MeetingWindow>(r));
                         }),
                         .needsModel = true});
    views.push_back(modalOf<CompletionDialog, CompletionWindow>(WindowId::Completion));
    views.push_back(modalOf<ChallengeDialog, ChallengeWindow>(WindowId::Challenge));
    views.push_back(modalOf<ReleaseDialog, ReleaseWindow>(WindowId::Release));
    views.push_back(modalOf<ReshipmentDialog, ReshipmentWindow>(WindowId::Reshipment));
    views.push_back(modalOf<AdvertisingDialog, AdvertisingWindow>(WindowId::Advertising));
    views.push_back(modalOf<ReviewDialog, ReviewWindow>(WindowId::Review));
    views.push_back(modalOf<HallOfFameDialog, HallOfFameWindow>(WindowId::HallOfFame));
    // DeskWindow1 shows room 0 and DeskWindow2 shows room 1.
    views.push_back(deskView(WindowId::DeskWindow1, 0));
    views.push_back(deskView(WindowId::DeskWindow2, 1));
    views.push_back(modalOf<SequelChooserDialog, SequelChooser>(WindowId::Sequel));
    views.push_back(modalOf<MangaChooserDialog, MangaChooser>(WindowId::Manga));
    views.push_back(modalOf<AwardShowDialog, AwardShowWindow>(WindowId::AwardShow));
    views.push_back(modalOf<AwardAnnouncementDialog, AwardAnnouncementWindow>(WindowId::AwardCategory));
    views.push_back(modalOf<GamedexSelectDialog, GamedexSelectWindow>(WindowId::GamedexSelect));
    views.push_back(modalOf<GamedexShowDialog, GamedexShowWindow>(WindowId::GamedexShow));
}

} // namespace xl::ui
