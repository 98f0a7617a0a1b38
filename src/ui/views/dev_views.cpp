// Game projects: setting one up, the scene window, the planning document and the desk windows.

#include "dev/project_setup.h"
#include "ui/dev/desk_window.h"
#include "ui/dev/planning_document_dialog.h"
#include "ui/dev/project_dialogs.h"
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
    views.push_back(deskView(WindowId::DeskWindow1, 0));
    views.push_back(deskView(WindowId::DeskWindow2, 1));
}

} // namespace xl::ui
