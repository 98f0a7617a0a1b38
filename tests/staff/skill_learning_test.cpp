// Learning a skill: which skills the window offers, what learning costs and when it is refused.

#include "company_fixture.h"
#include "office/office_tool_window.h"
#include "staff/skill_learning.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace xl {
namespace {

using test::Company;
using testing::ElementsAre;

// The starting employee at workstation 1 with experience to spend and two skill slots.
struct AtWorkstation : Company {
    // Seat 1 is a workstation. 500 experience and two slots give the tests room to learn.
    AtWorkstation() {
        sitAt(0, 1);
        person(0).experience = 500;
        person(0).skillSlots = 2;
        forgetTalk();
    }
    // Each call builds a fresh window, so it reflects the person's and the company's state at that
    // moment.
    LearnSkillWindow window() { return LearnSkillWindow(game(), personAt(0)); }
};

TEST(LearnSkillWindow, OffersTheNextLevelOfEveryOwnedSkillInCatalogueOrder) {
    AtWorkstation c;
    GameState& s = c.s();
    {
        const LearnSkillWindow w = c.window();
        EXPECT_TRUE(w.rows().empty()) << "a new company owns no skill";
        EXPECT_FALSE(w.learnEnabled());
        EXPECT_EQ(w.description(), kNoSkillBoughtText);
    }
    // A row needs the company to own a level above the person's. Skill 0 offers Lv.1 and skill 6
    // offers Lv.2, while skills 2 and 4 offer nothing.
    s.skills[0].owned = 3;
    s.skills[2].owned = 1;
    s.skills[4].owned = 3;
    s.skills[6].owned = 2;
    StaffMember& p = c.person(0);
    p.skillLevel[2] = 1; // owned up to 1: nothing more to learn
    p.skillLevel[4] = 3; // at the top
    p.skillLevel[6] = 1; // level 2 is next
    const LearnSkillWindow w = c.window();
    ASSERT_EQ(w.rows().size(), 2u);
    const LearnSkillWindow::Row& first = w.rows()[0];
    EXPECT_EQ(first.skill, 0);
    EXPECT_EQ(first.name, s.skills[0].name + "Lv.1");
    EXPECT_EQ(first.hours, std::to_string(s.skills[0].trainingNeed[1]) + "学时");
    EXPECT_EQ(first.cost, std::to_string(s.skills[0].learnCost[1]) + "点");
    const LearnSkillWindow::Row& second = w.rows()[1];
    EXPECT_EQ(second.skill, 6);
    EXPECT_EQ(second.name, s.skills[6].name + "Lv.2");
    // Lv.2 of skill 6 is pinned at 170 hours and 300 points from the catalogue data.
    EXPECT_EQ(second.hours, "170学时");
    EXPECT_EQ(second.cost, "300点");
    // The first row is selected, so the description shown is skill 0's.
    EXPECT_EQ(w.selectedRow(), 0);
    EXPECT_EQ(w.description(), s.skills[0].description);
    EXPECT_EQ(w.personLine(), p.name + "现在的经验值");
    EXPECT_EQ(w.experience(), "500");
}

TEST(LearnSkillWindow, LearningPaysAndStartsTraining) {
    AtWorkstation c;
    c.s().skills[1].owned = 3;
    // Points left over from another skill must be reset when new training starts.
    c.walker(0).trainingPoints = 33; // left over from an earlier skill
    LearnSkillWindow w = c.window();
    // Skill 1 is the only skill owned, so it is the selected first row and costs learnCost[1].
    EXPECT_EQ(w.learn(), LearnSkillWindow::Outcome::Training);
    EXPECT_EQ(c.person(0).experience, 500 - c.s().skills[1].learnCost[1]);
    const Walker& fig = c.walker(0);
    EXPECT_EQ(fig.activity, kActivityTraining);
    EXPECT_EQ(fig.trainingSkill, 1);
    EXPECT_EQ(fig.trainingPoints, 0);
    EXPECT_TRUE(c.ui().lines().empty());
}

TEST(LearnSkillWindow, RefusalsSpendNothing) {
    struct Case {
        const char* what;
        double experience;
        int slots;
        std::vector<int> held; // skills at level 1 besides
        int heldLevelOfChosen;
        LearnSkillWindow::Outcome outcome;
        std::string line; // "{}" stands for the name
    };
    const std::string none;
    // "one point short" has 99 experience against a 100-point cost. "every slot taken" holds
    // skills 0 and 1 in two slots. The full-slots case with the chosen skill already held still
    // trains, because a further level takes no new slot.
    const Case cases[] = {
        {"one point short", 99, 2, {}, 0, LearnSkillWindow::Outcome::NoExperience, kNoExperienceLine},
        {"no slot at all", 500, 0, {}, 0, LearnSkillWindow::Outcome::NoSlots, "{}无法再学习技能了。"},
        {"every slot taken",
         500,
         2,
         {0, 1},
         0,
         LearnSkillWindow::Outcome::SlotsFull,
         "{}最多只能学2个技能。"},
        {"next level of a held skill, slots full", 500, 2, {0}, 1, LearnSkillWindow::Outcome::Training, none},
        {"a slot still free", 500, 2, {}, 0, LearnSkillWindow::Outcome::Training, none},
    };
    for (const Case& k : cases) {
        AtWorkstation c;
        GameState& s = c.s();
        // Every skill is owned to the top, so the chosen skill always has a row.
        for (int i = 0; i < s.skills.count; ++i) s.skills[i].owned = 3;
        StaffMember& p = c.person(0);
        p.experience = k.experience;
        p.skillSlots = k.slots;
        // Held skills fill slots, so two held skills in two slots leave none for a new skill.
        for (int h : k.held) p.skillLevel[static_cast<std::size_t>(h)] = 1;
        constexpr int kChosen = 2; // 消除错误: 100 points for level 1, 200 for level 2
        p.skillLevel[kChosen] = k.heldLevelOfChosen;
        LearnSkillWindow w = c.window();
        for (int row = 0; row < static_cast<int>(w.rows().size()); ++row)
            if (w.rows()[static_cast<std::size_t>(row)].skill == kChosen) w.selectRow(row);
        // This guards that the selection found the chosen skill's row before learning.
        ASSERT_EQ(w.rows()[static_cast<std::size_t>(w.selectedRow())].skill, kChosen);
        EXPECT_EQ(w.learn(), k.outcome) << k.what;
        if (k.outcome == LearnSkillWindow::Outcome::Training) {
            // learnCost is indexed by the level about to be reached, heldLevelOfChosen + 1.
            EXPECT_EQ(p.experience, k.experience - s.skills[kChosen].learnCost[k.heldLevelOfChosen + 1])
                << k.what;
            EXPECT_TRUE(c.ui().lines().empty()) << k.what;
            continue;
        }
        std::string line = k.line;
        // The "{}" in the expected line is replaced by the person's name.
        if (const auto at = line.find("{}"); at != std::string::npos) line.replace(at, 2, p.name);
        EXPECT_THAT(c.ui().lines(), ElementsAre(line)) << k.what;
        // A refusal leaves both experience and activity untouched.
        EXPECT_EQ(p.experience, k.experience) << k.what;
        EXPECT_EQ(c.walker(0).activity, kActivityNone) << k.what;
    }
}

TEST(LearnSkillWindow, ATrainingFigureOrOneAwayFromTheWorkstationIsRefused) {
    AtWorkstation c;
    c.s().skills[0].owned = 3;
    c.s().skills[1].owned = 3;
    LearnSkillWindow w = c.window();
    ASSERT_EQ(w.learn(), LearnSkillWindow::Outcome::Training);
    const double paid = c.person(0).experience;
    LearnSkillWindow again = c.window();
    again.selectRow(1);
    // A second learn during training is refused without charge, even for a different skill.
    EXPECT_EQ(again.learn(), LearnSkillWindow::Outcome::AlreadyTraining);
    EXPECT_EQ(c.person(0).experience, paid);
    EXPECT_EQ(c.walker(0).trainingSkill, 0) << "the training under way goes on";

    c.walker(0).activity = kActivityNone;
    // The window was built at the workstation but checks the walker's seat when learn() is
    // pressed, so moving to seat 6 refuses it.
    SendWalker(c.game(), 0, 6);
    c.forgetTalk();
    EXPECT_EQ(again.learn(), LearnSkillWindow::Outcome::NotAtWorkstation);
    EXPECT_THAT(c.ui().lines(), ElementsAre(kLearnAtWorkstationLine));
    EXPECT_EQ(c.person(0).experience, paid);
}

TEST(LearnSkillWindow, OpensOnlyFromAWorkstation) {
    Company c;
    c.forgetTalk();
    // The person is not seated yet, so the request is refused with the workstation line and no
    // window is requested.
    OpenLearnSkill(c.game(), c.personAt(0)); // still on the way in from the door
    EXPECT_THAT(c.ui().lines(), ElementsAre(kLearnAtWorkstationLine));
    EXPECT_TRUE(c.ui().requestsFor(WindowId::LearnSkill).empty());
    // Once seated at workstation 3, exactly one window request goes out with its caption.
    c.sitAt(0, 3);
    c.forgetTalk();
    OpenLearnSkill(c.game(), c.personAt(0));
    ASSERT_EQ(c.ui().requestsFor(WindowId::LearnSkill).size(), 1u);
    EXPECT_EQ(c.ui().requestsFor(WindowId::LearnSkill)[0].caption, "学习技能");
}

} // namespace
} // namespace xl
