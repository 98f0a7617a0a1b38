#pragma once
// Projects and released titles: development rooms, own titles and the rival market list.

#include "core/table.h"
#include "core/transfer.h"

#include <array>
#include <string>

namespace xl {

constexpr int kWeeklySalesHistory = 13; // GameTitle.weeklySales: [0] this week, [1..12] the weeks before
constexpr int kTitleCapacity = 257;
constexpr int kRivalReleaseBlocks = 17; // RivalMarket.blockWeek 0..16; the schedule uses 0..7

// What a title's or a project's source names: the base title of a sequel (kind 1), the manga of an
// adaptation (kind 2); an own invention has none.
constexpr Ref sourceRef(int kind) {
    return kind == 1 ? Ref::Title : kind == 2 ? Ref::Manga : Ref::Nothing;
}

// One game the company has released. Quality values are fixed at release; sales, stock, fame and the
// event fields change afterwards.
// GameTitle.recallState: the consumer group's investigation and its verdict.
enum RecallState : int { kRecallNone = 0, kRecallChecked = 1, kRecallOrdered = 2, kRecallCleared = 3 };

struct GameTitle {
    std::string name;
    int kind = 0;   // 0 own invention, 1 sequel, 2 manga adaptation
    int source = 0; // kind 1: base GameTitle index; kind 2: MangaTitle index
    int sequelNumber = 0;
    std::string seriesName;
    int hasSequel = 0;
    int console = 0;
    int targetAge = 0;
    int genre = 0;
    int theme = 0;
    double fun = 0;
    double originality = 0;
    double music = 0;
    double graphics = 0;
    double bugs = 0;
    double capacity = 0;
    int mediaTier = 0;
    double fame = 0;
    int magazineCovered = 0;
    int adCount = 0;
    double appeal = 0;
    int bonusFlag = 0;
    double price = 0;
    double unitsSold = 0;
    double stock = 0;
    std::array<double, kWeeklySalesHistory> weeklySales{};
    double popularity = 0;
    int salesActive = 0;
    int status = 0; // 2 = released; every list of released titles selects it
    std::string releaseDate;
    int releaseYear = 0;
    int chartEntry = -1;
    int milestone = 0;
    int recallState = kRecallNone;
    int recallCountdown = 0;
    int hallOfFame = 0;
    int award = 0; // 0 none, 1 best, 2 runner-up, 3 music, 4 graphics, 5 worst
    double spare166 = 0;
    double spare186 = 0;
    double spare189 = 0;

    bool operator==(const GameTitle&) const = default;
};

template <class IO, RecordOf<GameTitle> W> void transfer(IO& io, W& w) {
    io("fun", w.fun), io("originality", w.originality), io("music", w.music), io("graphics", w.graphics),
        io("capacity", w.capacity), io.endLine();
    io("spare166", w.spare166), io("bugs", w.bugs), io(ref("targetAge", Ref::TargetAge), w.targetAge),
        io("popularity", w.popularity), io("salesActive", w.salesActive), io.endLine();
    io(ref("console", Ref::Console), w.console), io(refOrNone("genre", Ref::Genre), w.genre),
        io(refOrNone("theme", Ref::Theme), w.theme), io("bonusFlag", w.bonusFlag), io.endLine();
    io(ref("mediaTier", Ref::Medium), w.mediaTier), io("fame", w.fame), io("releaseDate", w.releaseDate),
        io.endLine();
    io("magazineCovered", w.magazineCovered), io("appeal", w.appeal), io.endLine();
    io("adCount", w.adCount), io("status", w.status), io("name", w.name), io("price", w.price),
        io("unitsSold", w.unitsSold), io("stock", w.stock), io.endLine();
    io("spare186", w.spare186), io(ref("chartEntry", Ref::ChartEntry), w.chartEntry),
        io("milestone", w.milestone), io.endLine();
    io("spare189", w.spare189), io("releaseYear", w.releaseYear), io("recallState", w.recallState),
        io("recallCountdown", w.recallCountdown), io.endLine();
    io("hallOfFame", w.hallOfFame), io("award", w.award), io("kind", w.kind),
        io(ref("source", sourceRef(w.kind)), w.source), io("sequelNumber", w.sequelNumber),
        io("hasSequel", w.hasSequel), io("seriesName", w.seriesName), io.endLine();
    for (int j = 0; j < kWeeklySalesHistory; ++j) io("weeklySales", j, w.weeklySales[j]), io.endLine();
}

constexpr int kOwnTitleMaker = -1; // RivalTitle.maker of the company's own entries

// One game on the market list behind the sales chart, the rivals' and the company's own.
struct RivalTitle {
    std::string name;
    double sales = 0;
    int maker = 0;          // maker-name index, kOwnTitleMaker for an own title
    int platform = 0;       // GameHardware index
    double salesCurveA = 0; // remaining popularity
    double salesCurveB = 0; // sales strength
    double reserve = 0;

