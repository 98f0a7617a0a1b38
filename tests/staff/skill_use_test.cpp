// Using a skill from the tool window: where it may be used, what it costs, and what each kind does at
// once.

#include "company_fixture.h"
#include "staff/skill_use.h"

#include <deque>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace xl {
namespace {

using test::Company;
using test::Script;
using testing::ElementsAre;

// The starting employee at desk 6 of room 0, which has a game under way, knowing every skill at a
// level; the yes/no question is answered by the script.
struct AtDesk : Company {
    // The answers fill the script's yes/no replies; the default {true} accepts the confirmation
    // question, and a {false} start makes the first use decline.
    explicit AtDesk(int level = 1, std::deque<bool> answers = {true}) : Company(7, Script{.yesNo = answers}) {
        s().devRooms[0].state = kRoomGame;
        sitAt(0, 6);
        StaffMember& p = person(0);
        // 400 covers the costliest use checked here: skill 3 at level 3 costs 300 and leaves 100.
        p.experience = 400;
        // 57.6 has a fraction, so the relief test can show that stress is cut down to whole
        // numbers.
        p.stress = 57.6;
        for (int k = 0; k < s().skills.count; ++k) p.skillLevel[static_cast<std::size_t>(k)] = level;
        // Setup may already have opened windows; clearing them leaves only what the skill use
        // itself says.
        forgetTalk();
    }
    SkillUseResult use(int skill) { return UseSkill(game(), personAt(0), skill); }
    // The game's lines begin with the employee's name, so the expected text is the name plus the
    // rest.
    std::string named(const std::string& tail) { return person(0).name + tail; }
};

// Each refusal must leave experience, the question list and room 0's capacity exactly as arranged.
TEST(SkillUse, RefusalsSpendNothing) {
    struct Case {
        const char* what;
        std::function<void(AtDesk&)> arrange;
        SkillUseResult result;
        std::string line; // "{}" stands for the name
    };
    const Case cases[] = {
        {"walking", [](AtDesk& c) { SendWalker(c.game(), 0, 12); }, SkillUseResult::NotAtDesk,
         kUseAtDeskLine},
        {"at a workstation", [](AtDesk& c) { c.sitAt(0, 2); }, SkillUseResult::NotAtDesk, kUseAtDeskLine},
        {"in the lounge",
         [](AtDesk& c) {
             // Sent to the lounge seat and marked resting: standing still does not count as being
             // at a desk.
             SendWalker(c.game(), 0, office::kLoungeSeat);
             c.walker(0).state = kWalkerResting;
         },
         SkillUseResult::NotAtDesk, kUseAtDeskLine},
        {"room 2 idle", [](AtDesk& c) { c.sitAt(0, 17); }, SkillUseResult::RoomIdle,
         "第2开发室没有进行开发。"},
        {"room 1 idle", [](AtDesk& c) { c.s().devRooms[0].state = kRoomIdle; }, SkillUseResult::RoomIdle,
         "第1开发室没有进行开发。"},
        {"one point short", [](AtDesk& c) { c.person(0).experience = 99.9; }, SkillUseResult::NoExperience,
         "{}的经验值不足。"},
        {"room out of order", [](AtDesk& c) { c.s().devRooms[0].outOfService = 1; },
         SkillUseResult::OutOfOrder, kRoomOutOfOrderLine},
        {"another skill charging",
         [](AtDesk& c) {
             // Skill 1 is charging while skill 0 is asked for, so the answer is InUse rather than
             // starting a second one.
             c.walker(0).skillActive = 1;
             c.walker(0).skillId = 1;
         },
         SkillUseResult::InUse, "{}正在使用技能，请等技能结束后再使用。"},
    };
    for (const Case& k : cases) {
        // A fresh fixture for each case, so one case's changes never carry into the next.
        AtDesk c;
        k.arrange(c);
        c.forgetTalk();
        // Taken after arrange, because "one point short" lowers experience to 99.9 and a fixed 400
        // would not match.
        const double experience = c.person(0).experience;
        EXPECT_EQ(c.use(0), k.result) << k.what;
        std::string line = k.line;
        // Only the first "{}" is replaced; lines without one are compared as written.
        if (const auto at = line.find("{}"); at != std::string::npos) line.replace(at, 2, c.person(0).name);
        EXPECT_THAT(c.ui().lines(), ElementsAre(line)) << k.what;
        // No question means each refusal is decided before the yes/no question is asked.
        EXPECT_TRUE(c.ui().questions.empty()) << k.what;
        EXPECT_EQ(c.person(0).experience, experience) << k.what;
        EXPECT_EQ(c.s().devRooms[0].capacity, 0) << k.what;
    }
}

TEST(SkillUse, NoToTheQuestionSpendsNothing) {
    AtDesk c(1, {false});
    EXPECT_EQ(c.use(1), SkillUseResult::Declined);
    // The question names the skill from the skill table, so renaming a skill changes the expected
    // text.
    EXPECT_THAT(c.ui().questions, ElementsAre("【" + c.s().skills[1].name + "】技能使用吗？"));
    EXPECT_EQ(c.person(0).experience, 400);
    EXPECT_EQ(c.walker(0).skillActive, 0);
}

TEST(SkillUse, StressReliefActsAtOnce) {
    struct Case {
        int level;
        double stress;
        std::string line; // after the name
    };
    const Case cases[] = {
        {1, 57.6, "的压力50%，从57变为28变成了"},
        {2, 57.6, "的压力80%，从57变为11变成了"},
        {3, 57.6, "的压力减少到0了！！"},
        {1, 0, "的压力50%，从0变为0变成了"},
    };
    for (const Case& k : cases) {
        AtDesk c(k.level);
        c.person(0).stress = k.stress;
        // Unlike the InUse case, a running burst does not block relief.
        c.walker(0).skillActive = 1; // a burst running: relief is used all the same
        c.walker(0).skillId = 4;
        ASSERT_EQ(c.use(5), SkillUseResult::Used) << k.level;
        EXPECT_THAT(c.ui().lines(), ElementsAre(c.named(k.line)));
        // Indexed by level, with slot 0 unused. Level 1 halves 57.6 to 28.8 and level 2 keeps 20%,
        // 11.52; both are stored cut down to 28 and 11. Level 3 clears to 0, and zero stress stays
        // 0 at any level.
        const double expected[] = {0, 28, 11, 0};
        EXPECT_EQ(c.person(0).stress, k.stress == 0 ? 0 : expected[k.level]);
        // The cost comes from the skill's useCost row for the level used.
        EXPECT_EQ(c.person(0).experience, 400 - c.s().skills[5].useCost[static_cast<std::size_t>(k.level)]);
    }
}

TEST(SkillUse, SpeedBurstLastsFiftyFramesALevel) {
    for (int level = 1; level <= 3; ++level) {
        AtDesk c(level);
        ASSERT_EQ(c.use(4), SkillUseResult::Used);
        EXPECT_THAT(c.ui().lines(), ElementsAre("短时间内" + c.person(0).name + "的开发速度得到提升。"));
        EXPECT_EQ(c.walker(0).skillActive, 1);
        EXPECT_EQ(c.walker(0).skillId, 4);
        // The burst runs 50 frames per level: level 2 gives 100.
        EXPECT_EQ(c.walker(0).skillTimer, 50 * level);
        EXPECT_EQ(c.person(0).experience, 400 - c.s().skills[4].useCost[static_cast<std::size_t>(level)]);
    }
}

TEST(SkillUse, OtherSkillsWaitToChargeAtTheDesk) {
    for (int level = 1; level <= 3; ++level) {
        AtDesk c(level);
        ASSERT_EQ(c.use(3), SkillUseResult::Used);
        EXPECT_TRUE(c.ui().lines().empty()) << "the skill speaks when it fires";
        EXPECT_EQ(c.walker(0).skillActive, 1);
        EXPECT_EQ(c.walker(0).skillId, 3);
        // Skill 3 only starts charging here: the timer comes from chargeTicks, and the effect and
        // its line come when it fires.
        EXPECT_EQ(c.walker(0).skillTimer, c.s().skills[3].chargeTicks[static_cast<std::size_t>(level)]);
        // Skill 3 costs 100 per level: level 3 takes 300 of the 400.
        EXPECT_EQ(c.person(0).experience, 400 - 100 * level);
    }
}

} // namespace
} // namespace xl
