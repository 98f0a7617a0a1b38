/*
 * Tests the blackjack table: hand totals, the payout row a stood hand reaches, the dealer's
 * decision, and whole rounds played on a deck stacked in advance. Each round is driven through
 * pressBet, pressDeal, clickCard and settle. Rounds start from gameWithCoins and check the coins
 * left after a loss or after collecting a win. The double-up tests restack the deck after a win
 * and check how winnings and initialWinnings move.
 */
#include "amuse/blackjack.h"
#include "cards_fixture.h"

#include <gtest/gtest.h>

namespace xl::test::cards {
namespace {

// The nine cards of each hand as the deal takes them: the player's first, then the dealer's.
void stackHands(BlackjackTable& table, std::string_view player, std::string_view dealer) {
    // The player's block is built first, aware of both hands' cards; the dealer's block is then
    // built against that whole block and appended, so the deal meets the player's kHandCards cards
    // before the dealer's.
    const auto p = hand(player);
    const auto d = hand(dealer);
    std::vector<Card> taken = p;
    taken.insert(taken.end(), d.begin(), d.end());
    auto deck = padded(p, kHandCards, taken);
    const auto dealerCards = padded(d, kHandCards, deck);
    deck.insert(deck.end(), dealerCards.begin(), dealerCards.end());
    table.deck().stack(deck);
}

TEST(BlackjackTotals, TwoCardCheckAndAllAcesTogether) {
    struct Case {
        const char* cards;
        int total;
    };
    // The first two cards by the two-card check.
    for (const Case& c : {Case{"Aa Kb", 21}, Case{"Kb Aa", 21}, Case{"Aa 10c", 21}, Case{"Qd Ab", 21},
                          Case{"Aa Ab", 12}, Case{"Aa 9b", 20}, Case{"5a 9b", 14}}) {
        // Aa Ab comes to 12 here, neither 22 nor 2, and an ace with any ten-valued card in either
        // order makes 21.
        const auto h = hand(c.cards);
        EXPECT_EQ(twoCardTotal(h[0], h[1]), c.total) << c.cards;
    }
    // Every later total.
    for (const Case& c : {Case{"Aa Ab 9c", 11}, Case{"Aa 5b", 16}, Case{"Aa 5b 5c", 21}, Case{"Aa 5b 6c", 12},
                          Case{"9a Ab Ac", 11}, Case{"Ka Qb 2c", 22}, Case{"Ja Qb Kc", 30}}) {
        // All aces count alike: Aa 5b 5c takes the ace as 11 for 21, but Aa Ab 9c gives 11 because
        // two aces at 11 would pass 21. A bust such as Ka Qb 2c comes back as its plain sum, 22.
        EXPECT_EQ(handTotal(hand(c.cards)), c.total) << c.cards;
    }
}

TEST(BlackjackTotals, StandingOnManyCardsWinsAtOnce) {
    struct Case {
        const char* cards;
        int row;
    };
    for (const Case& c :
         {Case{"2a 3b 4c", -1}, Case{"2a 2b 3c 3d 4a", kRowFive}, Case{"Aa 2a 2b 3c 3d 4a", kRowSix},
          Case{"Aa Ab 2a 2b 3c 3d 4a", kRowSeven}, Case{"6a 6b 6c", kRowSixes}, Case{"6a 6b 6c 2d", -1},
          Case{"6a 6b 6c Ad Ab", kRowFive}, Case{"6a 6b 5c", -1}, Case{"Aa Ab Ac Ad 2a 2b 2c 2d", kRowEight},
          Case{"Aa Ab Ac Ad 2a 2b 2c 2d 3a", kRowEight}}) {
        // −1 means no special row, as for three plain cards or 6 6 6 with a fourth card. Five to
        // seven cards reach their own rows, and eight or nine cards both reach kRowEight.
        EXPECT_EQ(standRow(hand(c.cards)), c.row) << c.cards;
    }
}

TEST(BlackjackDealer, DrawsBelowThePlayerUpToSixteenOnly) {
    struct Case {
        int dealer, player, cards;
        DealerMove move;
    };
    for (const Case& c :
         {Case{12, 12, 2, DealerMove::Push}, Case{12, 13, 2, DealerMove::Draws},
          Case{17, 18, 3, DealerMove::PlayerWins}, Case{19, 18, 2, DealerMove::DealerWins},
          Case{22, 20, 3, DealerMove::PlayerWins}, Case{16, 20, 8, DealerMove::Draws},
          Case{16, 20, kHandCards, DealerMove::PlayerWins}, Case{21, 21, 4, DealerMove::Push}}) {
        // The dealer draws only while below the player and at 16 or less, and only while the hand
        // has room. At 16 against 20 the dealer draws with 8 cards but loses at kHandCards; at 17
        // against 18 the dealer already loses.
        EXPECT_EQ(dealerMove(c.dealer, c.player, c.cards), c.move)
            << "dealer " << c.dealer << ", player " << c.player << ", " << c.cards << " cards";
    }
}

// hits counts the deals pressed after the opening one; dealerCards is the dealer's card count when
// the round ends.
struct Round {
    const char* player;
    const char* dealer;
    int hits;
    int winnings; // with a bet of 2; 0 for a lost round
    int dealerCards;
};

TEST(BlackjackRound, PaysByTheRowTheRoundEndsOn) {
    for (const Round& r : {
             Round{"Aa Kb", "Ac Kd", 0, 4, 1},          // a natural wins ×2 even against the dealer's 21
             Round{"Kb Aa", "9c 7d 5a", 0, 4, 1},       // both orders; the dealer never plays
             Round{"2a 3b 2c 3d 4a", "Kc Kd", 3, 8, 1}, // five cards ×4, the dealer does not draw
             Round{"6a 6b 6c", "Kc Qd", 1, 50, 1},      // 6,6,6 ×25
             Round{"10a 2b", "10c 2d", 0, 2, 2},        // 12 against 12: a push pays the bet back
             Round{"10a 3b", "10c 2d 5a", 0, 0, 3},     // 12 against 13: the dealer draws, 17 wins
             Round{"10a 8b", "10c 7d", 0, 4, 2},        // dealer 17, player 18
             Round{"10a 8b", "10c 9d", 0, 0, 2},        // dealer 19, player 18
             Round{"10a 7b", "10c 6d Kd", 0, 4, 3},     // the dealer busts
         }) {
        auto g = gameWithCoins(10);
        BlackjackTable table(*g->game);
        bet(table, 2);
        stackHands(table, r.player, r.dealer);
        table.pressDeal();
        settle(table);
        for (int h = 0; h < r.hits; ++h) {
            table.pressDeal();
            settle(table);
        }
        // A hand still in the player's turn after its hits is stood with pressBet, which lets the
        // dealer act.
        if (table.phase() == CardPhase::PlayerTurn) {
            table.pressBet();
            settle(table);
        }
        const std::string label = std::string(r.player) + " / " + r.dealer;
        EXPECT_EQ(table.dealerCards(), r.dealerCards) << label;
        if (r.winnings == 0) {
            EXPECT_EQ(table.phase(), CardPhase::Betting) << label;
            // Every round starts with 10 coins and bets 2, so a loss leaves 8 and returns the
            // table to betting.
            EXPECT_EQ(g->s().company.casinoCoins, 8) << label;
            continue;
        }
        // A win is not paid at once: it waits in the bet box until pressBet collects it, and the
        // table cannot close meanwhile.
        ASSERT_EQ(table.phase(), CardPhase::Offered) << label;
        EXPECT_TRUE(table.winPending()) << label;
        EXPECT_EQ(table.winnings(), r.winnings) << label;
        EXPECT_EQ(table.initialWinnings(), r.winnings) << label;
        EXPECT_EQ(table.betBox(), r.winnings) << label;
        EXPECT_FALSE(table.canClose()) << label;
        table.pressBet(); // collect
        settle(table);
        EXPECT_EQ(g->s().company.casinoCoins, 8 + r.winnings) << label;
        EXPECT_TRUE(table.canClose()) << label;
        EXPECT_FALSE(table.winPending()) << label;
    }
}

TEST(BlackjackRound, TheNinthCardEndsTheTurnAsAStand) {
    auto g = gameWithCoins(1);
    BlackjackTable table(*g->game);
    table.pressBet();
    stackHands(table, "Aa Ab Ac Ad 2a 2b 2c 2d 3a", "Kc Kd");
    table.pressDeal();
    settle(table);
    // The opening deal brings two cards, so seven hits reach the ninth; with the aces as 1 the
    // hand totals 15, and no stand is ever pressed.
    for (int h = 0; h < 7; ++h) {
        ASSERT_EQ(table.phase(), CardPhase::PlayerTurn);
        table.pressDeal();
        settle(table);
    }
    EXPECT_EQ(table.playerCards(), 9);
    EXPECT_EQ(table.phase(), CardPhase::Offered);
    // Nine cards reach kRowEight, which pays 100 on the single coin bet.
    EXPECT_EQ(table.winnings(), 100);
}

TEST(BlackjackDoubleUp, APushDoubledAfterATieAndARetry) {
    auto g = gameWithCoins(5);
    BlackjackTable table(*g->game);
    table.pressBet();
    stackHands(table, "10a 2b", "10c 2d");
    table.pressDeal();
    settle(table);
    // 10 2 against 10 2 is a push, so standing wins back the one coin that was bet.
    table.pressBet();
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    ASSERT_EQ(table.winnings(), 1);
    // A tie first: base 7, pick 7; then the retry lays new cards: base 3, pick K.
    table.deck().stack(hand("7a 2b 3c 4d 7b  3a Ka 5b 6c 8d"));
    table.pressDeal();
    EXPECT_TRUE(table.doublePanelShown());
    EXPECT_EQ(table.phase(), CardPhase::DoubleChoose);
    table.clickCard(0);
    EXPECT_EQ(table.labels()[0].text, "拿牌");
    table.clickCard(4);
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::DoubleChoose); // after the retry
    EXPECT_EQ(table.winnings(), 1);
    table.clickCard(0);
    table.clickCard(1);
    int ticks = settle(table);
    EXPECT_EQ(ticks, 38);
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    // The won pick doubles the winnings to 2, while initialWinnings keeps the 1 the round paid.
    EXPECT_EQ(table.winnings(), 2);
    EXPECT_EQ(table.initialWinnings(), 1);
    // Picking the base card again is a tie, for ever if the player likes.
    table.deck().stack(hand("9a 2b 3c 4d 5b"));
    table.pressDeal();
    table.clickCard(0);
    table.clickCard(0);
    settle(table);
    EXPECT_EQ(table.phase(), CardPhase::DoubleChoose);
    EXPECT_EQ(table.winnings(), 2);
}

TEST(BlackjackDoubleUp, ALostDoubleUpKeepsOnlyWhatThePurseHadLessTheBet) {
    auto g = gameWithCoins(5);
    BlackjackTable table(*g->game);
    bet(table, 3);
    stackHands(table, "Aa Kb", "2c 2d");
    table.pressDeal();
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    table.deck().stack(hand("Ab 2b 3c 4d 5b"));
    table.pressDeal();
    table.clickCard(0);
    table.clickCard(3);
    settle(table);
    EXPECT_EQ(table.phase(), CardPhase::Betting);
    // The 5 coins less the bet of 3 leave 2; the natural's winnings are lost with the double-up,
    // and the table may close again.
    EXPECT_EQ(g->s().company.casinoCoins, 2);
    EXPECT_TRUE(table.canClose());
}

} // namespace
} // namespace xl::test::cards
