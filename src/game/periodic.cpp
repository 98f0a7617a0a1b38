/*
 * Runs the per-frame incidents that stepFrame calls while the game is not paused. First come the
 * secretary's hints, which per-person, per-room and company counters and flags keep from
 * repeating. Then come the project-start reaction, tenant pictures, research, sales, and three
 * random incidents: magazine coverage, poaching and viruses. Each incident fires when a roll
 * scaled by a range lands on one exact whole value, so a wider range makes it rarer. The public
 * incident functions carry out what the rolls decide.
 */
#include "game/periodic.h"

#include "company/tenants.h"
#include "core/asset_names.h"
#include "core/event_scene.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "dev/dev_room.h"
#include "dev/sales.h"
#include "office/office_layout.h"
#include "office/office_sprites.h"
#include "staff/headhunting.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace xl {

namespace {

namespace a = assets;

// Stress at or above 85 counts as tired for the hint below.
constexpr int kTiredStress = 85;

std::string hint(const std::string& spoken) {
    return "“" + spoken + "”" + "　秘书的留言";
}

// r counts from 0, and the name shows r + 1, so room 0 is the first.
std::string roomName(int r) {
    return "第" + std::to_string(r + 1) + "开发室";
}

// A value as the secretary reads it out: whole numbers without a fraction.
std::string numberText(double v) {
    // Whole values print as integers: 20.0 gives "20", while 12.5 goes through %g and gives
    // "12.5".
    if (v == std::floor(v)) return std::to_string(IntL(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// A divisor of zero or less falls back to 2, so no roll range below is multiplied down to zero.
int speedOf(const GameState& s) {
    return s.speedDivisor > 0 ? s.speedDivisor : 2;
}

// The figures sitting at a room's desks: seats 6..11 belong to room 0, 12..17 to room 1.
std::vector<int> roomMembers(const GameState& s, int r) {
    // Returns walker indices, not person ids; for r = 1 the seats are kFirstDesk + 6 to kFirstDesk
    // + 11.
    const int first = office::kFirstDesk + 6 * r;
    std::vector<int> slots;
    for (int k = 0; k < s.walkers.count; ++k) {
        const Walker& w = s.walkers[k];
        if (w.state != kWalkerFree && w.sitSeat >= first && w.sitSeat < first + 6) slots.push_back(k);
    }
    return slots;
}

// The flag is cleared whenever the person is not employed or is under 85, so a person who rests
// and tires again gets a second hint. For example, 90 shows the hint, 60 clears the flag, and 85
// shows it again.
void tirednessHints(GameState& s) {
    for (StaffMember& p : s.people) {
        if (p.employed == 1 && p.stress >= kTiredStress) {
            if (p.tiredNoticeShown == 0) {
                p.tiredNoticeShown = 1;
                ShowNotice(s, hint(p.name + "似乎很疲倦！请将之移动到休息区吧！"));
            }
        } else {
            p.tiredNoticeShown = 0;
        }
    }
}

void nearlyDoneHints(GameState& s) {
    for (int r = 0; r < 2; ++r) {
        DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
        // Nothing in this file clears the flag, so each room gets at most one nearly-done notice
        // here.
        if (room.nearlyDoneNoticed != 0) continue;
        if (room.state == kRoomGame && room.phase == kBetaDone && room.workTotal > 0 &&
            room.workDone / room.workTotal * 100 >= 90) {
            room.nearlyDoneNoticed = 1;
            ShowNotice(s, hint(roomName(r) + "的游戏即将完成。"));
        } else if (room.state == kRoomConsole) {
            const double done = room.workDone + room.fun + room.originality + room.graphics + room.music +
                                room.hwPartDoneA + room.hwPartDoneB + room.hwPartDoneC + room.hwPartDoneD;
            const double all =
                room.workTotal + room.hwTargetA + room.hwTargetB + room.hwTargetC + room.hwTargetD + 4;
            // The check all > 0 keeps the division defined; done 95 over all 100 gives 95, which
            // shows the notice.
            if (all > 0 && Int(100 * done / all) >= 95) {
                room.nearlyDoneNoticed = 1;
                ShowNotice(s, hint(roomName(r) + "的游戏机即将完成啦！"));
            }
        }
    }
}

void idleHint(GameState& s) {
    // The count restarts whenever either room is working, so the hints at 200 and 300 need an
    // unbroken idle run.
    if (s.devRooms[0].state != kRoomIdle || s.devRooms[1].state != kRoomIdle) {
        s.idleCompanyTicks = 0;
        return;
    }
    // Past the second hint the count has nothing left to say; it stops there rather than run on
    // towards the end of the int range in a company that stays idle for ever.
    if (s.idleCompanyTicks >= 300) return;
    s.idleCompanyTicks += 1;
    if (s.idleCompanyTicks == 200 || s.idleCompanyTicks == 300) ShowNotice(s, hint("要开发什么样的游戏呢？"));
}

// The developers of a project that has just started look up from their desks.
void startReaction(Game& game) {
    GameState& s = game.state;
    for (int r = 0; r < 2; ++r) {
        DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
        if (room.state != kRoomGame && room.state != kRoomConsole) continue;
        // weekCount climbs on each call until it reaches 5. Then the members get an emote request
        // and the count is moved to 11, so later calls never see 5 again and do not repeat the
        // reaction.
        if (room.weekCount != 5) {
            room.weekCount += 1;
            continue;
        }
        for (const int slot : roomMembers(s, r)) s.walkers[slot].emoteRequest = 7 + game.rng.below(3);
        room.weekCount = 11;
    }
}

void magazineCoverage(Game& game) {
    GameState& s = game.state;
    for (int r = 0; r < 2; ++r) {
        const DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
        if (room.state != kRoomGame || room.fame <= 15 || room.phase < kBetaDone || room.magazineCovered != 0)
            continue;
        // The range shrinks as fame grows: fame 50 at speed 2 gives (1500 - 750) * 2 = 1500, so a
        // famous project is covered sooner.
        if (Int(game.Rnd() * (1500 - 15 * room.fame) * speedOf(s)) == 2) MagazineCovers(game, r);
    }
}

void poachingAttempt(Game& game) {
    GameState& s = game.state;
    // No attempt happens until the timer passes 15000 * speed (30000 at speed 2). After that, each
    // frame rolls over 3500 * speed and needs exactly 1.
    if (s.poachTimer < kPoachTimerCeiling) s.poachTimer += 1;
    if (s.poachTimer <= 15000 * speedOf(s)) return;
    if (Int(game.Rnd() * 3500 * speedOf(s)) != 1) return;
    RivalTriesToPoach(game);
}

const std::array<const char*, 7> kVirusLost = {
    "不要啊！！好不容易开发到这一步了！！",
    "怎么会这样！都开发到这里了……！",
    "唉！可恶！没有继续工作的心情了……",
    "……啊啊……",
    "如果采取了健全的防范措施的话，这种事情是完全可以避免的……",
    "这算什么事情啊！已经没有再制作游戏的动力了……",
    "呀～～～～！！",
};
const std::array<const char*, 7> kVirusSaved = {
    "不愧是我们的会社，危机管理做的相当棒！",
    "万幸万幸。还好安装了保护设备，没遭到什么损失。",
    "呼～这次真是太危险了。看来今后的时代，危机管理是很重要的。",
    "太吓人了。不过有保护设备我就放心了。继续制作有趣的游戏咯！",
    "只要采取了健全的防护措施，灾难什么的其实并不可怕。",
    "好危险，没有干劲了。",
    "干得好！",
};

void virus(Game& game) {
    GameState& s = game.state;
    // Viruses start only after five titles exist; each game room then rolls on its own.
    if (s.titles.count < 5) return;
    for (int r = 0; r < 2; ++r) {
        if (s.devRooms[static_cast<std::size_t>(r)].state != kRoomGame) continue;
        if (Int(game.Rnd() * 250000 * speedOf(s)) == 33) VirusStrikes(game, r);
    }
}

void backupDevice(GameState& s) {
    // Does nothing without the device or its sprite. Otherwise the tick shows cell 0 at 5 * speed
    // and cell 1 at 9 * speed, then restarts; at speed 2 that is ticks 10 and 18.
    if (s.company.hasBackupDevice != 1 || s.backupDeviceSprite < 0) return;
    Sprite& device = s.sprites[s.backupDeviceSprite];
    placeSprite(device, a::kBackupDevicePos.x, a::kBackupDevicePos.y);
    s.backupDeviceTick += 1;
    if (s.backupDeviceTick == 5 * speedOf(s)) setSpriteCell(device, a::kBackupDevice[0]);
    if (s.backupDeviceTick >= 9 * speedOf(s)) {
        setSpriteCell(device, a::kBackupDevice[1]);
        s.backupDeviceTick = 0;
    }
}

} // namespace

void MagazineCovers(Game& game, int r) {
    GameState& s = game.state;
    DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    // The flag is set first, so magazineCoverage skips this room from now on.
    room.magazineCovered = 1;
    const std::string magazine =
        room.theme >= 0 && room.theme < s.themes.count ? s.themes[room.theme].magazine : "";
    SecretarySays(game, roomName(r) + "的游戏，专业杂志《" + magazine + "》来取材了！");
    s.incidentRoom = r;
    startScene(game, kSceneMagazine);
    // The gain stops fame at 100: fame 90 gains 10, and fame 70 gains the full 20.
    const double gain = std::min(20.0, 100 - room.fame);
    SecretarySays(game, roomName(r) + "的游戏知名度" + numberText(gain) + "%提升了！");
    room.fame += gain;
}

void RivalTriesToPoach(Game& game) {
    GameState& s = game.state;
    std::vector<int> employed;
    for (int i = 0; i < s.people.count; ++i)
        if (s.people[i].employed == 1) employed.push_back(i);
    // With nobody employed it returns before resetting the timer, so the timer keeps counting
    // toward its ceiling.
    if (employed.empty()) return;
    s.poachTimer = 0;
    // Picks one of the employed people by rng.below over their count and stores the person's index
    // for the negotiation.
    s.candidatePicked = employed[static_cast<std::size_t>(game.rng.below(static_cast<int>(employed.size())))];
    const std::string name = s.people[s.candidatePicked].name;
    SecretarySays(game, "啊！出大事了！" + name + "好像被竞争对手会社相中，准备挖角了。");
    SecretarySays(game, "现在开始交涉，请务必通过各种手段将他留在我们会社吧！");
    s.poachMode = 1;
    RunHeadhuntNegotiation(game);
}

void VirusStrikes(Game& game, int r) {
    GameState& s = game.state;
    SecretarySays(game, "大事不好！！" + roomName(r) + "因为计算机遭到病毒入侵，开发中的游戏全部被破坏了！");
    const bool backedUp = s.company.hasBackupDevice == 1;
    if (backedUp) SecretarySays(game, "但是由于购买了保护设备，所以没遭到什么损失。");
    for (const int slot : roomMembers(s, r)) {
        // Each member's walker index is looked up in company.roster; an entry below 0 names nobody
        // and is skipped.
        const int person = s.company.roster[static_cast<std::size_t>(slot)];
        if (person < 0) continue;
        const auto& lines = backedUp ? kVirusSaved : kVirusLost;
        EmployeeSays(game, person, lines[static_cast<std::size_t>(game.rng.below(7))]);
        // Without the device, stress rises by 20 but stops at 99, so 85 becomes 99. The room state
        // is set to 0 below; with the device, the room keeps its project.
        if (!backedUp) s.people[person].stress = std::min(99.0, s.people[person].stress + 20);
    }
    if (backedUp) return;
    SecretarySays(game, roomName(r) + "的开发人员压力急剧上升！");
    SecretarySays(game, "今后为了避免这类事情的发生，请尽快购买保护设备吧。");
    s.devRooms[static_cast<std::size_t>(r)].state = 0;
}

void RunPeriodicRoutine(Game& game) {
    GameState& s = game.state;
    // While hints are off, the hint flags and the idle count are left as they were, not advanced.
    if (s.hintsOff == 0) {
        tirednessHints(s);
        nearlyDoneHints(s);
        idleHint(s);
    }
    startReaction(game);
    placeTenantPictures(s);
    advanceFateResearch(game);
    periodicSales(game);
    magazineCoverage(game);
    poachingAttempt(game);
    virus(game);
    backupDevice(s);
}

} // namespace xl
