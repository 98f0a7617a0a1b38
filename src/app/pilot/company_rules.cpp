// Licences. Before each frame the pilot looks at the consoles on sale that the development computer
// can build for and the company holds no licence for. It negotiates for the one with the most consoles
// in use (the earlier one on a tie) among those whose fee it can pay and still keep a reserve:
// - 50,000,000 円 when it holds no licence it can use any more (the first console's sale has ended);
// - 300,000,000 円 when it still has a console to develop for, and then only for a console with more
//   consoles in use than every one of those. A company that spends its first funds on a second
//   licence has too little left to ship its games and stops releasing.
// It opens the licence window from the menu for it.
// Its answers:
// - licence window: selects that console's row and presses 开发许可交涉; the question of the fee
//   that follows is answered 是 like every question (message_rules.cpp), and the reserve makes sure
//   the funds pay it;
// - launch window: 关闭.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "company/licences.h"

#include <algorithm>

namespace xl {

namespace {

constexpr double kLicenceReserve = 50'000'000;
constexpr double kUpgradeReserve = 300'000'000;

int computerBits(const GameState& s) {
    const int c = s.company.devComputer;
    return c >= 0 && c < s.devComputers.count ? s.devComputers[c].bits : 0;
}

bool usable(const GameState& s, const GameHardware& h) {
    return h.status == 1 && h.bits <= computerBits(s);
}

// The console whose licence the pilot negotiates now, −1 for none.
int licenceToBuy(const GameState& s) {
    // The most consoles in use among the licensed consoles it can develop for, −1 with none.
    double held = -1;
    for (const GameHardware& h : s.hardware)
        if (usable(s, h) && h.licensed == 1) held = std::max(held, h.installedBase);
    const double reserve = held < 0 ? kLicenceReserve : kUpgradeReserve;
    int best = -1;
    for (int c = 0; c < s.hardware.count; ++c) {
        const GameHardware& h = s.hardware[c];
        if (!usable(s, h) || h.licensed == 1 || h.installedBase <= held) continue;
        if (s.company.funds - h.licenceFee < reserve) continue;
        if (best < 0 || h.installedBase > s.hardware[best].installedBase) best = c;
    }
    return best;
}

void buyLicence(Game& game, AutoPilot&) {
    if (licenceToBuy(game.state) >= 0) OpenLicenceWindow(game);
}

Answer negotiate(Game& game, AutoPilot&, const Request& r) {
    auto* window = dynamic_cast<LicenceWindowModel*>(r.model);
    const int console = licenceToBuy(game.state);
    if (!window || console < 0) return Answer{};
    for (int row = 0; row < static_cast<int>(window->rows().size()); ++row)
        if (window->rows()[static_cast<std::size_t>(row)].console == console) window->selectRow(row);
    if (window->console() != console) return Answer{};
    return window->negotiate() == LicenceWindowModel::Outcome::Negotiating ? Answer::yes() : Answer{};
}

Answer closeLaunchWindow(Game&, AutoPilot&, const Request& r) {
    if (auto* window = dynamic_cast<ConsoleLaunchWindowModel*>(r.model)) window->close();
    return Answer{};
}

} // namespace

void addCompanyRules(PilotRules& rules) {
    rules.answer(WindowId::Licence, negotiate);
    rules.answer(WindowId::ConsoleLaunch, closeLaunchWindow);
    rules.moves.push_back(buyLicence);
}

} // namespace xl
