#include "amuse/card_exchange.h"
#include "cards_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace xl::test::cards {
namespace {

TEST(CardExchangeRewards, RowByExchangesMade) {
    struct Case {
        int exchanges, row;
    };
    for (const Case& c :
         {Case{0, -1}, Case{9, -1}, Case{10, 0}, Case{13, 0}, Case{14, 1}, Case{16, 1}, Case{17, 2},
          Case{22, 3}, Case{23, 4}, Case{25, 4}, Case{26, 5}, Case{27, 5}, Case{28, 6}, Case{47, 15},
          Case{50, 17}, Case{51, 17}, Case{52, 18}, Case{60, 18}}) {
        EXPECT_EQ(exchangeRow(c.exchanges), c.row) << c.exchanges;
    }
}

TEST(CardExchangeRewards, BonusHands) {
    struct Case {
        const char* cards;
        int multiplier;
    };
    for (const Case& c : {Case{"2a 7a 9a Ja Ka", 1}, Case{"2a 2b 2c 5d 5b", 2}, Case{"2a 2b 2c 2d 5b", 5},
                          Case{"9b 10b Jb Qb Kb", 20}, Case{"10a Ja Qa Ka Aa", 20}, Case{"Aa 2b 3c 4d 5a", 0},
                          Case{"2a 2b 2c 5d Kb", 0}, Case{"2a 2b 3c 3d Kb", 0}}) {
        EXPECT_EQ(exchangeBonus(fiveCards(c.cards)).multiplier, c.multiplier) << c.cards;
    }
}

// Card 1 is exchanged again and again; `chain` holds the cards that come to its place, the first
// one dealt. The others never match a card of suit a or d, so the chain goes on while each card
// matches the one before it.
std::vector<Card> chainDeck(std::string_view chain) {
    auto cards = hand(chain);
    const auto others = hand("3b 4b 5c 6c");
    cards.insert(cards.begin() + 1, others.begin(), others.end());
    return cards;
}

TEST(CardExchangeChain, PaysByTheLengthOfTheChain) {
    struct Case {
        const char* chain;
        int exchanges;
        int winnings; // bet 50; 0: lost
        int coinSounds;
    };
    for (const Case& c : {
             Case{"Aa 2a 7a 8a 9a 10a Ja Qa Ka 9c", 9, 0, 0},
             Case{"Aa 2a 7a 8a 9a 10a Ja Qa Ka Kd 9c", 10, 50, 50},
             // 150 coins: one step of ten, then single coins.
             Case{"Aa 2a 7a 8a 9a 10a Ja Qa Ka Kd Qd Jd 10d 9d 8d 7d 2d Ad 9c", 18, 150, 141},
         }) {
        auto g = gameWithCoins(50);
        CardExchangeTable table(*g->game);
        bet(table, 50);
        table.deck().stack(chainDeck(c.chain));
        table.pressDeal();
        while (table.phase() == CardPhase::Choosing) {
            table.clickCard(0);
            settle(table);
        }
        EXPECT_EQ(table.exchanges(), c.exchanges) << c.chain;
        EXPECT_EQ(table.bonusTotal(), 0) << c.chain;
        if (c.winnings == 0) {
            EXPECT_EQ(table.phase(), CardPhase::Betting) << c.chain;
            EXPECT_EQ(g->s().company.casinoCoins, 0) << c.chain;
            continue;
        }
        ASSERT_EQ(table.phase(), CardPhase::Offered) << c.chain;
        EXPECT_EQ(table.winnings(), c.winnings) << c.chain;
        EXPECT_EQ(table.litRow(), exchangeRow(c.exchanges));
        g->ui.sounds.clear();
        table.pressKey('q'); // collect
        settle(table);
        EXPECT_EQ(std::count(g->ui.sounds.begin(), g->ui.sounds.end(), 1), c.coinSounds) << c.chain;
        EXPECT_EQ(g->s().company.casinoCoins, c.winnings) << c.chain;
        EXPECT_EQ(table.tickMs(), 40) << c.chain;
    }
}

TEST(CardExchangeChain, ASpentDeckEndsTheChainEvenWithACardThatMatches) {
    auto g = gameWithCoins(1);
    CardExchangeTable table(*g->game);
    table.pressBet();
    // All 52 cards: five dealt (10d Jd Qd Kd stay in the hand) and 47 exchanges of card 1 through
    // the suits a, b, c and the rest of d, each card sharing the suit or rank of the one before.
    std::string chain = "Aa 2a 3a 4a 5a 6a 7a 8a 9a 10a Ja Qa Ka Kb Qb Jb 10b 9b 8b 7b 6b 5b 4b 3b 2b Ab "
                        "Ac 2c 3c 4c 5c 6c 7c 8c 10c Jc Qc Kc 9c 9d 8d 7d 6d 5d 4d 3d 2d Ad";
    auto deck = hand(chain);
    const auto others = hand("10d Jd Qd Kd");
    deck.insert(deck.begin() + 1, others.begin(), others.end());
    ASSERT_EQ(deck.size(), 52u);
    table.deck().stack(deck);
    table.pressDeal();
    while (table.phase() == CardPhase::Choosing) {
        table.clickCard(0);
        settle(table);
    }
    EXPECT_EQ(table.exchanges(), 47);
    EXPECT_EQ(table.topCard(), card("2d"));
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    EXPECT_EQ(table.winnings(), 60 + table.bonusTotal());
}

TEST(CardExchangeChain, AFlushKeptOnTheTableEarnsItsBonusEveryTime) {
    auto g = gameWithCoins(10);
    CardExchangeTable table(*g->game);
    EXPECT_EQ(table.phase(), CardPhase::Betting);
    table.pressKey('w'); // nothing is bet yet
    EXPECT_EQ(table.phase(), CardPhase::Betting);
    table.pressKey('q');
    table.pressKey('q');
    table.pressKey('q');
    ASSERT_EQ(table.bet(), 3);
    table.deck().stack(hand("2a 5a 8a Jb 3b  Ja 3a Qa 2d 4c"));
    table.pressKey('w');
    ASSERT_EQ(table.phase(), CardPhase::Choosing);
    // The first exchange may take any card.
    table.pressKey('4');
    table.pressKey('1'); // ignored while the card is being exchanged
    settle(table);
    EXPECT_EQ(table.exchanges(), 1);
    EXPECT_EQ(table.topCard(), card("Jb"));
    EXPECT_EQ(table.tracked(card("Jb")), Tracked::Gone);
    EXPECT_EQ(table.tracked(card("Ja")), Tracked::InHand);
    EXPECT_EQ(table.tracked(card("Kd")), Tracked::InDeck);
    EXPECT_FALSE(table.labels()[0].red);
    EXPECT_TRUE(table.labels()[3].red);
    // 2a neither shares the suit nor the rank of Jb: the click only sounds.
    g->ui.sounds.clear();
    table.pressKey('1');
    settle(table);
    EXPECT_EQ(table.exchanges(), 1);
    EXPECT_EQ(g->ui.sounds, std::vector<int>({2}));
    for (const char key : {'5', '5', '1', '1'}) {
        table.pressKey(key);
        settle(table);
    }
    // 3b → 3a makes a flush (+3), 3a → Qa keeps it (+3), then 2a → 2d breaks it and 2d → 4c ends the
    // chain at five exchanges: the bonus alone is paid.
    EXPECT_EQ(table.exchanges(), 5);
    EXPECT_EQ(table.bonusTotal(), 6);
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    EXPECT_EQ(table.winnings(), 6);
    EXPECT_EQ(table.initialWinnings(), 6);
}

TEST(CardExchangeDoubleUp, KeysPickTheCardsOnceTheyLie) {
    auto g = gameWithCoins(10);
    CardExchangeTable table(*g->game);
    table.pressBet();
    table.deck().stack(hand("2a 7a 9a Ja 3b  Ka"));
    table.pressDeal();
    ASSERT_EQ(table.bonusTotal(), 0);
    table.clickCard(4); // 3b → Ka: a flush, and no card matches 3b any more
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    ASSERT_EQ(table.winnings(), 1);
    table.deck().stack(hand("Qa 2b 3c 4d Kb"));
    table.pressKey('w');
    table.pressKey('5'); // too early: the cards are not dealt yet
    EXPECT_EQ(table.phase(), CardPhase::DoubleDeal);
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::DoubleChoose);
    table.pressKey('1');
    EXPECT_EQ(table.phase(), CardPhase::DoubleChoose);
    table.pressKey('5');
    settle(table);
    ASSERT_EQ(table.phase(), CardPhase::Offered);
    EXPECT_EQ(table.winnings(), 2);
}

} // namespace
} // namespace xl::test::cards
