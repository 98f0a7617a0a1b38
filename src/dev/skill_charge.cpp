/*
 * Charges and fires a skill at its user's desk, frame by frame. ChargeSkill starts the charge once
 * a walker's active skill finds the desk free, moving any charge held in skillTimer over. It
 * counts the charge down while the room is in service and keeps the icon and counter sprites over
 * the desk current. At zero, fireSkill clears the walker's skill state and announces the skill.
 * For an effect with a use counter it then draws a percent, counts the use and lets
 * applySkillEffect change the room.
 */
#include "dev/skill_charge.h"

#include "core/asset_names.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "dev/desk_work.h"
#include "office/office_layout.h"
#include "office/office_sprites.h"

#include <algorithm>

namespace xl {

namespace a = assets;

namespace {

// Where the skill icon stands from the desk's skill point, and the counter from the icon.
constexpr office::ScenePoint kIconFromSkillPoint{-5, -20};
// The counter's left edge sits 3 left of the icon's and its top 1 below the icon's bottom: an icon
// at (95, 180) with height 16 puts the counter at (92, 197).
constexpr int kCounterLeft = 3;
constexpr int kCounterBelow = 1;

// Charge steps last 10 times this divisor; a divisor of 0 or less falls back to 2, which gives 20.
int speedOf(const GameState& s) {
    return s.speedDivisor > 0 ? s.speedDivisor : 2;
}

std::string num(double v) {
    return std::to_string(IntL(v));
}

// The effects that raise a value: graphics, music, fun, originality. The own console gets one of its
// technical parts instead.
struct Raise {
    // Member pointers, so one entry serves both rooms: value is the figure raised in a game
    // project, consolePart the flag set to 1 while the room builds the own console.
    double DevRoom::*value;
    int DevRoom::*consolePart;
    const char* gameText;    // "…开发室画面提升"
    const char* consoleText; // "…开发室的画面技术状态为“开”了！"
};

// Any kind other than the four raises, including the capacity and bug cuts, yields nullptr;
// applySkillEffect and consoleTechniqueOf both test for it.
const Raise* raiseOf(int effectKind) {
    static const Raise kGraphics{&DevRoom::graphics, &DevRoom::hwPartDoneC, "开发室画面提升",
                                 "开发室的画面技术状态为“开”了！"};
    static const Raise kMusic{&DevRoom::music, &DevRoom::hwPartDoneD, "开发室音乐提升",
                              "开发室的音乐技术状态为“开”了！"};
    static const Raise kFun{&DevRoom::fun, &DevRoom::hwPartDoneA, "开发室趣味性提升",
                            "开发室的趣味技术状态为“开”了！"};
    static const Raise kOriginality{&DevRoom::originality, &DevRoom::hwPartDoneB, "开发室独创性提升",
                                    "开发室的独创技术状态为“开”了！"};
    switch (effectKind) {
    case kEffectGraphics:
        return &kGraphics;
    case kEffectMusic:
        return &kMusic;
    case kEffectFun:
        return &kFun;
    case kEffectOriginality:
        return &kOriginality;
    default:
        return nullptr;
    }
}

void hideSkillSprites(GameState& s, int seat) {
    hideSprite(s.sprites, s.seats[static_cast<std::size_t>(seat)].bubbleSprite);
    hideSprite(s.sprites, s.seats[static_cast<std::size_t>(seat)].counterSprite);
}

// Does nothing until both sprites of the seat exist. The counter shows the charge clamped to
// 0..99, so a charge of 120 shows 99.
void showSkillSprites(GameState& s, int seat, int charge) {
    const Seat& st = s.seats[static_cast<std::size_t>(seat)];
    if (st.bubbleSprite < 0 || st.counterSprite < 0) return;
    const office::ScenePoint at = office::kSeats[static_cast<std::size_t>(seat)].skill;
    Sprite& icon = s.sprites[st.bubbleSprite];
    setSpriteCell(icon, a::kSkillIcon);
    placeSprite(icon, at.x + kIconFromSkillPoint.x, at.y + kIconFromSkillPoint.y);
    Sprite& counter = s.sprites[st.counterSprite];
    setSpriteCell(counter, a::digitCell(std::clamp(charge, 0, 99)));
    placeSprite(counter, icon.x - kCounterLeft, icon.y + icon.height + kCounterBelow);
}

// The walker is reset and the sprites hidden before the person is looked up, so a slot without a
// person still ends its charge, only without a line.
void fireSkill(Game& game, int slot, int r) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    const StaffMember* p = personAt(s, slot);
    const Skill& skill = s.skills[w.skillId];
    hideSkillSprites(s, w.sitSeat);
    w.bubbleTick = 0;
    w.workQuality = kEmptyUnit;
    w.skillActive = 0;
    if (!p) return;
    SecretarySays(game, p->name + "使用了" + skill.name + "技能。");
    // An effect without a counter (−1) stops after the announcement and changes nothing.
    const int counter = skillUseCounter(skill.effectKind);
    if (counter < 0) return;
    DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    int& uses = room.skillUses[static_cast<std::size_t>(counter)];
    const int level = std::clamp(p->skillLevel[static_cast<std::size_t>(w.skillId)], 1, kMaxSkillLevel);
    // The uses so far pick the table row before the count goes up, so an effect's first use in a
    // project reads row 0.
    const int percent = skillEffectPercent(game, skill.effectKind, level, uses);
    uses += 1;
    SecretarySays(game, applySkillEffect(s, r, skill.effectKind, percent));
}

} // namespace

