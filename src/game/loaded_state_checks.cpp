/*
 * Validates a game state after a save file has been read over a fresh game. LoadedStateCheck is
 * built on the fresh state: a ReferenceWalk passed through transfer collects every field that
 * names a list entry or sprite, and the addresses of sprite fields already set are kept.
 * problem(), called on that same object, first runs the range checks through Checks and stops at
 * the first failure, naming its line from the value places. It then tests every reference against
 * refRange, allowing −1 only where the field may name nothing.
 */
#include "game/loaded_state_checks.h"

#include "core/money_text.h"
#include "dev/trade_show.h"
#include "game/new_game.h"
#include "office/office_layout.h"
#include "office/office_tables.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <type_traits>

namespace xl {

namespace {

// The figures of a scene stay within a few screens of the office; a figure far beyond would take
// its walk arithmetic past the range of a whole number.
constexpr int kSceneReach = 30000;
// The largest sprite sheet is well below this.
constexpr int kSheetReach = 10000;
constexpr int kLastBalloon = 16;
constexpr int kLastLoan = 4;
// Caps TenantKind references at the scene's pictures: with 12 tenant kinds the range is 0..8, with
// 5 kinds 0..4.
constexpr int kTenantPictures = 9;
// A desk screen's pictures, one below the other on the sheet.
constexpr int kScreenFrames = 3;

// Walks the lists of a state and collects what they name as references, with their paths.
class ReferenceWalk {
public:
    // Each entry holds the field's path, the address of its value in the walked state, the kind it
    // names and whether −1 is allowed.
    std::vector<Reference> found;

    // A field named by a plain string is a reference only when it is a sprite field; a RefName
    // carries its target kind.
    template <class V> void operator()(const char* name, const V& v) { plain(name, -1, v); }
    template <class V> void operator()(const RefName& name, const V& v) { named(name, -1, v); }
    template <class V> void operator()(const char* name, int i, const V& v) { plain(name, i, v); }
    template <class V> void operator()(const RefName& name, int i, const V& v) { named(name, i, v); }
    // Entries with two indices are never references and are skipped.
    template <class V> void operator()(const char*, int, int, const V&) {}
    void endLine() {}
    // What the file does not carry keeps the value the new game gave it; what it carries elsewhere
    // is visited there.
    template <class... A> void transient(A&&...) {}
    template <class... A> void carried(A&&...) {}
    template <class... A> void elsewhere(A&&...) {}
    template <class... A> void fileOnly(A&&...) {}
    template <class... A> void count(A&&...) {}

    // Only rows 0..count − 1 are visited, so slots past the count are never checked; a count of 0
    // visits none.
    template <class T, std::size_t N, class Fn = ListRow>
    void table(const char* name, const Table<T, N>& t, Fn fn = {}) {
        rows(name, t.items, t.count - 1, fn);
    }
    template <class T, std::size_t N> void table(const RefName& name, const Table<T, N>& t) {
        for (int i = 0; i < t.count; ++i) named(name, i, t.items[static_cast<std::size_t>(i)]);
    }
    template <class T, std::size_t N> void wholeTable(const char* name, const Table<T, N>& t) {
        table(name, t);
    }
    // A row that is a plain value is checked under name[i]; any other row gets "name[i]." pushed
    // as the prefix while fn walks its fields.
    template <class A, class Fn = ListRow> void rows(const char* name, const A& a, int last, Fn fn = {}) {
        for (int i = 0; i <= last; ++i) {
            const auto& row = a[static_cast<std::size_t>(i)];
            if constexpr (FieldValue<std::remove_cvref_t<decltype(row)>>) {
                plain(name, i, row);
            } else {
                prefix_.push_back(path(name, i) + ".");
                fn(*this, row, i);
                prefix_.pop_back();
            }
        }
    }
    template <class R, class Fn> void record(const char* name, const R& r, Fn fn) {
        prefix_.push_back(path(name, -1) + ".");
        fn(*this, r);
        prefix_.pop_back();
    }

private:
    // The top prefix already holds the whole path: prefix "a[1].", name "b" and index 2 give
    // "a[1].b[2]", and index −1 adds no brackets.
    std::string path(const char* name, int i) const {
        std::string p = prefix_.empty() ? std::string() : prefix_.back();
        p += name;
        if (i >= 0) p += "[" + std::to_string(i) + "]";
        return p;
    }
    // Listed types are walked field by field through transfer. An int becomes a sprite reference
    // only if isSpriteField accepts its name, and may be −1 only if it holds −1 when walked.
    template <class V> void plain(const char* name, int i, const V& v) {
        if constexpr (Listed<V>) {
            prefix_.push_back(path(name, i) + ".");
            transfer(*this, v);
            prefix_.pop_back();
        } else if constexpr (std::is_same_v<V, int>) {
            if (isSpriteField(name)) found.push_back({path(name, i), &v, Ref::Sprite, v == -1});
        }
    }
    // Every RefName field must be an int; one naming Ref::Nothing is not recorded.
    template <class V> void named(const RefName& name, int i, const V& v) {
        static_assert(std::is_same_v<V, int>, "a reference is a whole number");
        if (name.to != Ref::Nothing) found.push_back({path(name, i), &v, name.to, name.orNone});
    }

