// Every window of the game that has a view opens and closes on a fresh game; a window without a view
// has no menu item or icon that could open it.

#include "amuse/blackjack.h"
#include "amuse/card_exchange.h"
#include "amuse/club.h"
#include "amuse/poker.h"
#include "amuse/racecourse.h"
#include "company/bank.h"
#include "company/expansion.h"
#include "company/licences.h"
#include "company/own_console.h"
#include "company/shops.h"
#include "company/tenant_windows.h"
#include "core/window_state.h"
#include "dev/advertising.h"
#include "dev/alpha_beta.h"
#include "dev/award_show.h"
#include "dev/challenge.h"
#include "dev/completion.h"
#include "dev/planning_meeting.h"
#include "dev/project_setup.h"
#include "dev/reshipment.h"
#include "dev/review.h"
#include "dev/series.h"
#include "dev/trade_show.h"
#include "game/load_game.h"
#include "game/new_game.h"
#include "game/window_openers.h"
#include "modal_helpers.h"
#include "program.h"
#include "staff/contracts.h"
#include "staff/headhunting.h"
#include "staff/hiring.h"
#include "staff/levels.h"
#include "staff/secretary.h"
#include "staff/skill_learning.h"
#include "ui/conversation_dialog.h"
#include "ui/dev/challenge_dialog.h"
#include "ui/icon_ids.h"
#include "ui/icon_strip.h"
#include "ui/main_window.h"
#include "ui/office/scene_widget.h"
#include "ui/qt_ui.h"
#include "ui/staff/hiring_dialog.h"
#include "ui/staff/person_widgets.h"
#include "ui/staff/staff_list_window.h"
#include "ui/tool/tool_window.h"
#include "ui/window_host.h"
#include "ui/window_views.h"
#include "world/ranking.h"
#include "world/save_slots.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace xl {
namespace {

using test::answeringConversations;
using test::clickButton;
using test::whenModal;

// Every test here starts in a running game.
using Program = test::InGame;

// Names each parameterised instance after its window's form, so a failing run reports which window
// failed rather than an index.
std::string windowName(const ::testing::TestParamInfo<WindowId>& info) {
    return std::string(windowInfo(info.param).form);
}

// Collects the ids of the window table, in table order, for which the UI has a view. These become
// BuiltWindow's parameters, so a window gets its test as soon as it gets a view.
std::vector<WindowId> builtWindows() {
    std::vector<WindowId> ids;
    for (const WindowInfo& w : windowTable())
        if (ui::hasView(w.id)) ids.push_back(w.id);
    return ids;
}

// The small windows of a negotiation work on the negotiation's model, which lives as long as they do.
struct EveryWindowTalks {
    // talks is built inside the first base. That base is fully constructed before W, so the
    // reference W receives already points at a complete negotiation.
    explicit EveryWindowTalks(Game& g) : talks(g) {}
    HeadhuntWindow talks;
};
// The window and its negotiation form one object owned through the model pointer. Destruction runs
// in reverse, so W is destroyed before the talks it refers to.
template <class W> struct EveryWindowWithTalks : EveryWindowTalks, W {
    explicit EveryWindowWithTalks(Game& g) : EveryWindowTalks(g), W(talks) {}
};

// A request such as the game itself would send to the window.
Request sampleRequest(WindowId id) {
    // The request's own caption and text and its conversation lines are all filled, so the request
    // carries sample content in each of these fields.
    Request r{.window = id, .caption = "秘书", .text = "测试"};
    r.conversation.caption = "秘书";
    r.conversation.lines = {"测试。"};
    return r;
}

// The announcement of a category belongs to a show, which it must outlive.
struct AwardShowHolder {
    // show sits in a base listed before AwardAnnouncementWindow. It therefore exists when the
    // announcement is given *show, and it is destroyed only after the announcement.
    explicit AwardShowHolder(Game& g) : show(std::make_unique<AwardShowWindow>(g)) {}
    std::unique_ptr<AwardShowWindow> show;
};
struct SampleAnnouncement : AwardShowHolder, AwardAnnouncementWindow {
    explicit SampleAnnouncement(Game& g)
        : AwardShowHolder(g), AwardAnnouncementWindow(g, *show, kAwardMusic) {}
};

// A tenant's window opens for the slot that holds it.
std::unique_ptr<WindowModel> sampleTenantWindow(Game& g, int kind) {
    // Overwrites slot 0 with the given kind and selects it before the model is built from the
    // game. Each tenant window id in sampleModels comes through here with its own kind constant.
    g.state.tenantSlots[0].kind = kind;
    g.state.selectedTenantSlot = 0;
    return std::make_unique<TenantWindowModel>(g);
}

// The model each window with rules of its own opens with on a fresh game, as its opener would build it.
using ModelMaker = std::function<std::unique_ptr<WindowModel>(Game&)>;
// A function-local static, built on first use and shared by every instance. Views with needsModel
// look their id up here, and an id missing from the map fails OpensAndClosesOnAFreshGame with the
// message given there.
const std::map<WindowId, ModelMaker>& sampleModels() {
    static const std::map<WindowId, ModelMaker> models = {
        {WindowId::ProjectSetup, [](Game& g) { return std::make_unique<ProjectSetupWindow>(g); }},
        {WindowId::MediaPrice, [](Game& g) { return std::make_unique<MediaPriceWindow>(g.state); }},
        {WindowId::EventScene,
         [](Game& g) { return std::make_unique<SceneWindowModel>(g, kScenePlanningMeeting); }},
        {WindowId::PlanningDoc, [](Game& g) { return std::make_unique<PlanningDocument>(g.state); }},
        {WindowId::Alpha, [](Game& g) { return std::make_unique<AlphaWindow>(g, std::vector<int>{}); }},
        {WindowId::Beta, [](Game& g) { return std::make_unique<BetaWindow>(g); }},
        {WindowId::Completion, [](Game& g) { return std::make_unique<CompletionWindow>(g); }},
        {WindowId::Challenge, [](Game& g) { return std::make_unique<ChallengeWindow>(g); }},
        {WindowId::Release, [](Game& g) { return std::make_unique<ReleaseWindow>(g, std::string()); }},
        {WindowId::Reshipment, [](Game& g) { return std::make_unique<ReshipmentWindow>(g); }},
        {WindowId::Advertising, [](Game& g) { return std::make_unique<AdvertisingWindow>(g); }},
        {WindowId::Review, [](Game& g) { return std::make_unique<ReviewWindow>(g); }},
        {WindowId::HallOfFame, [](Game&) { return std::make_unique<HallOfFameWindow>(); }},
        {WindowId::Hiring, [](Game& g) { return std::make_unique<HiringWindowModel>(g); }},
        {WindowId::Renewal, [](Game& g) { return std::make_unique<RenewalWindowModel>(g); }},
        {WindowId::Contract, [](Game& g) { return std::make_unique<ContractWindowModel>(g); }},
        {WindowId::LevelUp, [](Game& g) { return std::make_unique<LevelUpWindow>(g, -1); }},
        {WindowId::LearnSkill,
         [](Game& g) { return std::make_unique<LearnSkillWindow>(g, g.state.selectedPerson); }},
        {WindowId::Licence, [](Game& g) { return std::make_unique<LicenceWindowModel>(g); }},
        {WindowId::ConsoleLaunch,
         [](Game& g) { return std::make_unique<ConsoleLaunchWindowModel>(g, g.state.launchedHardware); }},
        {WindowId::SaveGame, [](Game& g) { return std::make_unique<SaveWindowModel>(g); }},
        {WindowId::LoadGame, [](Game& g) { return std::make_unique<LoadWindowModel>(g); }},
        {WindowId::Blackjack, [](Game& g) { return std::make_unique<BlackjackTable>(g); }},
        {WindowId::Poker, [](Game& g) { return std::make_unique<PokerTable>(g); }},
        {WindowId::CardExchange, [](Game& g) { return std::make_unique<CardExchangeTable>(g); }},
        {WindowId::Racecourse, [](Game& g) { return std::make_unique<RacecourseWindow>(g); }},
        {WindowId::RacePayout, [](Game&) { return std::make_unique<RacePayoutWindow>(RaceCard{}); }},
        {WindowId::Bank, [](Game& g) { return std::make_unique<BankWindowModel>(g); }},
        {WindowId::BuyComputer, [](Game& g) { return std::make_unique<ComputerShopModel>(g); }},
        {WindowId::BuySkill, [](Game& g) { return std::make_unique<SkillShopModel>(g); }},
        {WindowId::Productivity,
         [](Game& g) { return std::make_unique<ExpansionWindowModel>(g, kExpandFame); }},
        {WindowId::SecretaryHire, [](Game& g) { return std::make_unique<SecretaryHireModel>(g); }},
        {WindowId::SecretarySetup, [](Game& g) { return std::make_unique<SecretarySettingsModel>(g); }},
        {WindowId::Sequel, [](Game& g) { return std::make_unique<SequelChooser>(g); }},
        {WindowId::Manga, [](Game& g) { return std::make_unique<MangaChooser>(g); }},
        {WindowId::HeadhuntSelect, [](Game& g) { return std::make_unique<HeadhuntSelectWindow>(g); }},
        {WindowId::Headhunt, [](Game& g) { return std::make_unique<HeadhuntWindow>(g); }},
        {WindowId::HeadhuntFee,
         [](Game& g) { return std::make_unique<EveryWindowWithTalks<HeadhuntFeeWindow>>(g); }},
        {WindowId::HeadhuntGift,
         [](Game& g) { return std::make_unique<EveryWindowWithTalks<HeadhuntGiftWindow>>(g); }},
        {WindowId::Ranking, [](Game& g) { return std::make_unique<RankingWindow>(g.ranking); }},
        {WindowId::AwardShow, [](Game& g) { return std::make_unique<AwardShowWindow>(g); }},
        {WindowId::AwardCategory, [](Game& g) { return std::make_unique<SampleAnnouncement>(g); }},
        {WindowId::GamedexSelect, [](Game& g) { return std::make_unique<GamedexSelectWindow>(g); }},
        {WindowId::GamedexShow,
         [](Game& g) { return std::make_unique<GamedexShowWindow>(g, std::vector<int>{}); }},
        {WindowId::TenantChoice, [](Game& g) { return std::make_unique<TenantChoiceModel>(g); }},
        {WindowId::TenantSchool, [](Game& g) { return sampleTenantWindow(g, kTenantGameSchool); }},
        {WindowId::TenantOnsen, [](Game& g) { return sampleTenantWindow(g, kTenantHotSpring); }},
        {WindowId::TenantResearch, [](Game& g) { return sampleTenantWindow(g, kTenantUsedGoodsShop); }},
        {WindowId::TenantTraining, [](Game& g) { return sampleTenantWindow(g, kTenantTrainingInstitute); }},
        {WindowId::TenantLawyer, [](Game& g) { return sampleTenantWindow(g, kTenantLawOffice); }},
        {WindowId::TenantFate, [](Game& g) { return sampleTenantWindow(g, kTenantFateLab); }},
        {WindowId::TenantFactory, [](Game& g) { return sampleTenantWindow(g, kTenantProductivityLab); }},
        {WindowId::TenantHardware, [](Game& g) { return sampleTenantWindow(g, kTenantHardwareLab); }},
        {WindowId::TraineeChoice, [](Game& g) { return std::make_unique<TraineeChoiceModel>(g); }},
        {WindowId::TenantClub, [](Game& g) { return std::make_unique<ClubWindowModel>(g); }},
        {WindowId::ClubGames, [](Game& g) { return std::make_unique<ClubGamesModel>(g); }},
        {WindowId::ConsoleSetup, [](Game& g) { return std::make_unique<ConsoleSetupWindow>(g); }},
        {WindowId::ConsoleRelease, [](Game& g) { return std::make_unique<ConsoleReleaseWindow>(g); }},
    };
    // The same map object is returned on every call, so the find result and end() compared in the
    // test come from one container.
    return models;
}

// Parameterised over builtWindows(); INSTANTIATE_TEST_SUITE_P below names each instance with
// windowName.
class BuiltWindow : public ::testing::TestWithParam<WindowId> {};

TEST_P(BuiltWindow, OpensAndClosesOnAFreshGame) {
    // Each instance builds its own Program in a running game, so nothing one window leaves open or
    // paused reaches the next.
    Program p;
    const WindowId id = GetParam();
    const WindowInfo& info = windowInfo(id);
    // Child windows are driven through the window host. Every other kind is shown through its
    // view's ask further down and must be closed from inside its modal loop.
    if (info.kind == WindowKind::Child) {
        // Closing first means the open below starts from a closed window, whether or not the new
        // game had already opened this one.
        p.windows().close(id);
        QWidget* w = p.windows().open(id);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        // A second open must return the very same widget, so the host keeps at most one window per
        // id.
        EXPECT_EQ(p.windows().open(id), w) << "opening an open window brings it back";
        // Only windows with a place or open slot record their shown state in the game state. The
        // others are checked through the host alone.
        if (info.placeSlot >= 0 || info.openSlot >= 0) {
            EXPECT_EQ(windowShow(p.game->state, id), kWindowOpen);
        }
        p.windows().close(id);
        EXPECT_FALSE(p.windows().isOpen(id));
        if (info.placeSlot >= 0 || info.openSlot >= 0) {
            EXPECT_EQ(windowShow(p.game->state, id), kWindowClosed);
        }
        // Ends the child case here so the modal part below never runs for it.
        return;
    }
    // A modal window closes with the dialog's own cancel; the system's message box with its button.
    bool shown = false;
    // Polls every 10 ms while ask below blocks. Whenever a QDialog is the active modal widget, it
    // records shown and rejects that dialog, which lets the modal loop return. It keeps ticking
    // until the test ends, so any dialog opened while the timer still runs is rejected the same
    // way.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            d->done(QDialog::Rejected);
        }
    });
    // Started before ask, because ask does not return until a dialog it opens is closed, and this
    // timer is what closes it.
    closer.start(10);
    Request request = sampleRequest(id);
    std::unique_ptr<WindowModel> model;
    // For a view that needs a model, the model is owned here and the request carries only its raw
    // pointer. model must therefore stay alive until ask returns.
    if (ui::windowView(id)->needsModel) {
        const auto maker = sampleModels().find(id);
        ASSERT_NE(maker, sampleModels().end())
            << "a window with a model of its own needs a sample model here";
        model = maker->second(*p.game);
        request.model = model.get();
    }
    // Blocks until closer rejects the dialog. With no modal QDialog, shown stays false and the
    // next check fails.
    ui::windowView(id)->ask(*p.game, request);
    EXPECT_TRUE(shown);
    // Checked after the window closes: the view has to restart game time it stopped while showing.
    EXPECT_TRUE(p.game->state.running) << "game time runs again once the window is closed";
}

