// Game projects. Before each frame the pilot
// - starts a project in an idle room when it can pay for one and someone is free to work on it who
//   finds no free desk in a busy room: clicking the room's board, choosing 原创, the console and
//   target group below, and 企划会议;
// - seats every employee who is not at a desk of a busy room at the first free desk of a busy room
//   (room 0 first), as a player does with a left click on the figure and a right click on the desk,
//   except an employee resting in the lounge (staff_rules.cpp says how long) or sent to learn a skill
//   (means_rules.cpp);
// - releases a finished game from its desk window once fewer than 10 bugs are left;
// - once the lists of released titles are full (late in a long, rich game) starts and releases nothing
//   more: the release window would only refuse;
// - reships a released title whose stock has run out while it still has popularity, as a click on
//   its stock does (one production a week).
// Its answers:
// - project kind: as series_rules.cpp says (a sequel, now and then a manga adaptation, else 原创);
// - set-up window: the company's own console for the first game after its release (once the
//   development computer builds for it), else the licensed console on sale with the most consoles in
//   use that the development computer can build for (the earlier row on a tie), and the first target
//   group, 全年龄, the largest market; it confirms, and gives up if the set-up refuses;
// - scene window: lets the scene play to its end;
// - planning document: 决定开发 at once, whatever the split;
// - media price window: closes it;
// - alpha window: the proposed theme it can pay for that is most popular with players (the earlier
//   row on a tie); it stops the project when it can pay for none;
// - beta window: the first genre it can pay for that the theme lists as a good match (only a target
//   group other than 全年龄 earns the bonus, but a good match is what a player picks), else the first
//   genre it can pay for; it stops the project when it can pay for none;
// - completion window: 发售 with fewer than 10 bugs, otherwise 消除错误;
// - challenge window: 开始, 停止 seven ticks later, and watches the wheel run out;
// - release window: the proposed name (with 2, 3, … after it while a title has it), 5,800 円 a copy,
//   and the most copies the productivity allows that leave 50,000,000 円, or two months of salaries
//   and 5,000,000 円 when that is less (at least 100 copies); it cancels when even 100 copies would
//   break that reserve;
// - reshipment window: copies as for a release;
// - advertising window: cancels (the pilot spends nothing on fame);
// - review window: lets it run to the verdict, keeps the four scores for the dump, and closes it;
// - hall-of-fame window: closes it.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "company/own_console.h"
#include "core/event_scene.h"
#include "core/text_codec.h"
#include "core/timed_window.h"
#include "dev/advertising.h"
#include "dev/alpha_beta.h"
#include "dev/challenge.h"
#include "dev/completion.h"
#include "dev/dev_room.h"
#include "dev/planning_meeting.h"
#include "dev/project_setup.h"
#include "dev/release.h"
#include "dev/reshipment.h"
#include "dev/review.h"
#include "game/window_openers.h"
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/selection.h"
#include "staff/people.h"
#include "world/hardware_rules.h"

#include <algorithm>
#include <cmath>

