#include "company/company_openers.h"

namespace xl {

void addCompanyOpeners(WindowOpeners& openers) {
    openers.addChild(WindowId::ConsoleInfo);
}

} // namespace xl