// ValuesIn evaluates builtWindows() once, at registration, before any test body runs.
INSTANTIATE_TEST_SUITE_P(Registry, BuiltWindow, ::testing::ValuesIn(builtWindows()), windowName);

// Every QAction carrying a windowId property counts as a window menu item. Its enabled state must
// equal canOpen for that id, and a window that has a view must also have an opener in the
// simulation.
TEST(EveryWindow, OnlyWindowsWithAViewAndAnOpenerCanBeOpenedFromMenusAndIcons) {
    Program p;
    int windowItems = 0;
    for (QAction* a : p.window.findChildren<QAction*>()) {
        const QVariant id = a->property("windowId");
        // Actions without the property are not window items and are skipped, so other menu entries
        // do not count toward windowItems.
        if (!id.isValid()) continue;
        ++windowItems;
        const auto window = static_cast<WindowId>(id.toInt());
        EXPECT_EQ(a->isEnabled(), ui::canOpen(window)) << a->objectName().toStdString();
        // A window built for the player is opened by the simulation, never by its view.
        if (ui::hasView(window)) {
            EXPECT_TRUE(hasOpener(window)) << a->objectName().toStdString();
        }
    }
    // Guards against the loop passing with nothing checked if no action carried the property.
    EXPECT_GT(windowItems, 0);
    auto* strip = p.window.findChild<ui::IconStrip*>();
    ASSERT_TRUE(strip);
    // Icons whose table entry holds no window are skipped. The rest get the same two checks as
    // menu items: availability equals canOpen, and a window with a view has an opener.
    for (int icon = 0; icon < ui::kStripIconCount; ++icon)
        if (const auto id = ui::kIconWindows[static_cast<std::size_t>(icon)].window) {
            EXPECT_EQ(strip->available(icon), ui::canOpen(*id)) << "icon " << icon;
            if (ui::hasView(*id)) {
                EXPECT_TRUE(hasOpener(*id)) << "icon " << icon;
            }
        }
}

