#pragma once
// Everything one running game holds. Each subsystem declares its own tables in its own header and
// GameState is assembled from them, so fields read as state.people, state.hardware, state.walkers.

#include "company/company_tables.h"
#include "core/company_state.h"
#include "core/messages_types.h"
#include "core/transfer.h"
#include "core/windows.h"
#include "dev/dev_tables.h"
#include "office/office_tables.h"
#include "staff/staff_tables.h"
#include "world/world_tables.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace xl {

inline constexpr const char* kTitleText = "星砾工房ⅡDX";
inline constexpr const char* kVersionText = "1.50";
inline constexpr const char* kTitleNotice = "请开始新的游戏，或者读取之前保存的游戏进度。";

constexpr int kReservedValues = 32; // GameState.reserved: the file's reserved1..reserved32

// Where a game window was and whether it was open, so that a load puts it back. The windows keep
// state themselves (1 open, 0 closed, 2 minimised); the geometry (twips) is filled when saving.
struct WindowPlace {
    int state = 0;
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

template <class IO, RecordOf<WindowPlace> W> void transfer(IO& io, W& w) {
    io("state", w.state), io("top", w.top), io("left", w.left), io("width", w.width), io("height", w.height),
        io.endLine();
}

// The values of the core itself, beside the subsystems' tables.
struct CoreState {
    CompanyState company;
    GameCalendar calendar;

    std::string titleText = kTitleText;
    std::string versionText = kVersionText;
    int paused = 0;
    int speedDivisor = 2;
    int soundOff = 0;
    int beginnerStage = -1; // BeginnerStage
    // 0: the guide window queues the current stage's text again on its next tick. Not saved.
    int guideTypedLength = 0;
    int moneyFormat = 0;
    int sceneZoom = 0;
    int statusTicker = -1;
    std::string statusText;
    int expansionKind = 0;
    int yesNoAnswer = 0; // the last yes/no question: 0 是, 1 否
    std::uint64_t frameStart = 0;
    int iconAnimState = 0;
    int iconAnimFrame = 0; // 0: no window-icon animation running
    int raiseMainWindow = 0;
    // Which child windows are open (the main window's numbered slots: 0 sales chart, 1 and 2 the desk
    // windows, 3 own titles, 4 staff list, 5 own-console window) and how every window stands.
    std::array<int, kWindowOpenSlots> windowOpen{};
    std::array<WindowPlace, kWindowPlaceEntries> windowPlace{};

    // Frames counted towards the incidents of the periodic routine.
    int challengeTimer = 0;
    int imageSpaceTimer = 0;
    int breakdownTimer = 0;
    int poachTimer = 0;
    // The headhunting negotiation's side: 0 the player lures a rival's developer, 1 a rival lures ours.
    int poachMode = 0;
    // Frames both rooms have stood idle, for the secretary's "what shall we make" hint.
    int idleCompanyTicks = 0;
    // Non-zero while the beginner's docked conversation panel is open: the status hints keep quiet.
    int hintsOff = 0;

    // Carried by the save file without meaning; [15] starts a new game at −1.
    std::array<double, kReservedValues> reserved{};

    // The run flag (the main window's Timer1): frames advance only while it is on.
    bool running = false;
    // True from the start of a game until it ends; the title screen has no game in progress.
    bool inProgress = false;

    // Lines queued with show = 0, waiting for the next line that opens the conversation window.
    std::vector<std::string> dialogQueue;
    int dialogPortrait = 0;

