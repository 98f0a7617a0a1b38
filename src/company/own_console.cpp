/*
 * Runs the company's single console project from its start to its sale. The set-up window keeps
 * its form and medium choices in Game, and its decide() calls StartConsoleProject, which checks
 * the room and the funds, pays, and turns a development room into a console room with fixed work
 * and quality targets. While such a room exists, consoleProjectView reports its progress.
 * CheckConsoleRoom, called for one walker slot at a time, opens the release window once
 * consoleFinished holds for that walker's room. The release window copies the room's form and
 * medium into ownHardware, and ReleaseOwnConsole then registers the console and its media, frees
 * the room and sets the released flag that ownConsoleIndex depends on.
 */
#include "company/own_console.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/purchase.h"
#include "core/text_codec.h"
#include "core/window_state.h"
#include "office/office_layout.h"
#include "world/catalogue_registration.h"
#include "world/hardware_rules.h"
#include "world/ranking.h"

#include <algorithm>

namespace xl {

namespace {

// Only the first two development rooms can host the console, and every room index that comes from
// outside is checked against this before devRooms is indexed.
constexpr int kConsoleRooms = 2;

bool isConsoleRoomIndex(int room) {
    return room >= 0 && room < kConsoleRooms;
}

// Both choices have two values, so any int is forced into 0..1: for example, 5 becomes 1 and −3
// becomes 0.
int clampChoice(int choice) {
    return std::clamp(choice, 0, 1);
}

// Both numbers pass through IntL before printing, giving text such as "120/800点".
std::string pointsOf(double value, double target) {
    return std::to_string(IntL(value)) + "/" + std::to_string(IntL(target)) + "点";
}

// The values the catalogue gives the own console, by its medium.
struct OwnConsoleMake {
    int maker;
    double installedBase;
    int growthFactor;
    int devWork;
    struct Medium {
        const char* name;
        int capacity;
        double unitCost;
    };
    std::array<Medium, 4> media;
};

// Any medium other than kCdRom, including an out-of-range value, gets the cartridge make.
const OwnConsoleMake& ownConsoleMake(int medium) {
    static const OwnConsoleMake kCartridgeConsole{3,
                                                  0,
                                                  50,
                                                  400,
                                                  {{{"64KB卡带", 64, 600},
                                                    {"128KB卡带", 128, 1000},
                                                    {"256KB卡带", 256, 1500},
                                                    {"512KB以上卡带", 512, 2000}}}};
    static const OwnConsoleMake kCdConsole{4,
                                           10,
                                           36,
                                           600,
                                           {{{"20MB CD-ROM", 20, 700},
                                             {"40MB CD-ROM", 40, 1000},
                                             {"60MB CD-ROM", 60, 1300},
                                             {"80MB以上 CD-ROM", 80, 1500}}}};
    return medium == kCdRom ? kCdConsole : kCartridgeConsole;
}

const char* mediumName(int medium) {
    return medium == kCdRom ? "CD-ROM" : "卡带";
}

} // namespace

// Anything that is not handheld is priced as a home console, at 200,000,000 against 100,000,000.
double consoleFormCost(int form) {
    return form == kHandheldConsole ? 100'000'000 : 200'000'000;
}

double consoleMediumCost(int medium) {
    return medium == kCdRom ? 100'000'000 : 200'000'000;
}

// For example, a home console on cartridge costs 200,000,000 + 200,000,000 = 400,000,000, and a
// handheld on CD-ROM costs 100,000,000 + 100,000,000 = 200,000,000.
double consoleDevelopmentCost(int form, int medium) {
    return consoleFormCost(form) + consoleMediumCost(medium);
}

std::string consoleStartRefusal(const GameState& s, int room, double cost) {
    // An out-of-range room counts as busy, so it is refused with the room line and devRooms is
    // never indexed with it.
    const bool busy =
        !isConsoleRoomIndex(room) || s.devRooms[static_cast<std::size_t>(room)].state != kRoomIdle;
    return Purchase::check(s, cost)
        .refuseIf(busy, "第" + std::to_string(room + 1) + "开发室使用中。")
        .refusal();
}

int consoleRoom(const GameState& s) {
    // Scans room 0 first and returns the first room in the console state.
    for (int r = 0; r < kConsoleRooms; ++r)
        if (s.devRooms[static_cast<std::size_t>(r)].state == kRoomConsole) return r;
    return -1;
}

// Clamps the remembered choices, because Game may hold values outside 0..1.
ConsoleSetupWindow::ConsoleSetupWindow(Game& game) : game_(game) {
    game_.consoleFormChoice = clampChoice(game_.consoleFormChoice);
    game_.consoleMediumChoice = clampChoice(game_.consoleMediumChoice);
}

std::string ConsoleSetupWindow::caption() const {
    return "游戏硬件开发" + yen(game_.state, game_.state.company.funds);
}

void ConsoleSetupWindow::chooseRoom(int room) {
    // An out-of-range room is ignored and the previous room stays selected.
    if (isConsoleRoomIndex(room)) room_ = room;
}

void ConsoleSetupWindow::chooseForm(int form) {
    game_.consoleFormChoice = clampChoice(form);
}

void ConsoleSetupWindow::chooseMedium(int medium) {
    game_.consoleMediumChoice = clampChoice(medium);
}

double ConsoleSetupWindow::cost() const {
    return consoleDevelopmentCost(formFactor(), medium());
}

std::string ConsoleSetupWindow::costText() const {
    return yen(game_.state, cost());
}

std::string ConsoleSetupWindow::formPriceText(int form) const {
    return yen(game_.state, consoleFormCost(form));
}

std::string ConsoleSetupWindow::mediumPriceText(int medium) const {
    return yen(game_.state, consoleMediumCost(medium));
}

ConsoleSetupWindow::Outcome ConsoleSetupWindow::decide() {
    // Once the project has started, later calls report Started without paying a second time.
    if (started_) return Outcome::Started;
    if (!StartConsoleProject(game_, room_, formFactor(), medium())) return Outcome::Refused;
    started_ = true;
    return Outcome::Started;
}

bool StartConsoleProject(Game& game, int room, int form, int medium) {
    GameState& s = game.state;
    const double cost = consoleDevelopmentCost(form, medium);
    // The refusal is checked before anything is paid, so a busy room or short funds cost nothing.
    if (const std::string refusal = consoleStartRefusal(s, room, cost); !refusal.empty()) {
        SecretarySays(game, refusal);
        return false;
    }
    // If Pay refuses, the function returns false and the room is left as it was.
    if (!Pay(game, Purchase::check(s, cost))) return false;
    DevRoom& r = s.devRooms[static_cast<std::size_t>(room)];
    r.state = kRoomConsole;
    // A console room stores its form in genre and its medium in theme.
    r.genre = clampChoice(form);
    r.theme = clampChoice(medium);
    r.workTotal = kConsoleWork;
    r.workDone = 0;
    r.fun = r.originality = r.graphics = r.music = 0;
    // All four quality targets are the same kConsoleTarget.
    r.hwTargetA = r.hwTargetB = r.hwTargetC = r.hwTargetD = kConsoleTarget;
    // The techniques stay as they are: only one console is ever built, so they are still off.
    r.phase = 0;
    r.weekCount = 1;
    r.nearlyDoneNoticed = 0;
    r.skillUses[0] = 0;
    // The room's board and lamp follow the room's state from the next frame on.
    return true;
}

Answer OpenConsoleSetup(Game& game) {
    ConsoleSetupWindow window(game);
    Ask(game, Request{.window = WindowId::ConsoleSetup, .caption = window.caption(), .model = &window});
    // The window lives on this stack frame, so it is read through started() only after Ask
    // returns.
    if (!window.started()) return Answer{};
    OpenWindow(game, WindowId::ConsoleProject);
    return Answer::yes();
}

ConsoleProjectView consoleProjectView(const GameState& s) {
    ConsoleProjectView v;
    v.room = consoleRoom(s);
    // With no console room, the view stays closed with room −1 and empty texts.
    if (v.room < 0) return v;
    v.open = true;
    const DevRoom& r = s.devRooms[static_cast<std::size_t>(v.room)];
    v.form = r.genre == kHandheldConsole ? "携带型游戏" : "家庭用游戏";
    v.medium = mediumName(r.theme);
    // Graphics is measured against target D and music against target C, the same pairing that
    // consoleFinished uses.
    v.qualities = {pointsOf(r.fun, r.hwTargetA), pointsOf(r.originality, r.hwTargetB),
                   pointsOf(r.graphics, r.hwTargetD), pointsOf(r.music, r.hwTargetC)};
    v.techniques = {r.hwPartDoneA >= 1, r.hwPartDoneB >= 1, r.hwPartDoneC >= 1, r.hwPartDoneD >= 1};
    v.progress = pointsOf(r.workDone, r.workTotal);
    // For example, 1200 of 2500 gives 48. The clamp caps overshooting work at 100, and a zero
    // total shows 0 so there is no division by zero.
    v.percent = r.workTotal > 0 ? std::clamp(Int(r.workDone / r.workTotal * 100), 0, 100) : 0;
    return v;
}

bool consoleFinished(const DevRoom& r) {
    // Every condition must hold at once: finishing the work alone is not enough, as kTechniqueNote
    // tells the player.
    return r.state == kRoomConsole && r.workDone >= r.workTotal && r.fun >= r.hwTargetA &&
           r.originality >= r.hwTargetB && r.graphics >= r.hwTargetD && r.music >= r.hwTargetC &&
           r.hwPartDoneA == 1 && r.hwPartDoneB == 1 && r.hwPartDoneC == 1 && r.hwPartDoneD == 1;
}

void CheckConsoleRoom(Game& game, int slot) {
    GameState& s = game.state;
    // Slot indices outside the walker list and walkers that are not seated are ignored.
    if (slot < 0 || slot >= s.walkers.count) return;
    const Walker& w = s.walkers[slot];
    if (w.state != kWalkerSeated) return;
    const int r = office::deskRoom(w.sitSeat);
    if (!isConsoleRoomIndex(r) || !consoleFinished(s.devRooms[static_cast<std::size_t>(r)])) return;
    SecretarySays(game, "开发中的游戏机终于完成了！");
    // currentRoom is set before the release window is built, because its constructor and
    // ReleaseOwnConsole read the room from it.
    s.currentRoom = r;
    ConsoleReleaseWindow window(game);
    Ask(game, Request{.window = WindowId::ConsoleRelease, .caption = window.caption(), .model = &window});
}

ConsoleReleaseWindow::ConsoleReleaseWindow(Game& game) : game_(game) {
    GameState& s = game_.state;
    // Without a valid currentRoom, ownHardware keeps the form and medium it already had.
    if (!isConsoleRoomIndex(s.currentRoom)) return;
    const DevRoom& r = s.devRooms[static_cast<std::size_t>(s.currentRoom)];
    s.ownHardware.formFactor = clampChoice(r.genre);
    s.ownHardware.medium = clampChoice(r.theme);
}

std::string ConsoleReleaseWindow::caption() const {
    return "发售游戏机" + yen(game_.state, game_.state.company.funds);
}

int ConsoleReleaseWindow::picture() const {
    // The index the console is about to take in the catalogue.
    return consolePicture(game_.state, game_.state.hardware.count);
}

ConsoleReleaseWindow::Outcome ConsoleReleaseWindow::decide(const std::string& name) {
    if (released_) return Outcome::Released;
    // The name is checked before released_ is set, so a refused name leaves the window open for
    // another try.
    if (const auto problem = consoleNameProblem(name)) {
        SecretarySays(game_, *problem);
        return Outcome::Refused;
    }
    released_ = true;
    ReleaseOwnConsole(game_, name);
    return Outcome::Released;
}

std::optional<std::string> consoleNameProblem(std::string_view name) {
    // Length counts UTF-8 characters rather than bytes, so a name of 16 Chinese characters still
    // fits.
    if (utf8Length(name) > kConsoleNameMaxLength) return "游戏机名称最多只能输入16个字。";
    if (!fitsSaveFile(name)) return "游戏机名称中含有无法使用的文字，请换一个名称。";
    return std::nullopt;
}

void ReleaseOwnConsole(Game& game, const std::string& name) {
    GameState& s = game.state;
    OwnHardware& own = s.ownHardware;
    // Returns at once once the console is out, so it is registered only a single time.
    if (own.released == 1) return;
    const OwnConsoleMake& make = ownConsoleMake(own.medium);
    // registerConsole returns the index of the new catalogue record, which is then used to mark
    // that record licensed.
    const int c =
        registerConsole(s, kOwnConsoleId, name, make.maker, 64, 0, 1, make.installedBase, 1,
                        make.growthFactor, make.devWork, 0, 400000, "自社发售的游戏机。", "", 240, 10);
    // The four media of the chosen make are registered in their listed order.
    for (const OwnConsoleMake::Medium& m : make.media) registerMedium(s, m.name, m.capacity, m.unitCost);
    s.hardware[c].licensed = 1;
    RecordAchievement(game, kRankOwnConsole, "发售自社硬件的达成时间排名被更新了！");
    own.released = 1;
    if (isConsoleRoomIndex(s.currentRoom))
        s.devRooms[static_cast<std::size_t>(s.currentRoom)].state = kRoomIdle;
    CloseWindow(game, WindowId::ConsoleProject);
    OpenWindow(game, WindowId::OwnConsole);
}

int ownConsoleIndex(const GameState& s) {
    // Requires the released flag, then finds the record by kOwnConsoleId instead of by a stored
    // index.
    if (s.ownHardware.released != 1) return -1;
    for (int c = 0; c < s.hardware.count; ++c)
        if (s.hardware[c].id == kOwnConsoleId) return c;
    return -1;
}

OwnConsoleView ownConsoleView(const GameState& s) {
    OwnConsoleView v;
    const OwnHardware& own = s.ownHardware;
    // Form and medium are filled from ownHardware even before the release, when the function
    // returns early.
    v.form = own.formFactor == kHandheldConsole ? "携带型游戏机" : "家庭用游戏机";
    v.medium = mediumName(own.medium);
    const int c = ownConsoleIndex(s);
    if (c < 0) return v;
    v.picture = consolePicture(s, c);
    v.name = s.hardware[c].name;
    // installedBase is kept in units of ten thousand, so a value of 10 is shown as 100,000 units.
    v.installedBase = MoneyText(s.hardware[c].installedBase * 10000, s.moneyFormat) + "台";
    return v;
}

Answer OpenOwnConsoleWindow(Game& game) {
    if (ownConsoleIndex(game.state) < 0) {
        SecretarySays(game, kNotReleasedLine);
        return Answer{};
    }
    OpenWindow(game, WindowId::OwnConsole);
    return Answer::yes();
}

Answer OpenConsoleProjectWindow(Game& game) {
    if (consoleRoom(game.state) < 0) return Answer{};
    OpenWindow(game, WindowId::ConsoleProject);
    return Answer::yes();
}

} // namespace xl