// Challenge's view needs a model, so asking without one must throw logic_error. The second half
// builds a view list from addDevViews plus one more Challenge modal; viewTable is expected to
// refuse it with logic_error.
TEST(EveryWindow, AViewAsksForItsModelAndASecondRowForOneWindowIsRefused) {
    Program p;
    const WindowId id = WindowId::Challenge;
    EXPECT_THROW(ui::windowView(id)->ask(*p.game, sampleRequest(id)), std::logic_error)
        << "a request without the model never shows an empty window";
    ui::ViewList twice;
    ui::addDevViews(twice);
    twice.push_back(ui::modalOf<ui::ChallengeDialog, ChallengeWindow>(id));
    EXPECT_THROW(ui::viewTable(std::move(twice)), std::logic_error);
}

// A fresh game opens exactly these four sub windows; each ASSERT stops the test before any later
// line dereferences a missing window.
TEST(EveryWindow, ANewGameOpensSceneToolWindowOwnTitlesAndStaffList) {
    Program p;
    ASSERT_TRUE(p.windows().window(WindowId::Scene));
    ASSERT_TRUE(p.windows().window(WindowId::Tool));
    ASSERT_TRUE(p.windows().window(WindowId::OwnTitles));
    ASSERT_TRUE(p.windows().window(WindowId::StaffList));
    EXPECT_EQ(p.windows().window(WindowId::OwnTitles)->windowTitle(),
              QStringLiteral("自社发售软件 (合计：0份)"));
    EXPECT_EQ(p.windows().window(WindowId::Scene)->windowTitle(), QStringLiteral("场景窗口"));
    EXPECT_EQ(p.windows().window(WindowId::Tool)->windowTitle(), QStringLiteral("工具窗口"));
    // The starting employee is hired after the windows open: a later tick lists him.
    EXPECT_TRUE(test::waitUntil([&] {
        return p.windows()
            .window(WindowId::StaffList)
            ->windowTitle()
            .startsWith(QStringLiteral("自社社员 (1人)"));
    }));
    // Exactly four MDI sub windows, the four checked above and no others.
    EXPECT_EQ(p.window.mdiArea()->subWindowList().size(), 4);
    // The tool window stands right of the scene, the staff list and the own titles under it.
    EXPECT_GE(p.windows().window(WindowId::Tool)->x(),
              p.windows().window(WindowId::Scene)->geometry().right());
    EXPECT_GE(p.windows().window(WindowId::StaffList)->y(),
              p.windows().window(WindowId::Scene)->geometry().bottom());
    EXPECT_GE(p.windows().window(WindowId::OwnTitles)->y(),
              p.windows().window(WindowId::Scene)->geometry().bottom());

    // Once the windows are up the staff list, opened last, is the active one. Showing the scene and the
    // tool window activates them; the staff list's item then brings the list back to the front, and the
    // second time minimises it.
    ASSERT_TRUE(test::waitUntil(
        [&] { return p.window.mdiArea()->activeSubWindow() == p.windows().window(WindowId::StaffList); }));
    // The order matters. The scene and tool items activate those windows, the first staff item
    // brings the list back to the front, and the second, with the list already active, minimises
    // it.
    for (const char* item : {"mWindowScene", "mWindowTool", "mInfoSyain", "mInfoSyain"})
        p.window.action(QLatin1String(item))->trigger();
    // The same count after four triggers shows the items reuse existing windows instead of opening
    // copies.
    EXPECT_EQ(p.window.mdiArea()->subWindowList().size(), 4) << "shown again, never twice";
    EXPECT_TRUE(p.windows().window(WindowId::StaffList)->isMinimized());

    // Closing them all and opening them from the menus brings each back once.
    p.window.closeGameWindows();
    // Closing takes effect through the event loop, so the test waits for the sub window list to
    // empty rather than checking at once.
    EXPECT_TRUE(test::waitUntil([&] { return p.window.mdiArea()->subWindowList().isEmpty(); }));
    // The own-titles item takes the place of the second staff item, so each of the four windows is
    // reopened exactly once.
    for (const char* item : {"mWindowScene", "mWindowTool", "mInfoZisya", "mInfoSyain"})
        p.window.action(QLatin1String(item))->trigger();
    EXPECT_EQ(p.window.mdiArea()->subWindowList().size(), 4);
}

