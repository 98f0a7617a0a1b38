// The company's means. Before each frame the pilot
// - buys a development computer when no console on sale that it holds a licence for can be developed
//   with the one it has: the weakest computer that builds for some console on sale, once the price
//   leaves 100,000,000 円 (the licence for that console follows by licence rules, company_rules.cpp);
//   and once the company's own console is on sale, the weakest computer that builds for it;
// - buys a skill on the first frame of a week, the cheapest one it does not own, when the price leaves
//   400,000,000 円 — a skill the own console wants (console_rules.cpp) before any other;
// - sends one employee at a time to a free workstation to learn a skill: someone not resting whose
//   experience pays the first skill the learning window offers it (a skill the own console wants
//   before any other; nobody whose experience the own console needs, console_rules.cpp); once seated
//   it opens the window from the tool window (学习) and learns that skill. The desk rules leave the
//   employee there while it walks there and trains (pilotKeepsTraining); with nothing left to learn
//   it goes back to a desk;
// - uses the week's expansion on the first frame of a month when its cost leaves 250,000,000 円 (every
//   week would cost a young company more than its titles bring in): the
//   genre library while some genre needs a higher level than the library has, otherwise the company's
//   fame below 100, otherwise productivity;
// - takes a loan on the last frame before a month's payroll that the funds could not pay, when some
//   title is still selling and the bank has a free slot: the smallest amount that covers the
//   shortfall, the largest one offered when none does. (The March renewal never breaks the company:
//   the renewal policy keeps a reserve, staff_rules.cpp.)
// Its answers: the bank borrows the amount chosen for it; the computer and skill shops buy what the
// move chose, once; the expansion window 决定; the secretary's windows are cancelled (the pilot keeps
// her and her standing orders); the learning window learns the skill chosen as above.
// A beginner's company buys, expands and trains nothing of its own accord: the guide leads it step by
// step, and a developer sent to learn would hold its first game back. It still borrows to stay afloat.
// With --verbose every purchase and loan is printed on standard error.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "company/bank.h"
#include "company/expansion.h"
#include "company/loan_repayment.h"
#include "company/own_console.h"
#include "company/shops.h"
#include "core/beginner_stage.h"
#include "core/main_loop.h"
#include "game/window_openers.h"
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/selection.h"
#include "staff/people.h"
#include "staff/secretary.h"
#include "staff/skill_learning.h"
#include "world/hardware_rules.h"

#include <cstdio>

