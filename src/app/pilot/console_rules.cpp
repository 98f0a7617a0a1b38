// The company's own console. Before each frame, in a normal game whose console is not yet on sale, the
// pilot
// - sets up the new-hardware laboratory once the company is established (10 titles released), the
//   funds cover the laboratory, the console (a home console on CD-ROM, 300,000,000 円) and a reserve
//   of 300,000,000 円 besides, no slot holds the laboratory and a building slot is free: it clicks the first
//   free slot and chooses the laboratory in the choice window (tenant_rules.cpp chooses the kind named in
//   AutoPilot::tenantToSetUp);
// - once the laboratory stands, no room develops the console, a room is idle and the funds cover the
//   console and the reserve, clicks the laboratory's slot; its window's 开发硬件 (tenant_rules.cpp)
//   opens the set-up window, answered below;
// - while a room develops the console, for each technique still "关": an employee seated in that room
//   who knows a skill of the technique's kind and has the experience to use it uses it (使用 in the
//   tool window); when nobody in the room knows one, the first employee elsewhere who knows one and is
//   neither resting nor learning is sent to a free desk of the room.
// The means rules (means_rules.cpp) buy and learn the skills of the four techniques first while the
// laboratory stands and nobody knows them yet (pilotWantsSkill), spend none of the experience of an
// employee who knows one still needed on learning (pilotSavesExperience: using it costs experience),
// and buy the development computer the released console needs; the project rules (dev_rules.cpp) make the
// first game after the release for it. The developers are seated in the console room as in any busy room
// (dev_rules.cpp). Its answers:
// - set-up window: the first idle room, a home console on CD-ROM, 决定开发; it cancels when refused;
// - release window: the name "自社游戏机", 决定.
// With --verbose the set-up, the start, each skill used and the release are printed on standard error.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "company/own_console.h"
#include "company/tenants.h"
#include "core/beginner_stage.h"
#include "dev/project_setup.h"
#include "dev/skill_charge.h"
#include "game/window_openers.h"
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/selection.h"
#include "staff/skill_use.h"

#include <cstdio>

namespace xl {

namespace {

constexpr double kConsoleReserve = 300'000'000;
// A console of its own is for a developer with a catalogue behind it, whatever the funds say.
constexpr int kTitlesBeforeConsole = 10;
constexpr int kPilotForm = kHomeConsole;
constexpr int kPilotMedium = kCdRom;
inline constexpr const char* kPilotConsoleName = "自社游戏机";

void reportConsole(const AutoPilot& pilot, const GameState& s, const std::string& what) {
    if (!pilot.verbose) return;
    std::fprintf(stderr, "[硬件] %d年%d月%d周 %s\n", s.calendar.year, s.calendar.month, s.calendar.week,
                 what.c_str());
}

double pilotConsoleCost() {
    return consoleDevelopmentCost(kPilotForm, kPilotMedium);
}

int slotHolding(const GameState& s, int kind) {
    for (int k = 0; k < kTenantSlots; ++k)
        if (s.tenantSlots[static_cast<std::size_t>(k)].kind == kind) return k;
    return -1;
}

int idleRoom(const GameState& s) {
    for (int r = 0; r < kProjectRooms; ++r)
        if (s.devRooms[static_cast<std::size_t>(r)].state == kRoomIdle) return r;
    return -1;
}

bool consoleStillToBuild(const GameState& s) {
    return s.ownHardware.released != 1 && !inBeginnerMode(s);
}

// Whether the technique of this skill is still off: in the console room, or in any room before the
// project starts (the techniques start off).
bool techniqueStillOff(const GameState& s, int skill) {
    int DevRoom::*const flag = consoleTechniqueOf(s.skills[skill].effectKind);
    if (!flag) return false;
    const int r = consoleRoom(s);
    return r < 0 || s.devRooms[static_cast<std::size_t>(r)].*flag < 1;
}

bool someoneKnows(const GameState& s, int skill) {
    for (const StaffMember& p : s.people)
        if (p.employed == 1 && p.skillLevel[static_cast<std::size_t>(skill)] >= 1) return true;
    return false;
}

void setUpLaboratory(Game& game, AutoPilot& pilot) {
    GameState& s = game.state;
    if (slotHolding(s, kTenantHardwareLab) >= 0 || consoleRoom(s) >= 0 ||
        s.titles.count < kTitlesBeforeConsole)
        return;
    const int slot = slotHolding(s, -1);
    if (slot < 0 || s.tenantKinds.count <= kTenantHardwareLab) return;
    const double price = s.tenantKinds[kTenantHardwareLab].price;
    if (s.company.funds < price + pilotConsoleCost() + kConsoleReserve) return;
    reportConsole(pilot, s, "设置新硬件研究所");
    pilot.tenantToSetUp = kTenantHardwareLab;
    PlayerOpens(game, WindowId::TenantChoice, slot);
    pilot.tenantToSetUp = -1;
}

void startConsole(Game& game, AutoPilot& pilot) {
    GameState& s = game.state;
    const int lab = slotHolding(s, kTenantHardwareLab);
    if (lab < 0 || consoleRoom(s) >= 0 || idleRoom(s) < 0) return;
    if (s.company.funds < pilotConsoleCost() + kConsoleReserve) return;
    reportConsole(pilot, s, "新硬件研究所 开发硬件");
    PlayerOpens(game, WindowId::TenantChoice, lab);
}

// A skill of this person that switches on a technique still off in the room, −1 for none.
int techniqueSkillOf(const GameState& s, int person) {
    const StaffMember& p = s.people[person];
    for (int k = 0; k < s.skills.count; ++k) {
        const int level = p.skillLevel[static_cast<std::size_t>(k)];
        if (level < 1 || level > kMaxSkillLevel || !techniqueStillOff(s, k)) continue;
        if (p.experience < s.skills[k].useCost[static_cast<std::size_t>(level)]) continue;
        return k;
    }
    return -1;
}

int freeDeskIn(const GameState& s, int room) {
    for (int seat = office::kFirstDesk; seat <= office::kLastDesk; ++seat)
        if (office::deskRoom(seat) == room && s.seats[static_cast<std::size_t>(seat)].occupant == -1)
            return seat;
    return -1;
}

void useTechniqueSkills(Game& game, AutoPilot& pilot) {
    GameState& s = game.state;
    const int r = consoleRoom(s);
    if (r < 0 || s.devRooms[static_cast<std::size_t>(r)].outOfService != 0) return;
    bool charging = false;
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        const int person = s.company.roster[static_cast<std::size_t>(k)];
        if (person < 0 || office::deskRoom(w.sitSeat) != r || w.state != kWalkerSeated) continue;
        if (w.skillActive == 1) {
            charging = charging || consoleTechniqueOf(s.skills[w.skillId].effectKind) != nullptr;
            continue;
        }
        const int skill = techniqueSkillOf(s, person);
        if (skill < 0) continue;
        if (UseSkill(game, person, skill) == SkillUseResult::Used) {
            reportConsole(pilot, s, s.people[person].name + " 使用 " + s.skills[skill].name);
            charging = true;
        }
    }
    if (charging) return;
    const int desk = freeDeskIn(s, r);
    if (desk < 0) return;
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        const int person = s.company.roster[static_cast<std::size_t>(k)];
        if (person < 0 || w.state == kWalkerFree || office::deskRoom(w.seat) == r ||
            pilotKeepsResting(s, k) || pilotKeepsTraining(game, k) || techniqueSkillOf(s, person) < 0)
            continue;
        const int before = s.selectedWalker;
        selectEmployee(s, k);
        OrderSelectedTo(game, desk);
        selectEmployee(s, before);
        return;
    }
}