TEST(EveryWindow, ASecondNewGameReplacesTheWindowsOfTheFirst) {
    Program p;
    // QPointer becomes null when its object is deleted, so old[] can watch the first game's
    // windows disappear without dangling.
    const QPointer<QMdiSubWindow> old[] = {
        p.windows().window(WindowId::Scene), p.windows().window(WindowId::Tool),
        p.windows().window(WindowId::StaffList), p.windows().window(WindowId::OwnTitles)};
    // Conversations raised while the second game starts are answered; enterGame then builds the
    // new game's windows.
    answeringConversations([&] { StartNewGame(*p.game, "第二", false); });
    p.window.enterGame();
    // The host already returns a different scene here, even though the old windows may still be
    // waiting for deletion, which the next check waits for.
    EXPECT_NE(p.windows().window(WindowId::Scene), old[0].data());
    EXPECT_TRUE(test::waitUntil([&] { return !old[0] && !old[1] && !old[2] && !old[3]; }))
        << "the first game's windows are deleted";
    // The old windows are gone and replaced, not kept alongside, so the count stays at four.
    EXPECT_EQ(p.window.mdiArea()->subWindowList().size(), 4);
    EXPECT_TRUE(p.windows().window(WindowId::Scene) && p.windows().window(WindowId::Tool) &&
                p.windows().window(WindowId::StaffList));
}