namespace xl {

namespace {

constexpr double kComputerReserve = 100'000'000;
constexpr double kSkillReserve = 400'000'000;
constexpr double kExpansionReserve = 250'000'000;

void report(const AutoPilot& pilot, const GameState& s, const std::string& what) {
    if (!pilot.verbose) return;
    std::fprintf(stderr, "[购买] %d年%d月%d周 %s\n", s.calendar.year, s.calendar.month, s.calendar.week,
                 what.c_str());
}

// The computer to buy now, −1 for none.
int computerToBuy(const GameState& s) {
    const int bits = devComputerBits(s);
    // The company's own console is worth a computer of its own even while others can be built for.
    const int own = ownConsoleIndex(s);
    const bool ownOutOfReach = own >= 0 && s.hardware[own].bits > bits;
    if (!ownOutOfReach)
        for (const GameHardware& h : s.hardware)
            if (h.status == 1 && h.licensed == 1 && h.bits <= bits) return -1;
    int best = -1;
    for (int c = 0; c < s.devComputers.count; ++c) {
        const DevComputer& d = s.devComputers[c];
        if (d.bits <= bits || !computerRefusal(s, c).empty()) continue;
        if (s.company.funds - d.price < kComputerReserve) continue;
        bool buildsSome = false;
        for (const GameHardware& h : s.hardware)
            buildsSome = buildsSome || (h.status == 1 && h.bits <= d.bits);
        if (ownOutOfReach) buildsSome = s.hardware[own].bits <= d.bits;
        if (buildsSome && (best < 0 || d.bits < s.devComputers[best].bits)) best = c;
    }
    return best;
}

void buyComputer(Game& game, AutoPilot&) {
    if (computerToBuy(game.state) >= 0) PlayerOpens(game, WindowId::BuyComputer);
}

Answer chooseComputer(Game& game, AutoPilot& pilot, ComputerShopModel& shop) {
    const int c = computerToBuy(game.state);
    if (c < 0) return Answer{};
    shop.select(c);
    if (shop.buy() != ComputerShopModel::Outcome::Bought) return Answer{};
    report(pilot, game.state, "开发计算机 " + game.state.devComputers[c].name);
    return Answer::yes();
}

int skillToBuy(const GameState& s) {
    int best = -1;
    for (int k = 0; k < s.skills.count; ++k) {
        if (!skillForSale(s, k) || s.company.funds - s.skills[k].price < kSkillReserve) continue;
        const bool first =
            best < 0 || (pilotWantsSkill(s, k) && !pilotWantsSkill(s, best)) ||
            (pilotWantsSkill(s, k) == pilotWantsSkill(s, best) && s.skills[k].price < s.skills[best].price);
        if (first) best = k;
    }
    return best;
}

void buySkills(Game& game, AutoPilot&) {
    if (game.state.calendar.weekTick == 1 && skillToBuy(game.state) >= 0)
        PlayerOpens(game, WindowId::BuySkill);
}

Answer chooseSkill(Game& game, AutoPilot& pilot, SkillShopModel& shop) {
    const int k = skillToBuy(game.state);
    if (k < 0) return Answer{};
    shop.select(k);
    if (shop.buy() != SkillShopModel::Outcome::Bought) return Answer{};
    report(pilot, game.state, "技能 " + game.state.skills[k].name);
    return Answer::yes();
}

// The row of the learning window the person can pay for and has a skill slot for, −1 for none. A
// person with a slot free for a skill the own console wants keeps it for that skill.
int affordableRow(const GameState& s, const LearnSkillWindow& window, int person) {
    if (pilotSavesExperience(s, person)) return -1;
    bool keepsSlot = false;
    for (const LearnSkillWindow::Row& r : window.rows())
        keepsSlot = keepsSlot || (pilotWantsSkill(s, r.skill) && hasRoomForSkill(s, person, r.skill));
    for (int row = 0; row < static_cast<int>(window.rows().size()); ++row) {
        const LearnSkillWindow::Row& r = window.rows()[static_cast<std::size_t>(row)];
        if (s.skills[r.skill].learnCost[static_cast<std::size_t>(r.level)] <= s.people[person].experience &&
            hasRoomForSkill(s, person, r.skill) && (!keepsSlot || pilotWantsSkill(s, r.skill)))
            return row;
    }
    return -1;
}

bool canLearnNow(Game& game, int person) {
    if (person < 0 || person >= game.state.people.count) return false;
    const LearnSkillWindow window(game, person);
    return affordableRow(game.state, window, person) >= 0;
}

int personOf(const GameState& s, int slot) {
    return s.company.roster[static_cast<std::size_t>(slot)];
}

bool bound(const Walker& w) {
    return w.state != kWalkerFree && office::isWorkstation(w.seat);
}

void trainStaff(Game& game, AutoPilot&) {
    GameState& s = game.state;
    int trainee = -1;
    for (int k = 0; k < s.walkers.count; ++k)
        if (bound(s.walkers[k])) trainee = k;
    if (trainee >= 0) {
        const Walker& w = s.walkers[trainee];
        const bool seated = w.seated == 1 && office::isWorkstation(w.sitSeat);
        if (seated && w.activity != kActivityTraining && canLearnNow(game, personOf(s, trainee)))
            PlayerOpens(game, WindowId::LearnSkill, personOf(s, trainee));
        return;
    }
    if (s.calendar.weekTick != 2 || skillsOwned(s) == 0) return;
    int seat = -1;
    for (int st = office::kFirstWorkstation; st <= office::kLastWorkstation && seat < 0; ++st)
        if (s.seats[static_cast<std::size_t>(st)].occupant == -1) seat = st;
    if (seat < 0) return;
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        if (w.state == kWalkerFree || pilotKeepsResting(s, k) || !canLearnNow(game, personOf(s, k))) continue;
        const int before = s.selectedWalker;
        selectEmployee(s, k);
        OrderSelectedTo(game, seat);
        selectEmployee(s, before);
        return;
    }
}

Answer learn(Game& game, AutoPilot& pilot, LearnSkillWindow& window) {
    const GameState& s = game.state;
    int person = -1;
    for (int k = 0; k < s.walkers.count && person < 0; ++k)
        if (bound(s.walkers[k])) person = personOf(s, k);
    const int row = person < 0 ? -1 : affordableRow(s, window, person);
    if (row < 0) return Answer{};
    window.selectRow(row);
    if (window.learn() != LearnSkillWindow::Outcome::Training) return Answer{};
    const LearnSkillWindow::Row& r = window.rows()[static_cast<std::size_t>(row)];
    report(pilot, s, s.people[person].name + " 学习 " + r.name);
    return Answer::yes();
}

int expansionKind(const GameState& s) {
    if (newGenresWithinReach(s)) return kExpandGenres;
    return s.company.fame < 100 ? kExpandFame : kExpandProductivity;
}

void expand(Game& game, AutoPilot&) {
    const GameState& s = game.state;
    if (s.calendar.weekTick != 1 || s.calendar.week != 1 || !expansionRefusal(s).empty()) return;
    if (s.company.funds - s.company.strengthenCost < kExpansionReserve) return;
    PlayerOpens(game, WindowId::Productivity, expansionKind(s));
}

Answer decideExpansion(Game&, AutoPilot&, ExpansionWindowModel& window) {
    return Answer{.accepted = window.decide() == ExpansionWindowModel::Outcome::Done};
}

bool titlesSelling(const GameState& s) {
    for (const GameTitle& t : s.titles)
        if (t.status == 2 && t.salesActive == 1 && t.stock > 0) return true;
    return false;
}

// What the coming weekly step takes from the funds that the pilot can foresee: the month's payroll.
double dueThisStep(const GameState& s) {
    if (s.calendar.weekTick != framesPerWeek(s) - 1 || s.calendar.week != 4) return 0;
    return monthlySalaryTotal(s);
}

// The loan option that covers the shortfall, the largest one offered when none does; −1 for no loan.
int loanOption(const GameState& s) {
    const double due = dueThisStep(s);
    if (due <= s.company.funds || bankFull(s) || !titlesSelling(s)) return -1;
    for (int o = 0; o < kBankShownOptions; ++o)
        if (s.company.funds + BankWindowModel::optionAmount(o) >= due) return o;
    return kBankShownOptions - 1;
}

void borrowIfNeeded(Game& game, AutoPilot&) {
    if (loanOption(game.state) >= 0) PlayerOpens(game, WindowId::Bank);
}

Answer borrow(Game& game, AutoPilot& pilot, BankWindowModel& bank) {
    const int option = loanOption(game.state);
    if (option < 0) return Answer{};
    bank.selectOption(option);
    if (bank.borrow() != BankWindowModel::Outcome::Borrowed) return Answer{};
    report(pilot, game.state,
           "贷款 " + std::to_string(static_cast<long long>(BankWindowModel::optionAmount(option))));
    return Answer::yes();
}

} // namespace