namespace xl {

namespace {

// Far more ticks than any scene needs; a scene that still has not closed (one that waits for money
// the company does not have) is left there.
constexpr int kSceneTickLimit = 10'000;

// Whether some title or project of the company is made for this console.
bool madeFor(const GameState& s, int console) {
    for (const GameTitle& t : s.titles)
        if (t.console == console) return true;
    for (const DevRoom& r : s.devRooms)
        if (r.state == kRoomGame && r.console == console) return true;
    return false;
}

// The console the pilot develops for, −1 when no console can be developed for.
int chosenConsole(const GameState& s) {
    const int own = ownConsoleIndex(s);
    if (own >= 0 && s.hardware[own].bits <= devComputerBits(s) && !madeFor(s, own)) return own;
    int best = -1;
    for (int c = 0; c < s.hardware.count; ++c) {
        const GameHardware& h = s.hardware[c];
        if (h.status != 1 || h.licensed != 1 || h.bits > devComputerBits(s)) continue;
        if (best < 0 || h.installedBase > s.hardware[best].installedBase) best = c;
    }
    return best;
}

constexpr int kChosenTarget = 0;

// Whether the game would let the pilot's project start: the console and target group it picks, at
// what they cost.
bool projectCanStart(const GameState& s, int console) {
    ProjectDraft draft{.kind = kOwnGame, .console = console, .targetAge = kChosenTarget};
    draft.cost = projectSums(s, draft).cost;
    return canStartProject(s, draft) == StartRefusal::None;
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
    // A game that could never be released is not worth starting.
    if (releaseTablesFull(s)) return;
    for (int r = 0; r < kProjectRooms; ++r) {
        if (s.devRooms[static_cast<std::size_t>(r)].state != kRoomIdle) continue;
        if (!someoneFree(s) || freeBusyDesk(s) != 0) return;
        if (!projectCanStart(s, chosenConsole(s))) return;
        PlayerOpens(game, WindowId::ProjectKind, r);
    }
}

void seatDevelopers(Game& game, AutoPilot&) {
    GameState& s = game.state;
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        if (w.state == kWalkerFree || atBusyDesk(s, w) || pilotKeepsResting(s, k) ||
            pilotKeepsTraining(game, k))
            continue;
        const int desk = freeBusyDesk(s);
        if (desk == 0) return;
        const int before = s.selectedWalker;
        selectEmployee(s, k);
        OrderSelectedTo(game, desk);
        selectEmployee(s, before);
    }
}

Answer setUpProject(Game& game, AutoPilot&, ProjectSetupWindow& window) {
    const int console = chosenConsole(game.state);
    for (int row = 0; row < static_cast<int>(window.consoleRows().size()); ++row)
        if (window.consoleRows()[static_cast<std::size_t>(row)].console == console)
            window.chooseConsoleRow(row);
    window.chooseTargetRow(kChosenTarget);
    if (window.confirm() != ProjectSetupWindow::Outcome::Start) return Answer{};
    return Answer::yes();
}

Answer playScene(Game&, AutoPilot&, SceneWindowModel& scene) {
    runTicks(scene, kSceneTickLimit);
    return Answer{};
}

constexpr double kFewBugs = 10;
constexpr double kShippingReserve = 50'000'000;
constexpr double kSmallShippingReserve = 5'000'000;
constexpr double kPilotPrice = 5800;
constexpr int kStopAfterTicks = 7;
constexpr int kWindowTickLimit = 10'000;

bool affordable(const GameState& s, double price) {
    return price <= s.company.funds;
}

// Row of the alpha window's most popular theme the company can pay for, −1 for none.
int themeRow(const GameState& s, const MeetingWindow& w) {
    int best = -1;
    for (int row = 0; row < static_cast<int>(w.rows().size()); ++row) {
        const GameTheme& t = s.themes[w.rows()[static_cast<std::size_t>(row)].index];
        if (!affordable(s, t.cost)) continue;
        if (best < 0 || t.popularity > s.themes[w.rows()[static_cast<std::size_t>(best)].index].popularity)
            best = row;
    }
    return best;
}

bool listsGenre(const GameTheme& theme, int genreId) {
    return genreId != 0 &&
           std::find(theme.goodGenres.begin(), theme.goodGenres.end(), genreId) != theme.goodGenres.end();
}

// Row of the beta window's genre: a good match first, −1 when none can be paid for.
int genreRow(const GameState& s, const MeetingWindow& w) {
    const DevRoom& room = s.devRooms[static_cast<std::size_t>(w.room())];
    const bool themed = room.theme >= 0 && room.theme < s.themes.count;
    int first = -1;
    for (int row = 0; row < static_cast<int>(w.rows().size()); ++row) {
        const GameGenre& g = s.genres[w.rows()[static_cast<std::size_t>(row)].index];
        if (!affordable(s, g.cost)) continue;
        if (themed && listsGenre(s.themes[room.theme], g.id)) return row;
        if (first < 0) first = row;
    }
    return first;
}

Answer meeting(Game& game, MeetingWindow& window, int (*pick)(const GameState&, const MeetingWindow&)) {
    const int row = pick(game.state, window);
    if (row < 0) {
        window.stop();
        return Answer{};
    }
    window.select(row);
    window.proceed();
    return Answer::yes();
}

Answer completion(Game& game, AutoPilot&, CompletionWindow& window) {
    runTicks(window, kWindowTickLimit);
    if (game.state.devRooms[static_cast<std::size_t>(window.room())].bugs < kFewBugs)
        window.release();
    else
        window.huntBugs();
    return Answer::yes();
}

Answer challenge(Game&, AutoPilot&, ChallengeWindow& window) {
    window.pressButton();
    // The player's stop comes a fixed time after the start, whatever the wheel shows.
    for (int t = 0; t < kStopAfterTicks; ++t) window.tick();
    window.pressButton();
    runTicks(window, kWindowTickLimit);
    return Answer::yes();
}

// The copies the pilot makes: as many as one production may, while the reserve stays; 0 when even the
// fewest would break it.
// A poor company keeps only two months of salaries and a little more: a finished game left on the
// shelf for want of the larger reserve would earn nothing ever again.
double shippingReserve(const GameState& s) {
    return std::min(kShippingReserve, 2 * monthlySalaryTotal(s) + kSmallShippingReserve);
}

double copiesToMake(const GameState& s) {
    const double budget = s.company.funds - shippingReserve(s);
    if (s.unitCost <= 0) return mostCopies(s);
    const double affordableCopies = std::floor(budget / s.unitCost / 100) * 100;
    if (affordableCopies < kFewestCopies) return 0;
    return std::min(mostCopies(s), affordableCopies);
}

void dropLastChar(std::string& text) {
    while (!text.empty()) {
        const bool lead = (static_cast<unsigned char>(text.back()) & 0xC0) != 0x80;
        text.pop_back();
        if (lead) return;
    }
}

std::string freeName(const GameState& s, const std::string& proposed) {
    auto taken = [&s](const std::string& name) {
        for (const GameTitle& t : s.titles)
            if (t.name == name) return true;
        return false;
    };
    const std::string base = proposed.empty() ? "游戏" : proposed;
    std::string name = base;
    for (int n = 2; taken(name) || utf8Length(name) > kTitleNameMaxLength; ++n) {
        const std::string number = std::to_string(n);
        // Shortened by whole characters until the number fits behind it.
        std::string head = base;
        while (utf8Length(head) + static_cast<int>(number.size()) > kTitleNameMaxLength) dropLastChar(head);
        name = head + number;
    }
    return name;
}

Answer release(Game& game, AutoPilot&, ReleaseWindow& window) {
    const double copies = copiesToMake(game.state);
    if (copies <= 0) {
        window.cancel();
        return Answer{};
    }
    window.setName(freeName(game.state, window.name()));
    window.setPrice(kPilotPrice);
    window.setAmount(copies);
    return Answer{.accepted = window.confirm() == ReleaseWindow::Outcome::Released};
}

Answer reship(Game& game, AutoPilot&, ReshipmentWindow& window) {
    const double copies = copiesToMake(game.state);
    if (copies <= 0) {
        window.cancel();
        return Answer{};
    }
    window.setAmount(copies);
    return Answer{.accepted = window.confirm()};
}

Answer review(Game&, AutoPilot& pilot, ReviewWindow& window) {
    runTicks(window, kWindowTickLimit);
    AutoPilot::ReviewSeen seen{.title = window.title()};
    for (int k = 0; k < kReviewers; ++k) seen.scores[static_cast<std::size_t>(k)] = window.shownScore(k);
    pilot.reviews.push_back(seen);
    return Answer::yes();
}

void releaseFinishedGames(Game& game, AutoPilot&) {
    if (releaseTablesFull(game.state)) return;
    for (int r = 0; r < kProjectRooms; ++r) {
        const DevRoom& room = game.state.devRooms[static_cast<std::size_t>(r)];
        if (room.state == kRoomGame && room.phase == kGameComplete && room.bugs < kFewBugs)
            PlayerOpens(game, WindowId::Release, r);
    }
}

void reshipSoldOut(Game& game, AutoPilot&) {
    const GameState& s = game.state;
    for (int t = 0; t < s.titles.count; ++t) {
        const GameTitle& title = s.titles[t];
        if (title.status == 2 && title.stock <= 0 && title.popularity > 0 && title.salesActive == 1 &&
            canReship(s, t) == ReshipRefusal::None && copiesToMake(s) > 0)
            PlayerOpens(game, WindowId::Reshipment, t);
    }
}

} // namespace

