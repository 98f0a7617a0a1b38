#include "app/pilot/pilot.h"

#include <stdexcept>
#include <string>

namespace xl {

void PilotRules::answer(WindowId id, Policy p) {
    Policy& slot = answers[static_cast<std::size_t>(id)];
    if (slot) throw std::logic_error("a second pilot policy for window " + std::string(windowInfo(id).form));
    slot = std::move(p);
}

const PilotRules& pilotRules() {
    static const PilotRules rules = [] {
        PilotRules r;
        addMessageRules(r);
        // The guide's moves come before the project moves: a beginner hires before the first room starts.
        addGuideRules(r);
        // The own console takes an idle room before the project rules start a game in it.
        addConsoleRules(r);
        addDevRules(r);
        addStaffRules(r);
        addMarketRules(r);
        addCompanyRules(r);
        addCardRules(r);
        addRaceRules(r);
        addMeansRules(r);
        addSeriesRules(r);
        addYearRules(r);
        addTenantRules(r);
        return r;
    }();
    return rules;
}

} // namespace xl
