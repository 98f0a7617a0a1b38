/*
 * Drives RunPeriodicRoutine on its own, frame by frame, on a new test game whose fields are set by
 * hand, and checks what the routine does: the secretary's hints in statusText, the developers'
 * reaction when a project starts, where office pictures stand and which sheet cells they show,
 * magazine coverage, poaching, virus strikes and the sales tick. Helpers seat the starting
 * employee at a room's desk and search the scripted UI's lines for a message. Where an event
 * depends on the generator, the test loops with a cap on frames until the event happens and then
 * asserts on it.
 */
#include "core/asset_names.h"
#include "dev/market_list.h"
#include "game/periodic.h"
#include "office/office_sprites.h"
#include "office/office_walk.h"
#include "scripted_ui.h"
#include "world/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace xl {
namespace {

using test::newTestGame;
using test::TestGame;

// Runs only RunPeriodicRoutine, frames times, with none of the rest of a frame.
void routine(Game& game, int frames = 1) {
    for (int i = 0; i < frames; ++i) RunPeriodicRoutine(game);
}

// The starting employee, seated at the first desk of room r.
int seatAtRoom(GameState& s, int r) {
    // Only the first employed person is seated; in a new game that is the starting employee alone.
    for (int i = 0; i < s.people.count; ++i) {
        if (s.people[i].employed != 1) continue;
        Walker& w = s.walkers[s.people[i].rosterSlot];
        w.state = kWalkerSeated;
        // Room r's first desk is seat 6 + 6r: seat 6 for room 0 and seat 12 for room 1.
        w.sitSeat = 6 + 6 * r;
        return i;
    }
    // -1 when nobody is employed; callers index people with the result, so they rely on the
    // starting employee.
    return -1;
}

bool told(const TestGame& t, const std::string& line) {
    // Searches every line the scripted UI was given, not only the last one.
    const auto lines = t.ui.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Stress 85 posts the hint once and sets the shown flag, which stays set at 85 and above; dropping
// to 84 clears it, so the rise to 90 posts the hint again.
TEST(Hints, ATiredEmployeeIsMentionedOnceUntilRestedAndTiredAgain) {
    auto t = newTestGame();
    GameState& s = t->s();
    StaffMember& p = s.people[seatAtRoom(s, 0)];
    const std::string hint = "“" + p.name + "似乎很疲倦！请将之移动到休息区吧！”　秘书的留言";
    p.stress = 85;
    routine(*t->game);
    EXPECT_EQ(s.statusText, hint);
    // Posting a hint restarts the status ticker at 0.
    EXPECT_EQ(s.statusTicker, 0);
    s.statusText.clear();
    routine(*t->game, 10);
    EXPECT_EQ(s.statusText, "") << "once while the stress stays high";
    p.stress = 84;
    routine(*t->game);
    EXPECT_EQ(p.tiredNoticeShown, 0);
    p.stress = 90;
    routine(*t->game);
    EXPECT_EQ(s.statusText, hint);
}

// Trace: 199 frames post nothing, the 200th posts, frames 201 to 299 post nothing, the 300th
// posts, and the next 500 post nothing because the count stays at 300.
TEST(Hints, AnIdleCompanyIsAskedAfter200And300FramesOnly) {
    auto t = newTestGame();
    GameState& s = t->s();
    const std::string hint = "“要开发什么样的游戏呢？”　秘书的留言";
    auto postedAt = [&](int frames) {
        s.statusText.clear();
        routine(*t->game, frames);
        return s.statusText == hint;
    };
    EXPECT_FALSE(postedAt(199));
    EXPECT_TRUE(postedAt(1));
    EXPECT_FALSE(postedAt(99));
    EXPECT_TRUE(postedAt(1));
    EXPECT_FALSE(postedAt(500));
    EXPECT_EQ(s.idleCompanyTicks, 300) << "the count stops after the last hint";
    // A project resets the count.
    s.devRooms[1].state = 1;
    routine(*t->game);
    EXPECT_EQ(s.idleCompanyTicks, 0);
    s.devRooms[1].state = 0;
    EXPECT_TRUE(postedAt(200));
}

// With hintsOff neither the tired nor the idle hint posts, and the idle count does not even
// advance.
TEST(Hints, TheGuidesPanelKeepsThemQuiet) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.hintsOff = 1;
    s.statusText.clear();
    s.people[seatAtRoom(s, 0)].stress = 99;
    routine(*t->game, 300);
    EXPECT_EQ(s.statusText, "");
    EXPECT_EQ(s.idleCompanyTicks, 0);
}

// The game room is announced at 900 of 1000 work (90 %) but not at 899; nearlyDoneNoticed then
// holds it to one announcement.
TEST(Hints, ANearlyFinishedProjectIsAnnouncedOnce) {
    auto t = newTestGame();
    GameState& s = t->s();
    DevRoom& game = s.devRooms[0];
    game.state = 1;
    game.phase = 2;
    game.workTotal = 1000;
    game.workDone = 899;
    routine(*t->game);
    EXPECT_EQ(game.nearlyDoneNoticed, 0);
    game.workDone = 900;
    routine(*t->game);
    EXPECT_EQ(s.statusText, "“第1开发室的游戏即将完成。”　秘书的留言");
    EXPECT_EQ(game.nearlyDoneNoticed, 1);

    DevRoom& console = s.devRooms[1];
    console.state = 2;
    console.workTotal = 96;
    // The four hardware targets are zeroed so they add nothing to the console room's progress.
    console.hwTargetA = console.hwTargetB = console.hwTargetC = console.hwTargetD = 0;
    console.workDone = 96; // (96 + 0) / (96 + 4) = 96 %
    routine(*t->game);
    EXPECT_EQ(s.statusText, "“第2开发室的游戏机即将完成啦！”　秘书的留言");
}

// From 4, the first routine leaves 5 and no request; the routine that finds 5 sets each seated
// developer's request and leaves weekCount at 11.
TEST(StartReaction, TheRoomsDevelopersLookUpOnItsFifthFrame) {
    auto t = newTestGame();
    GameState& s = t->s();
    const int person = seatAtRoom(s, 1);
    DevRoom& room = s.devRooms[1];
    room.state = 1;
    room.weekCount = 4;
    routine(*t->game);
    EXPECT_EQ(room.weekCount, 5);
    EXPECT_EQ(s.walkers[s.people[person].rosterSlot].emoteRequest, 0);
    routine(*t->game);
    EXPECT_EQ(room.weekCount, 11);
    const int balloon = s.walkers[s.people[person].rosterSlot].emoteRequest;
    // The figure's own step turns the request into its balloon; here it is still the request.
    EXPECT_TRUE(balloon >= 7 && balloon <= 9) << balloon;
}

// A tenant of kind 7 in slot 1 stands at (64, 170) and shows cell (1297, 409); slots of kind -1
// are moved to kHiddenY rather than removed.
TEST(Pictures, TenantsStandInTheirSlotsAndEmptySlotsAreHidden) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.tenantSlots[1].kind = 7;
    routine(*t->game);
    const Sprite& lab = s.sprites[s.tenantSlots[1].sprite];
    EXPECT_EQ(lab.x, 64);
    EXPECT_EQ(lab.y, 170);
    EXPECT_EQ(lab.srcX, 1297) << "kind 7 lies right of kind 8 in the sheet";
    EXPECT_EQ(lab.srcY, 409);
    EXPECT_EQ(s.sprites[s.tenantSlots[0].sprite].y, kHiddenY);
    s.tenantSlots[1].kind = -1;
    routine(*t->game);
    EXPECT_EQ(s.sprites[s.tenantSlots[1].sprite].y, kHiddenY);
}

