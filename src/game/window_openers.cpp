/*
 * Builds the single table of window openers once, by letting each subsystem add its entries in a
 * fixed order. PlayerOpens dispatches the player's window requests through this table and returns
 * a default Answer when the id has no opener.
 */
#include "game/window_openers.h"

#include "amuse/cards_openers.h"
#include "amuse/race_openers.h"
#include "company/company_openers.h"
#include "dev/dev_openers.h"
#include "game/load_game.h"
#include "game/tenant_slot.h"
#include "office/office_openers.h"
#include "staff/staff_openers.h"
#include "world/world_openers.h"

namespace xl {

namespace {

// The windows whose opening reaches across subsystems: a load replaces the running game.
void addGameOpeners(WindowOpeners& openers) {
    // The load opener ignores the subject and turns the load window's result into a yes or no
    // Answer.
    openers.add(WindowId::LoadGame,
                [](Game& game, int) { return OpenLoadWindow(game) ? Answer::yes() : Answer::no(); });
}

} // namespace

const WindowOpeners& windowOpeners() {
    // The table is a function-local static: it is assembled on the first call and shared by every
    // later call, and C++ makes that first initialization thread-safe.
    static const WindowOpeners openers = [] {
        WindowOpeners o;
        addCoreOpeners(o);
        addOfficeOpeners(o);
        addStaffOpeners(o);
        addDevOpeners(o);
        addCompanyOpeners(o);
        addWorldOpeners(o);
        addGameOpeners(o);
        addCardOpeners(o);
        addRaceOpeners(o);
        addTenantSlotOpener(o);
        return o;
    }();
    return openers;
}

Answer PlayerOpens(Game& game, WindowId id, int subject) {
    const WindowOpener* opener = windowOpeners().find(id);
    return opener ? (*opener)(game, subject) : Answer{};
}

} // namespace xl
