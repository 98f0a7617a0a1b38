/*
 * Checks the shared card-table machinery: dealing and stacking the deck, parsing written cards,
 * the bet limits and the button locking, the win-flash and blink timers, and opening a table from
 * the player's side. Each table test builds a test game with a set purse through the fixture. It
 * then drives a table by pressing its buttons and ticking it, and reads phases, coins, sounds and
 * the window requests that the scripted UI records. Stacking cards on the deck before a deal fixes
 * the outcome, and settle runs up to 100,000 ticks through runTicks so each animation can finish.
 */
#include "amuse/blackjack.h"
#include "amuse/card_exchange.h"
#include "amuse/poker.h"
#include "cards_fixture.h"
#include "core/window_openers.h"
#include "game/window_openers.h"

#include <gtest/gtest.h>

#include <set>

namespace xl::test::cards {
namespace {

TEST(CardDeck, DealsEveryCardOnceBeforeItIsCleared) {
    // A fixed seed makes the dealt order the same on every run.
    Rng rng(20261214);
    CardDeck deck;
    // Three rounds show that clear() brings back a full deck of 52 after each emptying, not only
    // after the first.
    for (int round = 0; round < 3; ++round) {
        std::set<std::pair<int, int>> seen;
        for (int k = 0; k < 52; ++k) {
            const Card c = deck.draw(rng);
            ASSERT_GE(c.suit, 0);
            ASSERT_LT(c.suit, 4);
            ASSERT_GE(c.rank, 0);
            ASSERT_LT(c.rank, 13);
            // The set holds (suit, rank) pairs, and insert's second is false on a repeat, so any
            // card dealt twice within a round fails here.
            EXPECT_TRUE(seen.insert({c.suit, c.rank}).second) << "dealt twice in round " << round;
        }
        EXPECT_EQ(deck.left(), 0);
        // An empty deck throws logic_error instead of handing out a card.
        EXPECT_THROW(deck.draw(rng), std::logic_error);
        deck.clear();
        EXPECT_EQ(deck.left(), 52);
    }
}

TEST(CardDeck, StackedCardsComeFirstAndCountAsDealt) {
    Rng rng(3);
    CardDeck deck;
    // Stacked cards come out first, in the order written, before any random draw.
    deck.stack(hand("Ka 2b"));
    EXPECT_EQ(deck.draw(rng), card("Ka"));
    EXPECT_EQ(deck.draw(rng), card("2b"));
    // The other 50 draws empty the deck, and Ka never comes again, so the stacked card counted as
    // dealt.
    for (int k = 0; k < 50; ++k) EXPECT_NE(deck.draw(rng), card("Ka"));
}

TEST(CardDeck, WrittenCards) {
    // Card is {suit, rank}. Suits a..d map to 0..3, and ranks run A = 0, 2 = 1 … 10 = 9, K = 12,
    // so "10b" becomes {1, 9} and "2c" becomes {2, 1}. Runs of spaces are skipped.
    EXPECT_EQ(parseCards("Aa 10b Kd  2c"), (std::vector<Card>{{0, 0}, {1, 9}, {3, 12}, {2, 1}}));
    // Empty text is a valid empty hand, not nullopt.
    EXPECT_EQ(parseCards(""), std::vector<Card>{});
    // Each of these fails: no rank 1, no suit e, a missing suit, a missing rank, a trailing
    // letter, and no rank 11.
    for (const char* wrong : {"1a", "Ae", "10", "a", "Kaa", "11b"})
        EXPECT_EQ(parseCards(wrong), std::nullopt) << wrong;
}

TEST(CardTableBet, EmptyPurseAndFullBetRefuseTheCoin) {
    auto g = gameWithCoins(0);
    // With no coins in the purse, the press takes nothing and the deal button stays off.
    PokerTable empty(*g->game);
    empty.pressBet();
    EXPECT_EQ(empty.bet(), 0);
    EXPECT_FALSE(empty.dealButton().enabled);
    EXPECT_TRUE(empty.canClose());

    g->s().company.casinoCoins = 60;
    PokerTable table(*g->game);
    // The purse holds 60 and there are 51 presses. The bet stops at 50 and the purse at 10, and
    // the 51st press is refused.
    bet(table, 51);
    EXPECT_EQ(table.bet(), 50);
    EXPECT_EQ(g->s().company.casinoCoins, 10);
    EXPECT_EQ(table.rowFactor(), 50);
    EXPECT_FALSE(table.canBet());
}

TEST(CardTableBet, EveryCoinSoundsAndCancelWaitsForTheRoundsEnd) {
    auto g = gameWithCoins(5);
    BlackjackTable table(*g->game);
    EXPECT_EQ(table.betButton().caption, "BET");
    // Each coin pressed onto the table plays sound 1 once.
    table.pressBet();
    EXPECT_EQ(g->ui.sounds, std::vector<int>({1}));
    // A coin on the table keeps the table from closing, and a cancel at this point is only
    // remembered.
    EXPECT_FALSE(table.canClose());
    table.pressCancel();
    EXPECT_FALSE(table.closed());
    // A bust: the player keeps hitting; the round ends and 取消 comes back with "游戏结束".
    table.deck().stack(padded(hand("10a 6b 9c 5d"), 18, {}));
    table.pressDeal();
    settle(table);
    table.pressDeal();
    settle(table);
    EXPECT_EQ(table.phase(), CardPhase::Betting);
    EXPECT_EQ(table.playerTotalText(), "25");
    EXPECT_TRUE(table.gameOverShown());
    EXPECT_TRUE(table.canClose());
    EXPECT_EQ(table.betButton().caption, "下注");
    // The purse went from 5 to 4, so the single coin was lost in the bust.
    EXPECT_EQ(g->s().company.casinoCoins, 4);
    // With the round over, cancel now closes the table.
    table.pressCancel();
    EXPECT_TRUE(table.closed());
}

TEST(CardTableBet, ButtonsDoNothingWhileCardsAreDealt) {
    auto g = gameWithCoins(5);
    PokerTable table(*g->game);
    table.pressBet();
    table.pressDeal();
    // One tick puts the deal under way. Every press below must be ignored while the phase is
    // Dealing.
    table.tick();
    const auto hand = table.hand();
    table.pressDeal();
    table.pressBet();
    table.clickCard(0);
    EXPECT_EQ(table.bet(), 1);
    EXPECT_EQ(table.hand(), hand);
    EXPECT_FALSE(table.held(0));
    EXPECT_EQ(table.phase(), CardPhase::Dealing);
}

TEST(CardTableFlash, TwoOrThreeYellowFlashesByWhereItStarts) {
    // Starting at 0 gives three yellow phases within ten advances, and starting at 1 gives two.
    // Either way the flash has stopped by the end.
    for (const auto& [from, yellows] : {std::pair{0, 3}, std::pair{1, 2}}) {
        WinFlash flash;
        flash.start(from);
        int seen = 0;
        for (int t = 0; t < 10; ++t) {
            flash.advance(1);
            seen += flash.yellow ? 1 : 0;
        }
        EXPECT_EQ(seen, yellows) << "from " << from;
        EXPECT_FALSE(flash.running);
    }
}

TEST(CardTableBlink, ShownFiveOfElevenOrThreeOfSix) {
    for (const auto& [period, shown] : {std::pair{11, 5}, std::pair{6, 3}}) {
        Blink blink;
        blink.start(period);
        int visible = 0;
        // Four whole periods, so the visible count is four times the count per period: 5 of every
        // 11 ticks, or 3 of every 6.
        for (int t = 0; t < period * 4; ++t) {
            blink.tick();
            visible += blink.visible ? 1 : 0;
        }
        EXPECT_EQ(visible, shown * 4) << "period " << period;
    }
}

TEST(CardTableOpeners, NoCoinNoTable) {
    auto g = gameWithCoins(0);
    for (const WindowId id : {WindowId::Blackjack, WindowId::Poker, WindowId::CardExchange}) {
        // Requests are cleared so that each table's check sees only its own attempt.
        g->ui.requests.clear();
        EXPECT_FALSE(PlayerOpens(*g->game, id).accepted);
        EXPECT_TRUE(g->ui.requestsFor(id).empty());
    }
    const auto lines = g->ui.lines();
    ASSERT_FALSE(lines.empty());
    // The last conversation line is the empty-purse message.
    EXPECT_EQ(lines.back(), "游戏币一枚也没有了。请购买游戏币。");
}

TEST(CardTableOpeners, TheTableOpensWithTimeStoppedAndRaisesTheMainWindowAfter) {
    auto g = gameWithCoins(3);
    bool sawTable = false;
    // This reply runs when the table's window is shown. It records whether the table opened in
    // Betting with the full purse of 3, then cancels.
    g->ui.replyWith<CardExchangeTable>(WindowId::CardExchange, [&](CardExchangeTable& t) {
        sawTable = t.phase() == CardPhase::Betting && t.purse() == 3;
        t.pressCancel();
        return Answer{};
    });
    // Reset to 0 so the check below shows that the opener set it after the table closed.
    g->s().raiseMainWindow = 0;
    PlayerOpens(*g->game, WindowId::CardExchange);
    EXPECT_TRUE(sawTable);
    EXPECT_EQ(g->s().raiseMainWindow, 1);
    // The single false entry shows that game time was stopped while the table was on screen.
    ASSERT_EQ(g->ui.runningWhenShown, std::vector<bool>({false}));
}

} // namespace
} // namespace xl::test::cards
