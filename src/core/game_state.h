#pragma once
// Everything one running game holds. Each subsystem declares its own tables in its own header and
// GameState is assembled from them, so fields read as state.people, state.hardware, state.walkers.

#include "core/company_state.h"
#include "core/messages_types.h"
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

struct GameState : WorldTables, StaffTables, DevTables, OfficeTables {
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
    int askAnswer = 0;
    std::uint64_t frameStart = 0;
    int iconAnimState = 0;
    int iconAnimFrame = 0; // 0: no window-icon animation running
    int raiseMainWindow = 0;
    // Which child windows are open (the main window's numbered slots) and how every window stands.
    std::array<int, kWindowOpenSlots> windowOpen{};
    std::array<WindowPlace, kWindowPlaceEntries> windowPlace{};

    // The run flag (the main window's Timer1): frames advance only while it is on.
    bool running = false;
    // True from the start of a game until it ends; the title screen has no game in progress.
    bool inProgress = false;

    // Lines queued with show = 0, waiting for the next line that opens the conversation window.
    std::vector<std::string> dialogQueue;
    int dialogPortrait = 0;
};

} // namespace xl
