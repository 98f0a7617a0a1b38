/*
 * Drives the set-up of a new project. A click on a room board opens the kind chooser for an idle
 * room, returns the desk window of a running game, or returns the console project window for any
 * other state. The kind chooser records the kind in projectDraft and reaches the set-up window
 * directly or through the sequel and manga choosers. ProjectSetupWindow lists hardware of status 1
 * and every target age, writes each choice into projectDraft and recomputes cost and work.
 * openSetupWindow starts the planning meeting only after an accepted, confirmed window.
 * MediaPriceWindow lists the media prices of the current room's console.
 */
#include "dev/project_setup.h"

#include "core/beginner_stage.h"
#include "core/event_scene.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/purchase.h"
#include "dev/dev_room.h"
#include "dev/game_size.h"
#include "dev/series.h"

namespace xl {

namespace {

bool validConsole(const GameState& s, int console) {
    return console >= 0 && console < s.hardware.count;
}

bool validTarget(const GameState& s, int target) {
    return target >= 0 && target < s.targetAges.count;
}

} // namespace

std::optional<WindowId> ClickRoomBoard(Game& game, int room) {
    if (room < 0 || room >= kProjectRooms) return std::nullopt;
    GameState& s = game.state;
    // setupRoom is written before any branch, so every window opened from here knows its room.
    s.setupRoom = room;
    switch (s.devRooms[static_cast<std::size_t>(room)].state) {
    case kRoomIdle:
        openKindChooser(game);
        return std::nullopt;
    case kRoomGame:
        return deskWindowOf(room);
    default:
        return WindowId::ConsoleProject;
    }
}

void openKindChooser(Game& game) {
    const Answer a = Ask(game, Request{.window = WindowId::ProjectKind,
                                       .kind = AskKind::Choose,
                                       .caption = kKindChooserCaption,
                                       .choices = {"开发原创游戏", "开发续作", "漫画进行游戏化"}});
    // A cancelled chooser leaves the draft's kind unchanged.
    if (!a.accepted) return;
    ProjectDraft& d = game.state.projectDraft;
    switch (a.choice) {
    case kOwnGame:
        d.kind = kOwnGame;
        openSetupWindow(game);
        break;
    // The choosers of a sequel's base title and of a manga open the set-up window themselves.
    case kSequel:
        d.kind = kSequel;
        openSequelChooser(game);
        break;
    case kMangaGame:
        d.kind = kMangaGame;
        openMangaChooser(game);
        break;
    default:
        break;
    }
}

ProjectSetupWindow::ProjectSetupWindow(Game& game) : game_(game) {
    GameState& s = game.state;
    caption_ = "游戏开发 资金 " + yen(s, s.company.funds);
    AdvanceBeginnerStage(game, kGuideOpenRoom);

    ProjectDraft& d = s.projectDraft;
    d.consoleListCount = 0;
    // At most kConsoleListRows consoles are listed, and consoleList mirrors the rows' console
    // indices in the same order.
    for (int c = 0; c < s.hardware.count && d.consoleListCount < kConsoleListRows; ++c) {
        const GameHardware& h = s.hardware[c];
        if (h.status != 1) continue;
        d.consoleList[static_cast<std::size_t>(d.consoleListCount++)] = c;
        consoles_.push_back({.console = c,
                             .name = h.name,
                             .work = std::to_string(h.devWork),
                             .cost = yen(s, h.devCost),
                             .installedBase = std::to_string(IntL(h.installedBase)) + "万台",
                             .licensed = h.licensed == 1});
    }
    for (const TargetAge& t : s.targetAges)
        targets_.push_back({.name = t.name, .work = std::to_string(t.devWork), .cost = yen(s, t.devCost)});

    // An unlicensed first row is refused by chooseConsoleRow, so the draft's console stays as it
    // was until a licensed row is chosen.
    if (!consoles_.empty()) chooseConsoleRow(0);
    // With no target ages this does nothing.
    chooseTargetRow(0);
}

void ProjectSetupWindow::chooseConsoleRow(int row) {
    if (row < 0 || row >= static_cast<int>(consoles_.size())) return;
    const ConsoleRow& r = consoles_[static_cast<std::size_t>(row)];
    if (!r.licensed) return;
    consoleRow_ = row;
    game_.state.projectDraft.console = r.console;
    recomputeSums();
}

void ProjectSetupWindow::chooseTargetRow(int row) {
    if (row < 0 || row >= static_cast<int>(targets_.size())) return;
    targetRow_ = row;
    // targets_ lists every target age in order, so the row equals the target's index.
    game_.state.projectDraft.targetAge = row;
    recomputeSums();
}

ProjectSums projectSums(const GameState& s, const ProjectDraft& d) {
    ProjectSums sums;
    // The manga's rights fee counts only for a manga game with a valid manga.
    if (d.kind == kMangaGame && d.manga >= 0 && d.manga < s.manga.count)
        sums.cost += s.manga[d.manga].rightsFee;
    // An invalid console or target adds nothing, so the sums can be partial.
    if (validConsole(s, d.console)) {
        sums.cost += s.hardware[d.console].devCost;
        sums.work += s.hardware[d.console].devWork;
    }
    if (validTarget(s, d.targetAge)) {
        sums.cost += s.targetAges[d.targetAge].devCost;
        sums.work += s.targetAges[d.targetAge].devWork;
    }
    return sums;
}

StartRefusal canStartProject(const GameState& s, const ProjectDraft& d) {
    // Checks run in order: a console, then the development computer's bits, then the funds, and
    // the first failure is returned.
    if (!validConsole(s, d.console)) return StartRefusal::NoConsole;
    if (s.hardware[d.console].bits > devComputerBits(s)) return StartRefusal::ComputerTooSmall;
    if (!Purchase::check(s, d.cost).allowed()) return StartRefusal::NotEnoughMoney;
    return StartRefusal::None;
}

void ProjectSetupWindow::recomputeSums() {
    ProjectDraft& d = game_.state.projectDraft;
    const ProjectSums sums = projectSums(game_.state, d);
    d.cost = sums.cost;
    d.workTotal = sums.work;
}

int ProjectSetupWindow::consolePicture() const {
    // −1 while no console row has been chosen.
    return consoleRow_ < 0 ? -1 : xl::consolePicture(game_.state, game_.state.projectDraft.console);
}

std::string ProjectSetupWindow::bitsText() const {
    if (consoleRow_ < 0) return {};
    return std::to_string(game_.state.hardware[game_.state.projectDraft.console].bits) + "bit";
}

std::string ProjectSetupWindow::targetDescription() const {
    const GameState& s = game_.state;
    return validTarget(s, s.projectDraft.targetAge) ? s.targetAges[s.projectDraft.targetAge].description
                                                    : std::string();
}

std::string ProjectSetupWindow::totalWorkText() const {
    return std::to_string(IntL(game_.state.projectDraft.workTotal)) + "点";
}

std::string ProjectSetupWindow::totalCostText() const {
    return yen(game_.state, game_.state.projectDraft.cost);
}

ProjectSetupWindow::Outcome ProjectSetupWindow::confirm() {
    GameState& s = game_.state;
    // The beginner guide advances even when the confirmation is refused.
    AdvanceBeginnerStage(game_, kGuideMeeting);
    if (!canConfirm()) return Outcome::NoConsole;
    switch (canStartProject(s, s.projectDraft)) {
    case StartRefusal::None:
        // openSetupWindow reads confirmed_ after the window closes to decide whether the meeting
        // starts.
        confirmed_ = true;
        return Outcome::Start;
    case StartRefusal::ComputerTooSmall:
        SecretaryQueues(game_, "开发计算机的位数不够。");
        SecretarySays(game_, "不更新购买新开发计算机的话，就无法继续开发了。");
        return Outcome::ComputerTooSmall;
    case StartRefusal::NotEnoughMoney:
        SecretarySays(game_, kNoMoneyLine);
        return Outcome::NotEnoughMoney;
    case StartRefusal::NoConsole:
        break;
    }
    return Outcome::NoConsole;
}

void openSetupWindow(Game& game) {
    ProjectSetupWindow window(game);
    const Answer a = Ask(game, Request{.window = WindowId::ProjectSetup,
                                       .kind = AskKind::Choose,
                                       .caption = window.caption(),
                                       .model = &window});
    // Both conditions are needed: an accepted window without a successful confirm starts nothing.
    if (a.accepted && window.confirmed()) startScene(game, kScenePlanningMeeting);
}

MediaPriceWindow::MediaPriceWindow(const GameState& s) {
    // An out-of-range currentRoom falls back to room 0.
    const int room = s.currentRoom >= 0 && s.currentRoom < kProjectRooms ? s.currentRoom : 0;
    const DevRoom& r = s.devRooms[static_cast<std::size_t>(room)];
    if (validConsole(s, r.console)) {
        const GameHardware& h = s.hardware[r.console];
        // Bounded by both mediumCount and the size of the media array.
        for (int k = 0; k < h.mediumCount && k < static_cast<int>(h.media.size()); ++k)
            rows_.push_back({h.media[static_cast<std::size_t>(k)].name,
                             yen(s, h.media[static_cast<std::size_t>(k)].unitPrice)});
    }
    // The marker is set only when asked for and when the tier names a listed row.
    if (s.showMediaTier != 0 && s.mediaTier >= 0 && s.mediaTier < static_cast<int>(rows_.size()))
        marked_ = s.mediaTier;
    capacityLine_ = "现在的容量是" + std::to_string(IntL(r.capacity)) + "KB。";
    picture_ = xl::consolePicture(s, r.console);
}

void openMediaWindow(Game& game, int room, bool markTier) {
    GameState& s = game.state;
    s.currentRoom = room;
    // Written before the window is built, since its constructor reads both values from the state.
    s.showMediaTier = markTier ? 1 : 0;
    MediaPriceWindow window(s);
    Ask(game, Request{.window = WindowId::MediaPrice, .caption = "载体的单价", .model = &window});
}

} // namespace xl