bool pilotKeepsTraining(Game& game, int slot) {
    const Walker& w = game.state.walkers[slot];
    if (!bound(w)) return false;
    if (w.activity == kActivityTraining || w.seated != 1) return true;
    return canLearnNow(game, personOf(game.state, slot));
}

void addMeansRules(PilotRules& rules) {
    rules.answerWith<BankWindowModel>(WindowId::Bank, borrow);
    rules.answerWith<ComputerShopModel>(WindowId::BuyComputer, chooseComputer);
    rules.answerWith<SkillShopModel>(WindowId::BuySkill, chooseSkill);
    rules.answerWith<ExpansionWindowModel>(WindowId::Productivity, decideExpansion);
    rules.answerWith<LearnSkillWindow>(WindowId::LearnSkill, learn);
    rules.answer(WindowId::SecretaryHire, [](Game&, AutoPilot&, const Request&) { return Answer{}; });
    rules.answer(WindowId::SecretarySetup, [](Game&, AutoPilot&, const Request&) { return Answer{}; });
    rules.moves.push_back(borrowIfNeeded);
    for (void (*move)(Game&, AutoPilot&) : {buyComputer, buySkills, expand, trainStaff})
        rules.moves.push_back([move](Game& game, AutoPilot& pilot) {
            if (!inBeginnerMode(game.state)) move(game, pilot);
        });
}

} // namespace xl
