// The records' field lists: every member of every saved record is named by its list, and the lists
// break lines where the save file does.

#include "core/game_state.h"
#include "members.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace xl {
namespace {

using test::forEachMember;

// Lets the coverage checks below tell a std::array, which they walk element by element, from any
// other class.
template <class T> struct IsStdArray : std::false_type {};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};

// Walks a list as the save file would (every row up to its count, one past the count included) and
// notes the address of every value it meets, the ones the file leaves out as well.
class AddressVisitor {
public:
    // Named values, with or without one or two indices, are visited in full, so a listed record
    // among them is walked by its own list.
    template <class V> void operator()(const char*, V& v) { visit(v); }
    template <class V> void operator()(const char*, int, V& v) { visit(v); }
    template <class V> void operator()(const char*, int, int, V& v) { visit(v); }
    // Line breaks do not matter for coverage.
    void endLine() {}
    // A record the file leaves out is still walked by its own list.
    template <class V> void transient(const char*, V& v) { visit(v); }
    // An indexed transient value is marked as one block, even when it is a listed record.
    template <class V> void transient(const char*, int, V& v) { mark(v); }
    // Carried, elsewhere and file-only values count as covered and are marked whole.
    template <class V> void carried(const char*, V& v) { mark(v); }
    template <class V> void elsewhere(const char*, V& v) { mark(v); }
    template <class V> void fileOnly(const char*, int, V& v) { mark(v); }

    // Only the count field is marked here; the rows go through table or wholeTable.
    template <class T, std::size_t N> void count(const char*, Table<T, N>& t) { mark(t.count); }
    void count(const char*, int& n, int) { mark(n); }
    template <class T, std::size_t N, class Fn = ListRow>
    void table(const char* name, Table<T, N>& t, Fn fn = {}) {
        // Walks rows 0 through count, capped at the last row. With N = 10, a count of 3 walks rows
        // 0..3 and a count of 10 walks rows 0..9.
        rows(name, t.items, std::min(t.count, static_cast<int>(N) - 1), fn);
    }
    template <class T, std::size_t N> void wholeTable(const char* name, Table<T, N>& t) {
        // Every row is walked whatever the count.
        rows(name, t.items, static_cast<int>(N) - 1);
    }
    template <class A, class Fn = ListRow> void rows(const char*, A& a, int last, Fn fn = {}) {
        for (int i = 0; i <= last; ++i) {
            auto& row = a[static_cast<std::size_t>(i)];
            // A plain value row is marked directly. Any other row is handed to fn together with
            // this visitor and its index.
            if constexpr (FieldValue<std::remove_cvref_t<decltype(row)>>)
                mark(row);
            else
                fn(*this, row, i);
        }
    }
    // The record's fields are reached through fn, which receives this visitor.
    template <class R, class Fn> void record(const char*, R& r, Fn fn) { fn(*this, r); }

    // A value visited as a whole.
    template <class M> bool visited(const M& m) const {
        // The entry at m's address must also have m's size. If a struct's first member was marked,
        // the struct itself does not count as visited because the sizes differ.
        const auto it = seen_.find(reinterpret_cast<const char*>(&m));
        return it != seen_.end() && it->second == sizeof(M);
    }
    // Some part of m was visited.
    template <class M> bool touched(const M& m) const {
        // Half-open ranges overlap. For example, m at 1000 with size 400, and a mark at 1396 with
        // size 4: 1396 < 1400 and 1400 > 1000, so m is touched.
        const char* begin = reinterpret_cast<const char*>(&m);
        for (const auto& [start, size] : seen_)
            if (start < begin + sizeof(M) && start + size > begin) return true;
        return false;
    }

private:
    template <class V> void visit(V& v) {
        // A listed record is walked by its own transfer, so only its leaf values are marked, never
        // the record as a whole.
        if constexpr (Listed<std::remove_const_t<V>>)
            transfer(*this, v);
        else
            mark(v);
    }
    // Keyed by address, so a later mark at the same address replaces the size that was stored
    // before.
    template <class V> void mark(V& v) { seen_[reinterpret_cast<const char*>(&v)] = sizeof(V); }

    // Maps the start address of each marked value to the byte size it was marked with.
    std::map<const char*, std::size_t> seen_;
};