TEST(EveryWindow, ToolWindowShowsEachPageAndBothPanels) {
    Program p;
    auto* tool = qobject_cast<ui::ToolWindow*>(p.windows().window(WindowId::Tool)->widget());
    ASSERT_TRUE(tool);
    GameState& s = p.game->state;
    // Page 1 is set again after 0 to check that switching back works, not only the first show.
    // selectedPerson is set on every pass because the staff page falls back to the company page
    // when nobody valid is selected.
    for (int page : {1, 2, 0, 1}) {
        s.toolWindowPage = page;
        s.selectedPerson = s.company.roster[0];
        s.selectedWalker = 0;
        tool->refresh();
        EXPECT_EQ(tool->shownPage(), page);
    }
    // Opens the skill panel, chooses its first line, then hides it again, checking the panel's
    // shown flag on each side.
    tool->showSkills(true);
    EXPECT_TRUE(tool->skillPanelShown());
    tool->chooseSkillLine(0);
    tool->showSkills(false);
    EXPECT_FALSE(tool->skillPanelShown());
}

// A game saved with the staff page up and nobody chosen (the headless runner's saves), or with an
// employee who has left since, shows the company page rather than an empty staff page.
TEST(EveryWindow, ToolWindowWithNobodyToShowShowsTheCompany) {
    Program p;
    auto* tool = qobject_cast<ui::ToolWindow*>(p.windows().window(WindowId::Tool)->widget());
    ASSERT_TRUE(tool);
    GameState& s = p.game->state;
    // Finds the first person whose employed flag is not 1. This relies on the fresh game holding
    // such a person before the end of people.
    int former = 0;
    while (s.people[former].employed == 1) ++former;
    // Three selections with nobody to show: -1, a person not employed, and count, one past the
    // last index. Each must give the company page even with the staff page requested.
    for (const int person : {-1, former, s.people.count}) {
        s.toolWindowPage = kToolPageStaff;
        s.selectedPerson = person;
        tool->refresh();
        EXPECT_EQ(tool->shownPage(), kToolPageCompany) << "person " << person;
    }
    // An employed person brings the staff page back, so the fallback follows the selection rather
    // than sticking.
    s.selectedPerson = s.company.roster[0];
    tool->refresh();
    EXPECT_EQ(tool->shownPage(), kToolPageStaff);
}

