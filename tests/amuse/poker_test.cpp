/*
 * Checks the poker table: hand ranking at the edge of each hand, the payout rows, whole rounds
 * through the hold-and-exchange step, and the double-up game. Rounds are played as in the game.
 * Coins are bet and cards stacked, deal is pressed, settle runs the ticks, cards are clicked to
 * toggle hold, and deal is pressed again to exchange. The phase afterwards shows the outcome: a
 * losing hand goes back to Betting. A winning hand waits in Offered with its winnings, where deal
 * starts double-up and bet collects.
 */
#include "amuse/poker.h"
#include "cards_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace xl::test::cards {
namespace {

TEST(PokerHands, EveryHandOnItsBoundary) {
    struct Case {
        const char* cards;
        int code;
    };
    // Each case sits on the edge of a hand. A pair of nines is nothing while a pair of tens pays.
    // A-2-3-4-5 is a straight but Q-K-A-2-3 and J-Q-K-A-2 are not. The order of the cards does not
    // matter for a royal flush.
    for (const Case& c : {
             Case{"9a 9b 2c 5d Kb", kNoHand},          Case{"10a 10b 2c 5d Kb", kHighPair},
             Case{"Aa Ab 2c 5d Kb", kHighPair},        Case{"2a 2b 3c 3d Kb", kTwoPairs},
             Case{"10a 10b Kc Kd 3a", kTwoPairs},      Case{"2a 2b 2c 5d Kb", kThreeOfAKind},
             Case{"2a 2b 2c 5d 5b", kFullHouse},       Case{"Aa Ab Ac Kd Kb", kFullHouse},
             Case{"Aa 2b 3c 4d 5a", kStraight},        Case{"10a Jb Qc Kd Aa", kStraight},
             Case{"9a 10b Jc Qd Ka", kStraight},       Case{"Qa Kb Ac 2d 3a", kNoHand},
             Case{"Ja Qb Kc Ad 2a", kNoHand},          Case{"2a 7a 9a Ja Ka", kFlush},
             Case{"10a 10b 10c 10d 2a", kFourOfAKind}, Case{"2a 2b 2c 2d Ka", kFourOfAKind},
             Case{"Aa 2a 3a 4a 5a", kStraightFlush},   Case{"9b 10b Jb Qb Kb", kStraightFlush},
             Case{"10a Ja Qa Ka Aa", kRoyalFlush},     Case{"Ka Aa Qa 10a Ja", kRoyalFlush},
         }) {
        // fiveCards copies the parsed cards into the fixed five-card array that handCode takes.
        EXPECT_EQ(handCode(fiveCards(c.cards)), c.code) << c.cards;
    }
}

TEST(PokerPayout, RowsByHandCode) {
    auto g = gameWithCoins(1);
    PokerTable table(*g->game);
    // Rows are reached through rowOf, so their order in payRows need not follow the hand codes.
    const auto& rows = table.payRows();
    struct Case {
        int code, multiplier;
    };
    for (const Case& c : {Case{kRoyalFlush, 1000}, Case{kStraightFlush, 500}, Case{kFourOfAKind, 100},
                          Case{kFullHouse, 20}, Case{kFlush, 15}, Case{kStraight, 10}, Case{kThreeOfAKind, 3},
                          Case{kTwoPairs, 2}, Case{kHighPair, 1}}) {
        EXPECT_EQ(rows[static_cast<std::size_t>(PokerTable::rowOf(c.code))].multiplier, c.multiplier)
            << c.code;
    }
}

struct PokerRound {
    const char* cards; // the five dealt, then the replacements in order
    // hold[i] keeps card i. Each card not held is replaced by the next stacked card, in order.
    std::array<bool, 5> hold;
    int winnings; // bet 2; 0: lost
};

TEST(PokerRound, TheHandAfterTheExchangePays) {
    for (const PokerRound& r : {
             // The exchange decides the pay. Keeping the tens pays 1 × 2. Swapping 10b for 3a
             // leaves nothing. Replacing 4b and 5c with Ja Ka makes a flush in suit a, 15 × 2 =
             // 30. Replacing 9a 4b 5c with 2c 2d 9b makes four twos, 100 × 2 = 200.
             PokerRound{"10a 10b 2c 5d Kb", {true, true, true, true, true}, 2},
             // A dealt pair of tens broken by the exchange pays nothing.
             PokerRound{"10a 10b 2c 5d Kb 3a", {true, false, true, true, true}, 0},
             PokerRound{"2a 7a 9a 4b 5c Ja Ka", {true, true, true, false, false}, 30},
             PokerRound{"2a 2b 9a 4b 5c 2c 2d 9b", {true, true, false, false, false}, 200},
         }) {
        auto g = gameWithCoins(10);
        PokerTable table(*g->game);
        // Two coins go from the purse of 10, leaving 8.
        bet(table, 2);
        table.deck().stack(hand(r.cards));
        table.pressDeal();
        settle(table);
        ASSERT_EQ(table.phase(), CardPhase::Holding) << r.cards;
        for (int i = 0; i < 5; ++i)
            if (r.hold[static_cast<std::size_t>(i)]) table.clickCard(i);
        table.pressDeal();
        // When all five are held, nothing is drawn and the hand is judged on the very next tick.
        if (std::all_of(r.hold.begin(), r.hold.end(), [](bool h) { return h; })) {
            table.tick();
            EXPECT_EQ(table.phase(), CardPhase::Judged) << "held five are judged on the next tick";
        }
        settle(table);
        if (r.winnings == 0) {
            EXPECT_EQ(table.phase(), CardPhase::Betting) << r.cards;
            // A lost round returns to Betting with the purse still at 10 − 2 = 8.
            EXPECT_EQ(g->s().company.casinoCoins, 8) << r.cards;
            continue;
        }
        // A winning hand stops in Offered, and its winnings are not yet in the purse.
        ASSERT_EQ(table.phase(), CardPhase::Offered) << r.cards;
        EXPECT_EQ(table.winnings(), r.winnings) << r.cards;
    }
}

TEST(PokerRound, ADealtHandThatScoresIsOnlyAHint) {
    auto g = gameWithCoins(1);
    PokerTable table(*g->game);
    table.pressBet();
    table.deck().stack(hand("Aa Ab 2c 5d Kb"));
    table.pressDeal();
    settle(table);
    EXPECT_EQ(table.phase(), CardPhase::Holding);
    // The dealt pair of aces makes its row blink, but nothing is won before the exchange.
    EXPECT_EQ(table.blinkingRow(), PokerTable::rowOf(kHighPair));
    EXPECT_EQ(table.winnings(), 0);
    // Each click on card 0 switches its label between the two captions, and a second click
    // switches it back.
    EXPECT_EQ(table.labels()[0].text, "换牌");
    table.clickCard(0);
    EXPECT_EQ(table.labels()[0].text, "保留");
    table.clickCard(0);
    EXPECT_EQ(table.labels()[0].text, "换牌");
    // Five card turns while dealing, each with a sound.
    EXPECT_EQ(std::count(g->ui.sounds.begin(), g->ui.sounds.end(), 2), 5);
}

TEST(PokerDoubleUp, DealerCardTieRetriesWithSoundThenDoubles) {
    auto g = gameWithCoins(5);
    PokerTable table(*g->game);
    table.pressBet();
    // Holding all of a pair of tens on a bet of 1 pays 1, which becomes the stake for double-up.
    table.deck().stack(hand("10a 10b 2c 5d Kb"));
    table.pressDeal();
    settle(table);
    for (int i = 0; i < 5; ++i) table.clickCard(i);
    table.pressDeal();
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    ASSERT_EQ(table.winnings(), 1);
    // The first group is the dealer's 7a, then 2b 3c 7b 4d, so picking place 3 draws 7b and ties.
    // The retry deals 5a for the dealer and Kb at place 1, which wins.
    table.deck().stack(hand("7a 2b 3c 7b 4d  5a Kb 2c 3d 4a"));
    table.pressDeal();
    // The bet box shows the winnings at stake, 1, as double-up begins.
    EXPECT_EQ(table.betBox(), 1);
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::DoubleChoose);
    // Only the dealer's card at place 0 is face up while the player chooses.
    EXPECT_TRUE(table.places()[0].faceUp);
    EXPECT_FALSE(table.places()[1].faceUp);
    table.clickCard(0); // the dealer's card cannot be picked
    EXPECT_EQ(table.phase(), CardPhase::DoubleChoose);
    table.clickCard(3);
    EXPECT_EQ(table.labels()[3].text, "拿牌");
    g->ui.sounds.clear();
    settle(table); // reveal, tie, retry, new cards
    ASSERT_EQ(table.phase(), CardPhase::DoubleChoose);
    EXPECT_EQ(g->ui.sounds, std::vector<int>({2, 2, 2, 2}));
    // A tie neither doubles nor loses the winnings.
    EXPECT_EQ(table.winnings(), 1);
    table.clickCard(1);
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    // The win doubles 1 to 2, while initialWinnings keeps the amount from before double-up.
    EXPECT_EQ(table.winnings(), 2);
    EXPECT_EQ(table.initialWinnings(), 1);
    table.pressBet();
    settle(table);
    // Pressing bet in Offered collects the winnings: 5 − 1 + 2 = 6.
    EXPECT_EQ(g->s().company.casinoCoins, 6);
    // The table ticks every 50 ms.
    EXPECT_EQ(table.tickMs(), 50);
}

} // namespace
} // namespace xl::test::cards
