#pragma once
// Every window of the game, by one id, and what the game keeps of each: the main window's numbered
// open-slots (GameState.windowOpen) and the window-placement table (GameState.windowPlace) that a
// save file stores and a load restores. The simulation names a window only by its id; the front end
// (Qt, the test script, the autopilot) decides how it looks.

#include <array>
#include <optional>
#include <string_view>

namespace xl {

enum class WindowId : int {
    // Child windows of the main window, opened without blocking.
    Scene,          // the office, 场景窗口
    Tool,           // fGMInfo
    StaffList,      // fGMSyain
    OwnTitles,      // fGMZisha
    TitleSales,     // fGMZishaKW
    DeskWindow1,    // fGMDevW1
    DeskWindow2,    // fGMDevW2
    ConsoleProject, // fGMDevH
    ConsoleInfo,    // fGMGameHardInfo
    SalesChart,     // fGMRank100
    OwnConsole,     // fGMZishaH
    Guide,          // fGMKaiwaC, always on top

    // Modal windows: the player answers before the game goes on.
    Conversation,   // the secretary's and the employees' lines
    YesNo,          // fGMKoudou
    MessageBox,     // the system's warning box (file errors)
    GameMode,       // fGMGameKaishi
    GameName,       // fGMGameNew
    SaveGame,       // fGMGameSave
    LoadGame,       // fGMGameLoad
    Ranking,        // fGMToutatuRank
    ProjectKind,    // fGMKaihatuS
    ProjectSetup,   // fGMKaihatu
    MediaPrice,     // fGMMedia
    EventScene,     // fGMKikakuKaigi
    PlanningDoc,    // fGMKikakusyo
    Alpha,          // fGMalpha
    Beta,           // fGMbeta
    Completion,     // fGMKansei
    Challenge,      // fGMKoudo
    Release,        // fGMSyukka
    Reshipment,     // fGMSyukkaSai
    Advertising,    // fGMSendenBaitai
    Review,         // fGMCrossR
    HallOfFame,     // fGMCrossRDen
    Sequel,         // fGMZokuhen
    Manga,          // fGMManga
    AwardShow,      // fGMKontesuto
    AwardCategory,  // fGMKontesutoHp
    GamedexSelect,  // fGMGameDexSn
    GamedexShow,    // fGMGameDexKs
    Hiring,         // fGMSKoyou
    Renewal,        // fGMSKoyouKz
    Contract,       // fGMKeiyakuS
    Headhunt,       // fGMHikinuki
    HeadhuntSelect, // fGMHikinukiSel
    HeadhuntFee,    // fGMHikinukiKeS
    HeadhuntGift,   // fGMHikinukiKnS
    LevelUp,        // fGMLevelUP
    LearnSkill,     // fGMWSTech
    SecretaryHire,  // fGMHisyoK
    SecretarySetup, // fGMHisyoSet
    Bank,           // fGMBank
    BuyComputer,    // fGMComK
    BuySkill,       // fGMTechKau
    Licence,        // fGMHLicense
    ConsoleLaunch,  // fGMHardHatubai
    TenantChoice,   // fGMTenaSel
    TenantLawyer,   // fGMTenantBengo
    TenantClub,     // fGMTenantCasino
    ClubGames,      // fGMTenantCasinoSn
    TenantSchool,   // fGMTenantGameS
    ConsoleSetup,   // fGMTenantHardS
    TenantHardware, // fGMTenantHard
    TenantFate,     // fGMTenantNazoP
    TenantOnsen,    // fGMTenantOnsen
    TenantResearch, // fGMTenantReS
    TenantFactory,  // fGMTenantSeisan
    TenantTraining, // fGMTenantTechS
    TraineeChoice,  // fGMTenantTechSel
    ConsoleRelease, // fGMSyukkaH
    Productivity,   // fGMSeisanZ
    Sale,           // fGMOuri
    Help,           // fGMHelp, a child window like those above: help is read while playing
    About,          // fMainAbout
    Racecourse,     // fKeibaMain
    RacePayout,     // fKeibaModosi
    Blackjack,      // fCasinoBJ
    Poker,          // fCasinoPoker
    CardExchange,   // fCasinoCC

    Count
};

inline constexpr int kWindowCount = static_cast<int>(WindowId::Count);
inline constexpr int kWindowOpenSlots = 11;    // GameState.windowOpen 0..10
inline constexpr int kWindowPlaceEntries = 16; // WindowPlace 0..15; 11..15 are spare

enum class WindowKind { Child, Modal };

// WindowPlace.state: how a child window stands; the main window uses Closed for normal and Minimised
// for maximised, as the placement table always did.
enum WindowShow : int { kWindowClosed = 0, kWindowOpen = 1, kWindowMinimised = 2 };

struct WindowInfo {
    WindowId id;
    std::string_view form; // the window's name in the game's own scheme
    WindowKind kind;
    int openSlot = -1;  // GameState.windowOpen slot, −1 none
    int placeSlot = -1; // WindowPlace entry, −1 none
    bool savesSize = false;
};

// One row per window, in WindowId order.
const std::array<WindowInfo, kWindowCount>& windowTable();
inline const WindowInfo& windowInfo(WindowId id) {
    return windowTable()[static_cast<std::size_t>(id)];
}
std::optional<WindowId> windowAtPlaceSlot(int slot);

// The child windows of a running game, in the order a new game or a load brings them up.
inline constexpr std::array<WindowId, 4> kGameWindows = {WindowId::Scene, WindowId::Tool, WindowId::OwnTitles,
                                                         WindowId::StaffList};

} // namespace xl
