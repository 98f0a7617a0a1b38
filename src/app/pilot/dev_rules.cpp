// Game projects. Before each frame the pilot
// - starts a project in an idle room when it can pay for one and someone is free to work on it who
//   finds no free desk in a busy room: clicking the room's board, choosing 原创, the console and
//   target group below, and 企划会议;
// - seats every employee who is not at a desk of a busy room at the first free desk of a busy room
//   (room 0 first), as a player does with a left click on the figure and a right click on the desk,
//   except an employee resting in the lounge (staff_rules.cpp says how long);
// - releases a finished game from its desk window once fewer than 10 bugs are left;
// - reships a released title whose stock has run out while it still has popularity, as a click on
//   its stock does (one production a week).
// Its answers:
// - project kind: 原创 (sequels and manga adaptations come later);
// - set-up window: the licensed console on sale with the most consoles in use that the development
//   computer can build for (the earlier row on a tie), and the first target group, 全年龄, the largest
//   market; it confirms, and gives up if the set-up refuses;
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
//   and the most copies the productivity allows that leave 50,000,000 円 (at least 100 copies);
//   it cancels when even 100 copies would break that reserve;
// - reshipment window: copies as for a release;
// - advertising window: cancels (the pilot spends nothing on fame);
// - review window: lets it run to the verdict, keeps the four scores for the dump, and closes it;
// - hall-of-fame window: closes it.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "core/event_scene.h"
#include "core/text_codec.h"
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
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/selection.h"

#include <algorithm>
#include <cmath>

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

constexpr double kFewBugs = 10;
constexpr double kShippingReserve = 50'000'000;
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

Answer meeting(Game& game, const Request& r, int (*pick)(const GameState&, const MeetingWindow&)) {
    auto* window = dynamic_cast<MeetingWindow*>(r.model);
    if (!window) return Answer{};
    const int row = pick(game.state, *window);
    if (row < 0) {
        window->stop();
        return Answer{};
    }
    window->select(row);
    window->proceed();
    return Answer::yes();
}

Answer completion(Game& game, AutoPilot&, const Request& r) {
    auto* window = dynamic_cast<CompletionWindow*>(r.model);
    if (!window) return Answer{};
    window->tick();
    if (game.state.devRooms[static_cast<std::size_t>(window->room())].bugs < kFewBugs)
        window->release();
    else
        window->huntBugs();
    return Answer::yes();
}

Answer challenge(Game&, AutoPilot&, const Request& r) {
    auto* window = dynamic_cast<ChallengeWindow*>(r.model);
    if (!window) return Answer{};
    window->pressButton();
    for (int t = 0; t < kStopAfterTicks; ++t) window->tick();
    window->pressButton();
    for (int t = 0; !window->closed() && t < kWindowTickLimit; ++t) window->tick();
    return Answer::yes();
}

// The copies the pilot makes: as many as one production may, while the reserve stays; 0 when even the
// fewest would break it.
double copiesToMake(const GameState& s) {
    const double budget = s.company.funds - kShippingReserve;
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

Answer release(Game& game, AutoPilot&, const Request& r) {
    auto* window = dynamic_cast<ReleaseWindow*>(r.model);
    if (!window) return Answer{};
    const double copies = copiesToMake(game.state);
    if (copies <= 0) {
        window->cancel();
        return Answer{};
    }
    window->setName(freeName(game.state, window->name()));
    window->setPrice(kPilotPrice);
    window->setAmount(copies);
    return Answer{.accepted = window->confirm() == ReleaseWindow::Outcome::Released};
}

Answer reship(Game& game, AutoPilot&, const Request& r) {
    auto* window = dynamic_cast<ReshipmentWindow*>(r.model);
    if (!window) return Answer{};
    const double copies = copiesToMake(game.state);
    if (copies <= 0) {
        window->cancel();
        return Answer{};
    }
    window->setAmount(copies);
    return Answer{.accepted = window->confirm()};
}

Answer review(Game&, AutoPilot& pilot, const Request& r) {
    auto* window = dynamic_cast<ReviewWindow*>(r.model);
    if (!window) return Answer{};
    for (int t = 0; !window->canClose() && t < kWindowTickLimit; ++t) window->tick();
    AutoPilot::ReviewSeen seen{.title = window->title()};
    for (int k = 0; k < kReviewers; ++k) seen.scores[static_cast<std::size_t>(k)] = window->shownScore(k);
    pilot.reviews.push_back(seen);
    return Answer::yes();
}

void releaseFinishedGames(Game& game, AutoPilot&) {
    for (int r = 0; r < kProjectRooms; ++r) {
        const DevRoom& room = game.state.devRooms[static_cast<std::size_t>(r)];
        if (room.state == kRoomGame && room.phase == kGameComplete && room.bugs < kFewBugs)
            pressRelease(game, r);
    }
}

void reshipSoldOut(Game& game, AutoPilot&) {
    const GameState& s = game.state;
    for (int t = 0; t < s.titles.count && s.company.releasedThisWeek == 0; ++t) {
        const GameTitle& title = s.titles[t];
        if (title.status == 2 && title.stock <= 0 && title.popularity > 0 && title.salesActive == 1 &&
            title.recallState != 2 && copiesToMake(s) > 0)
            ReshipTitle(game, t);
    }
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
    rules.answer(WindowId::Alpha,
                 [](Game& g, AutoPilot&, const Request& r) { return meeting(g, r, themeRow); });
    rules.answer(WindowId::Beta,
                 [](Game& g, AutoPilot&, const Request& r) { return meeting(g, r, genreRow); });
    rules.answer(WindowId::Completion, completion);
    rules.answer(WindowId::Challenge, challenge);
    rules.answer(WindowId::Release, release);
    rules.answer(WindowId::Reshipment, reship);
    rules.answer(WindowId::Advertising, [](Game&, AutoPilot&, const Request& r) {
        if (auto* window = dynamic_cast<AdvertisingWindow*>(r.model)) window->cancel();
        return Answer{};
    });
    rules.answer(WindowId::Review, review);
    rules.answer(WindowId::HallOfFame, [](Game&, AutoPilot&, const Request&) { return Answer::yes(); });
    rules.moves.push_back(startProjects);
    rules.moves.push_back(seatDevelopers);
    rules.moves.push_back(releaseFinishedGames);
    rules.moves.push_back(reshipSoldOut);
}

} // namespace xl
