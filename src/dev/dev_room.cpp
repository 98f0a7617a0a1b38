/*
 * Runs the phase machine and the displays of the development rooms. checkRoomPhase, called from
 * each developer's desk frame, moves a game room to alpha at 50% progress and to beta at 81%, and
 * completes it once workDone reaches workTotal. At alpha and beta a sequel inherits its base
 * title's theme or genre directly; any other project starts a planning meeting scene with
 * currentRoom set. The press functions and deskWindowView serve the desk window. AbandonProject
 * and developersHearTheStop end a project and stress its developers, and tickRoomsWeekly counts
 * down out-of-service weeks.
 */
#include "dev/dev_room.h"

#include "core/beginner_stage.h"
#include "core/event_scene.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/window_state.h"
#include "dev/advertising.h"
#include "dev/completion.h"
#include "dev/desk_work.h"
#include "dev/game_size.h"
#include "dev/project_setup.h"
#include "dev/release.h"
#include "office/office_layout.h"
#include "office/office_step.h"
#include "world/hardware_rules.h"

#include <algorithm>

namespace xl {

namespace {

constexpr double kAlphaAt = 50;
constexpr double kBetaAt = 81;
constexpr double kAlphaExperience = 10;
constexpr double kBetaExperience = 20;
constexpr double kCompletionExperience = 40;
// Stopping a project adds 20 stress, capped at 99 rather than at desk work's limit of 100.
constexpr double kAbandonStress = 20;
constexpr double kAbandonStressCap = 99;

DevRoom& roomAt(GameState& s, int room) {
    return s.devRooms[static_cast<std::size_t>(room)];
}

bool validRoom(int room) {
    return room >= 0 && room < kProjectRooms;
}

std::string roomNumber(int room) {
    return std::to_string(room + 1);
}

// The base title of a sequel, or −1 when the room makes no sequel of a known title.
int sequelBase(const GameState& s, const DevRoom& room) {
    // A sequel whose source index is out of range yields −1, so callers treat it like an original.
    if (room.kind != kSequel || room.source < 0 || room.source >= s.titles.count) return -1;
    return room.source;
}

void rewardDeveloper(GameState& s, int slot, double experience) {
    if (StaffMember* p = personAt(s, slot)) addExperience(*p, experience);
}

void reachAlpha(Game& game, int slot, int r) {
    GameState& s = game.state;
    DevRoom& room = roomAt(s, r);
    rewardDeveloper(s, slot, kAlphaExperience);
    SecretaryQueues(game, "第" + roomNumber(r) + "开发室开发的游戏的α版完成了。");
    // A sequel skips the content meeting: it takes the base title's theme and adds that theme's
    // devWork to workTotal, which lowers the shown percentage. For example, 500 of 1000 (50%) plus
    // 200 becomes 500 of 1200, about 41.7%.
    if (const int b = sequelBase(s, room); b >= 0) {
        const GameTitle& base = s.titles[b];
        const bool known = base.theme >= 0 && base.theme < s.themes.count;
        SecretarySays(game, "【" + base.name + "】的续作，所以游戏的内容延续为【" +
                                (known ? s.themes[base.theme].name : std::string()) + "】。");
        room.theme = base.theme;
        if (known) room.workTotal += s.themes[base.theme].devWork;
        room.phase = kAlphaDone;
        return;
    }
    // The secretary announces the meeting only while there are at most two titles.
    if (s.titles.count <= 2) SecretarySays(game, "接下来召开决定游戏内容的企划会议。");
    // currentRoom tells the meeting scene which room it concerns.
    s.currentRoom = r;
    startScene(game, kSceneAlphaMeeting);
}

void reachBeta(Game& game, int slot, int r) {
    GameState& s = game.state;
    DevRoom& room = roomAt(s, r);
    rewardDeveloper(s, slot, kBetaExperience);
    SecretaryQueues(game, "第" + roomNumber(r) + "开发室开发的游戏的β版完成了。");
    if (const int b = sequelBase(s, room); b >= 0) {
        const GameTitle& base = s.titles[b];
        const bool known = base.genre >= 0 && base.genre < s.genres.count;
        SecretarySays(game, "【" + base.name + "】的续作，所以游戏的类型延续为【" +
                                (known ? s.genres[base.genre].name : std::string()) + "】。");
        room.genre = base.genre;
        if (known) room.workTotal += s.genres[base.genre].devWork;
        room.phase = kBetaDone;
        return;
    }
    if (s.titles.count <= 2) SecretarySays(game, "接下来召开决定游戏类型的企划会议。");
    s.currentRoom = r;
    startScene(game, kSceneBetaMeeting);
}

void completeGame(Game& game, int slot, int r) {
    GameState& s = game.state;
    rewardDeveloper(s, slot, kCompletionExperience);
    // The phase is set before the completion window opens, so release becomes possible.
    roomAt(s, r).phase = kGameComplete;
    SecretarySays(game, "第" + roomNumber(r) + "开发室开发的游戏完成了。");
    s.currentRoom = r;
    openCompletionWindow(game);
}

const char* phaseText(int phase) {
    switch (phase) {
    case kBeforeAlpha:
        return "α版开发中";
    case kAlphaDone:
        return "β版开发中";
    case kBetaDone:
        return "完成版开发中";
    default:
        return "完成　检测错误中";
    }
}

std::string whole(double v) {
    return std::to_string(IntL(v));
}

} // namespace

// Returns 0 when workTotal is 0 or less, so no division by zero happens.
double progressPercent(const DevRoom& room) {
    return room.workTotal > 0 ? 100 * room.workDone / room.workTotal : 0;
}

int progressShown(const DevRoom& room) {
    return Int(progressPercent(room));
}

int roomOfSeat(int seat) {
    // Seats 6–11 belong to room 0 and seats 12–17 to room 1; any other seat belongs to no room.
    if (seat >= 6 && seat <= 11) return 0;
    if (seat >= 12 && seat <= 17) return 1;
    return -1;
}

std::array<int, 6> developersOf(const GameState& s, int room) {
    std::array<int, 6> slots;
    slots.fill(-1);
    for (int k = 0; k < 6; ++k) {
        const int seat = office::kFirstDesk + 6 * room + k;
        const int slot = s.seats[static_cast<std::size_t>(seat)].occupant;
        // A desk counts only when its occupant is a valid walker still sitting at that same seat.
        // Empty positions stay −1.
        if (slot >= 0 && slot < s.walkers.count && s.walkers[slot].sitSeat == seat)
            slots[static_cast<std::size_t>(k)] = slot;
    }
    return slots;
}

WindowId deskWindowOf(int room) {
    return room == 1 ? WindowId::DeskWindow2 : WindowId::DeskWindow1;
}

void checkRoomPhase(Game& game, int slot, int r) {
    GameState& s = game.state;
    if (!validRoom(r)) return;
    DevRoom& room = roomAt(s, r);
    // A console project is judged by its targets; that comes with the company's own console.
    if (room.state != kRoomGame) return;
    const double p = progressPercent(room);
    if (room.phase == kBeforeAlpha && p >= kAlphaAt)
        reachAlpha(game, slot, r);
    else if (room.phase == kAlphaDone && p >= kBetaAt)
        reachBeta(game, slot, r);
    // Completion needs the full work, not a percentage. Because this check is separate from the
    // else-if above, a sequel that reaches beta here may also complete in the same call.
    if (room.state == kRoomGame && room.phase == kBetaDone && room.workDone >= room.workTotal)
        completeGame(game, slot, r);
}

void tickRoomsWeekly(Game& game) {
    for (int r = 0; r < kProjectRooms; ++r) {
        DevRoom& room = roomAt(game.state, r);
        // Only rooms with weeks left count down, and reaching 0 puts the room back in service.
        if (room.outOfServiceWeeks <= 0) continue;
        room.outOfServiceWeeks -= 1;
        if (room.outOfServiceWeeks == 0) room.outOfService = 0;
    }
}

void UpdateRoomDisplays(Game& game) {
    GameState& s = game.state;
    for (int r = 0; r < kProjectRooms; ++r) {
        const DevRoom& room = roomAt(s, r);
        RoomBoard b{.state = room.state, .phase = room.phase, .outOfService = room.outOfService};
        b.bugsLeft = room.bugs > 0;
        if (room.state == kRoomConsole) {
            // Console progress counts the work, the four categories and the hardware parts against
            // the work total plus the four targets, with 4 added to the total.
            const double done = room.workDone + room.fun + room.originality + room.graphics + room.music +
                                room.hwPartDoneA + room.hwPartDoneB + room.hwPartDoneC + room.hwPartDoneD;
            const double all =
                room.workTotal + room.hwTargetA + room.hwTargetB + room.hwTargetC + room.hwTargetD + 4;
            b.percent = Int(100 * done / all);
        } else {
            // Game and idle rooms show workDone/workTotal, or 0 when there is no total.
            b.percent = room.workTotal > 0 ? Int(room.workDone / room.workTotal * 100) : 0;
        }
        showRoomBoard(s, r, b);
    }
}

bool AbandonProject(Game& game, int r) {
    GameState& s = game.state;
    // The company's own console is paid for once and is never given up.
    if (!validRoom(r) || roomAt(s, r).state != kRoomGame) return false;
    SecretarySays(game, "到目前为止制作的一切都将白费，这样可以吗？");
    // Declining changes nothing. The function returns true only when the project is actually
    // stopped.
    if (!AskYesNo(game, kAskStopProject, "真要停止这个游戏的开发吗？")) return false;
    s.currentRoom = r;
    developersHearTheStop(game, r);
    SecretaryQueues(game, "第" + roomNumber(r) + "开发室人员的压力正在急速上升。");
    SecretarySays(game, "第" + roomNumber(r) + "开发室的游戏被终止了。");
    // The room becomes idle and its desk window is closed, so that window no longer shows the
    // dropped project.
    roomAt(s, r).state = kRoomIdle;
    CloseWindow(game, deskWindowOf(r));
    return true;
}

void developersHearTheStop(Game& game, int r, const char* fifthLine) {
    GameState& s = game.state;
    if (!validRoom(r)) return;
    static const char* const kLines[] = {
        "费了很大精力制作到现在，却要终止开发，怨念啊！！",
        "因为开发终止，闹情绪了！",
        "是这样啊，终止开发也是需要很大勇气才能决断的吧。",
        "……啊啊……",
        "嗯嗯嗯、这个就制作到这里吧，虽然已经开发了一定程度……",
        "这算什么事情啊！已经没有再制作游戏的动力了……",
        "呀～～～～！！",
    };
    for (const int slot : developersOf(s, r)) {
        if (slot < 0) continue;
        const int person = s.company.roster[static_cast<std::size_t>(slot)];
        if (person < 0 || person >= s.people.count) continue;
        const int k = game.rng.below(7);
        // One of seven lines is drawn per developer. A non-null fifthLine replaces the line at
        // index 4.
        EmployeeSays(game, person, k == 4 && fifthLine ? fifthLine : kLines[k]);
        StaffMember& p = s.people[person];
        p.stress = std::min(p.stress + kAbandonStress, kAbandonStressCap);
    }
}

void pressRelease(Game& game, int r) {
    GameState& s = game.state;
    if (!validRoom(r)) return;
    // Only a complete game can be released.
    if (roomAt(s, r).phase != kGameComplete) {
        SecretarySays(game, "因为还没完成，所以不能发售。");
        return;
    }
    s.currentRoom = r;
    s.showMediaTier = 1;
    // Releasing from room 0 advances the beginner guide.
    if (r == 0) AdvanceBeginnerStage(game, kGuideShipFromDesk);
    openReleaseWindow(game);
}

void pressAdvertise(Game& game, int r) {
    GameState& s = game.state;
    if (!validRoom(r)) return;
    // Advertising needs at least the alpha version.
    if (roomAt(s, r).phase < kAlphaDone) {
        SecretarySays(game, "在α版完成之前，无法进行宣传。");
        return;
    }
    s.currentRoom = r;
    openAdvertising(game, false);
}

void pressCapacity(Game& game, int r) {
    if (validRoom(r)) openMediaWindow(game, r, false);
}

DeskWindowView deskWindowView(const GameState& s, int r) {
    DeskWindowView v;
    if (!validRoom(r)) return v;
    const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    // An idle room's view is marked not open, and an invalid room gets the default view.
    v.open = room.state != kRoomIdle;
    v.phase = room.phase;
    v.caption = std::string(r == 0 ? "第１开发室-" : "第２开发室-") + phaseText(room.phase);
    const double points[] = {room.fun, room.originality, room.graphics, room.music};
    const double focus[] = {room.focusFun, room.focusOriginality, room.focusGraphics, room.focusMusic};
    for (std::size_t k = 0; k < 4; ++k) {
        v.points[k] = whole(points[k]);
        v.focus[k] = whole(focus[k]) + "%";
    }
    v.capacity = capacityText(s, room.console, room.capacity);
    v.fame = whole(room.fame) + "%";
    if (room.console >= 0 && room.console < s.hardware.count) v.console = s.hardware[room.console].name;
    v.consolePicture = consolePicture(s, room.console);
    v.genreChosen = room.genre >= 0 && room.genre < s.genres.count;
    v.genre = v.genreChosen ? s.genres[room.genre].name : "-未定-";
    v.themeChosen = room.theme >= 0 && room.theme < s.themes.count;
    v.theme = v.themeChosen ? s.themes[room.theme].name : "-未定-";
    if (room.targetAge >= 0 && room.targetAge < s.targetAges.count)
        v.target = s.targetAges[room.targetAge].name;
    switch (room.kind) {
    case kSequel:
        v.project =
            "【" + (sequelBase(s, room) >= 0 ? s.titles[room.source].name : std::string()) + "】的续作";
        break;
    case kMangaGame:
        v.project =
            "漫画《" +
            (room.source >= 0 && room.source < s.manga.count ? s.manga[room.source].title : std::string()) +
            "》游戏化";
        break;
    default:
        v.project = "原创游戏";
        break;
    }
    v.progress = whole(room.workDone) + "/" + whole(room.workTotal) + "点";
    // The bar value is clamped to 0–100, while the text shows the unclamped percentage.
    v.percentValue = std::clamp(progressShown(room), 0, 100);
    v.percent = std::to_string(progressShown(room)) + "%";
    v.bugs = whole(room.bugs);
    return v;
}

} // namespace xl
