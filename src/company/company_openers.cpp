#include "company/company_openers.h"

#include "company/bank.h"
#include "company/expansion.h"
#include "company/licences.h"
#include "company/own_console.h"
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
    // The laboratory's 开发硬件 opens the set-up once its own refusals have passed; the release window
    // is opened only by the check that finds the console finished.
    openers.add(WindowId::ConsoleSetup, [](Game& game, int) { return OpenConsoleSetup(game); });
    openers.add(WindowId::ConsoleProject, [](Game& game, int) { return OpenConsoleProjectWindow(game); });
    openers.add(WindowId::OwnConsole, [](Game& game, int) { return OpenOwnConsoleWindow(game); });
}

} // namespace xl