    std::vector<std::string> prefix_;
};

// Keeps only the first failure, because within and fail both return at once when problem is set.
class Checks {
public:
    explicit Checks(const std::vector<ValuePlace>& places) : places_(places) {}

    std::optional<std::string> problem;

    // `v` must lie in lo..hi; the index i fills the "[]" of its name.
    template <class V> void within(const char* what, int i, const V& v, double lo, double hi) {
        if (problem || (v >= lo && v <= hi)) return;
        std::string name = what;
        // The index goes between the brackets, so "StaffMember[].level" with i = 3 becomes
        // "StaffMember[3].level"; a name without "[]" stays as it is.
        if (const auto at = name.find("[]"); at != std::string::npos) name.insert(at + 1, std::to_string(i));
        fail(name, &v, "is out of range");
    }
    template <class V> void within(const char* what, const V& v, double lo, double hi) {
        within(what, -1, v, lo, hi);
    }
    void fail(std::string name, const void* value, const std::string& what) {
        if (problem) return;
        // The line is added only when the value's address was recorded while the file was read.
        if (const ValuePlace* at = placeOf(places_, value)) name += " on line " + std::to_string(at->line);
        problem = name + " " + what;
    }

private:
    const std::vector<ValuePlace>& places_;
};

void checkCompany(Checks& c, const GameState& s) {
    if (companyNameProblem(s.company.companyName))
        c.fail("CompanyState.companyName", &s.company.companyName, "is no name the name window takes");
    c.within("GameCalendar.year", s.calendar.year, 1, 10000);
    c.within("GameCalendar.month", s.calendar.month, 1, 12);
    c.within("GameCalendar.week", s.calendar.week, 1, 4);
    c.within("GameCalendar.weekTick", s.calendar.weekTick, 0, 10000);
    for (int k = 0; k < kLoanSlots; ++k)
        c.within("Loan[].tier", k, s.loans[static_cast<std::size_t>(k)].tier, 0, kLastLoan);
    const SecretarySettings& secretary = s.secretarySettings;
    c.within("SecretarySettings.autoRaise", secretary.autoRaise, 0, SecretarySettings::kAutoRaiseChoices - 1);
    c.within("SecretarySettings.restAt", secretary.restAt, 0, SecretarySettings::kRestChoices - 1);
    c.within("SecretarySettings.returnAt", secretary.returnAt, 0, SecretarySettings::kReturnChoices - 1);
    // One console of its own per game, home or handheld, cartridge or CD-ROM.
    c.within("OwnHardware.released", s.ownHardware.released, 0, 1);
    c.within("OwnHardware.formFactor", s.ownHardware.formFactor, 0, 1);
    c.within("OwnHardware.medium", s.ownHardware.medium, 0, 1);
    // The rows of the tenant choice window, one for each tenant kind.
    c.within("GameState.tenantListCount", s.tenantListCount, 0, kTenantListRows);
}

void checkSettings(Checks& c, const GameState& s) {
    c.within("GameState.moneyFormat", s.moneyFormat, kMoneyOkuMan, kMoneyComma);
    c.within("GameState.sceneZoom", s.sceneZoom, 0, 1);
    c.within("GameState.sceneScrollX", s.sceneScrollX, -kSceneReach, kSceneReach);
    c.within("GameState.sceneScrollY", s.sceneScrollY, -kSceneReach, kSceneReach);
    c.within("GameState.toolWindowPage", s.toolWindowPage, kToolPageCompany, kToolPageWorkstation);
    c.within("GameState.statusTicker", s.statusTicker, -1, 1000);
    // The show window resets this step to 0 on reaching kGamedexCaptionSteps, so a saved value
    // never equals it.
    c.within("GameState.gamedexCaptionStep", s.gamedexCaptionStep, 0, kGamedexCaptionSteps - 1);
    // The window icon's five animations.
    c.within("GameState.iconAnimState", s.iconAnimState, 0, 4);
    c.within("GameState.iconAnimFrame", s.iconAnimFrame, 0, 1000);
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
        c.within("StaffMember[].skillSlots", i, p.skillSlots, 0, kMostSkillSlots);
        for (int k = 0; k < kSavedSkillLevels; ++k)
            c.within("StaffMember[].skillLevel", i, p.skillLevel[static_cast<std::size_t>(k)], 0,
                     kSkillLevels - 1);
    }
}

void checkOffice(Checks& c, const GameState& s) {
    // One figure per roster slot, and each figure is the sprite of its own number.
    c.within("walkerCount", s.walkers.count, 0, kRosterSlots);
    for (int i = 0; i < s.walkers.count; ++i) {
        const Walker& w = s.walkers[i];
        c.within("Walker[].state", i, w.state, kWalkerFree, kWalkerToSeat);
        c.within("Walker[].targetX", i, w.targetX, -kSceneReach, kSceneReach);
        c.within("Walker[].targetY", i, w.targetY, -kSceneReach, kSceneReach);
        c.within("Walker[].offsetX", i, w.offsetX, -kSceneReach, kSceneReach);
        c.within("Walker[].offsetY", i, w.offsetY, -kSceneReach, kSceneReach);
        c.within("Walker[].depthBias", i, w.depthBias, -kSceneReach, kSceneReach);
        c.within("Walker[].facing", i, w.facing, 0, 4);
        c.within("Walker[].emote", i, w.emote, 0, kLastBalloon);
    }
    for (int k = 0; k < kSeatCapacity; ++k)
        c.within("Seat[].screenFrame", k, s.seats[static_cast<std::size_t>(k)].screenFrame, 0,
                 kScreenFrames - 1);
    for (int k = 0; k < kLoungeSpotCapacity; ++k)
        c.within("GameState.loungeSpotTaken[]", k, s.loungeSpotTaken[static_cast<std::size_t>(k)], 0, 1);

    // spriteCount is read as the highest sprite index in use: five figures need at least 4. With
    // no figures it gets no bound here.
    const SpriteTable& sp = s.sprites;
    // Every figure's sprite must exist: the figures are the first sprites.
    if (s.walkers.count > 0)
        c.within("GameState.spriteCount", sp.spriteCount, s.walkers.count - 1, kSpriteCapacity - 1);
    c.within("GameState.drawListCount", sp.drawListCount, 0, kSpriteCapacity);
    c.within("GameState.visibleSpriteCount", sp.visibleSpriteCount, 0, kSpriteCapacity);
    c.within("GameState.lastSpriteId", sp.lastSpriteId, 0, kSpriteCapacity - 1);
    c.within("GameState.lastSpriteId2", sp.lastSpriteId2, 0, kSpriteCapacity - 1);
    // Every sprite slot up to the capacity is checked, used or not.
    for (int k = 0; k < kSpriteCapacity; ++k) {
        const Sprite& spr = sp.items[static_cast<std::size_t>(k)];
        c.within("Sprite[].x", k, spr.x, -kSceneReach, kSceneReach);
        c.within("Sprite[].y", k, spr.y, -kSceneReach, kSceneReach);
        c.within("Sprite[].srcX", k, spr.srcX, -kSheetReach, kSheetReach);
        c.within("Sprite[].srcY", k, spr.srcY, -kSheetReach, kSheetReach);
        c.within("Sprite[].width", k, spr.width, 0, kSheetReach);
        c.within("Sprite[].height", k, spr.height, 0, kSheetReach);
    }
}

void checkCatalogues(Checks& c, const GameState& s) {
    for (int i = 0; i < s.hardware.count; ++i)
        c.within("GameHardware[].mediumCount", i, s.hardware[i].mediumCount, 0, kMediaPerConsole);
    for (int r = 0; r < kDevRooms; ++r)
        c.within("DevRoom[].state", r, s.devRooms[static_cast<std::size_t>(r)].state, 0, 2);
}

} // namespace

