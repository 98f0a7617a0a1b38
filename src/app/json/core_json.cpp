/*
 * Writes the company, the calendar and a group of loose game-state values into the JSON dump, each
 * under a top-level key named after its type. The two structs go through the library's field
 * macro; the loose values are listed by hand, so a new GameState field appears in the dump only
 * once it is added to that list.
 */
#include "app/state_json.h"

namespace xl {

// The macro generates to_json and from_json keyed by the member names, so the dump's keys match
// the struct's fields exactly; a member left out of this list is absent from the dump.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CompanyState, funds, companyName, productivity, fame, genreLibraryLevel,
                                   strengthenCost, strengthenedThisWeek, balanceWeek, balanceMonth,
                                   balanceYear, retailerShare, shippingShare, devComputer, secretary,
                                   hasBackupDevice, roster, releasedThisWeek, hallOfFameCount,
                                   gamedexVisitorRecord, casinoCoins)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameCalendar, year, month, week, weekTick, monthSprite, weekSprite)

void addCoreJson(nlohmann::json& j, const GameState& s) {
    j["CompanyState"] = s.company;
    j["GameCalendar"] = s.calendar;
    // These values are gathered into one object by hand, not through a macro for GameState.
    j["GameState"] = {{"titleText", s.titleText},
                      {"versionText", s.versionText},
                      {"paused", s.paused},
                      {"speedDivisor", s.speedDivisor},
                      {"soundOff", s.soundOff},
                      {"beginnerStage", s.beginnerStage},
                      {"moneyFormat", s.moneyFormat},
                      {"sceneZoom", s.sceneZoom},
                      {"statusTicker", s.statusTicker},
                      {"statusText", s.statusText},
                      {"expansionKind", s.expansionKind},
                      {"askAnswer", s.askAnswer}};
}

} // namespace xl