int skillUseCounter(int effectKind) {
    switch (effectKind) {
    case kEffectCapacityCut:
        return 0;
    case kEffectGraphics:
        return 1;
    case kEffectBugCut:
        return 2;
    case kEffectMusic:
        return 3;
    case kEffectFun:
        return 4;
    case kEffectOriginality:
        return 5;
    default:
        return -1;
    }
}

// The base is kBase[uses][level − 1] with uses clamped to 0..2, plus rng.below(spread); graphics,
// fun and originality get a wider spread at levels 2 and 3. For level-2 graphics on first use this
// is 30 + rng.below(5). From the third use on the row is zeros and only the draw is left.
int skillEffectPercent(Game& game, int effectKind, int level, int uses) {
    static constexpr int kBase[3][3] = {{20, 30, 40}, {5, 10, 20}, {0, 0, 0}};
    const bool wide =
        effectKind == kEffectGraphics || effectKind == kEffectFun || effectKind == kEffectOriginality;
    const int L = std::clamp(level, 1, kMaxSkillLevel);
    const int spread = L == 1 ? 3 : L == 2 ? (wide ? 5 : 3) : (wide ? 7 : 3);
    return kBase[std::clamp(uses, 0, 2)][L - 1] + game.rng.below(spread);
}

int DevRoom::*consoleTechniqueOf(int effectKind) {
    const Raise* raise = raiseOf(effectKind);
    return raise ? raise->consolePart : nullptr;
}

std::string applySkillEffect(GameState& s, int r, int effectKind, int percent) {
    DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    const std::string n = "第" + std::to_string(r + 1);
    const std::string x = std::to_string(percent);
    // Capacity 1000 cut by 25 % gives 1000 − 250 = 750; std::max keeps the result from going below
    // 0.
    if (effectKind == kEffectCapacityCut) {
        const double v = room.capacity;
        room.capacity = std::max(0, Int(v - v * percent / 100));
        return n + "开发室的游戏容量减少" + x + "%，从" + num(v) + "变为" + num(room.capacity) + "了！！";
    }
    if (effectKind == kEffectBugCut) {
        const double v = room.bugs;
        room.bugs = Int(v - v * percent / 100);
        return n + "开发室的错误数为" + x + "%，从" + num(v) + "变为" + num(room.bugs) + "了！！";
    }
    const Raise* raise = raiseOf(effectKind);
    if (!raise) return {};
    // A room building the own console gets its technical part switched on instead; the percent
    // goes unused and the value stays as it is.
    if (room.state == kRoomConsole) {
        room.*(raise->consolePart) = 1;
        return n + raise->consoleText;
    }
    double& value = room.*(raise->value);
    const double v = value;
    // Graphics 200 raised by 30 % becomes Int(200 + 60) = 260.
    value = Int(v + v * percent / 100);
    return n + raise->gameText + x + "%，" + num(v) + "变为" + num(value) + "了！！";
}

void ChargeSkill(Game& game, int slot, int r) {
    GameState& s = game.state;
    Walker& w = s.walkers[slot];
    if (w.skillActive != 1 || w.skillId < 0 || w.skillId >= s.skills.count) return;
    const int kind = s.skills[w.skillId].effectKind;
    if (kind == kEffectSpeed || kind == kEffectStressRelief) return;
    // bubbleTick 0 marks a charge not yet begun: the work and charge timers restart and
    // workQuality becomes kSkillCharge, which the next check relies on.
    if (w.bubbleTick == 0) {
        w.workTimer = 0;
        w.chargeTimer = 0;
        w.bubbleTick = 1;
        w.workQuality = kSkillCharge;
        // The charge paid for waits in the timer until here (a moved figure resumes what is left).
        if (w.skillTimer > 0) {
            w.charge = w.skillTimer;
            w.skillTimer = 0;
        }
    }
    if (w.workQuality != kSkillCharge) return; // a unit is still under way
    // An out-of-service room pauses the countdown and leaves the sprites as they were.
    if (s.devRooms[static_cast<std::size_t>(r)].outOfService != 0) return;
    // The charge drops by one each time bubbleTick reaches 10 × speedOf, which is 20 with the
    // default divisor; bubbleTick then restarts at 1.
    if (w.bubbleTick >= 10 * speedOf(s)) {
        w.bubbleTick = 1;
        w.charge -= 1;
    }
    showSkillSprites(s, w.sitSeat, w.charge);
    // A charge of 0 or less fires on this same frame, including one that began there.
    if (w.charge <= 0) fireSkill(game, slot, r);
}

} // namespace xl