TEST(EveryWindow, HiringDialogCancelsAndHires) {
    Program p;
    // Command2 cancels. Funds still at the starting 450,000,000 show the cancel spent nothing.
    whenModal("fGMSKoyou", [](QWidget* d) { clickButton(d, QStringLiteral("Command2")); });
    p.window.action(QStringLiteral("mKoudouKoyou"))->trigger();
    EXPECT_EQ(p.game->state.company.funds, 450'000'000) << "取消 hires nobody";

    // Command1 hires through the simulation's own opener, with any conversation raised on the way
    // answered.
    answeringConversations([&] {
        whenModal("fGMSKoyou", [](QWidget* d) { clickButton(d, QStringLiteral("Command1")); });
        PlayerOpens(*p.game, WindowId::Hiring);
    });
    int employed = 0;
    // Adds the employed flags as numbers. 2 is the starting employee plus the one hire, if each
    // flag is 0 or 1.
    for (const StaffMember& m : p.game->state.people) employed += m.employed;
    EXPECT_EQ(employed, 2);
    auto* list = qobject_cast<ui::StaffListWindow*>(p.windows().window(WindowId::StaffList)->widget());
    ASSERT_TRUE(list);
    // The staff list shows the new row only on a later refresh, so the test waits for it.
    EXPECT_TRUE(test::waitUntil([&] { return list->list()->rowCount() == 2; }));
}

