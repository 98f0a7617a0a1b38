/*
 * Checks StaffListModel, which rebuilds its rows and caption from GameState on each tick, together
 * with the free functions staffLocation and selectFromStaffList. Expected values are read back
 * from the StaffMember records. The tests therefore rely on the fixture's starting employee in
 * roster slot 0 and on the pool members it hands out.
 */
#include "company_fixture.h"
#include "core/money_text.h"
#include "office/office_layout.h"
#include "staff/staff_list.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::Company;
using Colour = StaffListRow::StressColour;

// Rows are expected in ascending person index rather than roster order. The caption combines the
// head count with the sum of both contract fees, formatted by MoneyText with 0 as its second
// argument.
TEST(StaffList, ListsTheEmployeesWithCountAndYearlyFees) {
    Company o;
    GameState& s = o.s();
    const int second = o.freePoolMember();
    o.arrive(second);
    StaffListModel list(s);
    list.tick();
    ASSERT_EQ(list.rows().size(), 2u);
    const int first = s.company.roster[0];
    EXPECT_EQ(list.rows()[0].person, std::min(first, second)) << "ascending person order";
    const double total = s.people[first].contractFee + s.people[second].contractFee;
    EXPECT_EQ(list.caption(), "自社社员 (2人) 年内合约金 " + MoneyText(total, 0) + "円");
    const StaffListRow& row = list.rows()[0];
    const StaffMember& p = s.people[row.person];
    EXPECT_EQ(row.name, p.name);
    EXPECT_EQ(row.level, "Lv." + std::to_string(p.level));
    EXPECT_EQ(row.abilities[1], std::to_string(static_cast<int>(p.graphics))) << "fun, graphics, music, …";
    EXPECT_EQ(row.experience, "0/" + std::to_string(static_cast<int>(p.expToNext)));
}

// Removing the only employee, from slot 0, leaves no rows, and the caption still prints a zero
// count and a zero fee.
TEST(StaffList, NobodyEmployedShowsZeroAndNoRow) {
    Company o;
    LeaveCompany(o.game(), 0);
    StaffListModel list(o.s());
    list.tick();
    EXPECT_TRUE(list.rows().empty());
    EXPECT_EQ(list.caption(), "自社社员 (0人) 年内合约金 0円");
}

TEST(StaffList, StressIsBlackRedOrBlueInTheLounge) {
    struct Case {
        double stress;
        bool resting;
        const char* text;
        Colour colour;
    };
    // The colour boundary is 80. A stress of 79.9 is truncated to the text 79 and stays black,
    // while 80 and above turn red. A figure resting in the lounge shows blue at any stress, even
    // 95.
    const Case cases[] = {{79.9, false, "79", Colour::Black},
                          {80.0, false, "80", Colour::Red},
                          {100, false, "100", Colour::Red},
                          {95, true, "95", Colour::Blue},
                          {10, true, "10", Colour::Blue}};
    for (const Case& c : cases) {
        Company o;
        GameState& s = o.s();
        if (c.resting) {
            // Settling slot 0 brings the new figure to rest, because arrivals head for the lounge.
            ASSERT_TRUE(o.settle(0));
        }
        ASSERT_EQ(o.walker(0).state == kWalkerResting, c.resting);
        s.people[s.company.roster[0]].stress = c.stress;
        StaffListModel list(s);
        list.tick();
        EXPECT_EQ(list.rows()[0].stress, c.text);
        EXPECT_EQ(list.rows()[0].stressColour, c.colour) << c.stress;
    }
}

TEST(StaffList, LocationFollowsTheSeatSatOn) {
    Company o;
    GameState& s = o.s();
    const int person = s.company.roster[0];
    EXPECT_EQ(staffLocation(s, person), 3) << "walking";
    // Each pair is a seat and the location code staffLocation must return once the figure sits
    // there. The lounge shares code 3 with a figure that is still walking.
    const std::pair<int, int> cases[] = {{3, 2}, {8, 0}, {11, 0}, {12, 1}, {17, 1}, {office::kLoungeSeat, 3}};
    for (auto [seat, location] : cases) {
        SendWalker(o.game(), 0, seat);
        ASSERT_TRUE(o.settle(0));
        EXPECT_EQ(staffLocation(s, person), location) << "seat " << seat;
    }
}

// After slot 1 leaves, the next tick drops its row, and the remaining row and the caption count
// follow the roster.
TEST(StaffList, LeavingRemovesTheRowAtTheNextTick) {
    Company o;
    GameState& s = o.s();
    o.arrive(o.freePoolMember());
    StaffListModel list(s);
    list.tick();
    ASSERT_EQ(list.rows().size(), 2u);
    LeaveCompany(o.game(), 1);
    list.tick();
    ASSERT_EQ(list.rows().size(), 1u);
    EXPECT_EQ(list.rows()[0].person, s.company.roster[0]);
    EXPECT_NE(list.caption().find("(1人)"), std::string::npos);
}

// Fixed row texts such as the level are not recomputed on every tick. A raised level appears only
// after staffListRefresh[0] is set, and the tick that applies it clears both refresh flags, 0 and
// 1.
TEST(StaffList, FixedTextsWaitForARefreshRequest) {
    Company o;
    GameState& s = o.s();
    StaffListModel list(s);
    list.tick();
    const int person = s.company.roster[0];
    const std::string before = list.rows()[0].level;
    s.people[person].level += 1;
    list.tick();
    EXPECT_EQ(list.rows()[0].level, before);
    s.staffListRefresh[0] = 1; // what a level-up asks for
    list.tick();
    EXPECT_EQ(list.rows()[0].level, "Lv." + std::to_string(s.people[person].level));
    EXPECT_EQ(s.staffListRefresh[0], 0);
    EXPECT_EQ(s.staffListRefresh[1], 0);
}

TEST(StaffList, ClickingANameSelectsTheEmployeeEverywhere) {
    Company o;
    GameState& s = o.s();
    const int person = s.company.roster[0];
    StaffListModel list(s);
    list.tick();
    EXPECT_EQ(list.highlightRow(), -1);
    // selectFromStaffList sets the selected person, that person's walker slot and tool window page
    // 1 in one call. The list's highlight row, -1 before, follows on the next tick, and the marker
    // appears after a frame.
    selectFromStaffList(s, person);
    EXPECT_EQ(s.selectedPerson, person);
    EXPECT_EQ(s.selectedWalker, 0);
    EXPECT_EQ(s.toolWindowPage, 1);
    list.tick();
    EXPECT_EQ(list.highlightRow(), 0);
    o.frame();
    EXPECT_GT(s.sprites[s.markerSprite].x, 0) << "the marker stands over the figure";
}

} // namespace
} // namespace xl
