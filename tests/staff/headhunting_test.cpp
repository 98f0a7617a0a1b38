// Headhunting: the rival's schedule of offers, the player's raises and gifts, the clock that stands
// still while a small window is open, and the settling in both directions.

#include "core/money_text.h"
#include "game/periodic.h"
#include "office/office_walk.h"
#include "scripted_ui.h"
#include "staff/headhunting.h"
#include "staff/hiring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace xl {
namespace {

using test::newTestGame;
using test::TestGame;

// Both sides start from this fee, so every fee expected below is this base plus the raises made.
constexpr double kBaseFee = 30'000'000;

// One employee and one rival developer, both with a fee of 30 million; the talks are about one of
// them, and the generator is set so the rival's three or four moves draw `draws` in order.
struct Talks {
    // A fresh game per fixture. s and game are references into it, which is why t is declared
    // first.
    std::unique_ptr<TestGame> t = newTestGame();
    GameState& s = t->s();
    Game& game = *t->game;
    // Person indices of the two candidates, left at −1 until the constructor finds them.
    int employee = -1;
    int rival = -1;

    // Takes the first employed person and the first unemployed headhunt target, gives both the
    // base fee, and funds the company with 500M so that the gifts in these tests are affordable.
    Talks() {
        for (int i = 0; i < s.people.count; ++i) {
            StaffMember& p = s.people[i];
            if (p.employed == 1 && employee < 0) employee = i;
            if (p.employed == 0 && p.headhuntTarget == 1 && rival < 0) rival = i;
        }
        s.people[employee].contractFee = s.people[rival].contractFee = kBaseFee;
        s.company.funds = 500'000'000;
    }
    // Sets the talk mode and the person it concerns: the employee for kPoachOwn, the rival's
    // developer otherwise.
    void over(int mode) {
        s.poachMode = mode;
        s.candidatePicked = mode == kPoachOwn ? employee : rival;
    }
    // Reseeds so that the next draws Int(Rnd × 3) come out as listed.
    void rivalDraws(std::initializer_list<int> draws) {
        // Tries seeds upward from 1, replaying below(3) on a probe with each seed. The first seed
        // whose draws match every listed value in order is installed. The search assumes a
        // reseeded game generator repeats the same sequence as a fresh Rng with that seed.
        for (std::uint64_t seed = 1; seed < 100'000; ++seed) {
            Rng probe(seed);
            if (std::all_of(draws.begin(), draws.end(), [&](int d) { return probe.below(3) == d; })) {
                game.rng.reseed(seed);
                return;
            }
        }
        // If no seed below 100,000 fits, a failure is recorded and the generator is left as it
        // was.
        ADD_FAILURE() << "no seed draws that";
    }
    // Stops at the target clock or when the window closes, so ticking cannot run past the end of
    // the talks.
    static void untilClock(HeadhuntWindow& w, double clock) {
        while (!w.closed() && w.clock() < clock) w.tick();
    }
    // Counts exact matches among the recorded lines.
    int said(const std::string& line) const {
        const auto lines = t->ui.lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

// With draws 2, 1, 0, 1, the rival gives 10M near 20, raises its fee by 20M near 40 and gives 5M
// near 55, for a 15M gift. At 80 it adds nothing, because its fee is already above the player's.
// The person has decided by 90.5.
TEST(Headhunting, TheRivalMovesAtItsClockValuesAndThePersonAnswers) {
    Talks f;
    f.over(kPoachOwn);
    // Each draw picks one of three amounts for the rival's next move, in the order the moves
    // happen.
    f.rivalDraws({2, 1, 0, 1});
    HeadhuntWindow w(f.game);
    w.tick();
    EXPECT_EQ(w.thought(), "嗯···怎么办呢···");
    struct Step {
        double clock;
        double rivalFee, rivalGift;
        const char* bubble;
        const char* thought;
    };
    // Each step is checked after ticking to its clock. The .5 stops fall just after a move, while
    // the stop at exactly 20 shows the state before the first move.
    const Step steps[] = {
        {20, kBaseFee, 0, "", "嗯···怎么办呢···"},
        {20.5, kBaseFee, 10'000'000, "赠送1000万円吧！", "非常感谢，能得到这么多钱···我快晕了···"},
        {40.5, kBaseFee + 20'000'000, 10'000'000, "增加2000万円合约金吧。",
         "非常感谢。合约金提升了，好高兴···"},
        {55.5, kBaseFee + 20'000'000, 15'000'000, "赠送500万円吧！",
         "非常感谢，能得到这么多钱···我快晕了···"},
        // The rival's fee is above the player's: no last word at 80.
        {80.5, kBaseFee + 20'000'000, 15'000'000, "", "非常感谢，能得到这么多钱···我快晕了···"},
        {90.5, kBaseFee + 20'000'000, 15'000'000, "", "嗯···决定了！"},
    };
    for (const Step& step : steps) {
        Talks::untilClock(w, step.clock);
        EXPECT_EQ(w.rivalFee(), step.rivalFee) << step.clock;
        EXPECT_EQ(w.rivalGift(), step.rivalGift) << step.clock;
        EXPECT_EQ(w.rivalBubble(), step.bubble) << step.clock;
        EXPECT_EQ(w.thought(), step.thought) << step.clock;
    }
    EXPECT_EQ(w.timeLeft(), 9);
    // The rival's gift offer, formatted with the game's money format plus the yen sign.
    EXPECT_EQ(w.offerTexts()[1], MoneyText(15'000'000, f.s.moneyFormat) + "円");
}

// The rival's line is said on the tick that reaches 20.5 and the player's raise one tick later.
// After 14 more ticks both bubbles remain. The 16th tick after each line clears it, the rival's
// first and the player's one tick after.
TEST(Headhunting, ABubbleIsClearedOnTheSixteenthTickAfterItsLine) {
    Talks f;
    f.over(kPoachOwn);
    HeadhuntWindow w(f.game);
    Talks::untilClock(w, 20.5); // the rival's gift was said on the last tick
    ASSERT_FALSE(w.rivalBubble().empty());
    w.tick();
    // Raise button 1 adds 20M. Elsewhere button 0 adds 10M, button 2 adds 50M and button 3 adds
    // 100M.
    w.raiseFee(1);
    EXPECT_EQ(w.ownBubble(), "增加2000万円合约金吧。");
    for (int k = 0; k < 14; ++k) w.tick();
    EXPECT_FALSE(w.rivalBubble().empty());
    EXPECT_FALSE(w.ownBubble().empty());
    w.tick();
    EXPECT_TRUE(w.rivalBubble().empty());
    EXPECT_FALSE(w.ownBubble().empty()) << "said one tick later";
    w.tick();
    EXPECT_TRUE(w.ownBubble().empty());
}

struct TopUpCase {
    const char* name;
    int feeDraw;         // the rival's raise at 40: 10, 20 or 40 million
    double ownRaise;     // the player's raises before 80
    int lastDraw;        // the margin at 80, when it comes: 10, 15 or 5 million
    double rivalFeeAt80; // above the base fee
    bool lastWord;
};

class RivalsLastWord : public ::testing::TestWithParam<TopUpCase> {};

// In kPoachRival mode the rival's last word at 80 comes only when its fee is not above the
// player's. It then puts its fee at the player's plus a margin. For example, in Equal both sides
// are at +10M, and margin draw 1 (15M) gives +25M.
TEST_P(RivalsLastWord, ComesOnlyWhenTheRivalsFeeIsNotAbove) {
    const TopUpCase& c = GetParam();
    Talks f;
    f.over(kPoachRival);
    // The draws are gift, fee raise, gift, margin. The fee draw maps 0/1/2 to 10/20/40M and the
    // margin draw maps 0/1/2 to 10/15/5M.
    f.rivalDraws({0, c.feeDraw, 0, c.lastDraw});
    HeadhuntWindow w(f.game);
    Talks::untilClock(w, 60);
    // Each press of raise button 0 adds 10M, so the loop presses ownRaise / 10M times, all between
    // clock 60 and 80.
    for (double raised = 0; raised < c.ownRaise; raised += 10'000'000) w.raiseFee(0);
    Talks::untilClock(w, 80.5);
    // In RivalAbove the rival stays at +20M against +10M. In PlayerFarAbove the rival at +40M
    // faces +50M and answers with a 10M margin, reaching +60M.
    EXPECT_EQ(w.rivalFee(), kBaseFee + c.rivalFeeAt80);
    EXPECT_EQ(w.rivalBubble() == "嗯，这是合约金的底限！", c.lastWord);
}

INSTANTIATE_TEST_SUITE_P(Cases, RivalsLastWord,
                         ::testing::Values(TopUpCase{"RivalAbove", 1, 10'000'000, 0, 20'000'000, false},
                                           TopUpCase{"Equal", 0, 10'000'000, 1, 25'000'000, true},
                                           TopUpCase{"PlayerAbove", 0, 30'000'000, 2, 35'000'000, true},
                                           TopUpCase{"PlayerFarAbove", 2, 50'000'000, 0, 60'000'000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rival's draws 1, 0, 1: a gift of 5 million, a raise of 10, a gift of 10 — 25 million above the
// base fee, with no last word at 80 when the player keeps still until then.
struct SettleCase {
    const char* name;
    int mode;
    double raise;   // after 80
    int giftButton; // −1: none
    bool playerWins;
};

class Settling : public ::testing::TestWithParam<SettleCase> {};

// The rival offers a 10M raise plus 15M in gifts, 25M in all. A 20M raise plus the 5M gift ties at
// 25M and the player wins. A 20M raise alone is 5M short and loses, while a 30M raise wins.
TEST_P(Settling, TheLargerOfferWinsAndATieGoesToThePlayer) {
    const SettleCase& c = GetParam();
    Talks f;
    f.over(c.mode);
    f.rivalDraws({1, 0, 1});
    // The person's index and name are read before the talks, because the outcome lines use the
    // name.
    const int person = f.s.candidatePicked;
    const std::string name = f.s.people[person].name;
    HeadhuntWindow w(f.game);
    // The player acts after 85, past the last-word point at 80, so the rival has no chance to
    // answer those raises.
    Talks::untilClock(w, 85);
    for (double raised = 0; raised < c.raise; raised += 10'000'000) w.raiseFee(0);
    if (c.giftButton >= 0) {
        // Gift button 0 is the 5M gift, paid when it is given.
        ASSERT_TRUE(w.gift(c.giftButton));
    }
    // Funds are measured after the gift, so the check below covers only what settling itself pays.
    const double fundsBefore = f.s.company.funds;
    // Enough ticks to reach the decision and close the window.
    runTicks(w, 1000);
    ASSERT_TRUE(w.closed());
    EXPECT_EQ(w.playerWon(), c.playerWins);
    EXPECT_EQ(f.said("交涉结束了。最终" + name + "的决定是……"), 1);
    const StaffMember& p = f.s.people[person];
    EXPECT_EQ(p.employed, c.playerWins ? 1 : 0) << "the winner employs the person";
    // A won person keeps the player's raised fee for later renewals. A lost person keeps the base
    // fee.
    EXPECT_EQ(p.contractFee, c.playerWins ? kBaseFee + c.raise : kBaseFee) << "the new fee of later renewals";
    // Joining pays the fee the person had; staying pays nothing now.
    const double paid = c.mode == kPoachRival && c.playerWins ? kBaseFee : 0;
    // Winning a rival's developer costs their base fee at settlement. Keeping one's own employee
    // costs nothing extra, and gifts already paid stay paid either way.
    EXPECT_EQ(f.s.company.funds, fundsBefore - paid) << "gifts are never returned";
    const std::string outcome =
        c.playerWins
            ? (c.mode == kPoachRival ? name + "加入我们会社啦！" : name + "决定留在我们会社了。真是太好了！")
            : (c.mode == kPoachRival ? "很遗憾，似乎作出了留在对手会社的决定。"
                                     : "哎呀，" + name + "好像去竞争对手会社了。真是遗憾……");
    EXPECT_EQ(f.t->ui.lines().back(), outcome);
}

// Doing nothing loses in both modes, because the rival's 25M beats zero.
INSTANTIATE_TEST_SUITE_P(Cases, Settling,
                         ::testing::Values(SettleCase{"NothingDoneOwn", kPoachOwn, 0, -1, false},
                                           SettleCase{"NothingDoneRival", kPoachRival, 0, -1, false},
                                           SettleCase{"TieOwn", kPoachOwn, 20'000'000, 0, true},
                                           SettleCase{"TieRival", kPoachRival, 20'000'000, 0, true},
                                           SettleCase{"OneShortOwn", kPoachOwn, 20'000'000, -1, false},
                                           SettleCase{"AheadRival", kPoachRival, 30'000'000, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gift button 0 costs 5M. With 4,999,999 it is refused with the no-money line and nothing changes.
// With exactly 5M it is paid at once, which leaves 0.
TEST(Headhunting, AGiftIsPaidAtOnceEvenWithTheLastMoneyButNeverBeyondIt) {
    Talks f;
    f.over(kPoachOwn);
    HeadhuntWindow w(f.game);
    f.s.company.funds = 4'999'999;
    EXPECT_FALSE(w.gift(0));
    EXPECT_EQ(f.t->ui.lines().back(), kGiftNoMoneyLine);
    EXPECT_EQ(w.ownGift(), 0);
    EXPECT_EQ(f.s.company.funds, 4'999'999);
    f.s.company.funds = 5'000'000;
    EXPECT_TRUE(w.gift(0));
    EXPECT_EQ(f.s.company.funds, 0);
    EXPECT_EQ(w.ownGift(), 5'000'000);
    const std::string given = MoneyText(5'000'000, f.s.moneyFormat) + "円赠出了。";
    EXPECT_EQ(w.ownBubble(), given);
    // The log line is the person's name followed by the bubble text.
    EXPECT_EQ(f.t->ui.lines().back(), f.s.people[f.employee].name + given);
    w.tick();
    EXPECT_EQ(w.thought(), "非常感谢，能得到这么多钱···我快晕了···");
    // A raise is not checked against the funds.
    w.raiseFee(3);
    // Raise button 3 adds 100M even though funds are at 0.
    EXPECT_EQ(w.ownFee(), kBaseFee + 100'000'000);
}

// While the fee or gift window is open, ticks leave the clock at 10, so the rival cannot move
// during the player's choice.
TEST(Headhunting, TheClockStandsStillWhileASmallWindowIsOpen) {
    Talks f;
    f.over(kPoachOwn);
    HeadhuntWindow w(f.game);
    Talks::untilClock(w, 10);
    double clockInside = -1;
    // Inside the fee window, five ticks run, the clock is sampled, and raise button 2 adds 50M
    // before accepting.
    f.t->ui.replyWith<HeadhuntFeeWindow>(WindowId::HeadhuntFee, [&](HeadhuntFeeWindow& fee) {
        for (int k = 0; k < 5; ++k) w.tick();
        clockInside = w.clock();
        fee.raise(2);
        return Answer::yes();
    });
    // The gift reply ticks once and cancels with an empty answer, so no gift is made.
    f.t->ui.replyWith<HeadhuntGiftWindow>(WindowId::HeadhuntGift, [&](HeadhuntGiftWindow&) {
        w.tick();
        return Answer{}; // 取消
    });
    w.changeFee();
    w.giveGift();
    EXPECT_EQ(clockInside, 10);
    EXPECT_EQ(w.clock(), 10);
    EXPECT_EQ(w.ownFee(), kBaseFee + 50'000'000);
    EXPECT_EQ(w.ownBubble(), "合约金增加5000万円。");
    EXPECT_EQ(w.ownGift(), 0) << "取消 gives nothing";
}

TEST(Headhunting, NothingMoreIsOfferedOnceThePersonIsDeciding) {
    Talks f;
    f.over(kPoachOwn);
    HeadhuntWindow w(f.game);
    // The settling's lines keep a front end's buttons alive; a raise pressed then would change the fee
    // after the offers were compared.
    f.t->ui.always(WindowId::Conversation, [&](const Request&) {
        // While the settling conversation is shown, canAct is false. The fee and gift calls inside
        // it must open no window, which the checks after the run confirm.
        EXPECT_FALSE(w.canAct());
        w.changeFee();
        w.giveGift();
        return Answer{};
    });
    // The player never offers anything, so the rival wins.
    runTicks(w, 1000);
    EXPECT_TRUE(f.t->ui.requestsFor(WindowId::HeadhuntFee).empty());
    EXPECT_TRUE(f.t->ui.requestsFor(WindowId::HeadhuntGift).empty());
    EXPECT_FALSE(w.playerWon());
}

// headhuntTargets returns unemployed people in ascending order. Starting talks from the selection
// window opens one Headhunt window over the chosen person in kPoachRival mode.
TEST(HeadhuntSelect, ListsTheRivalsDevelopersAndRefusesWhenThereIsNobody) {
    Talks f;
    const std::vector<int> targets = headhuntTargets(f.s);
    ASSERT_FALSE(targets.empty());
    EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
    for (const int i : targets) EXPECT_EQ(f.s.people[i].employed, 0);

    // The scripted UI answers yes to the question that comes before the selection window.
    f.t->ui.answer(kAskStartHeadhunt, true);
    f.t->ui.replyWith<HeadhuntSelectWindow>(WindowId::HeadhuntSelect, [&](HeadhuntSelectWindow& w) {
        EXPECT_EQ(w.selected(), targets.front());
        w.select(1);
        // The selection starts on the first target, select(1) moves it to the second, and
        // startTalks' result becomes the reply's accepted flag.
        return Answer{.accepted = w.startTalks()};
    });
    OpenHeadhuntSelect(f.game);
    EXPECT_EQ(f.said(f.s.people[targets[1]].name + "的挖角交涉开始。"), 1);
    ASSERT_EQ(f.t->ui.requestsFor(WindowId::Headhunt).size(), 1u);
    EXPECT_EQ(f.s.candidatePicked, targets[1]);
    EXPECT_EQ(f.s.poachMode, kPoachRival);

    // Clearing every target flag makes the list empty. The refusal then shows kNoTargetsLine and
    // opens no further selection window.
    for (const int i : targets) f.s.people[i].headhuntTarget = 0;
    EXPECT_EQ(canStartHeadhunt(f.s), HeadhuntRefusal::NoTargets);
    OpenHeadhuntSelect(f.game);
    EXPECT_EQ(f.t->ui.lines().back(), kNoTargetsLine);
    EXPECT_EQ(f.t->ui.requestsFor(WindowId::HeadhuntSelect).size(), 1u) << "nothing opens";
}

// A rival's attempt opens the talks in kPoachOwn mode over a currently employed person.
TEST(Headhunting, ARivalsAttemptOpensTheTalksOverAnEmployee) {
    Talks f;
    RivalTriesToPoach(f.game);
    ASSERT_EQ(f.t->ui.requestsFor(WindowId::Headhunt).size(), 1u);
    EXPECT_EQ(f.s.poachMode, kPoachOwn);
    EXPECT_EQ(f.s.people[f.s.candidatePicked].employed, 1);
}

} // namespace
} // namespace xl
