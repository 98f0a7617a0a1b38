/*
 * Plays the three incident scenes of a development room as scripts of spoken lines: a reporter's
 * visit, a sudden growth of the game's size, and a breakdown of the equipment. Every script finds
 * its room through sceneRoom, so an out-of-range GameState.incidentRoom falls back to room 0.
 * Developers are found through personOf, which turns empty or stale roster slots into −1. The size
 * scene grows the room's size and adds bugs. The breakdown either spends kRepairCost or takes the
 * room out of service and raises its developers' stress, and it replays while the funds fall
 * short.
 */
#include "dev/incident_scenes.h"

#include "core/funds.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/scene_speakers.h"
#include "dev/dev_room.h"
#include "dev/game_size.h"
#include "dev/project_setup.h"
#include "world/hardware_rules.h"

#include <algorithm>
#include <string>

namespace xl {

namespace {

// Bugs added to the room once the size scene's lines are said.
constexpr double kImageSpaceBugs = 20;
// Stress each developer of a room left unrepaired gains; kStressCap bounds the result, so 95
// becomes 99 rather than 105.
constexpr double kIdleRoomStress = 10;
constexpr double kStressCap = 99;

constexpr SceneGuest kReporter{"取材", 1, "记者"};
// Five names, matching the rng.below(5) draw in magazineScript.
const char* const kReporterNames[] = {"田中", "先岛", "木村", "小林", "小岛"};

// Four boasts, matching the rng.below(4) draw in imageSpaceScript.
const char* const kImageSpaceBoasts[] = {
    "哦、人的动作变成现实中的5倍了。哇哈哈哈！",
    "游戏标题画面用动画进行制作哦！！",
    "使用秘技可以看到我绘制的恶魔超人哦！",
    "我在结局中加入了２小时的超长动画！",
};

const char* const kRepairedLines[] = {
    "哎呀～这么快就修好啦。",
    "真糟糕！不过请了维修公司了，应该没什么可担心的吧！",
    "我们会社有优秀的危机管理。我越来越爱我们会社了。",
    "不愧是社长！为社员考虑，这么快就修复好了！",
    "处理速度的确很快。",
    "太好了太好了！",
    "危机消除了，我又充满了干劲！",
};

const char* const kIdleRoomLines[] = {
    "哇～！可是也没别的办法，只能到休息室慢慢休息了。",
    "怎么回事！维修公司也不来，难得最近有这么好的开发状态……",
    "我社没有相应的危机管理，太让人失望了！",
    "社长～，不要舍得花钱请维修公司啊！",
    "开发正顺利的进行着，就这么中断了！唉～！去休息吧！",
    "唉～！好闲啊。在休息室都坐傻了。",
    "没什么干劲了～！",
};

// The person at a roster slot, −1 when the slot is empty.
int personOf(const GameState& s, int slot) {
    // A slot outside the roster counts as empty.
    if (slot < 0 || slot >= static_cast<int>(s.company.roster.size())) return -1;
    const int person = s.company.roster[static_cast<std::size_t>(slot)];
    // A roster value outside 0..people.count−1 is treated like an empty slot, so callers can index
    // s.people without further checks.
    return person >= 0 && person < s.people.count ? person : -1;
}

DevRoom& roomOf(GameState& s) {
    // sceneRoom keeps the index in 0..kProjectRooms−1.
    return s.devRooms[static_cast<std::size_t>(sceneRoom(s))];
}

// Every developer at the room's desks says one line of the set, drawn for each; `then` runs for the
// speaker after the line.
template <std::size_t N, class Then> void membersSay(Game& game, const char* const (&lines)[N], Then then) {
    GameState& s = game.state;
    for (const int slot : developersOf(s, sceneRoom(s))) {
        const int person = personOf(s, slot);
        if (person < 0) continue;
        // The line is drawn separately for each speaker, so two developers can say the same line.
        EmployeeSays(game, person, lines[game.rng.below(static_cast<int>(N))]);
        then(s.people[person]);
    }
}

} // namespace

int sceneRoom(const GameState& s) {
    // For example, an incidentRoom of −1 or of kProjectRooms gives room 0.
    return s.incidentRoom >= 0 && s.incidentRoom < kProjectRooms ? s.incidentRoom : 0;
}

std::string sceneRoomName(const GameState& s) {
    // The index is shown from 1: room index 2 gives "第3开发室".
    return "第" + std::to_string(sceneRoom(s) + 1) + "开发室";
}

SceneEnd magazineScript(Game& game, SceneWindowModel&) {
    GameState& s = game.state;
    const std::string reporter = kReporterNames[game.rng.below(5)];
    const int theme = roomOf(s).theme;
    // A theme of −1, which StartProject writes, leaves the magazine and subject empty inside the
    // reporter's lines.
    const bool known = theme >= 0 && theme < s.themes.count;
    const std::string magazine = known ? s.themes[theme].magazine : "";
    const std::string subject = known ? s.themes[theme].name : "";
    GuestSays(game, kReporter, "您好。我是" + magazine + "的" + reporter + "。");
    GuestSays(game, kReporter, "贵社正在开发以" + subject + "为题材的游戏，我们很感兴趣，特地前来取材。");
    GuestSays(game, kReporter, "原来如此……这个很有趣啊！");
    GuestSays(game, kReporter, "那么，请允许我们在杂志中进行报道介绍。今后也请多多关照。");
    return SceneEnd::Close;
}

SceneEnd imageSpaceScript(Game& game, SceneWindowModel&) {
    GameState& s = game.state;
    const int r = sceneRoom(s);
    // incidentWalker holds a roster slot, not a person; an empty slot gives an empty name, and the
    // boast below is skipped.
    const int member = personOf(s, s.incidentWalker);
    const std::string name = member >= 0 ? s.people[member].name : std::string();
    SecretarySays(game, name + "汇报说图像没空间存放了，游戏容量只能增加了。发售的价格相应的也会提高。");
    // growGameSize returns the amount added, which capacityText formats for the room's console.
    const double gain = growGameSize(game, r, kImageSpaceGrowth);
    SecretarySays(game,
                  sceneRoomName(s) + "的容量莫名增加了" + capacityText(s, roomOf(s).console, gain) + "！！");
    const char* boast = kImageSpaceBoasts[game.rng.below(4)];
    if (member >= 0) EmployeeSays(game, member, boast);
    SecretarySays(game, "唉，真是没事找事……");
    roomOf(s).bugs += kImageSpaceBugs;
    return SceneEnd::Close;
}

SceneEnd breakdownScript(Game& game, SceneWindowModel&) {
    GameState& s = game.state;
    SecretaryQueues(game, "大事不妙！" + sceneRoomName(s) + "的开发设备发生故障了！");
    SecretarySays(game, "花费1000万円找维修公司可以很快恢复，放任不管的话将暂停开发一个月。");
    // A "no" falls through to the out-of-service path below.
    if (AskYesNo(game, kAskRepair, kRepairQuestion)) {
        if (s.company.funds < kRepairCost) {
            SecretarySays(game, "资金不足哦。");
            // Again replays the scene from its first line, so the player is asked once more and
            // nothing has been paid.
            return SceneEnd::Again;
        }
        // The cost is subtracted only after the funds check has passed.
        AddMoney(game, -kRepairCost);
        SecretarySays(game, "开发设备被维修公司修复了。");
        membersSay(game, kRepairedLines, [](StaffMember&) {});
        return SceneEnd::Close;
    }
    DevRoom& room = roomOf(s);
    room.outOfService = 1;
    // The room stays unusable for kBreakdownWeeks (5) weeks.
    room.outOfServiceWeeks = kBreakdownWeeks;
    SecretarySays(game, "很遗憾，一个月内" + sceneRoomName(s) + "无法使用了。");
    membersSay(game, kIdleRoomLines,
               [](StaffMember& p) { p.stress = std::min(kStressCap, p.stress + kIdleRoomStress); });
    SecretarySays(game, sceneRoomName(s) + "的开发人员压力稍微有所上升。");
    return SceneEnd::Close;
}

} // namespace xl