void playOwnConsole(Game& game, AutoPilot& pilot) {
    if (!consoleStillToBuild(game.state)) return;
    setUpLaboratory(game, pilot);
    startConsole(game, pilot);
    useTechniqueSkills(game, pilot);
}

Answer setUpConsole(Game& game, AutoPilot& pilot, ConsoleSetupWindow& window) {
    const int room = idleRoom(game.state);
    if (room < 0) return Answer{};
    window.chooseRoom(room);
    window.chooseForm(kPilotForm);
    window.chooseMedium(kPilotMedium);
    if (window.decide() != ConsoleSetupWindow::Outcome::Started) return Answer{};
    reportConsole(pilot, game.state, "第" + std::to_string(room + 1) + "开发室 开始开发游戏机");
    return Answer::yes();
}

Answer releaseConsole(Game& game, AutoPilot& pilot, ConsoleReleaseWindow& window) {
    if (window.decide(kPilotConsoleName) != ConsoleReleaseWindow::Outcome::Released) return Answer{};
    reportConsole(pilot, game.state, std::string("发售 ") + kPilotConsoleName);
    return Answer::yes();
}

} // namespace

bool pilotWantsSkill(const GameState& s, int skill) {
    if (!consoleStillToBuild(s) || skill < 0 || skill >= s.skills.count) return false;
    if (slotHolding(s, kTenantHardwareLab) < 0 && consoleRoom(s) < 0) return false;
    return techniqueStillOff(s, skill) && !someoneKnows(s, skill);
}

bool pilotSavesExperience(const GameState& s, int person) {
    if (!consoleStillToBuild(s) || person < 0 || person >= s.people.count) return false;
    if (slotHolding(s, kTenantHardwareLab) < 0 && consoleRoom(s) < 0) return false;
    const StaffMember& p = s.people[person];
    for (int k = 0; k < s.skills.count; ++k)
        if (p.skillLevel[static_cast<std::size_t>(k)] >= 1 && techniqueStillOff(s, k)) return true;
    return false;
}

void addConsoleRules(PilotRules& rules) {
    rules.answerWith<ConsoleSetupWindow>(WindowId::ConsoleSetup, setUpConsole);
    rules.answerWith<ConsoleReleaseWindow>(WindowId::ConsoleRelease, releaseConsole);
    rules.moves.push_back(playOwnConsole);
}

} // namespace xl
