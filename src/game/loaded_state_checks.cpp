#include "game/loaded_state_checks.h"

#include "core/money_text.h"
#include "office/office_layout.h"
#include "office/office_tables.h"

#include <cmath>
#include <string>

namespace xl {

namespace {

// The figures of a scene stay within a few screens of the office; a figure far beyond would take
// its walk arithmetic past the range of a whole number.
constexpr int kSceneReach = 30000;
// The largest sprite sheet is well below this.
constexpr int kSheetReach = 10000;
constexpr int kLastBalloon = 16;
constexpr int kLastLoan = 4;
constexpr int kTenantPictures = 9;
// A desk screen's pictures, one below the other on the sheet.
constexpr int kScreenFrames = 3;

class Checks {
public:
    std::optional<std::string> problem;

    // `what` must lie in lo..hi; the index i fills the "[]" of its name.
    void within(const char* what, int i, double v, double lo, double hi) {
        if (problem || (v >= lo && v <= hi)) return;
        std::string name = what;
        if (const auto at = name.find("[]"); at != std::string::npos) name.insert(at + 1, std::to_string(i));
        problem = name + " is out of range";
    }
    void within(const char* what, double v, double lo, double hi) { within(what, -1, v, lo, hi); }
};

void checkCompany(Checks& c, const GameState& s) {
    c.within("CompanyState.secretary", s.company.secretary, 0, s.secretaries.count - 1);
    c.within("CompanyState.devComputer", s.company.devComputer, 0, s.devComputers.count - 1);
    for (int k = 0; k < kRosterSlots; ++k)
        c.within("CompanyState.roster[]", k, s.company.roster[static_cast<std::size_t>(k)], -1,
                 s.people.count - 1);
    c.within("GameCalendar.year", s.calendar.year, 1, 10000);
    c.within("GameCalendar.month", s.calendar.month, 1, 12);
    c.within("GameCalendar.week", s.calendar.week, 1, 4);
    c.within("GameCalendar.weekTick", s.calendar.weekTick, 0, 10000);
    for (int k = 0; k < kLoanSlots; ++k)
        c.within("Loan[].tier", k, s.loans[static_cast<std::size_t>(k)].tier, 0, kLastLoan);
    for (int k = 0; k < kTenantSlots; ++k)
        c.within("TenantSlot[].kind", k, s.tenantSlots[static_cast<std::size_t>(k)].kind, -1,
                 std::min(s.tenantKinds.count, kTenantPictures) - 1);
    c.within("SecretarySettings.autoRaise", s.secretarySettings.autoRaise, 0, 2);
}

void checkSettings(Checks& c, const GameState& s) {
    c.within("GameState.moneyFormat", s.moneyFormat, kMoneyOkuMan, kMoneyComma);
    c.within("GameState.sceneZoom", s.sceneZoom, 0, 1);
    c.within("GameState.sceneScrollX", s.sceneScrollX, -kSceneReach, kSceneReach);
    c.within("GameState.sceneScrollY", s.sceneScrollY, -kSceneReach, kSceneReach);
    c.within("GameState.toolWindowPage", s.toolWindowPage, kToolPageCompany, kToolPageWorkstation);
    c.within("GameState.statusTicker", s.statusTicker, -1, 1000);
    // The window icon's five animations.
    c.within("GameState.iconAnimState", s.iconAnimState, 0, 4);
    c.within("GameState.iconAnimFrame", s.iconAnimFrame, 0, 1000);
    c.within("GameState.selectedPerson", s.selectedPerson, -1, s.people.count - 1);
    c.within("GameState.selectedWalker", s.selectedWalker, -1, s.walkers.count - 1);
    for (int k = 0; k < kWindowOpenSlots; ++k)
        c.within("GameState.windowOpen[]", k, s.windowOpen[static_cast<std::size_t>(k)], 0, 1);
    for (int k = 0; k < kWindowPlaceEntries; ++k)
        c.within("WindowPlace[].state", k, s.windowPlace[static_cast<std::size_t>(k)].state, kWindowClosed,
                 kWindowMinimised);
}

void checkPeople(Checks& c, const GameState& s) {
    for (int i = 0; i < s.people.count; ++i) {
        const StaffMember& p = s.people[i];
        c.within("StaffMember[].level", i, p.level, 0, kMaxStaffLevel);
        c.within("StaffMember[].employed", i, p.employed, 0, 1);
        c.within("StaffMember[].rosterSlot", i, p.rosterSlot, -1, kRosterSlots - 1);
        c.within("StaffMember[].skillSlots", i, p.skillSlots, 0, kSkillSlotsPerPerson);
        for (int k = 0; k < kSavedSkillLevels; ++k)
            c.within("StaffMember[].skillLevel", i, p.skillLevel[static_cast<std::size_t>(k)], 0,
                     kSkillLevels - 1);
    }
}

void checkOffice(Checks& c, const GameState& s) {
    using namespace office;
    // One figure per roster slot, and each figure is the sprite of its own number.
    c.within("walkerCount", s.walkers.count, 0, kRosterSlots);
    for (int i = 0; i < s.walkers.count; ++i) {
        const Walker& w = s.walkers[i];
        c.within("Walker[].state", i, w.state, kWalkerFree, kWalkerToSeat);
        c.within("Walker[].seat", i, w.seat, 0, kLastSeat);
        c.within("Walker[].sitSeat", i, w.sitSeat, 0, kLastSeat);
        c.within("Walker[].loungeSpot", i, w.loungeSpot, -1, kLoungePlaces - 1);
        c.within("Walker[].node", i, w.node, 0, kCorridorNodes);
        c.within("Walker[].destNode", i, w.destNode, 0, kCorridorNodes);
        c.within("Walker[].targetX", i, w.targetX, -kSceneReach, kSceneReach);
        c.within("Walker[].targetY", i, w.targetY, -kSceneReach, kSceneReach);
        c.within("Walker[].offsetX", i, w.offsetX, -kSceneReach, kSceneReach);
        c.within("Walker[].offsetY", i, w.offsetY, -kSceneReach, kSceneReach);
        c.within("Walker[].depthBias", i, w.depthBias, -kSceneReach, kSceneReach);
        c.within("Walker[].facing", i, w.facing, 0, 4);
        c.within("Walker[].emote", i, w.emote, 0, kLastBalloon);
        if (w.activity == 2) c.within("Walker[].trainingSkill", i, w.trainingSkill, 0, s.skills.count - 1);
    }
    for (int k = 0; k < kSeatCapacity; ++k) {
        const Seat& seat = s.seats[static_cast<std::size_t>(k)];
        c.within("Seat[].occupant", k, seat.occupant, -1, s.walkers.count - 1);
        c.within("Seat[].screenFrame", k, seat.screenFrame, 0, kScreenFrames - 1);
    }
    for (int k = 0; k < kLoungeSpotCapacity; ++k)
        c.within("GameState.loungeSpotTaken[]", k, s.loungeSpotTaken[static_cast<std::size_t>(k)], 0, 1);

    const SpriteTable& sp = s.sprites;
    // Every figure's sprite must exist: the figures are the first sprites.
    if (s.walkers.count > 0)
        c.within("GameState.spriteCount", sp.spriteCount, s.walkers.count - 1, kSpriteCapacity - 1);
    c.within("GameState.drawListCount", sp.drawListCount, 0, kSpriteCapacity);
    c.within("GameState.visibleSpriteCount", sp.visibleSpriteCount, 0, kSpriteCapacity);
    c.within("GameState.lastSpriteId", sp.lastSpriteId, 0, kSpriteCapacity - 1);
    c.within("GameState.lastSpriteId2", sp.lastSpriteId2, 0, kSpriteCapacity - 1);
    for (int k = 0; k < kSpriteCapacity; ++k) {
        const Sprite& spr = sp.items[static_cast<std::size_t>(k)];
        c.within("Sprite[].x", k, spr.x, -kSceneReach, kSceneReach);
        c.within("Sprite[].y", k, spr.y, -kSceneReach, kSceneReach);
        c.within("Sprite[].srcX", k, spr.srcX, -kSheetReach, kSheetReach);
        c.within("Sprite[].srcY", k, spr.srcY, -kSheetReach, kSheetReach);
        c.within("Sprite[].width", k, spr.width, 0, kSheetReach);
        c.within("Sprite[].height", k, spr.height, 0, kSheetReach);
        c.within("Sprite[].drawList", k, spr.drawList, 0, kSpriteCapacity - 1);
        c.within("Sprite[].drawOrder", k, spr.drawOrder, 0, kSpriteCapacity - 1);
    }
    for (int k = 0; k < sp.spriteRegOrder.count; ++k)
        c.within("GameState.spriteRegOrder[]", k, sp.spriteRegOrder[k], 0, kSpriteCapacity - 1);
}

void checkCatalogues(Checks& c, const GameState& s) {
    for (int i = 0; i < s.hardware.count; ++i)
        c.within("GameHardware[].mediumCount", i, s.hardware[i].mediumCount, 0, kMediaPerConsole);
    for (int k = 0; k < s.rivalTitles.count; ++k)
        c.within("RivalTitle.rankOrder[]", k, s.rivalTitles.rankOrder[static_cast<std::size_t>(k)], 0,
                 s.rivalTitles.count - 1);
    for (int i = 0; i < s.titles.count; ++i)
        c.within("GameTitle[].chartEntry", i, s.titles[i].chartEntry, 0, s.rivalTitles.count - 1);
    for (int r = 0; r < kDevRooms; ++r)
        c.within("DevRoom[].state", r, s.devRooms[static_cast<std::size_t>(r)].state, 0, 2);
}

} // namespace

std::optional<std::string> loadedStateProblem(const GameState& s) {
    Checks c;
    checkCompany(c, s);
    checkSettings(c, s);
    checkPeople(c, s);
    checkOffice(c, s);
    checkCatalogues(c, s);
    return c.problem;
}

} // namespace xl
