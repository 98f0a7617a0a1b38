/*
 * Registers the scene and the tool window as child windows.
 */
#include "office/office_openers.h"

namespace xl {

void addOfficeOpeners(WindowOpeners& openers) {
    openers.addChild(WindowId::Scene);
    openers.addChild(WindowId::Tool);
}

} // namespace xl
