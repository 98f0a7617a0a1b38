#include "app/pilot/pilot.h"

namespace xl {

const PilotRules& pilotRules() {
    static const PilotRules rules = [] {
        PilotRules r;
        addMessageRules(r);
        addDevRules(r);
        addStaffRules(r);
        addMarketRules(r);
        addCompanyRules(r);
        return r;
    }();
    return rules;
}

} // namespace xl
