#include "company/company_openers.h"

#include "company/bank.h"
#include "company/expansion.h"
#include "company/licences.h"
#include "company/shops.h"

namespace xl {

void addCompanyOpeners(WindowOpeners& openers) {
    openers.addChild(WindowId::ConsoleInfo);
    openers.add(WindowId::Licence, [](Game& game, int) {
        OpenLicenceWindow(game);
        return Answer{};
    });
    openers.add(WindowId::Bank, [](Game& game, int) { return OpenBank(game); });
    openers.add(WindowId::BuyComputer, [](Game& game, int) { return OpenComputerShop(game); });
    openers.add(WindowId::BuySkill, [](Game& game, int) { return OpenSkillShop(game); });
    // The subject is the kind of expansion: the menu's three items and the three icons.
    openers.add(WindowId::Productivity, [](Game& game, int kind) { return OpenExpansion(game, kind); });
}

} // namespace xl
