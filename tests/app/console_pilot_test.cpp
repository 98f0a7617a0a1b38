// The pilot and the company's own console: from the set-up window the laboratory opens to a game made
// for the released console.

#include "app/autopilot.h"
#include "app/pilot/pilot.h"
#include "company/own_console.h"
#include "core/main_loop.h"
#include "game/new_game.h"
#include "game/step_frame.h"
#include "game/window_openers.h"
#include "piloted_run.h"

#include <gtest/gtest.h>

#include <memory>

namespace xl {
namespace {

// The company a player has after a few years: eight developers.
struct ConsoleRun : PilotedRun {
    ConsoleRun() : PilotedRun(9, 8) {}
};

int skillOfKind(const GameState& s, int effectKind) {
    for (int k = 0; k < s.skills.count; ++k)
        if (s.skills[k].effectKind == effectKind) return k;
    return -1;
}

TEST(ConsolePilot, BuildsTheConsoleWithTheFourTechniquesNamesItAndMakesAGameForIt) {
    ConsoleRun run;
    GameState& s = run.s();
    s.company.funds = 5'000'000'000;
    s.tenantSlots[0].kind = kTenantHardwareLab;
    EXPECT_TRUE(pilotWantsSkill(s, skillOfKind(s, kEffectFun))) << "nobody knows it yet";
    EXPECT_FALSE(pilotWantsSkill(s, skillOfKind(s, kEffectBugCut)));
    // Each technique is known by one employee, each by another one (the shop and the training are the
    // means rules' own).
    int employee = 0;
    for (StaffMember& p : s.people) {
        if (p.employed != 1) continue;
        const int kinds[] = {kEffectFun, kEffectOriginality, kEffectGraphics, kEffectMusic};
        p.skillLevel[static_cast<std::size_t>(skillOfKind(s, kinds[employee++ % 4]))] = 1;
        p.experience = 1000;
    }
    EXPECT_FALSE(pilotWantsSkill(s, skillOfKind(s, kEffectFun)));
    int knower = -1;
    for (int i = 0; i < s.people.count && knower < 0; ++i)
        if (s.people[i].employed == 1) knower = i;
    EXPECT_TRUE(pilotSavesExperience(s, knower)) << "its experience waits for the technique";
    for (int c = 0; c < s.devComputers.count; ++c)
        if (s.devComputers[c].bits == 64) s.company.devComputer = c;

    // The laboratory's 开发硬件 (the tenant rules press it) opens the set-up, which the pilot answers.
    PlayerOpens(*run.game, WindowId::ConsoleSetup);
    const int r = consoleRoom(s);
    ASSERT_GE(r, 0);
    DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    EXPECT_EQ(room.genre, kHomeConsole);
    EXPECT_EQ(room.theme, kCdRom);
    // Most of the work done already, so the techniques are what is left.
    room.workDone = room.workTotal - 30;
    room.fun = room.hwTargetA - 3;
    room.originality = room.hwTargetB - 3;
    room.graphics = room.hwTargetD - 3;
    room.music = room.hwTargetC - 3;

    ASSERT_TRUE(run.playUntil([&] { return s.ownHardware.released == 1; }, 40'000));
    EXPECT_EQ(room.hwPartDoneA + room.hwPartDoneB + room.hwPartDoneC + room.hwPartDoneD, 4);
    ASSERT_EQ(s.hardware.count, 12);
    EXPECT_EQ(s.hardware[11].name, "自社游戏机");
    EXPECT_FALSE(pilotWantsSkill(s, skillOfKind(s, kEffectFun))) << "nothing is wanted once it is out";
    EXPECT_FALSE(pilotSavesExperience(s, knower));

    const auto makesAGameForIt = [&] {
        for (const DevRoom& d : s.devRooms)
            if (d.state == kRoomGame && d.console == 11) return true;
        return false;
    };
    EXPECT_TRUE(run.playUntil(makesAGameForIt, 40'000));
}

} // namespace
} // namespace xl
