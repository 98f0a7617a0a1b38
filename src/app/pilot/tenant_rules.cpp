// The tenants of the three building slots, and the club. What the pilot does with a slot is one plan
// read from the game (tenantPlan), so the move that opens a slot and the policy of the window that
// opens agree without remembering anything. On the third frame of a week (a beginner's company leaves
// the slots alone) the pilot, slot by slot:
// - closes a tenant whose work is done: the law office once both shares are at their lowest, the
//   used-goods shop once the stock is no longer worth selling (below), the training institute once
//   nobody is left below kTrainedSlots skill slots, the new-hardware laboratory once the own console
//   is out;
// - makes room for the first tenant wanted (below) while no slot is free: closes the lowest in rank
//   of the tenants that stay (the last three), if it ranks below the one wanted;
// - sets up the first tenant of this rank that is missing, wanted and affordable with its reserve, in
//   the first free slot (a young company needs every yen for its games; the reserves wait for an
//   established one): the law office while a share is above the lowest (price + 1,000,000,000 円);
//   the used-goods shop while the copies nobody bought for kWeeklySalesHistory weeks would bring
//   200,000,000 円 and more than twice what the copies still selling would lose (+ 500,000,000); the
//   training institute while kTraineesForInstitute employees have fewer than kTrainedSlots skill
//   slots (+ 2,000,000,000); the large productivity laboratory (+ 1,000,000,000); the game school
//   (+ 3,000,000,000), whose graduates outweigh the hot spring's trips (+ 800,000,000). It chooses
//   the tenant in the choice window through pilot.tenantToSetUp, and puts it to work at once;
// - uses what stands: the law office bargains over the higher share while the fee leaves
//   300,000,000 円; the used-goods shop sells on the terms it was set up on; the training institute
//   trains the employee with the fewest slots while the fee leaves 1,500,000,000 円; the productivity
//   laboratory raises productivity in a month's first week while the fee leaves 1,000,000,000 円; the
//   hot spring sends the team when its average stress is 50 or more and the fee leaves
//   300,000,000 円.
// The fate laboratory is never set up nor used: its outcome cannot be planned, and its fee is taken
// even from empty funds. Shared with the own console's rules: while no console of the company's own
// is out and no slot holds the new-hardware laboratory, the last free slot stays free for it; those
// rules open its window, and its policy presses 开发硬件 when nothing refuses.
// The club is never set up by these rules. Standing in a slot, its window plays while the runner asked
// for races or card rounds: the games window goes to the races first, then buys a pack of coins when
// the purse is empty and the funds leave 100,000,000 円, then sits at the table the runner named.
// With --verbose every set-up, closing and use is printed on standard error as [租借].

#include "amuse/cards_table.h"
#include "amuse/club.h"
#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "company/tenant_scenes.h"
#include "company/tenant_windows.h"
#include "company/tenants.h"
#include "core/beginner_stage.h"
#include "game/window_openers.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace xl {