// Every value of m, down through arrays and nested records, was visited on its own.
template <class M>
void expectEveryValueVisited(const M& m, const AddressVisitor& io, const std::string& where) {
    // Recurses through std::array elements and aggregate members, building a path such as
    // "StaffMember member 2[3]". Leaves must be visited whole and on their own.
    if constexpr (IsStdArray<M>::value) {
        for (std::size_t k = 0; k < m.size(); ++k)
            expectEveryValueVisited(m[k], io, where + "[" + std::to_string(k) + "]");
    } else if constexpr (std::is_class_v<M> && std::is_aggregate_v<M>) {
        int k = 0;
        forEachMember(m, [&](const auto& member) {
            expectEveryValueVisited(member, io, where + " member " + std::to_string(k++));
        });
    } else {
        EXPECT_TRUE(io.visited(m)) << where << " is missing from its list";
    }
}

// The list of a record, with whatever values from outside it the list takes.
template <class R, class... Extra> void expectListCovers(const char* record, Extra&... extra) {
    // make_unique<R>() value-initialises the record, so every table in it starts at the count its
    // initialiser gives.
    auto r = std::make_unique<R>();
    AddressVisitor io;
    // The extra values are passed after the record because some lists take them from outside it.
    // Only the record's own values are checked afterwards.
    transfer(io, *r, extra...);
    expectEveryValueVisited(*r, io, record);
}

TEST(FieldLists, NameEveryMemberOfEverySavedRecord) {
    // scratch is the outside value taken by the StaffMember and RivalTitle lists. The save file
    // names it GameState.skillCountScratch in the StaffMember lines below.
    int scratch = 0;
    // Taken by OwnHardware's list, where the file names it GameState.reserved.
    double reserved = 0;
    expectListCovers<HardwareMedium>("HardwareMedium");
    expectListCovers<GameHardware>("GameHardware");
    expectListCovers<GameGenre>("GameGenre");
    expectListCovers<GameTheme>("GameTheme");
    expectListCovers<NamePool>("NamePool");
    expectListCovers<DevComputer>("DevComputer");
    expectListCovers<AdMedium>("AdMedium");
    expectListCovers<TargetAge>("TargetAge");
    expectListCovers<Skill>("Skill");
    expectListCovers<MangaTitle>("MangaTitle");
    expectListCovers<TenantKind>("TenantKind");
    expectListCovers<RaceHorse>("RaceHorse");
    expectListCovers<Jockey>("Jockey");
    expectListCovers<StaffMember>("StaffMember", scratch);
    expectListCovers<Secretary>("Secretary");
    expectListCovers<SecretarySettings>("SecretarySettings");
    expectListCovers<GameTitle>("GameTitle");
    expectListCovers<RivalTitle>("RivalTitle", scratch);
    expectListCovers<RivalMarket>("RivalMarket");
    expectListCovers<DevRoom>("DevRoom");
    expectListCovers<ProjectDraft>("ProjectDraft");
    expectListCovers<RoomLamp>("RoomLamp");
    expectListCovers<AwardShow>("AwardShow");
    expectListCovers<Walker>("Walker");
    expectListCovers<Seat>("Seat");
    expectListCovers<Sprite>("Sprite");
    expectListCovers<Loan>("Loan");
    expectListCovers<TenantSlot>("TenantSlot");
    expectListCovers<TenantCosts>("TenantCosts");
    expectListCovers<TenantState>("TenantState");
    expectListCovers<OwnHardware>("OwnHardware", reserved);
    expectListCovers<WindowPlace>("WindowPlace");
}

// Every member of the state is reached by its list: plain values exactly, tables and arrays at least
// in part (their rows are checked by the records' own lists above).
template <class M> void expectReached(const M& m, const AddressVisitor& io, const std::string& where) {
    // Tables are recognised by having items and count. Only a partial overlap is required for
    // them, because the visitor walks rows only up to count + 1.
    if constexpr (IsStdArray<M>::value || requires {
                      m.items;
                      m.count;
                  }) {
        // For an empty table, that means the count and row 0 at most.
        EXPECT_TRUE(io.touched(m)) << where << " is not reached by the state's list";
    } else if constexpr (std::is_class_v<M> && std::is_aggregate_v<M>) {
        int k = 0;
        forEachMember(m, [&](const auto& member) {
            expectReached(member, io, where + " member " + std::to_string(k++));
        });
    } else {
        // A plain value of the state has to be visited exactly, at its own address and size.
        EXPECT_TRUE(io.visited(m)) << where << " is missing from the state's list";
    }
}