    bool operator==(const CoreState&) const = default;
};

struct GameState : CoreState, WorldTables, StaffTables, DevTables, OfficeTables, CompanyTables {
    bool operator==(const GameState&) const = default;
};

// The whole state in the order of the save file. Names are qualified by the record they belong to
// (the file mixes company, calendar and state values on one line); tables and records are walked
// by their own lists. The values the file does not carry close the list.
template <class IO, RecordOf<GameState> S> void transfer(IO& io, S& s) {
    auto& c = s.company;
    auto& d = s.calendar;
    io("GameState.versionText", s.versionText), io("GameState.titleText", s.titleText), io.endLine();
    io("CompanyState.funds", c.funds), io("CompanyState.companyName", c.companyName),
        io("GameCalendar.year", d.year), io("GameCalendar.month", d.month), io("GameCalendar.week", d.week),
        io.endLine();
    io("CompanyState.productivity", c.productivity), io("CompanyState.fame", c.fame),
        io("CompanyState.genreLibraryLevel", c.genreLibraryLevel),
        io("CompanyState.strengthenCost", c.strengthenCost),
        io("CompanyState.strengthenedThisWeek", c.strengthenedThisWeek), io.endLine();
    io("CompanyState.releasedThisWeek", c.releasedThisWeek), io("GameCalendar.monthSprite", d.monthSprite),
        io("GameCalendar.weekSprite", d.weekSprite), io("CompanyState.hallOfFameCount", c.hallOfFameCount),
        io("CompanyState.casinoCoins", c.casinoCoins), io.endLine();
    io("GameState.iconAnimState", s.iconAnimState), io("GameState.iconAnimFrame", s.iconAnimFrame),
        io("GameState.moneyFormat", s.moneyFormat), io.endLine();
    io("GameState.statusTicker", s.statusTicker), io("GameState.statusText", s.statusText), io.endLine();
    for (int i = 0; i < kWindowOpenSlots; ++i) io("GameState.windowOpen", i, s.windowOpen[i]), io.endLine();
    io("GameCalendar.weekTick", d.weekTick), io.endLine();
    io("GameState.yesNoAnswer", s.yesNoAnswer), io("GameState.raiseMainWindow", s.raiseMainWindow),
        io("GameState.sceneZoom", s.sceneZoom), io("GameState.sceneOffsetFlagX", s.sceneOffsetFlagX),
        io("GameState.sceneOffsetFlagY", s.sceneOffsetFlagY), io("GameState.sceneScrollX", s.sceneScrollX),
        io("GameState.sceneScrollY", s.sceneScrollY), io.endLine();
    io("CompanyState.balanceWeek", c.balanceWeek), io("CompanyState.balanceMonth", c.balanceMonth),
        io("CompanyState.balanceYear", c.balanceYear),
        io("GameState.backupDeviceSprite", s.backupDeviceSprite),
        io("GameState.backupDeviceTick", s.backupDeviceTick), io.endLine();
    io("GameState.cursorSprite", s.cursorSprite), io.endLine();
    io("GameState.challengeTimer", s.challengeTimer), io("GameState.imageSpaceTimer", s.imageSpaceTimer),
        io("GameState.breakdownTimer", s.breakdownTimer), io.endLine();
    io("CompanyState.gamedexVisitorRecord", c.gamedexVisitorRecord),
        io("CompanyState.hasBackupDevice", c.hasBackupDevice), io.endLine();
    for (int i = 0; i <= kMaxStaffLevel; ++i)
        io("GameState.levelExpTable", i, s.levelExpTable[i]), io.endLine();
    io.rows("Loan", s.loans, kLoanSlots - 1);
    io.count("mangaCount", s.manga), io.endLine();
    io.table("MangaTitle", s.manga);
    io.count("tenantKindCount", s.tenantKinds),
        io(ref("GameState.selectedTenantSlot", Ref::TenantSlot), s.selectedTenantSlot), io.endLine();
    io.rows("TenantSlot", s.tenantSlots, kTenantSlots - 1);
    io.wholeTable("TenantKind", s.tenantKinds);
    io("TenantCosts", s.tenantCosts);
    io("TenantState", s.tenantState);
    io("GameState.tenantListCount", s.tenantListCount),
        io(ref("GameState.selectedTenantKind", Ref::TenantKind), s.selectedTenantKind), io.endLine();
    for (int i = 0; i < kTenantListRows; ++i)
        io(ref("GameState.tenantListMap", Ref::TenantKind), i, s.tenantListMap[i]), io.endLine();
    io("AwardShow", s.awardShow);
    for (int k = 0; k < 24; ++k) io("GameState.reserved", k, s.reserved[k]);
    io.endLine();
    io("GameState.reserved", 24, s.reserved[24]), io("GameState.reserved", 25, s.reserved[25]),
        io("GameState.toolWindowPage", s.toolWindowPage), io("GameState.salesTick", s.salesTick),
        io("GameState.salesScratch", s.salesScratch), io.endLine();
    io("GameState.reserved", 26, s.reserved[26]), io("CompanyState.retailerShare", c.retailerShare),
        io("CompanyState.shippingShare", c.shippingShare), io.endLine();
    io.count("secretaryCount", s.secretaries), io(ref("CompanyState.secretary", Ref::Secretary), c.secretary),
        io("GameState.secretarySprite", s.secretarySprite), io("SecretarySettings", s.secretarySettings),
        io.endLine();
    io.wholeTable("Secretary", s.secretaries);
    io.count("devComputerCount", s.devComputers),
        io(ref("CompanyState.devComputer", Ref::DevComputer), c.devComputer),
        io("GameState.devComputerSprite", s.devComputerSprite), io.endLine();
    io.wholeTable("DevComputer", s.devComputers);
    io.count("personCount", s.people), io("GameState.schoolGradFirst", s.schoolGradFirst),
        io("GameState.schoolGradLast", s.schoolGradLast), io("GameState.poachTimer", s.poachTimer),
        io.endLine();
    io(refOrNone("GameState.selectedPerson", Ref::Person), s.selectedPerson),
        io(refOrNone("GameState.selectedWalker", Ref::RosterSlot), s.selectedWalker), io.endLine();
    io.table("StaffMember", s.people, [&](auto& io, auto& p, int) { transfer(io, p, s.skillCountScratch); });
    io.count("namePoolCount", s.namePool), io.endLine();
    io.table("NamePool", s.namePool);
    io.count("adMediumCount", s.adMedia), io.endLine();
    io.table("AdMedium", s.adMedia);
    io("GameState.reserved", 27, s.reserved[27]), io.endLine();
    for (int i = 0; i < kRosterSlots; ++i)
        io(refOrNone("CompanyState.roster", Ref::Person), i, c.roster[i]), io.endLine();
    io.record("OwnHardware", s.ownHardware, [&](auto& io, auto& h) { transfer(io, h, s.reserved[28]); });
    io.count("hardwareCount", s.hardware), io("GameState.showMediaTier", s.showMediaTier),
        io("GameState.consolesLaunched", s.consolesLaunched), io.endLine();
    io.table("GameHardware", s.hardware);
    io("RivalMarket", s.rivalMarket);
    io.count("genreCount", s.genres), io.endLine();
    io.table("GameGenre", s.genres);
    io.count("GameState.genreListCount", s.genreListCount, static_cast<int>(s.genreList.size()) - 1),
        io.endLine();
    for (int i = 0; i <= s.genreListCount; ++i)
        io(ref("GameState.genreList", Ref::Genre), i, s.genreList[i]), io.endLine();
    io.count("themeCount", s.themes), io.endLine();
    io.table("GameTheme", s.themes);
    io.count("targetAgeCount", s.targetAges), io.endLine();
    io.table("TargetAge", s.targetAges);
    io.count("skillCount", s.skills), io.endLine();
    io.table("Skill", s.skills);
    io.count("GameState.skillListCount", s.skillListCount, static_cast<int>(s.skillListA.size()) - 1),
        io.endLine();
    for (int i = 0; i <= s.skillListCount; ++i)
        io("GameState.skillListA", i, s.skillListA[i]), io("GameState.skillListB", i, s.skillListB[i]),
            io.fileOnly("Skill.effectKind", i, s.skills.items[i].effectKind), io.endLine();
    io("GameState.selectedSkill", s.selectedSkill), io.endLine();
    io.rows("DevRoom", s.devRooms, kDevRooms - 1);
    io.count("titleCount", s.titles), io.endLine();
    io("GameState.unitCost", s.unitCost), io("GameState.packagingCost", s.packagingCost), io.endLine();
    io("GameState.releasesSinceConsoleLaunch", s.releasesSinceConsoleLaunch),
        io(ref("GameState.selectedTitle", s.titles.count > 0 ? Ref::Title : Ref::Nothing), s.selectedTitle),
        io.endLine();
    io.table("GameTitle", s.titles);
    io.count("rivalTitleCount", s.rivalTitles), io.endLine();
    io.table("RivalTitle", s.rivalTitles,
             [&](auto& io, auto& t, int i) { transfer(io, t, s.rivalTitles.rankOrder[i]); });
    io.rows("Seat", s.seats, kSeatCapacity - 1);
    io.rows("RoomLamp", s.roomLamps, kRoomLamps - 1);
    for (int i = 0; i < kLoungeSpotCapacity; ++i)
        io("GameState.loungeSpotTaken", i, s.loungeSpotTaken[i]), io.endLine();
    io("GameState.ownTitleListCount", s.ownTitleListCount), io.endLine();
    for (int i = 0; i < 3; ++i) io("GameState.zishaRefresh", i, s.zishaRefresh[i]), io.endLine();
    auto& sp = s.sprites;
    io.count("GameState.spriteCount", sp.spriteCount, kSpriteCapacity - 1),
        io("GameState.reserved", 29, s.reserved[29]), io("GameState.reserved", 30, s.reserved[30]),
        io.endLine();
    io("GameState.lastSpriteId", sp.lastSpriteId), io("GameState.visibleSpriteCount", sp.visibleSpriteCount),
        io("GameState.drawListCount", sp.drawListCount), io("GameState.reserved", 31, s.reserved[31]),
        io("GameState.lastSpriteId2", sp.lastSpriteId2), io.endLine();
    io.rows("Sprite", sp.items, sp.spriteCount);
    io.count("spriteRegCount", sp.spriteRegOrder), io.endLine();
    io.table(ref("GameState.spriteRegOrder", Ref::SpriteSlot), sp.spriteRegOrder);
    io.count("walkerCount", s.walkers), io("GameState.markerSprite", s.markerSprite), io.endLine();
    io.table("Walker", s.walkers);
    io.rows("WindowPlace", s.windowPlace, kWindowPlaceEntries - 1);

    io.transient("GameState.paused", s.paused), io.transient("GameState.speedDivisor", s.speedDivisor);
    io.transient("GameState.soundOff", s.soundOff), io.transient("GameState.beginnerStage", s.beginnerStage);
    io.transient("GameState.guideTypedLength", s.guideTypedLength);
    io.transient("GameState.expansionKind", s.expansionKind),
        io.transient("GameState.frameStart", s.frameStart);
    io.transient("GameState.running", s.running), io.transient("GameState.inProgress", s.inProgress);
    io.transient("GameState.dialogQueue", s.dialogQueue);
    io.transient("GameState.dialogPortrait", s.dialogPortrait);
    io.transient("GameState.launchedHardware", s.launchedHardware);
    io.transient("RaceHorse", s.raceHorses), io.transient("Jockey", s.jockeys);
    io.transient("GameState.raceNumber", s.raceNumber);
    io.transient("GameState.registeringHeadhuntTargets", s.registeringHeadhuntTargets);
    io.transient("GameState.staffListRefresh", s.staffListRefresh);
    io.transient("GameState.employedList", s.employedList);
    io.transient("GameState.chartOrderReset", s.chartOrderReset);
    io.carried("GameState.debugBlinkTick", s.debugBlinkTick);
    io.carried("GameState.markerBobTick", s.markerBobTick);
    io.transient("GameState.sceneAnchorX", s.sceneAnchorX),
        io.transient("GameState.sceneAnchorY", s.sceneAnchorY);
    io.transient("GameState.seatTarget", s.seatTarget);
    io.transient("ProjectDraft", s.projectDraft);
    io.transient("GameState.setupRoom", s.setupRoom), io.transient("GameState.currentRoom", s.currentRoom);
    io.transient("GameState.mediaTier", s.mediaTier);
    io.transient("GameState.meetingKind", s.meetingKind);
    io.transient("GameState.incidentWalker", s.incidentWalker),
        io.transient("GameState.incidentRoom", s.incidentRoom);
    io.transient("GameState.lastCapacityGain", s.lastCapacityGain);
    io.transient("GameState.poachMode", s.poachMode);
    // The idle company's hints come when the count reaches them: a load restarting it would post them
    // again, or late.
    io.carried("GameState.idleCompanyTicks", s.idleCompanyTicks);
    io.transient("GameState.hintsOff", s.hintsOff);
    io.transient("GameState.milestoneTitle", s.milestoneTitle),
        io.transient("GameState.recallTitle", s.recallTitle);
    io.transient("GameState.contractWindowMode", s.contractWindowMode),
        io.transient("GameState.contractSubject", s.contractSubject),
        io.transient("GameState.candidatePicked", s.candidatePicked);
    io.transient("GameState.salePrice", s.salePrice), io.transient("GameState.shipAmount", s.shipAmount);
    io.transient("GameState.adTargetIsTitle", s.adTargetIsTitle),
        io.transient("GameState.adMedium", s.adMedium);
    io.transient("GameState.reviewTick", s.reviewTick), io.transient("GameState.reviewDone", s.reviewDone);
    io.transient("GameState.reviewScores", s.reviewScores);
    io.transient("GameState.enteredHallOfFame", s.enteredHallOfFame);
    // The next trade show counts its visitors on the ticks this step leaves: a load restarting it would
    // count them on others.
    io.carried("GameState.gamedexCaptionStep", s.gamedexCaptionStep);
}

} // namespace xl