namespace {

constexpr int kTrainedSlots = 5;
constexpr int kTraineesForInstitute = 3;
constexpr double kStockGain = 200'000'000;
constexpr double kStressForSpring = 50;
constexpr double kCoinReserve = 100'000'000;

struct Want {
    Tenant kind;
    double reserve;
};
// In rank order: the first that is missing and wanted is set up.
constexpr std::array<Want, 6> kWants = {{{kTenantLawOffice, 1'000'000'000},
                                         {kTenantUsedGoodsShop, 500'000'000},
                                         {kTenantTrainingInstitute, 2'000'000'000},
                                         {kTenantProductivityLab, 1'000'000'000},
                                         {kTenantGameSchool, 3'000'000'000},
                                         {kTenantHotSpring, 800'000'000}}};
// The first three have work that ends; the others stay.
constexpr int kPassingTenants = 3;

void report(const AutoPilot& pilot, const GameState& s, const std::string& what) {
    if (!pilot.verbose) return;
    std::fprintf(stderr, "[租借] %d年%d月%d周 %s\n", s.calendar.year, s.calendar.month, s.calendar.week,
                 what.c_str());
}

bool shareAboveLowest(const GameState& s) {
    return s.company.retailerShare > kLowestShare || s.company.shippingShare > kLowestShare;
}

// The employed person with the fewest skill slots, −1 for none.
int leastSlots(const GameState& s) {
    int best = -1;
    for (int i = 0; i < s.people.count; ++i)
        if (s.people[i].employed == 1 && (best < 0 || s.people[i].skillSlots < s.people[best].skillSlots))
            best = i;
    return best;
}

bool someoneToTrain(const GameState& s) {
    const int p = leastSlots(s);
    return p >= 0 && s.people[p].skillSlots < kTrainedSlots;
}

// The institute is set up for a few at a time, not for every newcomer.
bool severalToTrain(const GameState& s) {
    int n = 0;
    for (const StaffMember& m : s.people)
        if (m.employed == 1 && m.skillSlots < kTrainedSlots) ++n;
    return n >= kTraineesForInstitute;
}

// The used-goods shop takes every released title's stock at once: worth it only for the copies of
// titles nobody has bought for weeks, against what the copies still selling would have brought.
struct StockSale {
    double gain = 0; // the dead copies at the shop's price
    double loss = 0; // the live copies' margin beyond the shop's price
};
StockSale stockSale(const GameState& s) {
    StockSale sale;
    const double shares = s.company.retailerShare + s.company.shippingShare;
    for (const GameTitle& t : s.titles) {
        if (t.status != 2 || t.stock <= 0) continue;
        bool selling = false;
        for (const double week : t.weeklySales) selling = selling || week > 0;
        if (selling)
            sale.loss += t.stock * std::max(0.0, t.price - shares - kUsedGoodsPricePerCopy);
        else
            sale.gain += t.stock * kUsedGoodsPricePerCopy;
    }
    return sale;
}

bool stockWorthSelling(const GameState& s) {
    const StockSale sale = stockSale(s);
    return sale.gain >= kStockGain && sale.gain > 2 * sale.loss;
}

double averageStress(const GameState& s) {
    double sum = 0;
    int n = 0;
    for (const StaffMember& m : s.people)
        if (m.employed == 1) {
            sum += m.stress;
            ++n;
        }
    return n > 0 ? sum / n : 0;
}

// Whether a tenant still has work to do, once it stands.
bool purposeHolds(const GameState& s, int kind) {
    switch (kind) {
    case kTenantLawOffice:
        return shareAboveLowest(s);
    case kTenantUsedGoodsShop:
        return stockWorthSelling(s);
    case kTenantTrainingInstitute:
        return someoneToTrain(s);
    case kTenantHardwareLab:
        return s.ownHardware.released == 0;
    default:
        return true;
    }
}

// Whether a missing tenant is worth setting up now.
bool wanted(const GameState& s, const Want& w) {
    if (hasTenant(s, w.kind) || !tenantChoice(s, w.kind).allowed()) return false;
    if (s.company.funds - s.tenantKinds[w.kind].price < w.reserve) return false;
    switch (w.kind) {
    case kTenantLawOffice:
        return shareAboveLowest(s);
    case kTenantUsedGoodsShop:
        return stockWorthSelling(s);
    case kTenantTrainingInstitute:
        return severalToTrain(s);
    default:
        return true;
    }
}

// The slots the pilot may fill: the free ones, less the one kept for the new-hardware laboratory.
int usableFreeSlot(const GameState& s) {
    int free = 0, first = -1;
    for (int j = 0; j < kTenantSlots; ++j)
        if (s.tenantSlots[static_cast<std::size_t>(j)].kind < 0) {
            ++free;
            if (first < 0) first = j;
        }
    const bool keepOne = s.ownHardware.released == 0 && !hasTenant(s, kTenantHardwareLab);
    return free - (keepOne ? 1 : 0) > 0 ? first : -1;
}

// The slot whose tenant makes room for the first tenant wanted while no slot is free, −1 for none: the
// lowest in rank of the tenants that stay, if it ranks below the one wanted.
int slotToClear(const GameState& s) {
    if (usableFreeSlot(s) >= 0) return -1;
    for (std::size_t w = 0; w < kWants.size(); ++w) {
        if (!wanted(s, kWants[w])) continue;
        for (std::size_t stays = kWants.size(); stays-- > std::max(w + 1, std::size_t{kPassingTenants});)
            for (int j = 0; j < kTenantSlots; ++j)
                if (s.tenantSlots[static_cast<std::size_t>(j)].kind == kWants[stays].kind) return j;
        return -1;
    }
    return -1;
}

enum class Plan { Nothing, Close, Act0, Act1 };

Plan usePlan(const GameState& s, int kind) {
    const CompanyState& c = s.company;
    const TenantCosts& fee = s.tenantCosts;
    switch (kind) {
    case kTenantLawOffice:
        if (c.funds - fee.lawyerCost < 300'000'000) return Plan::Nothing;
        return c.retailerShare >= c.shippingShare ? Plan::Act0 : Plan::Act1;
    case kTenantProductivityLab:
        return s.calendar.week == 1 && c.funds - fee.productivityLabCost >= 1'000'000'000 ? Plan::Act0
                                                                                          : Plan::Nothing;
    case kTenantHotSpring:
        return averageStress(s) >= kStressForSpring && c.funds - fee.onsenTripCost >= 300'000'000
                   ? Plan::Act0
                   : Plan::Nothing;
    case kTenantUsedGoodsShop:
        return stockWorthSelling(s) ? Plan::Act0 : Plan::Nothing;
    case kTenantTrainingInstitute:
        return c.funds - fee.trainingCost >= 1'500'000'000 ? Plan::Act0 : Plan::Nothing;
    default:
        return Plan::Nothing;
    }
}

// What the pilot does in a slot that holds a tenant this frame.
Plan tenantPlan(const GameState& s, int slot) {
    const int kind = s.tenantSlots[static_cast<std::size_t>(slot)].kind;
    if (kind < 0 || kind == kTenantClub) return Plan::Nothing;
    if (!purposeHolds(s, kind) || slotToClear(s) == slot) return Plan::Close;
    return usePlan(s, kind);
}

void tendSlots(Game& game, AutoPilot& pilot) {
    const GameState& s = game.state;
    if (s.calendar.weekTick != 3 || inBeginnerMode(s)) return;
    for (int j = 0; j < kTenantSlots; ++j)
        if (tenantPlan(game.state, j) != Plan::Nothing) PlayerOpens(game, WindowId::TenantChoice, j);
    for (const Want& w : kWants) {
        if (!wanted(game.state, w)) continue;
        const int slot = usableFreeSlot(game.state);
        if (slot < 0) break;
        pilot.tenantToSetUp = w.kind;
        PlayerOpens(game, WindowId::TenantChoice, slot);
        pilot.tenantToSetUp = -1;
        // Put to work at once: what made it worth setting up may not last the week (a title's
        // popularity comes back now and then).
        if (tenantPlan(game.state, slot) != Plan::Nothing) PlayerOpens(game, WindowId::TenantChoice, slot);
        break;
    }
}

Answer chooseTenant(Game& game, AutoPilot& pilot, TenantChoiceModel& choice) {
    for (int row = 0; row < static_cast<int>(choice.rows().size()); ++row) {
        choice.select(row);
        if (choice.kind() != pilot.tenantToSetUp) continue;
        if (choice.decide() != TenantChoiceModel::Outcome::SetUp) return Answer{};
        report(pilot, game.state,
               "设置" + tenantName(game.state, choice.kind()) + " 出租屋" +
                   std::to_string(game.state.selectedTenantSlot + 1));
        return Answer::yes();
    }
    return Answer{};
}

Answer tendTenant(Game& game, AutoPilot& pilot, TenantWindowModel& window) {
    const GameState& s = game.state;
    const std::string name = tenantName(s, window.kind());
    if (window.kind() == kTenantHardwareLab && consoleLabRefusal(s).empty()) {
        // Only the own console's rules open the laboratory with work to do.
        window.act(0);
        report(pilot, s, name + " 开发硬件");
        return Answer::yes();
    }
    const Plan plan = tenantPlan(s, s.selectedTenantSlot);
    if (plan == Plan::Close) {
        if (window.demolish() == TenantWindowModel::Outcome::Closes) report(pilot, s, "关闭" + name);
        return Answer::yes();
    }
    if (plan == Plan::Act0 || plan == Plan::Act1) {
        const int action = plan == Plan::Act1 ? 1 : 0;
        report(pilot, s, name + " " + window.actions()[static_cast<std::size_t>(action)]);
        window.act(action);
        return Answer::yes();
    }
    return Answer{};
}

Answer chooseTrainee(Game& game, AutoPilot&, TraineeChoiceModel& trainees) {
    const int person = leastSlots(game.state);
    for (int row = 0; row < static_cast<int>(trainees.rows().size()); ++row)
        if (trainees.rows()[static_cast<std::size_t>(row)].person == person) trainees.select(row);
    return trainees.train() == TraineeChoiceModel::Outcome::Trained ? Answer::yes() : Answer{};
}

bool wantsToPlay(const AutoPilot& pilot) {
    return pilot.racesToRun > 0 || pilot.cards.played < pilot.cards.rounds;
}

Answer visitClub(Game& game, AutoPilot& pilot, ClubWindowModel& club) {
    // Each visit of the games window either plays or buys; it stops when neither moved on.
    for (int visits = 0; visits < 100 && wantsToPlay(pilot); ++visits) {
        const int races = pilot.racesToRun;
        const std::uint64_t played = pilot.cards.played;
        const double coins = game.state.company.casinoCoins;
        club.play();
        if (pilot.racesToRun == races && pilot.cards.played == played &&
            game.state.company.casinoCoins == coins)
            break;
    }
    return Answer{};
}

Answer chooseClubGame(Game& game, AutoPilot& pilot, ClubGamesModel& games) {
    const GameState& s = game.state;
    if (pilot.racesToRun > 0) {
        games.choose(ClubGamesModel::Racecourse);
        return Answer::yes();
    }
    if (pilot.cards.played >= pilot.cards.rounds) return Answer{};
    if (cardTableRefusal(s)) {
        if (s.company.funds - kCoinPackPrice < kCoinReserve) return Answer{};
        report(pilot, s, "购买游戏币");
        games.buyCoins();
        return Answer::yes();
    }
    const ClubGamesModel::Choice table = pilot.cards.table == WindowId::Poker ? ClubGamesModel::Poker
                                         : pilot.cards.table == WindowId::CardExchange
                                             ? ClubGamesModel::CardExchange
                                             : ClubGamesModel::Blackjack;
    games.choose(table);
    return Answer::yes();
}

} // namespace

void addTenantRules(PilotRules& rules) {
    rules.answerWith<TenantChoiceModel>(WindowId::TenantChoice, chooseTenant);
    for (const WindowId id :
         {WindowId::TenantSchool, WindowId::TenantOnsen, WindowId::TenantResearch, WindowId::TenantTraining,
          WindowId::TenantLawyer, WindowId::TenantFate, WindowId::TenantFactory, WindowId::TenantHardware})
        rules.answerWith<TenantWindowModel>(id, tendTenant);
    rules.answerWith<TraineeChoiceModel>(WindowId::TraineeChoice, chooseTrainee);
    rules.answerWith<ClubWindowModel>(WindowId::TenantClub, visitClub);
    rules.answerWith<ClubGamesModel>(WindowId::ClubGames, chooseClubGame);
    rules.moves.push_back(tendSlots);
}

} // namespace xl
