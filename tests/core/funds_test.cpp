/*
 * Checks money handling. AddMoney applies one amount to funds and to the weekly, monthly and
 * yearly balances alike. CheckBankruptcy, on negative funds, sends farewell conversations from
 * part of the employed staff. A Purchase is first checked against funds, may gather further
 * refusals, and is paid only when allowed. Every test runs on a fresh test game whose ui records
 * each conversation shown.
 */
#include "core/funds.h"
#include "core/purchase.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::newTestGame;

TEST(Funds, AddMoneyMovesFundsAndAllThreeBalances) {
    auto t = newTestGame();
    AddMoney(*t->game, -5);
    const CompanyState& c = t->s().company;
    // A new test game starts with 450,000,000 in funds and zero balances, so each balance shows
    // exactly -5.
    EXPECT_EQ(c.funds, 450'000'000 - 5);
    EXPECT_EQ(c.balanceWeek, -5);
    EXPECT_EQ(c.balanceMonth, -5);
    EXPECT_EQ(c.balanceYear, -5);
}

TEST(Funds, BankruptcyLetsAboutHalfTheStaffSayGoodbye) {
    auto t = newTestGame(3);
    GameState& s = t->s();
    for (StaffMember& p : s.people) p.employed = 0; // the starting employee stays out of it
    // Forty employees, with portraits cycling from 1 to 10, give a large sample for the random
    // farewell draw.
    for (int i = 0; i < 40; ++i) s.people.append({.name = "员工", .portrait = 1 + i % 10, .employed = 1});
    s.company.funds = -1;
    CheckBankruptcy(*t->game);
    int farewells = 0;
    for (const Conversation& c : t->ui.conversations) {
        if (c.caption != "社员") continue;
        ++farewells;
        EXPECT_EQ(c.speaker, "社员　员工");
    }
    // The bounds, 9 to 31 farewells out of 40, leave room for chance around one half while still
    // catching none or all.
    EXPECT_GT(farewells, 8);
    EXPECT_LT(farewells, 32);
}

} // namespace
} // namespace xl

namespace xl {
namespace {

TEST(Purchase, ChecksFundsFirstAndPaysOnlyWhatPassed) {
    auto t = test::newTestGame();
    GameState& s = t->s();
    s.company.funds = 1000;
    struct Case {
        double price;
        bool limitReached;
        const char* refusal; // "" when allowed
    } cases[] = {
        {1000, false, ""},           // the whole funds may be spent
        {1001, false, "资金不足！"}, // one yen short
        {1001, true, "资金不足！"},  // the first refusal stands
        {10, true, "已经满了。"},    // affordable, but the limit says no
    };
    for (const Case& c : cases) {
        // check refuses with the funds message when the price exceeds the funds. A later refuseIf
        // keeps the earlier refusal, as the third case shows.
        Purchase p = Purchase::check(s, c.price);
        p.refuseIf(c.limitReached, "已经满了。");
        EXPECT_EQ(p.refusal(), c.refusal) << c.price;
        const double before = s.company.funds;
        const double week = s.company.balanceWeek;
        // Pay reports whether it paid, and that must match allowed().
        EXPECT_EQ(Pay(*t->game, p), p.allowed());
        if (p.allowed()) {
            EXPECT_EQ(s.company.funds, before - c.price);
            EXPECT_EQ(s.company.balanceWeek, week - c.price) << "a purchase counts in the balances";
            // Funds go back to 1000 so that every case starts alike; the week balance is instead
            // read afresh each round.
            s.company.funds = before;
        } else {
            EXPECT_EQ(s.company.funds, before) << "a refused purchase pays nothing";
        }
    }
}

} // namespace
} // namespace xl