TEST(FieldLists, TheStatesListReachesEveryValueOfTheState) {
    auto s = std::make_unique<GameState>();
    AddressVisitor io;
    transfer(io, *s);
    // Each base part of GameState is checked separately, through a reference to that base.
    expectReached(static_cast<const CoreState&>(*s), io, "CoreState");
    expectReached(static_cast<const WorldTables&>(*s), io, "WorldTables");
    expectReached(static_cast<const StaffTables&>(*s), io, "StaffTables");
    expectReached(static_cast<const DevTables&>(*s), io, "DevTables");
    expectReached(static_cast<const OfficeTables&>(*s), io, "OfficeTables");
    expectReached(static_cast<const CompanyTables&>(*s), io, "CompanyTables");
    // The company and the calendar are listed by the state's list, so they are checked value by value.
    expectEveryValueVisited(s->company, io, "CompanyState");
    expectEveryValueVisited(s->calendar, io, "GameCalendar");
}

// The names of the values the save file writes, line by line.
class LineNames {
public:
    // One entry per line that endLine closed, each holding that line's names joined by commas.
    std::vector<std::string> lines;

    template <class V> void operator()(const char* name, V& v) { value(name, v); }
    template <class V> void operator()(const char* name, int, V& v) { value(name, v); }
    // A value with two indices adds only its name and is never descended into, even when it is
    // listed.
    template <class V> void operator()(const char* name, int, int, V&) { add(name); }
    // Pushes the current line even when it is empty, then starts a new one.
    void endLine() {
        lines.push_back(line_);
        line_.clear();
    }
    // Transient, carried and elsewhere values write nothing, so they never appear in the lines.
    template <class... A> void transient(A&&...) {}
    template <class... A> void carried(A&&...) {}
    template <class... A> void elsewhere(A&&...) {}
    // File-only values and counts are written to the file, so their names appear on the current
    // line.
    template <class V> void fileOnly(const char* name, int, V&) { add(name); }
    template <class... A> void count(const char* name, A&&...) { add(name); }
    template <class T, std::size_t N, class Fn = ListRow>
    void table(const char* name, Table<T, N>& t, Fn fn = {}) {
        // Walks rows 0 through count, so a table with count 0 contributes the lines of one row.
        rows(name, t.items, t.count, fn);
    }
    template <class T, std::size_t N> void wholeTable(const char* name, Table<T, N>& t) {
        rows(name, t.items, static_cast<int>(N) - 1);
    }
    template <class A, class Fn = ListRow> void rows(const char* name, A& a, int last, Fn fn = {}) {
        for (int i = 0; i <= last; ++i) {
            auto& row = a[static_cast<std::size_t>(i)];
            // Each plain value row becomes a line of its own. This is how a list ends in eleven
            // "skillLevel" lines.
            if constexpr (FieldValue<std::remove_cvref_t<decltype(row)>>)
                add(name), endLine();
            else
                fn(*this, row, i);
        }
    }
    template <class R, class Fn> void record(const char*, R& r, Fn fn) { fn(*this, r); }

private:
    // A listed record contributes its own list's names and line breaks, not its field name.
    template <class V> void value(const char* name, V& v) {
        if constexpr (Listed<std::remove_const_t<V>>)
            transfer(*this, v);
        else
            add(name);
    }
    void add(const char* name) {
        // Commas go only between names, so no line begins with one.
        if (!line_.empty()) line_ += ',';
        line_ += name;
    }
    std::string line_;
};

template <class R, class... Extra> std::vector<std::string> linesOf(Extra&... extra) {
    // Value-initialised on the stack, so tables start at their initial counts.
    R r{};
    LineNames io;
    transfer(io, r, extra...);
    return io.lines;
}

std::vector<std::string> repeat(const std::string& line, int times) {
    // times must not be negative, because it is cast to size_t.
    return std::vector<std::string>(static_cast<std::size_t>(times), line);
}