// Each kind's valid indices, both ends included. A list with no entries yields {0, −1}, which no
// value fits, so its references pass only as an allowed −1.
RefRange refRange(const GameState& s, Ref to) {
    using namespace office;
    switch (to) {
    case Ref::Nothing:
        return {INT_MIN, INT_MAX};
    case Ref::Person:
        return {0, s.people.count - 1};
    case Ref::RosterSlot:
        return {0, s.walkers.count - 1};
    case Ref::Title:
        return {0, s.titles.count - 1};
    case Ref::ChartEntry:
        return {0, s.rivalTitles.count - 1};
    case Ref::Console:
        return {0, s.hardware.count - 1};
    case Ref::Medium:
        return {0, kMediaPerConsole - 1};
    case Ref::Genre:
        return {0, s.genres.count - 1};
    case Ref::Theme:
        return {0, s.themes.count - 1};
    case Ref::TargetAge:
        return {0, s.targetAges.count - 1};
    case Ref::Skill:
        return {0, s.skills.count - 1};
    case Ref::Secretary:
        return {0, s.secretaries.count - 1};
    case Ref::DevComputer:
        return {0, s.devComputers.count - 1};
    case Ref::Manga:
        return {0, s.manga.count - 1};
    case Ref::TenantKind:
        // The scene draws a tenant from its own pictures.
        return {0, std::min(s.tenantKinds.count, kTenantPictures) - 1};
    case Ref::TenantSlot:
        return {0, kTenantSlots - 1};
    case Ref::Seat:
        return {0, kLastSeat};
    case Ref::LoungePlace:
        return {0, kLoungePlaces - 1};
    case Ref::Node:
        return {0, kCorridorNodes};
    case Ref::Sprite:
        // Sprite 0 is the first figure: no field named for a sprite names it.
        return {1, s.sprites.spriteCount};
    case Ref::SpriteSlot:
        // Unlike Ref::Sprite, a sprite slot may be 0.
        return {0, s.sprites.spriteCount};
    case Ref::Nominee:
        return {0, kAwardNominees - 1};
    }
    // Reached only by a value outside the enumeration; the empty range rejects everything but an
    // allowed −1.
    return {0, -1};
}

