// The company's facilities: the licence window, the console information and the launch window; the
// bank, the shops and the expansion; the windows of the building slots; the own console's set-up,
// project, release and own windows.

#include "company/licences.h"
#include "ui/company/console_info_window.h"
#include "ui/company/licence_dialogs.h"
#include "ui/company/means_dialogs.h"
#include "ui/company/own_console_dialogs.h"
#include "ui/company/tenant_dialogs.h"
#include "ui/window_host.h"
#include "ui/window_views.h"

#include <QMdiSubWindow>

#include <algorithm>

namespace xl::ui {

namespace {

constexpr int kMinHeight = 1301 / 15;
constexpr int kMaxWidth = 5399 / 15;

void placeConsoleInfo(WindowHost& host, QMdiSubWindow* w) {
    w->setWindowTitle(w->widget()->windowTitle());
    w->widget()->resize(w->widget()->sizeHint());
    w->adjustSize();
    const QSize frame = w->size() - w->widget()->size();
    // Never lower than 1301 twips nor wider than 5399; it opens at the left edge under the scene.
    w->setMinimumHeight(kMinHeight + frame.height());
    w->setMaximumWidth(std::max(kMaxWidth, w->width()));
    QMdiSubWindow* scene = host.window(WindowId::Scene);
    w->move(0, scene ? scene->geometry().bottom() + 1 : 0);
}

// A window of fixed size at the place the game's layout gives it; the host moves it where it covers
// no other window's caption or buttons.
void placeFixed(QMdiSubWindow* w, QPoint at) {
    w->setWindowTitle(w->widget()->windowTitle());
    w->widget()->resize(w->widget()->sizeHint());
    w->adjustSize();
    w->setFixedSize(w->size());
    w->move(at);
}

// The console's project window stands where a room's desk window would.
void placeConsoleProject(WindowHost&, QMdiSubWindow* w) {
    placeFixed(w, QPoint(5700 / 15, 3270 / 15));
}

void placeOwnConsole(WindowHost& host, QMdiSubWindow* w) {
    QMdiSubWindow* scene = host.window(WindowId::Scene);
    placeFixed(w, QPoint(0, scene ? scene->geometry().bottom() + 1 : 0));
}

} // namespace

void addCompanyViews(ViewList& views) {
    views.push_back(modalOf<LicenceDialog, LicenceWindowModel>(WindowId::Licence));
    views.push_back(modalOf<ConsoleLaunchDialog, ConsoleLaunchWindowModel>(WindowId::ConsoleLaunch));
    views.push_back({.id = WindowId::ConsoleInfo,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new ConsoleInfoWindow(g); },
                     .place = placeConsoleInfo});
    views.push_back(modalOf<BankDialog, BankWindowModel>(WindowId::Bank));
    views.push_back(modalOf<ComputerShopDialog, ComputerShopModel>(WindowId::BuyComputer));
    views.push_back(modalOf<SkillShopDialog, SkillShopModel>(WindowId::BuySkill));
    views.push_back(modalOf<ExpansionDialog, ExpansionWindowModel>(WindowId::Productivity));
    views.push_back(modalOf<TenantChoiceDialog, TenantChoiceModel>(WindowId::TenantChoice));
    for (const WindowId id :
         {WindowId::TenantSchool, WindowId::TenantOnsen, WindowId::TenantResearch, WindowId::TenantTraining,
          WindowId::TenantLawyer, WindowId::TenantFate, WindowId::TenantFactory, WindowId::TenantHardware})
        views.push_back(modalOf<TenantDialog, TenantWindowModel>(id));
    views.push_back(modalOf<TraineeDialog, TraineeChoiceModel>(WindowId::TraineeChoice));
    views.push_back(modalOf<ConsoleSetupDialog, ConsoleSetupWindow>(WindowId::ConsoleSetup));
    views.push_back(modalOf<ConsoleReleaseDialog, ConsoleReleaseWindow>(WindowId::ConsoleRelease));
    views.push_back(
        {.id = WindowId::ConsoleProject,
         .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new ConsoleProjectWindow(g); },
         .place = placeConsoleProject});
    views.push_back({.id = WindowId::OwnConsole,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new OwnConsoleWindow(g); },
                     .place = placeOwnConsole});
}

} // namespace xl::ui
