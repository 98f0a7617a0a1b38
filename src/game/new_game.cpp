/*
 * Starts a new game by building it beside the running one. StartNewGame takes a detached game from
 * DetachedGame, sets its mode and company name, and lets NewGameSetup write the starting values
 * and fill the registries. Only then does AdoptGame move the state and generator into the running
 * game, before its windows are reopened and the main loop entered. The other functions only move
 * GameState.beginnerStage, open or close the guide, or give the name window its refusal message.
 */
#include "game/new_game.h"

#include "core/beginner_stage.h"
#include "core/main_loop.h"
#include "core/messages.h"
#include "core/text_codec.h"
#include "core/window_state.h"
#include "dev/market_list.h"
#include "game/game_windows.h"
#include "office/office_setup.h"
#include "staff/beginner_guide.h"
#include "staff/people.h"
#include "staff/starting_hire.h"
#include "world/catalogues.h"

#include <memory>

namespace xl {

void ClearAllState(GameState& state) {
    // The sound setting is read out first because the assignment below replaces the whole state,
    // that field included.
    const int soundOff = state.soundOff;
    // A fresh state built on the heap: the tables are far too large for a temporary on the stack.
    state = std::move(*std::make_unique<GameState>());
    state.soundOff = soundOff;
}

namespace {

// Scalar starting values and empty markers of a new company, written before the register calls in
// NewGameSetup fill the tables.
void setStartingValues(GameState& s) {
    CompanyState& c = s.company;
    c.funds = 450'000'000;
    s.calendar.year = 1;
    s.calendar.month = 4;
    s.calendar.week = 1;
    s.calendar.weekTick = 0;
    c.balanceWeek = 0;
    c.balanceMonth = 0;
    c.balanceYear = 0;
    s.secretarySettings = SecretarySettings{.autoRaise = 0, .restAt = 2, .returnAt = 2};
    c.hallOfFameCount = 0;
    c.casinoCoins = 0;
    s.reserved[15] = -1;
    s.selectedPerson = -1;
    s.selectedWalker = -1;
    s.paused = 0;
    for (TenantSlot& slot : s.tenantSlots) slot.kind = -1;
    c.fame = 12;
    c.productivity = 50;
    c.genreLibraryLevel = 23;
    c.strengthenCost = 5'000'000;
    c.releasedThisWeek = 0;
    for (Loan& loan : s.loans) loan.tier = 0;
    s.tenantCosts = TenantCosts{.onsenTripCost = 8'000'000,
                                .trainingCost = 40'000'000,
                                .lawyerCost = 15'000'000,
                                .productivityLabCost = 10'000'000,
                                .fortuneLabCost = 25'000'000};
    s.consolesLaunched = 0;
    c.retailerShare = 1500;
    c.shippingShare = 1500;
    s.challengeTimer = 0;
    // Every roster entry starts at -1; VirusStrikes reads a negative entry as nobody and skips it.
    c.roster.fill(-1);
}

} // namespace

void NewGameSetup(Game& game) {
    GameState& s = game.state;
    setStartingValues(s);
    registerLevelTable(s);
    registerNamePool(s);
    registerPeopleOfTheWorld(game);
    registerSecretaries(s);
    RegisterOfficeScene(game);
    registerStartingConsoles(s);
    registerGenresAndThemes(s);
    registerTenantKinds(s);
    registerTargetAges(s);
    registerSkills(s);
    registerAdMedia(s);
    registerDevComputers(s);
    s.company.devComputer = 0;
    registerMangaTitles(s);
    registerStartingChartTitles(s);
    registerRacecourse(s);
    s.company.secretary = 1;
    s.company.gamedexVisitorRecord = 0;
}

void StartNormalMode(Game& game) {
    game.state.beginnerStage = kNormalGame;
    // A guide left from a beginner game would wait for a stage that never comes.
    CloseWindow(game, WindowId::Guide);
}

// The stage is kGuideIntro while the two introduction lines are said, and it becomes
// kGuideCompanyName just before the guide opens. The second line copies the first and changes only
// its text and show flag, so the caption, portrait and speaker stay the same.
void StartBeginnerMode(Game& game) {
    GameState& s = game.state;
    s.beginnerStage = kGuideIntro;
    const SecretaryMessage intro{.text = "初学者模式将对游戏的各项操作进行说明。",
                                 .caption = "初学者模式",
                                 .portrait = 3,
                                 .speaker = "初学者模式",
                                 .show = 0};
    SayLine(game, intro);
    SecretaryMessage limits = intro;
    limits.text = "资金比普通模式更多，但是无法保存游戏。而且只能玩到第３年。";
    limits.show = 1;
    SayLine(game, limits);
    s.beginnerStage = kGuideCompanyName;
    OpenBeginnerGuide(game);
}

// The guide is reopened only when a game is in progress and the restored stage is a beginner one;
// in every other case it is closed.
void CancelNewGame(Game& game, int stageBefore) {
    GameState& s = game.state;
    s.beginnerStage = stageBefore;
    if (s.inProgress && inBeginnerMode(s))
        OpenBeginnerGuide(game);
    else
        CloseWindow(game, WindowId::Guide);
}

// The checks run in a fixed order and the first failure is returned: an empty name, then a
// utf8Length over kCompanyNameMaxLength, then text that fitsSaveFile refuses. An 11-character name
// that also holds an unusable character therefore gets the length message.
std::optional<std::string> companyNameProblem(std::string_view name) {
    if (name.empty()) return "请决定会社的名称";
    if (utf8Length(name) > kCompanyNameMaxLength) return "会社的名称最多只能输入10个字。";
    if (!fitsSaveFile(name)) return "会社的名称中含有无法使用的文字，请换一个名称。";
    return std::nullopt;
}

std::unique_ptr<Game> DetachedGame(Game& running) {
    // A new Game's state is what ClearAllState leaves, the sound setting aside.
    auto built = std::make_unique<Game>(running.ui, running.clock, running.startSeed, running.paths);
    built->rng = running.rng;
    built->state.soundOff = running.state.soundOff;
    return built;
}

// The state is moved, not copied, so built keeps only a moved-from state. The generator is
// assigned back so that the running game goes on from the draws the build made.
void AdoptGame(Game& running, Game& built) {
    running.state = std::move(built.state);
    running.rng = built.rng;
}

// The stage and company name are set on the detached state before NewGameSetup, and the running
// game is untouched until AdoptGame. AdvanceBeginnerStage then gets kGuideCompanyName, the stage a
// beginner game was given here.
void StartNewGame(Game& game, const std::string& companyName, bool beginner) {
    const std::unique_ptr<Game> built = DetachedGame(game);
    GameState& s = built->state;
    s.beginnerStage = beginner ? kGuideCompanyName : kNormalGame;
    s.company.companyName = companyName;
    NewGameSetup(*built);
    AdoptGame(game, *built);
    CloseGameWindows(game);
    OpenGameWindows(game);
    hireStartingEmployee(game);
    AdvanceBeginnerStage(game, kGuideCompanyName);
    RunMainLoop(game);
}

} // namespace xl