// From tick 0, 10 frames show cell 379 and 8 more show 403; 18 frames are two nine-frame steps, so
// the tick is back at 0.
TEST(Pictures, TheBackupDeviceBlinksEveryNineFrames) {
    auto t = newTestGame();
    GameState& s = t->s();
    routine(*t->game);
    EXPECT_FALSE(spriteShown(s.sprites[s.backupDeviceSprite])) << "not bought";
    s.company.hasBackupDevice = 1;
    s.backupDeviceTick = 0;
    routine(*t->game, 10);
    const Sprite& device = s.sprites[s.backupDeviceSprite];
    EXPECT_EQ(device.x, 18);
    EXPECT_EQ(device.y, 109);
    EXPECT_EQ(device.srcX, 379);
    routine(*t->game, 8);
    EXPECT_EQ(device.srcX, 403);
    EXPECT_EQ(s.backupDeviceTick, 0);
}

TEST(Pictures, TheFateCounterClimbsAndEndsInItsScene) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.tenantSlots[2].kind = 6;
    s.tenantState.fateCounter = 42.5;
    routine(*t->game);
    const Sprite& counter = s.sprites[s.tenantState.fateCounterSprite];
    EXPECT_EQ(counter.x, 393);
    EXPECT_EQ(counter.y, 203);
    EXPECT_EQ(counter.depth, 701);
    EXPECT_EQ(counter.srcX, assets::digitCell(42).x);
    EXPECT_EQ(counter.srcY, assets::digitCell(42).y);
    EXPECT_DOUBLE_EQ(s.tenantState.fateCounter, 42.7);
    s.tenantState.fateCounter = 99.95;
    routine(*t->game);
    EXPECT_EQ(s.tenantState.fateCounter, 0);
    EXPECT_FALSE(spriteShown(counter));
    routine(*t->game, 5);
    EXPECT_EQ(s.tenantState.fateCounter, 0) << "nothing runs until the laboratory starts again";
}