    bool operator==(const RivalTitle&) const = default;
};

// The second line ends with the entry's place in the chart order, which the table keeps apart.
template <class IO, RecordOf<RivalTitle> W, RecordOf<int> N> void transfer(IO& io, W& w, N& rankOrder) {
    io("name", w.name), io("sales", w.sales), io("maker", w.maker), io("salesCurveA", w.salesCurveA),
        io("salesCurveB", w.salesCurveB), io(ref("platform", Ref::Console), w.platform), io.endLine();
    io("reserve", w.reserve), io(ref("rankOrder", Ref::ChartEntry), rankOrder), io.endLine();
}

struct RivalTitleTable : Table<RivalTitle, kTitleCapacity> {
    // The chart order, best seller first: a permutation of 0 .. count − 1.
    std::array<int, kTitleCapacity> rankOrder{};

    bool operator==(const RivalTitleTable&) const = default;
};

constexpr int kRivalReserveValues = 33; // RivalMarket.reservedTable columns 0..32

struct RivalMarket {
    std::array<int, kRivalReleaseBlocks> blockWeek{};
    // Carried by the save file beside every block, without meaning.
    std::array<std::array<double, kRivalReserveValues>, kRivalReleaseBlocks> reservedTable{};

    bool operator==(const RivalMarket&) const = default;
};

template <class IO, RecordOf<RivalMarket> W> void transfer(IO& io, W& w) {
    for (int i = 0; i < kRivalReleaseBlocks; ++i) {
        for (int j = 0; j < kRivalReserveValues; ++j)
            io("reservedTable", i, j, w.reservedTable[i][j]), io.endLine();
        io("blockWeek", i, w.blockWeek[i]), io.endLine();
    }
}

constexpr int kDevRooms = 3;   // DevRoom 0..2: the office's two rooms and one never used
constexpr int kRoomLamps = 9;  // RoomLamp 0..8: rooms 0 and 1 light the first two
constexpr int kSkillKinds = 6; // DevRoom.skillUses, one counter per skill kind 0..5
constexpr int kAwardNominees = 31;
constexpr int kAwardOwnEntries = 65;

// DevRoom.state.
enum RoomState : int { kRoomIdle = 0, kRoomGame = 1, kRoomConsole = 2 };

// A development room and the project in it. Numbers of the project are points; the own-console
// project reuses genre and theme for its form and medium.
struct DevRoom {
    int weekCount = 0;
    int kind = 0;   // 0 new game, 1 sequel, 2 manga adaptation
    int source = 0; // sequel: base GameTitle index; manga adaptation: MangaTitle index
    int boardSprite = -1;
    int gaugeSprite = -1;
    int bonusFlag = 0;
    int state = 0; // RoomState
    int nearlyDoneNoticed = 0;
    double workTotal = 0;
    double workDone = 0;
    double bugs = 0;
    double fun = 0;
    double originality = 0;
    double music = 0;
    double graphics = 0;
    double hwTargetA = 0;
    double hwTargetB = 0;
    double hwTargetC = 0;
    double hwTargetD = 0;
    double focusFun = 0; // planned effort shares in percent, sum 100
    double focusOriginality = 0;
    double focusMusic = 0;
    double focusGraphics = 0;
    int console = 0;   // GameHardware index
    int genre = 0;     // a project starts with −1 until beta chooses one
    int theme = 0;     // a project starts with −1 until alpha chooses one
    int targetAge = 0; // TargetAge index
    double spare141 = 0;
    int phase = 0; // 0 before alpha, 1 alpha done, 2 beta done, 3 complete (bug hunting)
    double fame = 0;
    double capacity = 0;
    int magazineCovered = 0;
    std::array<int, kSkillKinds> skillUses{};
    int outOfService = 0;
    int outOfServiceWeeks = 0;
    int adCount = 0;
    int hwPartDoneA = 0;
    int hwPartDoneB = 0;
    int hwPartDoneC = 0;
    int hwPartDoneD = 0;
    double spare159 = 0;
    double spare160 = 0;