double pilotProjectCost(const GameState& s) {
    ProjectDraft draft{.kind = kOwnGame, .console = chosenConsole(s), .targetAge = kChosenTarget};
    return projectSums(s, draft).cost;
}

void addDevRules(PilotRules& rules) {
    rules.answer(WindowId::ProjectKind, [](Game& game, AutoPilot&, const Request&) {
        return Answer::chose(pilotProjectKind(game.state));
    });
    rules.answerWith<ProjectSetupWindow>(WindowId::ProjectSetup, setUpProject);
    rules.answerWith<SceneWindowModel>(WindowId::EventScene, playScene);
    rules.answer(WindowId::PlanningDoc,
                 [](Game&, AutoPilot&, const Request&) { return Answer::chose(kDecideDevelopment); });
    rules.answer(WindowId::MediaPrice, [](Game&, AutoPilot&, const Request&) { return Answer{}; });
    rules.answerWith<MeetingWindow>(
        WindowId::Alpha, [](Game& g, AutoPilot&, MeetingWindow& w) { return meeting(g, w, themeRow); });
    rules.answerWith<MeetingWindow>(
        WindowId::Beta, [](Game& g, AutoPilot&, MeetingWindow& w) { return meeting(g, w, genreRow); });
    rules.answerWith<CompletionWindow>(WindowId::Completion, completion);
    rules.answerWith<ChallengeWindow>(WindowId::Challenge, challenge);
    rules.answerWith<ReleaseWindow>(WindowId::Release, release);
    rules.answerWith<ReshipmentWindow>(WindowId::Reshipment, reship);
    rules.answerWith<AdvertisingWindow>(WindowId::Advertising, [](Game&, AutoPilot&, AdvertisingWindow& w) {
        w.cancel();
        return Answer{};
    });
    rules.answerWith<ReviewWindow>(WindowId::Review, review);
    rules.answer(WindowId::HallOfFame, [](Game&, AutoPilot&, const Request&) { return Answer::yes(); });
    rules.moves.push_back(startProjects);
    rules.moves.push_back(seatDevelopers);
    rules.moves.push_back(releaseFinishedGames);
    rules.moves.push_back(reshipSoldOut);
}

} // namespace xl
