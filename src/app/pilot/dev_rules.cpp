// Game projects. Before each frame the pilot
// - starts a project in an idle room when it can pay for one and someone is free to work on it who
//   finds no free desk in a busy room: clicking the room's board, choosing 原创, the console and
//   target group below, and 企划会议;
// - seats every employee who is not at a desk of a busy room at the first free desk of a busy room
//   (room 0 first), as a player does with a left click on the figure and a right click on the desk,
//   except an employee resting in the lounge (staff_rules.cpp says how long).
// Its answers:
// - project kind: 原创 (sequels and manga adaptations come later);
// - set-up window: the licensed console on sale with the most consoles in use that the development
//   computer can build for (the earlier row on a tie), and the first target group, 全年龄, the largest
//   market; it confirms, and gives up if the set-up refuses;
// - scene window: lets the scene play to its end;
// - planning document: 决定开发 at once, whatever the split;
// - media price window: closes it.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "dev/dev_room.h"
#include "dev/event_scene.h"
#include "dev/planning_meeting.h"
#include "dev/project_setup.h"
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/selection.h"

namespace xl {

namespace {

// Far more ticks than any scene needs; a scene that still has not closed (one that waits for money
// the company does not have) is left there.
constexpr int kSceneTickLimit = 10'000;

int computerBits(const GameState& s) {
    const int c = s.company.devComputer;
    return c >= 0 && c < s.devComputers.count ? s.devComputers[c].bits : 0;
}

// The console the pilot develops for, −1 when no console can be developed for.
int chosenConsole(const GameState& s) {
    int best = -1;
    for (int c = 0; c < s.hardware.count; ++c) {
        const GameHardware& h = s.hardware[c];
        if (h.status != 1 || h.licensed != 1 || h.bits > computerBits(s)) continue;
        if (best < 0 || h.installedBase > s.hardware[best].installedBase) best = c;
    }
    return best;
}

constexpr int kChosenTarget = 0;

double projectCost(const GameState& s, int console) {
    return s.hardware[console].devCost + (s.targetAges.count > 0 ? s.targetAges[kChosenTarget].devCost : 0);
}

bool atBusyDesk(const GameState& s, const Walker& w) {
    const int r = roomOfSeat(w.seat);
    return r >= 0 && s.devRooms[static_cast<std::size_t>(r)].state != kRoomIdle;
}

bool someoneFree(const GameState& s) {
    for (int k = 0; k < s.walkers.count; ++k)
        if (s.walkers[k].state != kWalkerFree && !atBusyDesk(s, s.walkers[k])) return true;
    return false;
}

int freeBusyDesk(const GameState& s) {
    for (int seat = office::kFirstDesk; seat <= office::kLastDesk; ++seat) {
        const int r = roomOfSeat(seat);
        if (s.devRooms[static_cast<std::size_t>(r)].state == kRoomIdle) continue;
        if (s.seats[static_cast<std::size_t>(seat)].occupant == -1) return seat;
    }
    return 0;
}

void startProjects(Game& game, AutoPilot&) {
    GameState& s = game.state;
    for (int r = 0; r < kProjectRooms; ++r) {
        if (s.devRooms[static_cast<std::size_t>(r)].state != kRoomIdle) continue;
        if (!someoneFree(s) || freeBusyDesk(s) != 0) return;
        const int console = chosenConsole(s);
        if (console < 0 || projectCost(s, console) > s.company.funds) return;
        ClickRoomBoard(game, r);
    }
}

void seatDevelopers(Game& game, AutoPilot&) {
    GameState& s = game.state;
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        if (w.state == kWalkerFree || atBusyDesk(s, w) || pilotKeepsResting(s, k)) continue;
        const int desk = freeBusyDesk(s);
        if (desk == 0) return;
        const int before = s.selectedWalker;
        selectEmployee(s, k);
        OrderSelectedTo(game, desk);
        selectEmployee(s, before);
    }
}

Answer setUpProject(Game& game, AutoPilot&, const Request& r) {
    auto* window = dynamic_cast<ProjectSetupWindow*>(r.model);
    if (!window) return Answer{};
    const int console = chosenConsole(game.state);
    for (int row = 0; row < static_cast<int>(window->consoleRows().size()); ++row)
        if (window->consoleRows()[static_cast<std::size_t>(row)].console == console)
            window->chooseConsoleRow(row);
    window->chooseTargetRow(kChosenTarget);
    if (window->confirm() != ProjectSetupWindow::Outcome::Start) return Answer{};
    return Answer::yes();
}

Answer playScene(Game&, AutoPilot&, const Request& r) {
    auto* scene = dynamic_cast<SceneWindowModel*>(r.model);
    for (int t = 0; scene && !scene->closed() && t < kSceneTickLimit; ++t) scene->tick();
    return Answer{};
}

} // namespace

void addDevRules(PilotRules& rules) {
    rules.answer(WindowId::ProjectKind,
                 [](Game&, AutoPilot&, const Request&) { return Answer::chose(kOwnGame); });
    rules.answer(WindowId::ProjectSetup, setUpProject);
    rules.answer(WindowId::EventScene, playScene);
    rules.answer(WindowId::PlanningDoc,
                 [](Game&, AutoPilot&, const Request&) { return Answer::chose(kDecideDevelopment); });
    rules.answer(WindowId::MediaPrice, [](Game&, AutoPilot&, const Request&) { return Answer{}; });
    rules.moves.push_back(startProjects);
    rules.moves.push_back(seatDevelopers);
}

} // namespace xl
