// The people of the company: the staff list, the hiring window, the contract windows, the beginner's
// guide, levels and learning skills, headhunting.

#include "ui/staff/beginner_guide_window.h"
#include "ui/staff/contract_dialogs.h"
#include "ui/staff/headhunt_dialogs.h"
#include "ui/staff/hiring_dialog.h"
#include "ui/staff/learn_skill_dialog.h"
#include "ui/staff/level_up_dialog.h"
#include "ui/staff/secretary_dialogs.h"
#include "ui/staff/staff_list_window.h"
#include "ui/tool/tool_window.h"
#include "ui/window_host.h"
#include "ui/window_views.h"

#include <QMdiSubWindow>

namespace xl::ui {

namespace {

void placeStaffList(WindowHost& host, QMdiSubWindow* w) {
    auto* list = qobject_cast<StaffListWindow*>(w->widget());
    w->setWindowTitle(list->windowTitle());
    list->resize(list->sizeHint());
    w->adjustSize();
    // Always 5669 twips wide, never lower than 1301 twips; it stands under the scene window.
    w->setFixedWidth(w->width());
    w->setMinimumHeight(1301 / 15 + w->height() - list->height());
    QMdiSubWindow* scene = host.window(WindowId::Scene);
    w->move(0, scene ? scene->geometry().bottom() + 1 : 0);
    // The own-titles window that stood in its place makes room: it takes its place beside the list.
    if (QMdiSubWindow* titles = host.window(WindowId::OwnTitles);
        titles && titles->geometry().intersects(w->geometry()))
        windowView(WindowId::OwnTitles)->place(host, titles);
    // A name clicked in the list starts the staff page at its first skill line, even when the same
    // person was shown already.
    QObject::connect(list, &StaffListWindow::personChosen, w, [&host] {
        if (auto* tool = host.content<ToolWindow>(WindowId::Tool)) tool->chooseSkillLine(0);
    });
}

} // namespace

void addStaffViews(ViewList& views) {
    views.push_back({.id = WindowId::StaffList,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new StaffListWindow(g); },
                     .place = placeStaffList});
    views.push_back({.id = WindowId::Guide,
                     .makeChild = [](Game& g, WindowHost&) -> QWidget* { return new BeginnerGuideWindow(g); },
                     .floating = true});
    views.push_back(modalOf<HiringDialog, HiringWindowModel>(WindowId::Hiring));
    views.push_back(modalOf<RenewalDialog, RenewalWindowModel>(WindowId::Renewal));
    views.push_back(modalOf<ContractDialog, ContractWindowModel>(WindowId::Contract));
    views.push_back(modalOf<LevelUpDialog, LevelUpWindow>(WindowId::LevelUp));
    views.push_back(modalOf<LearnSkillDialog, LearnSkillWindow>(WindowId::LearnSkill));
    views.push_back(modalOf<SecretaryHireDialog, SecretaryHireModel>(WindowId::SecretaryHire));
    views.push_back(modalOf<SecretarySettingsDialog, SecretarySettingsModel>(WindowId::SecretarySetup));
    views.push_back(modalOf<HeadhuntSelectDialog, HeadhuntSelectWindow>(WindowId::HeadhuntSelect));
    views.push_back(modalOf<HeadhuntDialog, HeadhuntWindow>(WindowId::Headhunt));
    views.push_back(modalOf<HeadhuntFeeDialog, HeadhuntFeeWindow>(WindowId::HeadhuntFee));
    views.push_back(modalOf<HeadhuntGiftDialog, HeadhuntGiftWindow>(WindowId::HeadhuntGift));
}

} // namespace xl::ui