TEST(EveryWindow, DismissingFromTheToolWindowEmptiesTheStaffList) {
    Program p;
    GameState& s = p.game->state;
    auto* tool = qobject_cast<ui::ToolWindow*>(p.windows().window(WindowId::Tool)->widget());
    auto* list = qobject_cast<ui::StaffListWindow*>(p.windows().window(WindowId::StaffList)->widget());
    ASSERT_TRUE(tool && list);
    list->refresh();
    // Pressing the first row selects its person and sets the tool window's state to page 1, which
    // refresh then shows.
    emit list->list()->rowPressed(0);
    EXPECT_EQ(s.toolWindowPage, 1);
    tool->refresh();
    EXPECT_EQ(tool->shownPage(), 1);
    answeringConversations([&] {
        // Command1_0 answers the dismissal question raised inside dismiss().
        whenModal("fGMKoudou",
                  [](QWidget* question) { clickButton(question, QStringLiteral("Command1_0")); });
        tool->dismiss();
    });
    // The roster slot is emptied to -1. The tool window falls back to page 0 without another
    // refresh, and the list shows no rows after its refresh.
    EXPECT_EQ(s.company.roster[0], -1);
    EXPECT_EQ(tool->shownPage(), 0);
    list->refresh();
    EXPECT_EQ(list->list()->rowCount(), 0);
}

TEST(EveryWindow, AStaffListClickStartsTheStaffPageAtTheFirstSkillLine) {
    Program p;
    GameState& s = p.game->state;
    auto* tool = qobject_cast<ui::ToolWindow*>(p.windows().window(WindowId::Tool)->widget());
    auto* list = qobject_cast<ui::StaffListWindow*>(p.windows().window(WindowId::StaffList)->widget());
    ASSERT_TRUE(tool && list);
    StaffMember& m = s.people[s.company.roster[0]];
    // Two skill slots, both at level 1, so there are two lines to choose between.
    m.skillSlots = 2;
    m.skillLevel[0] = 1;
    m.skillLevel[1] = 1;
    list->refresh();
    emit list->list()->rowPressed(0);
    tool->refresh();
    EXPECT_EQ(tool->chosenSkillLine(), 0);
    tool->chooseSkillLine(1);
    EXPECT_EQ(tool->chosenSkillLine(), 1);
    // The same name again: the tool window's person does not change, the chosen line does.
    emit list->list()->rowPressed(0);
    tool->refresh();
    EXPECT_EQ(tool->chosenSkillLine(), 0);
}

TEST(EveryWindow, SceneFollowsTheZoomSetting) {
    Program p;
    ui::SceneWidget* scene = p.windows().sceneWidget();
    QMdiSubWindow* window = p.windows().window(WindowId::Scene);
    ASSERT_TRUE(scene && window);
    // Normal zoom caps the scene at 466 by 290, and double zoom at 932 by 580, exactly twice that.
    EXPECT_EQ(scene->maximumSize(), QSize(466, 290));
    EXPECT_EQ(scene->size(), QSize(466, 290)) << "the window opens around the picture";
    // frame is the sub window's decoration around the scene. The final check requires the window
    // to shrink to exactly scene plus frame.
    const QSize frame = window->size() - scene->size();
    p.window.action(QStringLiteral("mZoomDouble"))->trigger();
    scene->redraw();
    EXPECT_EQ(scene->maximumSize(), QSize(932, 580));
    // The window is resized larger than the normal scene so the zoom back must shrink it, and the
    // scene is clicked before zooming back; afterwards sceneScrollX must be 0.
    window->resize(QSize(700, 500) + frame); // the player enlarges the doubled scene
    QTest::mouseClick(scene, Qt::LeftButton, {}, QPoint(100, 100));
    p.window.action(QStringLiteral("mZoomNormal"))->trigger();
    scene->redraw();
    EXPECT_EQ(scene->maximumSize(), QSize(466, 290));
    EXPECT_EQ(window->size(), QSize(466, 290) + frame) << "back to normal, no grey bands around the picture";
    EXPECT_EQ(p.game->state.sceneScrollX, 0);
}

} // namespace
} // namespace xl