    bool operator==(const DevRoom&) const = default;
};

template <class IO, RecordOf<DevRoom> W> void transfer(IO& io, W& w) {
    io("weekCount", w.weekCount), io("kind", w.kind), io(ref("source", sourceRef(w.kind)), w.source),
        io.endLine();
    io("boardSprite", w.boardSprite), io("gaugeSprite", w.gaugeSprite), io("bonusFlag", w.bonusFlag),
        io.endLine();
    io("state", w.state), io("nearlyDoneNoticed", w.nearlyDoneNoticed), io.endLine();
    io("workTotal", w.workTotal), io("workDone", w.workDone), io("bugs", w.bugs), io.endLine();
    io("fun", w.fun), io("originality", w.originality), io("music", w.music), io("graphics", w.graphics),
        io.endLine();
    io("hwTargetA", w.hwTargetA), io("hwTargetB", w.hwTargetB), io("hwTargetC", w.hwTargetC),
        io("hwTargetD", w.hwTargetD), io.endLine();
    io("focusFun", w.focusFun), io("focusOriginality", w.focusOriginality), io("focusMusic", w.focusMusic),
        io("focusGraphics", w.focusGraphics), io.endLine();
    io(ref("console", Ref::Console), w.console), io(refOrNone("genre", Ref::Genre), w.genre),
        io(refOrNone("theme", Ref::Theme), w.theme), io.endLine();
    io(ref("targetAge", Ref::TargetAge), w.targetAge), io("spare141", w.spare141), io("phase", w.phase),
        io("fame", w.fame), io.endLine();
    io("capacity", w.capacity), io("magazineCovered", w.magazineCovered), io.endLine();
    for (int k = 0; k < kSkillKinds; ++k) io("skillUses", k, w.skillUses[k]);
    io.endLine();
    io("outOfService", w.outOfService), io("outOfServiceWeeks", w.outOfServiceWeeks),
        io("adCount", w.adCount), io.endLine();
    io("hwPartDoneA", w.hwPartDoneA), io("hwPartDoneB", w.hwPartDoneB), io("hwPartDoneC", w.hwPartDoneC),
        io("hwPartDoneD", w.hwPartDoneD), io("spare159", w.spare159), io("spare160", w.spare160),
        io.endLine();
}

// The lamp over a room's door, lit while the room works.
struct RoomLamp {
    int lampSprite = -1;
    int lampTick = 0;

    bool operator==(const RoomLamp&) const = default;
};

template <class IO, RecordOf<RoomLamp> W> void transfer(IO& io, W& w) {
    io("lampSprite", w.lampSprite), io("lampTick", w.lampTick), io.endLine();
}

// The year-end award show. Category k = 1 best, 2 runner-up, 3 music, 4 graphics, 5 worst: ownWinner<k>
// is 1 when an own title won it, and winner<k> is then a GameTitle index, else a row of nominee.
struct AwardShow {
    int stage = 0; // 0 opening, 1 music, 2 graphics, 3 runner-up, 4 worst, 5 best, 6 closing
    std::array<int, kAwardNominees> nominee{}; // RivalTitle indices: the field of the year
    int ownWinner1 = 0;
    int ownWinner2 = 0;
    int ownWinner3 = 0;
    int ownWinner4 = 0;
    int ownWinner5 = 0;
    int winner1 = 0;
    int winner2 = 0;
    int winner3 = 0;
    int winner4 = 0;
    int winner5 = 0;
    int count = 0;                                // entries of ownEntry in use
    std::array<int, kAwardOwnEntries> ownEntry{}; // GameTitle indices competing this year, ascending
    int revealTick = 0;                           // the announcement window's ticks

