/*
 * Tests the tool window's page builders: companyPage, staffPage, chooseSkillLine and
 * workstationPage. It also covers the bestSellingTitle rule, the workstation check for learning
 * skills, and dismissEmployee's yes/no dialog. Each case builds a fresh Company fixture, edits
 * GameState fields directly, and compares the strings the builders return. Dialog answers come
 * from the fixture's Script. The test UI records lines, questions and conversations so they can be
 * inspected afterwards.
 */
#include "company_fixture.h"
#include "office/office_layout.h"
#include "office/office_scene.h"
#include "office/office_tool_window.h"
#include "staff/dismissal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace xl {
namespace {

using test::Company;
using test::Script;
using testing::ElementsAre;
using testing::HasSubstr;

// The expected texts fix the new fixture game's starting funds, date, fame, productivity and
// library level. The last check shows that moneyFormat 1 switches the funds text to
// comma-separated digits.
TEST(ToolWindow, CompanyPageOfANewGame) {
    Company o;
    const CompanyPage p = companyPage(o.s());
    EXPECT_EQ(p.companyName, "测试会社");
    EXPECT_EQ(p.funds, "4亿5000万0000円");
    EXPECT_EQ(p.balanceWeek, "0円");
    EXPECT_EQ(p.year, "1");
    EXPECT_EQ(p.month, "4");
    EXPECT_EQ(p.week, "第1周");
    EXPECT_THAT(p.computer, HasSubstr(o.s().devComputers[0].bitsText));
    EXPECT_EQ(p.fame, "12%");
    EXPECT_EQ(p.productivity, "50 (5000份)");
    EXPECT_EQ(p.genreLibrary, "23%");
    EXPECT_EQ(p.titles, "0份");
    EXPECT_EQ(p.hallOfFame, "0份");
    EXPECT_EQ(p.rank, "小企业");
    EXPECT_EQ(p.bestSellerName, "最高销售《》") << "title 0's empty name";
    EXPECT_EQ(p.bestSellerCopies, "0份");
    EXPECT_EQ(p.retailerShare, "1500円/1份");
    EXPECT_EQ(p.shippingShare, "1500円/1份");
    EXPECT_THAT(p.tenants, ElementsAre("无", "无", "无"));
    const Secretary& sec = o.s().secretaries[1];
    // The grade letter is taken by indexing the string SABC with the grade, so grade 0 gives S and
    // grade 3 gives C.
    EXPECT_EQ(p.secretary, "秘书：" + sec.name + " " + "SABC"[sec.grade]);

    o.s().moneyFormat = 1;
    EXPECT_EQ(companyPage(o.s()).funds, "450,000,000円");
}

TEST(ToolWindow, BestSellerIsTheFirstTitleWithTheStrictlyHighestSales) {
    struct Case {
        std::vector<double> sales;
        int best;
    };
    // The result is the first index that reaches the strict maximum. In {10, 30, 30, 5} the tie
    // keeps index 1. In {40, 30, 40} the later 40 does not displace index 0. With no titles
    // appended, the result is still 0.
    const Case cases[] = {{{}, 0}, {{10}, 0}, {{10, 30, 30, 5}, 1}, {{40, 30, 40}, 0}, {{1, 2, 3}, 2}};
    for (const Case& c : cases) {
        Company o;
        for (double sold : c.sales) o.s().titles.append().unitsSold = sold;
        EXPECT_EQ(bestSellingTitle(o.s()), c.best);
    }
    Company o;
    // A single named title of 12345 units shows its name, and its copies in the same unit style
    // used for funds.
    o.s().titles.append({.name = "甲"}).unitsSold = 12345;
    EXPECT_EQ(companyPage(o.s()).bestSellerName, "最高销售《甲》");
    EXPECT_EQ(companyPage(o.s()).bestSellerCopies, "1万2345份");
}

TEST(ToolWindow, StaffPageShowsThePersonAndTrainingOnlyWhileTraining) {
    Company o;
    GameState& s = o.s();
    const int person = s.company.roster[0];
    StaffMember& m = s.people[person];
    // Experience 37.9 and stress 49.5 are truncated, not rounded, giving 37 and 49. devSpeedShare
    // is devSpeed divided by 99.
    m.experience = 37.9;
    m.stress = 49.5;
    m.skillSlots = 2;
    m.skillLevel[1] = 2;
    StaffPage p = staffPage(s, person);
    EXPECT_EQ(p.name, m.name);
    EXPECT_EQ(p.experience, "经验值 37/" + std::to_string(static_cast<int>(m.expToNext)));
    EXPECT_EQ(p.level, "等级 " + std::to_string(m.level) + "/10");
    EXPECT_EQ(p.stress, "49");
    EXPECT_DOUBLE_EQ(p.devSpeedShare, m.devSpeed / 99);
    EXPECT_FALSE(p.training);
    ASSERT_EQ(p.skills.size(), 2u);
    EXPECT_EQ(p.skills[0].text, s.skills[1].name + "Lv.2");
    EXPECT_EQ(p.skills[1].text, "无");

    // The training fields appear only with activity 2. They name the skill at its next level (2
    // becomes 3) and measure progress against trainingNeed for that next level.
    Walker& w = o.walker(0);
    w.activity = 2;
    w.trainingSkill = 1;
    w.trainingPoints = 10;
    p = staffPage(s, person);
    ASSERT_TRUE(p.training);
    EXPECT_EQ(p.trainingSkill, s.skills[1].name + "Lv.3");
    const int need = s.skills[1].trainingNeed[3];
    EXPECT_EQ(p.trainingProgress, "10/" + std::to_string(need));

    m.skillSlots = 0;
    EXPECT_TRUE(staffPage(s, person).skills.empty());
}

TEST(ToolWindow, ChoosingASkillLineShowsItsDescriptionAndCost) {
    Company o;
    GameState& s = o.s();
    const int person = s.company.roster[0];
    s.people[person].skillSlots = 3;
    s.people[person].skillLevel[2] = 1;
    const SkillChoice learned = chooseSkillLine(s, person, 0);
    EXPECT_EQ(learned.skill, 2);
    EXPECT_EQ(learned.description, s.skills[2].description);
    EXPECT_EQ(learned.cost, std::to_string(s.skills[2].useCost[1]) + "点");
    const SkillChoice empty = chooseSkillLine(s, person, 1);
    EXPECT_EQ(empty.skill, -1);
    EXPECT_EQ(empty.description, "");
    EXPECT_EQ(empty.cost, "0点");
}

TEST(ToolWindow, WorkstationPageListsBoughtSkillsAndAllowedGenres) {
    Company o;
    GameState& s = o.s();
    // No skill is owned at the start. Genres are filtered by requiredLibraryLevel against the
    // starting library level of 23, and raising the level to 100 lets every genre through.
    EXPECT_TRUE(workstationPage(s).skills.empty());
    s.skills[3].owned = 1;
    const WorkstationPage p = workstationPage(s);
    EXPECT_THAT(p.skills, ElementsAre(s.skills[3].name));
    int allowed = 0;
    for (const GameGenre& g : s.genres) allowed += g.requiredLibraryLevel <= 23;
    EXPECT_EQ(static_cast<int>(p.genres.size()), allowed);
    s.company.genreLibraryLevel = 100;
    EXPECT_EQ(workstationPage(s).genres.size(), static_cast<std::size_t>(s.genres.count));
}

TEST(ToolWindow, LearningNeedsAWorkstationSeat) {
    struct Case {
        const char* where;
        int seat; // 0: just arrived, on the way to the lounge
        bool seated;
        bool allowed;
    };
    // Learning is allowed only when the figure is already sitting at workstation 1 or 5. A figure
    // still walking toward seat 3 is refused, just like one in the lounge or at a desk of either
    // room.
    const Case cases[] = {
        {"walking in from the door", 0, false, false},
        {"resting in the lounge", office::kLoungeSeat, true, false},
        {"at a desk of room 0", 6, true, false},
        {"at a desk of room 1", 17, true, false},
        {"on the way to a workstation", 3, false, false},
        {"at workstation 1", 1, true, true},
        {"at workstation 5", 5, true, true},
    };
    for (const Case& c : cases) {
        Company o;
        const int slot = o.firstSlot();
        const int person = o.s().company.roster[static_cast<std::size_t>(slot)];
        // A seat of 0 means no order is given, so the figure is still on its walk from the door.
        if (c.seat != 0) SendWalker(o.game(), slot, c.seat);
        if (c.seated) {
            ASSERT_TRUE(o.settle(slot)) << c.where;
        }
        EXPECT_EQ(learnSkillAllowed(o.game(), person), c.allowed) << c.where;
        const std::vector<std::string> hint = {kLearnAtWorkstationLine};
        // Each refusal prints kLearnAtWorkstationLine exactly once, and an allowed case prints
        // nothing.
        EXPECT_EQ(o.t->ui.lines(), c.allowed ? std::vector<std::string>{} : hint) << c.where;
    }
}

TEST(Dismissal, YesSaysGoodbyeAndTheFigureLeaves) {
    // The script answers the confirmation with yes. Exactly two lines are expected, the
    // confirmation question and the farewell, and conversation 1 carries the employee's caption
    // and speaker name.
    Company o(7, Script{.yesNo = {true}});
    GameState& s = o.s();
    const int person = s.company.roster[0];
    const std::string name = s.people[person].name;
    s.selectedWalker = 0;
    s.selectedPerson = person;
    s.toolWindowPage = kToolPageStaff;
    const double funds = s.company.funds;
    ASSERT_TRUE(dismissEmployee(o.game(), 0));
    const auto lines = o.t->ui.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "真要将" + name + "解雇吗？");
    EXPECT_THAT(o.t->ui.questions, ElementsAre(name + "解雇吗？"));
    EXPECT_EQ(o.t->ui.conversations[1].caption, "社员");
    EXPECT_EQ(o.t->ui.conversations[1].speaker, "社员　" + name);
    EXPECT_EQ(s.people[person].employed, 0);
    EXPECT_EQ(s.company.roster[0], -1);
    EXPECT_EQ(o.walker(0).state, -1);
    EXPECT_EQ(s.toolWindowPage, kToolPageCompany);
    EXPECT_EQ(s.company.funds, funds) << "nothing is refunded";
}

TEST(Dismissal, NoKeepsTheEmployee) {
    // Answering no returns false. The figure keeps walking in state 3, the staff page stays open,
    // and only the confirmation line was shown.
    Company o(7, Script{.yesNo = {false}});
    GameState& s = o.s();
    const int person = s.company.roster[0];
    s.toolWindowPage = kToolPageStaff;
    EXPECT_FALSE(dismissEmployee(o.game(), 0));
    EXPECT_EQ(s.people[person].employed, 1);
    EXPECT_EQ(o.walker(0).state, 3);
    EXPECT_EQ(s.toolWindowPage, kToolPageStaff);
    EXPECT_EQ(o.t->ui.lines().size(), 1u);
}

} // namespace
} // namespace xl
