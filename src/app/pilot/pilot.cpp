#include "app/pilot/pilot.h"

namespace xl {

const PilotRules& pilotRules() {
    static const PilotRules rules = [] {
        PilotRules r;
        addMessageRules(r);
        // The guide's moves come before the project moves: a beginner hires before the first room starts.
        addGuideRules(r);
        addDevRules(r);
        addStaffRules(r);
        addMarketRules(r);
        addCompanyRules(r);
        return r;
    }();
    return rules;
}

} // namespace xl