// The loop stops on the first coverage, capped at 3000 frames; at 1 in 30 a frame, missing every
// one of them is negligible.
TEST(Magazine, CoversAFamousProjectAndRaisesItsFame) {
    auto t = newTestGame();
    GameState& s = t->s();
    DevRoom& room = s.devRooms[0];
    room.state = 1;
    room.phase = 2;
    room.theme = 0;
    room.fame = 99; // a 1 in 30 chance each frame
    for (int frame = 0; frame < 3000 && room.magazineCovered == 0; ++frame) routine(*t->game);
    ASSERT_EQ(room.magazineCovered, 1);
    // Fame 99 gains only the 1 left to reach 100, and the message reports that 1.
    EXPECT_EQ(room.fame, 100) << "at most up to 100";
    EXPECT_EQ(s.incidentRoom, 0);
    EXPECT_TRUE(told(*t, "第1开发室的游戏，专业杂志《" + s.themes[0].magazine + "》来取材了！"));
    EXPECT_TRUE(told(*t, "第1开发室的游戏知名度1%提升了！"));
}

// Coverage needs phase 2 and enough fame: phase 1 with fame 99 and phase 2 with fame 15 both stay
// uncovered for 3000 frames.
TEST(Magazine, AProjectBeforeBetaOrOfLittleFameIsLeftAlone) {
    auto t = newTestGame();
    GameState& s = t->s();
    DevRoom& early = s.devRooms[0];
    early.state = 1;
    early.phase = 1;
    early.fame = 99;
    DevRoom& unknown = s.devRooms[1];
    unknown.state = 1;
    unknown.phase = 2;
    unknown.fame = 15;
    routine(*t->game, 3000);
    EXPECT_EQ(early.magazineCovered, 0);
    EXPECT_EQ(unknown.magazineCovered, 0);
}

// Calls MagazineCovers directly: 50 gains 20 to reach 70, while 90 gains only the 10 left to reach
// 100.
TEST(Magazine, TheGainIsTwentyOrWhatIsLeftToAHundred) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.devRooms[1].fame = 50;
    MagazineCovers(*t->game, 1);
    EXPECT_EQ(s.devRooms[1].fame, 70);
    EXPECT_TRUE(told(*t, "第2开发室的游戏知名度20%提升了！"));
    s.devRooms[1].fame = 90;
    MagazineCovers(*t->game, 1);
    EXPECT_EQ(s.devRooms[1].fame, 100);
}

// With the timer at 0 nothing happens in 1000 frames; once past the quiet time, the first pick
// sets poachMode to 1, restarts the timer at 0 and names an employed person.
TEST(Poaching, ARivalPicksAnEmployeeOnlyAfterTheQuietTime) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.poachTimer = 0;
    routine(*t->game, 1000);
    EXPECT_EQ(s.poachMode, 0);
    s.poachTimer = 30'000; // past 15000 × speed: a 1 in 7000 chance each frame
    // The loop calls the routine itself so it can stop on the frame poachMode changes, capped at
    // 200000 frames.
    for (int frame = 0; frame < 200'000 && s.poachMode == 0; ++frame) RunPeriodicRoutine(*t->game);
    ASSERT_EQ(s.poachMode, 1);
    EXPECT_EQ(s.poachTimer, 0);
    ASSERT_GE(s.candidatePicked, 0);
    const StaffMember& p = s.people[s.candidatePicked];
    EXPECT_EQ(p.employed, 1);
    EXPECT_TRUE(told(*t, "啊！出大事了！" + p.name + "好像被竞争对手会社相中，准备挖角了。"));
    EXPECT_TRUE(told(*t, "现在开始交涉，请务必通过各种手段将他留在我们会社吧！"));
}