    bool operator==(const AwardShow&) const = default;
};

// An award's winner: an own title where an own title won it, else a row of the nominees.
constexpr Ref winnerRef(int ownWinner) {
    return ownWinner == 1 ? Ref::Title : Ref::Nominee;
}

template <class IO, RecordOf<AwardShow> W> void transfer(IO& io, W& w) {
    io("stage", w.stage), io.endLine();
    for (int i = 0; i < kAwardNominees; ++i)
        io(ref("nominee", Ref::ChartEntry), i, w.nominee[i]), io.endLine();
    io("ownWinner1", w.ownWinner1), io("ownWinner2", w.ownWinner2), io("ownWinner3", w.ownWinner3),
        io("ownWinner4", w.ownWinner4), io("ownWinner5", w.ownWinner5), io.endLine();
    io(ref("winner1", winnerRef(w.ownWinner1)), w.winner1),
        io(ref("winner2", winnerRef(w.ownWinner2)), w.winner2),
        io(ref("winner3", winnerRef(w.ownWinner3)), w.winner3),
        io(ref("winner4", winnerRef(w.ownWinner4)), w.winner4),
        io(ref("winner5", winnerRef(w.ownWinner5)), w.winner5), io.endLine();
    io("count", w.count), io.endLine();
    for (int i = 0; i < kAwardOwnEntries; ++i)
        io(ref("ownEntry", i < w.count ? Ref::Title : Ref::Nothing), i, w.ownEntry[i]), io.endLine();
    io.transient("revealTick", w.revealTick);
}

constexpr int kConsoleListRows = 17; // ProjectDraft.consoleList: one row per console of the catalogue

// What the project set-up chain has decided so far, read by the planning meeting and its document.
// Not saved: the next set-up overwrites it.
struct ProjectDraft {
    int kind = 0;       // 0 new game, 1 sequel, 2 manga adaptation
    int console = 0;    // GameHardware index
    int targetAge = 0;  // TargetAge index
    int sequelBase = 0; // GameTitle index
    int manga = 0;      // MangaTitle index
    double workTotal = 0;
    double cost = 0;
    std::array<int, kConsoleListRows> consoleList{}; // the set-up window's console rows
    int consoleListCount = 0;

    bool operator==(const ProjectDraft&) const = default;
};

template <class IO, RecordOf<ProjectDraft> W> void transfer(IO& io, W& w) {
    io("kind", w.kind), io("console", w.console), io("targetAge", w.targetAge),
        io("sequelBase", w.sequelBase), io("manga", w.manga), io("workTotal", w.workTotal),
        io("cost", w.cost), io.endLine();
    for (int i = 0; i < kConsoleListRows; ++i) io("consoleList", i, w.consoleList[i]);
    io("consoleListCount", w.consoleListCount), io.endLine();
}

struct DevTables {
    Table<GameTitle, kTitleCapacity> titles;
    RivalTitleTable rivalTitles;
    RivalMarket rivalMarket;
    // 1 = rebuild rivalTitles.rankOrder as 0, 1, 2, … before the next sort; set by every new entry.
    int chartOrderReset = 0;

    std::array<DevRoom, kDevRooms> devRooms{};
    std::array<RoomLamp, kRoomLamps> roomLamps{};
    AwardShow awardShow;

    int milestoneTitle = 0; // the own title whose milestone window is open
    int recallTitle = 0;    // the own title the consumer group investigates

    int salesTick = 0;       // periodic-routine calls since the last sales tick
    double salesScratch = 0; // copies computed for the title in hand; no meaning between ticks
    int showMediaTier = 0;   // 1: the media window marks the chosen tier
    double unitCost = 0;     // manufacturing cost per copy: medium price + packaging
    double packagingCost = 0;
    int selectedTitle = 0; // the GameTitle the title windows act on
    int ownTitleListCount = 0;
    // [0] rebuild the own-titles rows, [1] rewrite their numbers, [2] unused.
    std::array<int, 3> zishaRefresh{};
    // The rows of the genre choice, 0..genreListCount.
    int genreListCount = 0;
    std::array<int, 65> genreList{};

    // Not saved: what the windows of a project pass to each other.
    ProjectDraft projectDraft;
    int setupRoom = 0;       // the room a project set-up is for
    int currentRoom = 0;     // the room the project windows act on
    int mediaTier = 0;       // the medium tier of a release, marked by the media price window
    int meetingKind = 0;     // SceneKind the scene window played last
    int incidentWalker = -1; // roster slot and room of the last development incident
    int incidentRoom = 0;
    double lastCapacityGain = 0; // game size the last work unit added
    // The release and reshipment windows: the price and the copies being set.
    double salePrice = 0;
    double shipAmount = 0; // kept from the release for the reshipment window
    // The next advertising campaign: 0 for the room currentRoom, 1 for the title selectedTitle.
    int adTargetIsTitle = 0;
    int adMedium = 0; // AdMedium index
    // The review window: ticks since it opened, reviewers scored so far, their scores, and 1 once the
    // total entered the hall of fame (the release reads and clears it).
    int reviewTick = 0;
    int reviewDone = 0;
    std::array<int, 4> reviewScores{};
    int enteredHallOfFame = 0;
    // The trade-show caption's place in its cycle of five: each show goes on from where the last left it.
    int gamedexCaptionStep = 0;

    bool operator==(const DevTables&) const = default;
};

} // namespace xl
