#include "company/company_openers.h"

#include "company/licences.h"

namespace xl {

void addCompanyOpeners(WindowOpeners& openers) {
    openers.addChild(WindowId::ConsoleInfo);
    openers.add(WindowId::Licence, [](Game& game, int) {
        OpenLicenceWindow(game);
        return Answer{};
    });
}

} // namespace xl