// With nobody employed, RivalTriesToPoach leaves the timer, the mode and the message lines as they
// were.
TEST(Poaching, NobodyToPoachLeavesTheTimerRunning) {
    auto t = newTestGame();
    GameState& s = t->s();
    for (const StaffMember& p : s.people)
        if (p.employed == 1) LeaveCompany(*t->game, p.rosterSlot);
    s.poachTimer = 40'000;
    RivalTriesToPoach(*t->game);
    EXPECT_EQ(s.poachTimer, 40'000);
    EXPECT_EQ(s.poachMode, 0);
    EXPECT_TRUE(t->ui.lines().empty());

    // A company that stays empty for ever: the timer stops where a save file still holds it.
    s.poachTimer = kPoachTimerCeiling - 1;
    routine(*t->game, 3);
    EXPECT_EQ(s.poachTimer, kPoachTimerCeiling);
    std::optional<RngState> rng;
    // The capped timer is written with saveFileBytes and read back by readSaveBytes into a fresh
    // state.
    EXPECT_FALSE(readSaveBytes(saveFileBytes(s, t->game->rng).value(), *std::make_unique<GameState>(), rng));
}

// Without a backup device the room is reset to state 0 and each seated developer gains 20 stress,
// so 90 stops at 99.
TEST(Virus, DestroysTheProjectAndStressesItsDevelopers) {
    auto t = newTestGame();
    GameState& s = t->s();
    const int person = seatAtRoom(s, 0);
    s.people[person].stress = 90;
    s.devRooms[0].state = 1;
    VirusStrikes(*t->game, 0);
    EXPECT_EQ(s.devRooms[0].state, 0);
    EXPECT_EQ(s.people[person].stress, 99) << "20 more, but never above 99";
    EXPECT_TRUE(told(*t, "大事不好！！第1开发室因为计算机遭到病毒入侵，开发中的游戏全部被破坏了！"));
    EXPECT_TRUE(told(*t, "第1开发室的开发人员压力急剧上升！"));
    EXPECT_EQ(t->ui.lines().back(), "今后为了避免这类事情的发生，请尽快购买保护设备吧。");
    const auto& c = t->ui.conversations;
    // The seated developer speaks in a conversation captioned with the staff label and their own
    // name.
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [&](const Conversation& line) {
        return line.caption == "社员" && line.speaker == "社员　" + s.people[person].name;
    })) << "the developer at the desk speaks";
}

// With a backup device the room keeps state 1, stress stays at 10, and the stress warning is never
// given.
TEST(Virus, TheBackupDeviceSavesTheProject) {
    auto t = newTestGame();
    GameState& s = t->s();
    const int person = seatAtRoom(s, 1);
    s.people[person].stress = 10;
    s.devRooms[1].state = 1;
    s.company.hasBackupDevice = 1;
    VirusStrikes(*t->game, 1);
    EXPECT_EQ(s.devRooms[1].state, 1);
    EXPECT_EQ(s.people[person].stress, 10);
    EXPECT_TRUE(told(*t, "但是由于购买了保护设备，所以没遭到什么损失。"));
    EXPECT_FALSE(told(*t, "第2开发室的开发人员压力急剧上升！"));
}

// From salesTick 0, 19 frames leave the first rival title's sales alone and the 20th raises them.
TEST(Sales, TheRoutineRunsTheSalesTickEveryTwentyFrames) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.salesTick = 0;
    const double sold = s.rivalTitles[0].sales;
    routine(*t->game, 19);
    EXPECT_EQ(s.rivalTitles[0].sales, sold);
    routine(*t->game);
    EXPECT_GT(s.rivalTitles[0].sales, sold);
}

} // namespace
} // namespace xl
