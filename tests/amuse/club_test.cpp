// The club in a building slot: its window, the games window's coins and the way to the tables and the
// racecourse, and closing the club down.

#include "amuse/club.h"
#include "amuse/racecourse.h"
#include "game/window_openers.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xl {
namespace {

// A company whose slot 1 holds the club, opened as a click on the slot does.
struct Club {
    // By default the company has 1,000,000,000 in funds and no coins, and slot 1 is given the club
    // kind.
    explicit Club(double funds = 1'000'000'000, double coins = 0) : t(test::newTestGame()) {
        s().tenantSlots[1].kind = kTenantClub;
        s().company.funds = funds;
        s().company.casinoCoins = coins;
    }
    std::unique_ptr<test::TestGame> t;
    // Shortcuts into the owned test game's state and scripted UI.
    GameState& s() { return t->s(); }
    test::ScriptedUi& ui() { return t->ui; }

    // Opens the club and presses 游戏 once, with `press` in the games window; true when the games
    // window closed after it.
    template <class Press> bool playOnce(Press press) {
        // Written from inside the games-window reply, which runs during PlayerOpens below.
        bool closed = false;
        // The club window's reply presses play once, and that is what brings up the games window.
        ui().replyWith<ClubWindowModel>(WindowId::TenantClub, [](ClubWindowModel& club) {
            club.play();
            return Answer{};
        });
        ui().replyWith<ClubGamesModel>(WindowId::ClubGames, [&](ClubGamesModel& games) {
            // `press` returns whether the games window closed, and that must agree with what the
            // model reports.
            closed = press(games);
            EXPECT_EQ(games.closed(), closed);
            return Answer{};
        });
        // Opening the tenant choice for slot 1 acts as a click on the slot. Both replies run
        // inside this call.
        PlayerOpens(*t->game, WindowId::TenantChoice, 1);
        return closed;
    }
    // Window requests in the order shown, without the Conversation and YesNo windows, so that only
    // the club's own windows are left.
    std::vector<WindowId> windows() const {
        std::vector<WindowId> out;
        for (const Request& r : t->ui.requests)
            if (r.window != WindowId::Conversation && r.window != WindowId::YesNo) out.push_back(r.window);
        return out;
    }
};

TEST(ClubWindow, ShowsTheClubAndClosesItDownOnlyOnYesWithoutRefund) {
    // Each answer gets a fresh company, so the "no" run cannot leave the slot changed for the
    // "yes" run.
    for (const bool yes : {false, true}) {
        Club c;
        c.s().selectedTenantSlot = 1;
        ClubWindowModel club(*c.t->game);
        // Funds of 1,000,000,000 are shown as 10 of the largest unit, then two four-digit groups
        // of 0000.
        EXPECT_EQ(club.caption(), "俱乐部10亿0000万0000円");
        EXPECT_EQ(club.description(), "可以去俱乐部玩游戏。");
        // The scripted UI gives `yes` as the answer to the next yes/no question.
        c.ui().answerYesNo(yes);
        EXPECT_EQ(club.demolish(), yes);
        // The same conversation line and the same question come whichever way the player answers.
        EXPECT_EQ(c.ui().lines(), std::vector<std::string>{"真要将俱乐部要关闭吗？"});
        EXPECT_EQ(c.ui().questions, std::vector<std::string>{"俱乐部关闭吗？"});
        // "Yes" empties the slot, which becomes kind -1. "No" leaves the club in place.
        EXPECT_EQ(c.s().tenantSlots[1].kind, yes ? -1 : kTenantClub);
        // Funds are unchanged in both runs, so closing the club refunds nothing.
        EXPECT_EQ(c.s().company.funds, 1'000'000'000);
    }
}

TEST(ClubGames, CoinsAreSoldInPacksThroughTheBalancesEvenIntoDebt) {
    struct Case {
        double funds;
        bool yes;
    };
    // With 5,000,000 in funds, a pack costing 10,000,000 leaves the company at -5,000,000, so a
    // sale into debt still goes through. The 300,000,000 case buys with money to spare.
    for (const Case& k : {Case{5'000'000, true}, Case{5'000'000, false}, Case{300'000'000, true}}) {
        SCOPED_TRACE(k.funds);
        Club c(k.funds, 3);
        c.ui().answerYesNo(k.yes);
        // buyCoins closes the games window only when the player agrees to buy.
        EXPECT_EQ(c.playOnce([](ClubGamesModel& g) { return g.buyCoins(); }), k.yes);
        EXPECT_EQ(c.ui().questions, std::vector<std::string>{"要用1000万円购买50枚游戏币吗？"});
        // A bought pack adds 50 coins to the 3 already held, giving 53.
        EXPECT_EQ(c.s().company.casinoCoins, k.yes ? 53 : 3);
        EXPECT_EQ(c.s().company.funds, k.funds - (k.yes ? 10'000'000 : 0));
        // The price is booked in the week's balance as -10,000,000, not only taken from the funds.
        EXPECT_EQ(c.s().company.balanceWeek, k.yes ? -10'000'000 : 0);
    }
}

TEST(ClubGames, AnEmptyPurseKeepsEveryCardTableClosedButNotTheRacecourse) {
    for (const ClubGamesModel::Choice table :
         {ClubGamesModel::Poker, ClubGamesModel::Blackjack, ClubGamesModel::CardExchange}) {
        SCOPED_TRACE(table);
        Club c(1'000'000'000, 0);
        // With an empty purse, choosing any card table returns false and the games window stays
        // open.
        EXPECT_FALSE(c.playOnce([table](ClubGamesModel& g) { return g.choose(table); }));
        EXPECT_EQ(c.ui().lines(), std::vector<std::string>{"游戏币一枚也没有了。请购买游戏币。"});
        // No table window is requested, only the club window and the games window.
        EXPECT_EQ(c.windows(), (std::vector<WindowId>{WindowId::TenantClub, WindowId::ClubGames}));
    }
    Club c(1'000'000'000, 0);
    // The racecourse bets yen from the funds and opens even with no coins.
    EXPECT_TRUE(c.playOnce([](ClubGamesModel& g) { return g.choose(ClubGamesModel::Racecourse); }));
    EXPECT_EQ(c.windows(),
              (std::vector<WindowId>{WindowId::TenantClub, WindowId::ClubGames, WindowId::Racecourse}));
    const Request race = c.ui().requestsFor(WindowId::Racecourse).at(0);
    EXPECT_EQ(race.caption, "赛马场");
}

// A table opens once the games window has gone; the player then stands in the club again and can go
// back to the games.
TEST(ClubGames, WithCoinsTheTableFollowsTheGamesWindowInsideTheClub) {
    // Each menu choice paired with the window it must open.
    const std::pair<ClubGamesModel::Choice, WindowId> tables[] = {
        {ClubGamesModel::Poker, WindowId::Poker},
        {ClubGamesModel::Blackjack, WindowId::Blackjack},
        {ClubGamesModel::CardExchange, WindowId::CardExchange}};
    for (const auto& [choice, window] : tables) {
        SCOPED_TRACE(static_cast<int>(choice));
        Club c(1'000'000'000, 10);
        c.ui().replyWith<ClubWindowModel>(WindowId::TenantClub, [](ClubWindowModel& club) {
            // The first play leads to the games window and then the table. The second comes after
            // the table and opens the games window again, with the club still open.
            club.play();
            club.play();
            EXPECT_FALSE(club.closed());
            return Answer{};
        });
        c.ui().replyWith<ClubGamesModel>(WindowId::ClubGames, [choice, window](ClubGamesModel& g) {
            // choose succeeds with coins in the purse and records the table to open once the games
            // window has gone.
            EXPECT_TRUE(g.choose(choice));
            EXPECT_EQ(g.tableAfter(), window);
            return Answer{};
        });
        PlayerOpens(*c.t->game, WindowId::TenantChoice, 1);
        // The table's request falls between the two games windows, not inside the first.
        EXPECT_EQ(c.windows(), (std::vector<WindowId>{WindowId::TenantClub, WindowId::ClubGames, window,
                                                      WindowId::ClubGames}));
    }
}

} // namespace
} // namespace xl