// Takes a by value and appends b, so a literal list can be followed by repeated row lines.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each expected list is the exact line layout of the file. Moving a field to another line or
// reordering fields fails here.
TEST(FieldLists, BreakLinesWhereTheSaveFileDoes) {
    EXPECT_EQ(
        linesOf<Walker>(),
        (std::vector<std::string>{
            "state,look,targetX,targetY,reserveA,reserveB,reserveC,stepDir,stepTick,dirLatched,reserveD",
            "pose,reserveE,node,destNode,seat,sitSeat,animTick,facing,offsetX,offsetY,depthBias,useOffset",
            "loungeSpot,idleVariant,spare263,bubbleTick,workQuality,workKind,chargeTimer,charge",
            "seated,activity,trainingSkill,trainingPoints,workTimer,skillActive",
            "idling,emoteSprite,emote,emoteTick",
            "applyPending,skillId",
            "skillTimer,restReturnSeat,restingForStress",
        }));
    int scratch = 0;
    // The outside int appears at the head of the third line as GameState.skillCountScratch: four
    // lines, then eleven skill-level lines.
    EXPECT_EQ(linesOf<StaffMember>(scratch),
              (std::vector<std::string>{
                   "name,fun,originality,graphics,music,accuracy,devSpeed,talent,level,contractFee,salary,"
                   "baseSalary,portrait",
                   "experience,expToNext,stress,employed",
                   "GameState.skillCountScratch,skillListScratch,rosterSlot,growth",
                   "tiredNoticeShown,headhuntTarget,skillSlots",
               } +
               repeat("skillLevel", 11)));
    EXPECT_EQ(linesOf<GameHardware>(),
              (std::vector<std::string>{
                   "id,name,bits,status,reserveFlag,growthFactor,reserveAmount,licensed,maker,licenceFee",
                   "devWork,devCost,mediumCount,description,installedBase",
                   "launchCountdown",
                   "launchText,growthWeeks,growthMomentum",
                   "endCountdown",
               } +
               repeat("capacity,unitPrice,name", 9)));
    // One header line, then four identical lines of four names each.
    EXPECT_EQ(linesOf<Skill>(), (std::vector<std::string>{"name,owned,description,price"} +
                                 repeat("trainingNeed,useCost,chargeTicks,learnCost", 4)));
    EXPECT_EQ(linesOf<DevRoom>(), (std::vector<std::string>{
                                      "weekCount,kind,source",
                                      "boardSprite,gaugeSprite,bonusFlag",
                                      "state,nearlyDoneNoticed",
                                      "workTotal,workDone,bugs",
                                      "fun,originality,music,graphics",
                                      "hwTargetA,hwTargetB,hwTargetC,hwTargetD",
                                      "focusFun,focusOriginality,focusMusic,focusGraphics",
                                      "console,genre,theme",
                                      "targetAge,spare141,phase,fame",
                                      "capacity,magazineCovered",
                                      "skillUses,skillUses,skillUses,skillUses,skillUses,skillUses",
                                      "outOfService,outOfServiceWeeks,adCount",
                                      "hwPartDoneA,hwPartDoneB,hwPartDoneC,hwPartDoneD,spare159,spare160",
                                  }));
    // The outside double sits between stock and price on the single line.
    double reserved = 0;
    EXPECT_EQ(linesOf<OwnHardware>(reserved),
              std::vector<std::string>{"released,stock,GameState.reserved,price,medium,formFactor"});
}

TEST(FieldLists, TheStateStartsWithTheCompanyAndEndsWithTheWindows) {
    auto s = std::make_unique<GameState>();
    LineNames io;
    transfer(io, *s);
    // 17 = the six named lines below plus eleven "GameState.windowOpen" lines.
    const std::vector<std::string> head(io.lines.begin(), io.lines.begin() + 17);
    EXPECT_EQ(head, (std::vector<std::string>{
                         "GameState.versionText,GameState.titleText",
                         "CompanyState.funds,CompanyState.companyName,GameCalendar.year,GameCalendar.month,"
                         "GameCalendar.week",
                         "CompanyState.productivity,CompanyState.fame,CompanyState.genreLibraryLevel,"
                         "CompanyState.strengthenCost,CompanyState.strengthenedThisWeek",
                         "CompanyState.releasedThisWeek,GameCalendar.monthSprite,GameCalendar.weekSprite,"
                         "CompanyState.hallOfFameCount,CompanyState.casinoCoins",
                         "GameState.iconAnimState,GameState.iconAnimFrame,GameState.moneyFormat",
                         "GameState.statusTicker,GameState.statusText",
                     } +
                     repeat("GameState.windowOpen", 11)));
    // The last 16 lines are one "state,top,left,width,height" line per placement row.
    const std::vector<std::string> tail(io.lines.end() - 16, io.lines.end());
    EXPECT_EQ(tail, repeat("state,top,left,width,height", 16));
    // The empty state's tables still carry their one record past the count.
    const auto people = std::find(io.lines.begin(), io.lines.end(),
                                  "personCount,GameState.schoolGradFirst,GameState.schoolGradLast,"
                                  "GameState.poachTimer");
    ASSERT_NE(people, io.lines.end());
    // people + 2 is the first of the 15 StaffMember lines: four named lines plus eleven skill
    // levels.
    EXPECT_EQ(*(people + 2),
              "name,fun,originality,graphics,music,accuracy,devSpeed,talent,level,contractFee,salary,"
              "baseSalary,portrait");
    // 2 + 15 steps past the one staff row of the empty state, which is where the name-pool list
    // begins.
    EXPECT_EQ(*(people + 2 + 15), "namePoolCount");
}

} // namespace
} // namespace xl
