// Skills at the desk: how much an effect gives, what it does to a game or an own-console project, the
// charge over the desk that comes before it, and a speed burst.

#include "core/asset_names.h"
#include "dev/desk_work.h"
#include "dev/skill_charge.h"
#include "dev_fixture.h"
#include "office/office_sprites.h"
#include "staff/skill_use.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace xl {
namespace {

using test::Studio;
using testing::ElementsAre;

TEST(SkillEffect, PercentByLevelAndEarlierUses) {
    // Effect kind, skill level, earlier uses in the room, and the lowest and highest percent
    // expected.
    struct Case {
        int kind;
        int level;
        int uses;
        int low, high;
    };
    // The base is 10 more per level (20, 30, 40 for levels 1 to 3), and each earlier use takes 20
    // off, floored at 0. The random top-up is 0 to 2 for capacity, bugs and music, and 0 to twice
    // the level for graphics, fun and originality: level 2 fun after one use gives 10 to 14.
    const Case cases[] = {
        {kEffectCapacityCut, 1, 0, 20, 22}, {kEffectCapacityCut, 2, 0, 30, 32},
        {kEffectCapacityCut, 3, 0, 40, 42}, {kEffectBugCut, 2, 1, 10, 12},
        {kEffectMusic, 3, 1, 20, 22},       {kEffectMusic, 1, 2, 0, 2},
        {kEffectGraphics, 1, 0, 20, 22},    {kEffectGraphics, 2, 0, 30, 34},
        {kEffectGraphics, 3, 0, 40, 46},    {kEffectFun, 2, 1, 10, 14},
        {kEffectOriginality, 3, 1, 20, 26}, {kEffectOriginality, 3, 2, 0, 6},
        {kEffectFun, 3, 7, 0, 6},           {kEffectMusic, 3, 9, 0, 2},
    };
    Studio st;
    for (const Case& c : cases) {
        int low = 100, high = -1;
        // 400 draws are relied on to reach both ends of each range.
        for (int i = 0; i < 400; ++i) {
            const int x = skillEffectPercent(st.game(), c.kind, c.level, c.uses);
            low = std::min(low, x);
            high = std::max(high, x);
        }
        EXPECT_EQ(low, c.low) << "kind " << c.kind << " level " << c.level << " uses " << c.uses;
        EXPECT_EQ(high, c.high) << "kind " << c.kind << " level " << c.level << " uses " << c.uses;
    }
}

TEST(SkillEffect, EachKindOnAGameAndOnTheOwnConsole) {
    struct Case {
        int kind;
        int roomState;
        double DevRoom::*value; // nullptr: a console part flag instead
        int DevRoom::*flag;
        // Value before and expected after; text is the exact message returned.
        double before, after;
        std::string text;
    };
    // Results are truncated: 1234.5 × 0.8 = 987.6 gives 987, and the message shows 1234. Likewise
    // 37 → 29.6 → 29, 101 → 121.2 → 121 and 99 → 118.8 → 118. On a console room the point kinds
    // set a part flag instead: graphics C, music D, fun A, originality B.
    const Case cases[] = {
        {kEffectCapacityCut, kRoomGame, &DevRoom::capacity, nullptr, 1234.5, 987,
         "第1开发室的游戏容量减少20%，从1234变为987了！！"},
        {kEffectCapacityCut, kRoomConsole, &DevRoom::capacity, nullptr, 10, 8,
         "第1开发室的游戏容量减少20%，从10变为8了！！"},
        {kEffectBugCut, kRoomGame, &DevRoom::bugs, nullptr, 37, 29,
         "第1开发室的错误数为20%，从37变为29了！！"},
        {kEffectGraphics, kRoomGame, &DevRoom::graphics, nullptr, 101, 121,
         "第1开发室画面提升20%，101变为121了！！"},
        {kEffectMusic, kRoomGame, &DevRoom::music, nullptr, 50, 60, "第1开发室音乐提升20%，50变为60了！！"},
        {kEffectFun, kRoomGame, &DevRoom::fun, nullptr, 0, 0, "第1开发室趣味性提升20%，0变为0了！！"},
        {kEffectOriginality, kRoomGame, &DevRoom::originality, nullptr, 99, 118,
         "第1开发室独创性提升20%，99变为118了！！"},
        {kEffectGraphics, kRoomConsole, nullptr, &DevRoom::hwPartDoneC, 0, 1,
         "第1开发室的画面技术状态为“开”了！"},
        {kEffectMusic, kRoomConsole, nullptr, &DevRoom::hwPartDoneD, 0, 1,
         "第1开发室的音乐技术状态为“开”了！"},
        {kEffectFun, kRoomConsole, nullptr, &DevRoom::hwPartDoneA, 0, 1, "第1开发室的趣味技术状态为“开”了！"},
        {kEffectOriginality, kRoomConsole, nullptr, &DevRoom::hwPartDoneB, 0, 1,
         "第1开发室的独创技术状态为“开”了！"},
    };
    for (const Case& c : cases) {
        Studio st;
        DevRoom& room = st.room(0);
        room.state = c.roomState;
        // All four points start at 77 so a console case can show they are untouched; a value case
        // then overrides its own field.
        room.graphics = room.music = room.fun = room.originality = 77;
        if (c.value) room.*(c.value) = c.before;
        // Room 0 appears as 第1开发室 in the message, counting rooms from 1.
        EXPECT_EQ(applySkillEffect(st.s(), 0, c.kind, 20), c.text);
        if (c.value) {
            EXPECT_DOUBLE_EQ(room.*(c.value), c.after) << c.text;
        } else {
            EXPECT_EQ(room.*(c.flag), 1) << c.text;
        }
        if (c.roomState == kRoomConsole && !c.value) {
            EXPECT_EQ(room.graphics + room.music + room.fun + room.originality, 4 * 77)
                << "no points on a console";
        }
    }
    Studio st;
    st.room(1).state = kRoomGame;
    st.room(1).bugs = 5;
    // A 40% cut on 5 bugs leaves 5 × 0.6 = 3.
    EXPECT_EQ(applySkillEffect(st.s(), 1, kEffectBugCut, 40), "第2开发室的错误数为40%，从5变为3了！！");
}

// A developer at desk 9 of room 0, working on a game, who knows every skill at level 2.
struct SkilledDeveloper : Studio {
    SkilledDeveloper() : Studio(7) {
        startProject(0);
        slot = developerAt(kDesk);
        StaffMember& p = personOf(slot);
        p.experience = p.expToNext = 1000;
        // Every skill gets level 2, which selects chargeTicks[2] and the 30 to 34 % graphics range
        // used below.
        for (int k = 0; k < s().skills.count; ++k) p.skillLevel[static_cast<std::size_t>(k)] = 2;
        // Clears earlier talk so lines() later holds only what the skill says.
        ui().conversations.clear();
    }
    // Queues the yes for the skill's confirmation and asserts that UseSkill reports Used.
    void use(int skill) {
        ui().answerYesNo(true);
        ASSERT_EQ(UseSkill(game(), s().company.roster[static_cast<std::size_t>(slot)], skill),
                  SkillUseResult::Used);
    }
    Walker& w() { return s().walkers[slot]; }
    static constexpr int kDesk = 9;
    int slot = -1;
};

TEST(SkillCharge, CountsDownOverTheDeskThenActsOnTheProject) {
    SkilledDeveloper d;
    // Charge length in ticks for the graphics skill at level 2.
    const int charge = d.s().skills[kEffectGraphics].chargeTicks[2];
    d.use(kEffectGraphics);
    // It starts at the next free moment of the desk, when no unit is under way.
    int frames = 0;
    while (d.w().workQuality != kSkillCharge && frames < 200) d.frame(), ++frames;
    ASSERT_EQ(d.w().workQuality, kSkillCharge);
    EXPECT_EQ(d.w().charge, charge);
    const Seat& seat = d.s().seats[SkilledDeveloper::kDesk];
    const Sprite& icon = d.s().sprites[seat.bubbleSprite];
    // The icon sits 5 left of and 20 above the desk's skill point, and the counter sits 3 left of
    // the icon, showing the charge as a digit.
    const office::ScenePoint at = office::kSeats[SkilledDeveloper::kDesk].skill;
    EXPECT_EQ(icon.x, at.x - 5);
    EXPECT_EQ(icon.y, at.y - 20);
    EXPECT_EQ(icon.srcX, assets::kSkillIcon.x);
    EXPECT_EQ(icon.srcY, assets::kSkillIcon.y);
    const Sprite& counter = d.s().sprites[seat.counterSprite];
    EXPECT_EQ(counter.x, icon.x - 3);
    EXPECT_EQ(counter.srcY, assets::digitCell(charge).y);

    // One point down each time the unit counter, restarting at 1, reaches 10 × speed: every 19 frames.
    d.room(0).graphics = 200;
    const double fun = d.room(0).fun, work = d.room(0).workDone;
    frames = 0;
    while (d.w().skillActive == 1 && frames < 5000) d.frame(), ++frames;
    ASSERT_EQ(d.w().skillActive, 0);
    EXPECT_EQ(frames, charge * 19);
    const std::string name = d.personOf(d.slot).name;
    const std::vector<std::string> lines = d.ui().lines();
    // Exactly two lines: who used the skill, then the effect's message.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], name + "使用了" + d.s().skills[kEffectGraphics].name + "技能。");
    EXPECT_THAT(lines[1], testing::StartsWith("第1开发室画面提升3"));
    EXPECT_GE(d.room(0).graphics, 260) << "level 2, first use: 30 to 34 %";
    EXPECT_LE(d.room(0).graphics, 268);
    EXPECT_EQ(d.room(0).skillUses[1], 1);
    EXPECT_EQ(d.room(0).fun, fun) << "no unit ran while the skill charged";
    EXPECT_EQ(d.room(0).workDone, work);
    // Once the skill fires, the icon and counter are hidden again and bubbleTick is reset.
    EXPECT_FALSE(spriteShown(icon));
    EXPECT_FALSE(spriteShown(counter));
    EXPECT_EQ(d.w().bubbleTick, 0);

    // The desk is back at work.
    frames = 0;
    while (d.w().bubbleTick == 0 && frames < 200) d.frame(), ++frames;
    EXPECT_GT(d.w().bubbleTick, 0);
    EXPECT_NE(d.w().workQuality, kSkillCharge);
}

TEST(SkillCharge, AGreatUnitUnderWayKeepsItsOwnPoints) {
    SkilledDeveloper d;
    Walker& w = d.w();
    // A great fun unit that has charged 7 points so far.
    w.workKind = kWorkFun, w.workQuality = kGreatUnit, w.bubbleTick = 40, w.chargeTimer = 50 * 2,
    w.charge = 7;
    const double fun = d.room(0).fun;
    d.use(kEffectMusic);
    int frames = 0;
    while (w.workQuality == kGreatUnit && frames < 100) d.frame(), ++frames;
    // The unit under way finishes and adds its 7 points to fun before the skill takes the desk.
    EXPECT_EQ(d.room(0).fun, fun + 7);
    d.frame();
    // The next frame starts the music charge at its level-2 length.
    EXPECT_EQ(w.workQuality, kSkillCharge);
    EXPECT_EQ(w.charge, d.s().skills[kEffectMusic].chargeTicks[2]);
}

TEST(SkillCharge, StandsStillWhileTheRoomIsOutOfOrder) {
    SkilledDeveloper d;
    d.use(kEffectBugCut);
    int frames = 0;
    while (d.w().workQuality != kSkillCharge && frames < 200) d.frame(), ++frames;
    // With the charge running, taking the room out of service freezes it: 200 frames later the
    // count and the active flag are unchanged.
    d.room(0).outOfService = 1;
    const int charge = d.w().charge;
    d.frames(200);
    EXPECT_EQ(d.w().charge, charge);
    EXPECT_EQ(d.w().skillActive, 1);
}

// A speed burst of level 3 lasts 150 frames, and the desk starts a unit the frame after the last ended.
TEST(SpeedBurst, LastsItsFramesWithUnitsBackToBack) {
    SkilledDeveloper d;
    StaffMember& p = d.personOf(d.slot);
    p.skillLevel[kEffectSpeed] = 3;
    p.devSpeed = 0; // without the burst a unit at most every 50 frames
    int frames = 0;
    while ((d.w().bubbleTick != 0 || d.w().idling != 0) && frames < 500) d.frame(), ++frames;
    d.use(kEffectSpeed);
    int units = 0, idleFramesInARow = 0, longestIdle = 0;
    bool balloon = false;
    for (int f = 0; f < 150; ++f) {
        const int before = d.w().bubbleTick;
        d.frame();
        // The burst is expected to show emote 4 on at least one frame.
        balloon = balloon || d.w().emote == 4;
        if (before == 0 && d.w().bubbleTick > 0) ++units;
        idleFramesInARow = d.w().bubbleTick == 0 ? idleFramesInARow + 1 : 0;
        longestIdle = std::max(longestIdle, idleFramesInARow);
        // The burst may end on the 150th frame, so only the frames before it must show it active.
        if (f < 149) {
            EXPECT_EQ(d.w().skillActive, 1) << "frame " << f;
        }
    }
    EXPECT_EQ(d.w().skillActive, 0) << "over after 150 frames";
    EXPECT_TRUE(balloon);
    EXPECT_GE(units, 1);
    EXPECT_LE(longestIdle, 1) << "a new unit the frame after one ended";
}

} // namespace
} // namespace xl