// The references point into `state` and stay valid only as long as it lives.
std::vector<Reference> referencesOf(const GameState& state) {
    ReferenceWalk walk;
    transfer(walk, state);
    return std::move(walk.found);
}

// The kept pointers are addresses inside `fresh`, so problem() recognises them only when given
// that same object after the file has been read into it.
LoadedStateCheck::LoadedStateCheck(const GameState& fresh) {
    for (const Reference& r : referencesOf(fresh))
        if (r.to == Ref::Sprite && !r.orNone) spritesKept_.push_back(r.value);
    // std::less gives pointers the total order that binary_search needs.
    std::sort(spritesKept_.begin(), spritesKept_.end(), std::less<const int*>());
}

std::optional<std::string> LoadedStateCheck::problem(const GameState& s,
                                                     const std::vector<ValuePlace>& places) const {
    Checks c(places);
    checkCompany(c, s);
    checkSettings(c, s);
    checkPeople(c, s);
    checkOffice(c, s);
    checkCatalogues(c, s);
    // Range failures are reported first, so the counts that refRange reads have already been
    // checked when the references are tested.
    if (c.problem) return c.problem;
    for (const Reference& r : referencesOf(s)) {
        // A sprite field the fresh game had already set must name a real sprite; any other sprite
        // field may be −1.
        const bool orNone = r.to == Ref::Sprite
                                ? !std::binary_search(spritesKept_.begin(), spritesKept_.end(), r.value,
                                                      std::less<const int*>())
                                : r.orNone;
        const RefRange range = refRange(s, r.to);
        const int v = *r.value;
        if ((v >= range.first && v <= range.last) || (orNone && v == -1)) continue;
        // The first bad reference ends the check with its path and line.
        c.fail(r.path, r.value, "is out of range");
        return c.problem;
    }
    return std::nullopt;
}

} // namespace xl
