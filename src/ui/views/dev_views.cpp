// Game projects: setting one up, the scene window, the planning document and the desk windows; the
// alpha and beta meetings, completion, the challenge, release, reshipment, advertising and reviews.

#include "dev/project_setup.h"
#include "ui/dev/advertising_dialog.h"
#include "ui/dev/challenge_dialog.h"
#include "ui/dev/completion_dialog.h"
#include "ui/dev/desk_window.h"
#include "ui/dev/meeting_dialog.h"
#include "ui/dev/planning_document_dialog.h"
#include "ui/dev/project_dialogs.h"
#include "ui/dev/release_dialogs.h"
#include "ui/dev/review_dialogs.h"
#include "ui/dev/scene_dialog.h"
#include "ui/window_host.h"
#include "ui/window_views.h"

#include <QMdiSubWindow>

namespace xl::ui {

namespace {

template <class M> M* modelOf(const Request& r) {
    return dynamic_cast<M*>(r.model);
}

void placeDesk(WindowHost&, QMdiSubWindow* w) {
    w->setWindowTitle(w->widget()->windowTitle());
    w->widget()->resize(w->widget()->sizeHint());
    w->adjustSize();
    w->setFixedSize(w->size());
    w->move(5700 / 15, 3270 / 15);
}

WindowView deskView(WindowId id, int room) {
    return {.id = id,
            .makeChild = [room](Game& g, WindowHost&) -> QWidget* { return new DeskWindow(g, room); },
            .place = placeDesk};
}

} // namespace

void openRoomFromScene(WindowHost& host, int room) {
    if (const auto id = ClickRoomBoard(host.game(), room)) host.toggle(*id);
}

void addDevViews(ViewList& views) {
    views.push_back(
        {.id = WindowId::ProjectKind,
         .ask = modalView<ProjectKindDialog>([](Game& g, const Request&) { return ProjectKindDialog(g); })});
    views.push_back(
        {.id = WindowId::ProjectSetup, .ask = modalView<ProjectSetupDialog>([](Game& g, const Request& r) {
                                           return ProjectSetupDialog(g, modelOf<ProjectSetupWindow>(r));
                                       })});
    views.push_back(
        {.id = WindowId::MediaPrice, .ask = modalView<MediaPriceDialog>([](Game& g, const Request& r) {
                                         return MediaPriceDialog(g, modelOf<MediaPriceWindow>(r));
                                     })});
    views.push_back({.id = WindowId::EventScene, .ask = modalView<SceneDialog>([](Game& g, const Request& r) {
                                                     return SceneDialog(g, modelOf<SceneWindowModel>(r));
                                                 })});
    views.push_back(
        {.id = WindowId::PlanningDoc, .ask = modalView<PlanningDocumentDialog>([](Game& g, const Request& r) {
                                          return PlanningDocumentDialog(g, modelOf<PlanningDocument>(r));
                                      })});
    for (const WindowId id : {WindowId::Alpha, WindowId::Beta})
        views.push_back({.id = id, .ask = modalView<MeetingDialog>([id](Game& g, const Request& r) {
                                       return MeetingDialog(g, id, modelOf<MeetingWindow>(r));
                                   })});
    views.push_back(
        {.id = WindowId::Completion, .ask = modalView<CompletionDialog>([](Game& g, const Request& r) {
                                         return CompletionDialog(g, modelOf<CompletionWindow>(r));
                                     })});
    views.push_back(
        {.id = WindowId::Challenge, .ask = modalView<ChallengeDialog>([](Game& g, const Request& r) {
                                        return ChallengeDialog(g, modelOf<ChallengeWindow>(r));
                                    })});
    views.push_back({.id = WindowId::Release, .ask = modalView<ReleaseDialog>([](Game& g, const Request& r) {
                                                  return ReleaseDialog(g, modelOf<ReleaseWindow>(r));
                                              })});
    views.push_back(
        {.id = WindowId::Reshipment, .ask = modalView<ReshipmentDialog>([](Game& g, const Request& r) {
                                         return ReshipmentDialog(g, modelOf<ReshipmentWindow>(r));
                                     })});
    views.push_back(
        {.id = WindowId::Advertising, .ask = modalView<AdvertisingDialog>([](Game& g, const Request& r) {
                                          return AdvertisingDialog(g, modelOf<AdvertisingWindow>(r));
                                      })});
    views.push_back({.id = WindowId::Review, .ask = modalView<ReviewDialog>([](Game& g, const Request& r) {
                                                 return ReviewDialog(g, modelOf<ReviewWindow>(r));
                                             })});
    views.push_back(
        {.id = WindowId::HallOfFame, .ask = modalView<HallOfFameDialog>([](Game& g, const Request& r) {
                                         return HallOfFameDialog(g, modelOf<HallOfFameWindow>(r));
                                     })});
    views.push_back(deskView(WindowId::DeskWindow1, 0));
    views.push_back(deskView(WindowId::DeskWindow2, 1));
}

} // namespace xl::ui
