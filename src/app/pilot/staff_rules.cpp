// The company's people. Before each frame the pilot
// - orders a level-up for every employee whose experience reaches what the next level needs, in
//   roster order, as a player does from the tool window's staff page;
// - sends an employee at stress 90 or more to the lounge, as a player does with a right click on the
//   sofas, unless it is resting already or charging a great bug unit (it would refuse). The secretary's
//   standing order of a new game (rest at 80) sends most of them first; this catches the rest.
// An employee stays in the lounge while the secretary keeps it there or, sent by the pilot, until its
// stress is down to 20; the desk rules leave such an employee alone (pilotKeepsResting).
// Its answers:
// - hiring window (opened by hireUpTo): the cheapest candidate whose fee leaves the reserve asked for;
// - level-up window: lets the gains roll to the end, then 关闭;
// (The learning window is played by means_rules.cpp, with the skills the pilot buys.)
//
// Keeping the team: once a week, when the company has fewer employees than the runner's --staff asked
// for (people quit at full stress, leave at the renewal or are poached), it plays the hiring window
// again, the cheapest candidate first, while the fee leaves 200,000,000 円.
//
// Contracts: the yearly renewal keeps the employees in list order (the longest-serving first) while
// the checked fees leave the company a reserve of 50,000,000 円, and lets the rest go. A school
// graduate is hired when the fee leaves 200,000,000 円 and the office has a free place, otherwise
// declined. A single renewal is renewed when the funds pay it and ended otherwise.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/office_walk.h"
#include "office/selection.h"
#include "staff/contracts.h"
#include "staff/hiring.h"
#include "staff/levels.h"

namespace xl {

namespace {

constexpr double kRenewalReserve = 50'000'000;
constexpr double kGraduateReserve = 200'000'000;

Answer renew(Game& game, RenewalWindowModel& window) {
    const GameState& s = game.state;
    double total = 0;
    for (int row = 0; row < window.rowCount(); ++row) {
        const double fee = s.people[window.people()[static_cast<std::size_t>(row)]].contractFee;
        const bool keep = total + fee <= s.company.funds - kRenewalReserve;
        window.setChecked(row, keep);
        if (keep) total += fee;
    }
    window.decide();
    return Answer{.accepted = window.settled()};
}

Answer contract(Game& game, ContractWindowModel& window) {
    const GameState& s = game.state;
    const int person = window.subject();
    if (person < 0 || person >= s.people.count) return Answer{};
    const double fee = s.people[person].contractFee;
    const bool take = window.mode() == kContractGraduate
                          ? s.company.funds - fee >= kGraduateReserve && officeHasRoom(s)
                          : s.company.funds >= fee;
    if (take && window.pressFirst() == ContractWindowModel::Outcome::Closed) return Answer::yes();
    window.pressSecond();
    return Answer::no();
}

constexpr double kRehireReserve = 200'000'000;

void keepTheTeam(Game& game, AutoPilot& pilot) {
    // The first frame of a week: the hiring window draws its candidates, and a draw every frame
    // would spend the game's random numbers on windows nobody looks at.
    if (pilot.keepStaff <= 0 || game.state.calendar.weekTick != 1) return;
    pilot.hireUpTo(game, pilot.keepStaff, kRehireReserve);
}

constexpr double kPilotRestStress = 90;
constexpr double kPilotBackStress = 20;

double stressOf(const GameState& s, int slot) {
    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    return person >= 0 && person < s.people.count ? s.people[person].stress : 0;
}

void levelUpStaff(Game& game, AutoPilot&) {
    GameState& s = game.state;
    for (int k = 0; k < s.walkers.count; ++k) {
        if (s.walkers[k].state == kWalkerFree) continue;
        const int person = s.company.roster[static_cast<std::size_t>(k)];
        if (levelUpReady(s, person)) OrderLevelUp(game, person);
    }
}

void restStressedStaff(Game& game, AutoPilot&) {
    GameState& s = game.state;
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        if (w.state == kWalkerFree || office::isLoungeSeat(w.seat) || greatBugUnitCharging(w)) continue;
        if (stressOf(s, k) < kPilotRestStress) continue;
        const int before = s.selectedWalker;
        selectEmployee(s, k);
        OrderSelectedTo(game, office::kLoungeSeat);
        selectEmployee(s, before);
    }
}

Answer rollLevelUp(Game&, AutoPilot&, LevelUpWindow& window) {
    window.finish();
    return Answer::yes();
}

// The hiring window, played while hireUpTo asks for someone: the cheapest candidate whose fee leaves
// the reserve; nobody (the window cancelled) when none does.
Answer hireCheapest(Game& game, AutoPilot& pilot, HiringWindowModel& window) {
    const GameState& s = game.state;
    if (!pilot.hiring) return Answer{};
    const std::vector<int>& candidates = window.candidates();
    int best = -1;
    for (int row = 0; row < static_cast<int>(candidates.size()); ++row) {
        const double fee = s.people[candidates[static_cast<std::size_t>(row)]].contractFee;
        const bool affordable = s.company.funds - fee >= pilot.hiring->reserve;
        if (affordable &&
            (best < 0 || fee < s.people[candidates[static_cast<std::size_t>(best)]].contractFee))
            best = row;
    }
    if (best < 0) return Answer{};
    window.pickRow(best);
    return Answer{.accepted = window.hire() == HiringWindowModel::Outcome::Hired};
}

} // namespace

bool pilotKeepsResting(const GameState& s, int slot) {
    const Walker& w = s.walkers[slot];
    if (w.restingForStress == 1) return true;
    return office::isLoungeSeat(w.seat) && stressOf(s, slot) > kPilotBackStress;
}

void addStaffRules(PilotRules& rules) {
    rules.answerWith<RenewalWindowModel>(
        WindowId::Renewal, [](Game& game, AutoPilot&, RenewalWindowModel& w) { return renew(game, w); });
    rules.answerWith<ContractWindowModel>(
        WindowId::Contract, [](Game& game, AutoPilot&, ContractWindowModel& w) { return contract(game, w); });
    rules.answerWith<HiringWindowModel>(WindowId::Hiring, hireCheapest);
    rules.answerWith<LevelUpWindow>(WindowId::LevelUp, rollLevelUp);
    rules.moves.push_back(keepTheTeam);
    rules.moves.push_back(levelUpStaff);
    rules.moves.push_back(restStressedStaff);
}

} // namespace xl
