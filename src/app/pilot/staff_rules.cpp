// Contracts. The yearly renewal keeps the employees in list order (the longest-serving first) while
// the checked fees leave the company a reserve of 50,000,000 円, and lets the rest go. A school
// graduate is hired when the fee leaves 200,000,000 円 and the office has a free place, otherwise
// declined. A single renewal is renewed when the funds pay it and ended otherwise.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "office/office_walk.h"
#include "staff/contracts.h"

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

} // namespace

void addStaffRules(PilotRules& rules) {
    rules.answer(WindowId::Renewal, [](Game& game, AutoPilot&, const Request& r) {
        auto* window = dynamic_cast<RenewalWindowModel*>(r.model);
        return window ? renew(game, *window) : Answer{};
    });
    rules.answer(WindowId::Contract, [](Game& game, AutoPilot&, const Request& r) {
        auto* window = dynamic_cast<ContractWindowModel*>(r.model);
        return window ? contract(game, *window) : Answer{};
    });
}

} // namespace xl
