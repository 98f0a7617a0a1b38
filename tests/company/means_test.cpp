/*
 * Tests the company's spending and borrowing windows, each driven through its model and checked
 * against the GameState. BankWindowModel puts a loan into the first free slot of three and credits
 * funds and balances; WeeklyStep repays each loan in the same week one year later, with a 30%
 * surcharge. ComputerShopModel and SkillShopModel check the choice and the funds before they
 * charge. ExpansionWindowModel spends 5,000,000 on one of three stats, at most once a week. Most
 * models return Closed or NoChoice on a second press, so a double click charges only once.
 */
#include "company/bank.h"
#include "company/expansion.h"
#include "company/shops.h"
#include "core/asset_names.h"
#include "game/weekly_step.h"
#include "game/window_openers.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <string>

namespace xl {
namespace {

using test::newTestGame;

// Returns an empty string when nothing was said, so comparisons still work for the cases that
// speak no line.
std::string lastLine(test::TestGame& t) {
    const std::vector<std::string> lines = t.ui.lines();
    return lines.empty() ? std::string() : lines.back();
}

// ---- the bank ------------------------------------------------------------------------------------

struct LoanCase {
    // The option index chosen in the window; tier is the value the loan slot records for it.
    int option;
    int tier;
    double amount;
    const char* line;
};

// Each case starts from a fresh game with slot 0 already taken, so the new loan must land in slot
// 1 and leave slot 2 free.
TEST(Bank, EachOptionLendsItsAmountIntoTheFirstFreeSlotThroughTheBalances) {
    const LoanCase cases[] = {
        {0, 1, 10'000'000, "银行借了1000万0000円。１年后返还，请注意。"},
        {1, 2, 50'000'000, "银行借了5000万0000円。１年后返还，请注意。"},
        {2, 3, 100'000'000, "银行借了1亿0000万0000円。１年后返还，请注意。"},
        // The fourth option is never offered: choosing it keeps the first.
        {3, 1, 10'000'000, "银行借了1000万0000円。１年后返还，请注意。"},
    };
    for (const LoanCase& c : cases) {
        SCOPED_TRACE(c.option);
        auto t = newTestGame();
        GameState& s = t->s();
        s.loans[0] = Loan{.tier = 2, .yearTaken = 1, .monthTaken = 4, .weekTaken = 1};
        const double funds = s.company.funds;
        BankWindowModel bank(*t->game);
        bank.selectOption(c.option);
        EXPECT_EQ(bank.borrow(), BankWindowModel::Outcome::Borrowed);
        // The loan records the date it was taken, and that date later decides which week it falls
        // due.
        EXPECT_EQ(s.loans[1], (Loan{c.tier, s.calendar.year, s.calendar.month, s.calendar.week}));
        EXPECT_EQ(s.loans[2].tier, 0);
        EXPECT_EQ(s.company.funds, funds + c.amount);
        EXPECT_EQ(s.company.balanceWeek, c.amount);
        EXPECT_EQ(s.company.balanceYear, c.amount);
        EXPECT_EQ(lastLine(*t), c.line);
        // A second press of 借贷 before the window has gone lends nothing more.
        EXPECT_EQ(bank.borrow(), BankWindowModel::Outcome::Closed);
        EXPECT_EQ(s.company.funds, funds + c.amount);
        EXPECT_EQ(s.loans[2].tier, 0);
    }
}

TEST(Bank, ThreeRunningLoansAreRefusedAndNothingMoves) {
    auto t = newTestGame();
    GameState& s = t->s();
    // Three loans in all three slots: borrow refuses without touching any loan or any company
    // field.
    for (Loan& l : s.loans) l = Loan{.tier = 1, .yearTaken = 1, .monthTaken = 4, .weekTaken = 1};
    const GameState before = s;
    BankWindowModel bank(*t->game);
    EXPECT_EQ(bank.borrow(), BankWindowModel::Outcome::Full);
    EXPECT_EQ(lastLine(*t), kBankFullLine);
    EXPECT_EQ(s.loans, before.loans);
    EXPECT_EQ(s.company, before.company);
}

TEST(Bank, RowsShowDueDateAmountAndRepaymentOfRunningLoansOnly) {
    auto t = newTestGame();
    // A tier 3 loan taken in year 2, month 11, week 3 is due at the same month and week in year 3;
    // it lent 100,000,000 and repays 130,000,000.
    t->s().loans[1] = Loan{.tier = 3, .yearTaken = 2, .monthTaken = 11, .weekTaken = 3};
    const BankWindowModel bank(*t->game);
    // An empty slot shows placeholders instead of a date and amounts.
    EXPECT_EQ(bank.rows()[0].dueDate, "--/--/--");
    EXPECT_EQ(bank.rows()[0].amount, "----円");
    EXPECT_EQ(bank.rows()[1].dueDate, "3年/11月/3周");
    EXPECT_EQ(bank.rows()[1].amount, "1亿0000万0000円");
    EXPECT_EQ(bank.rows()[1].repayment, "1亿3000万0000円");
}

TEST(Bank, TheOpenerLendsWhatTheWindowChose) {
    auto t = newTestGame();
    t->ui.replyWith<BankWindowModel>(WindowId::Bank, [](BankWindowModel& bank) {
        bank.selectOption(1);
        bank.borrow();
        return Answer::yes();
    });
    const double funds = t->s().company.funds;
    EXPECT_TRUE(PlayerOpens(*t->game, WindowId::Bank).accepted);
    EXPECT_EQ(t->s().company.funds, funds + 50'000'000);
}

// Runs weekly steps until the calendar shows the date, at most two years.
void stepTo(Game& game, int year, int month, int week) {
    const GameCalendar& c = game.state.calendar;
    for (int i = 0; i < 2 * 12 * 4 && !(c.year == year && c.month == month && c.week == week); ++i)
        WeeklyStep(game);
}

TEST(LoanRepayment, FallsDueOnTheSameWeekAYearLaterOnceForEachLoanEvenIntoTheRed) {
    auto t = newTestGame();
    GameState& s = t->s();
    // With no staff there is no payroll, so the only change to funds in that week is the
    // repayment.
    s.people = {}; // no payroll to blur the sums
    stepTo(*t->game, 1, 4, 2);
    ASSERT_EQ(s.calendar.week, 2);
    // A temporary model with the default option borrows 10,000,000 in week 2; the second model
    // borrows 100,000,000 with option 2 in the same week.
    BankWindowModel(*t->game).borrow();
    BankWindowModel second(*t->game);
    second.selectOption(2);
    second.borrow();
    stepTo(*t->game, 2, 4, 1);
    // The week before the due date, the loan is still running.
    EXPECT_EQ(s.loans[0].tier, 1);
    s.company.funds = 5'000'000;
    t->ui.conversations.clear();
    WeeklyStep(*t->game); // year 2, month 4, week 2
    // Repayment is taken even when funds are short: 5,000,000 - 13,000,000 - 130,000,000 =
    // -138,000,000.
    EXPECT_EQ(s.company.funds, 5'000'000 - 13'000'000 - 130'000'000);
    EXPECT_EQ(s.loans[0].tier, 0);
    EXPECT_EQ(s.loans[1].tier, 0);
    const std::vector<std::string> lines = t->ui.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "一年前贷款的1000万0000円今天到期了。加上利息一共需要还1300万0000円。"),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "一年前贷款的1亿0000万0000円今天到期了。加上利息一共需要还1亿3000万0000円。"),
              1);
    const double after = s.company.funds;
    // Sixty more weeks pass with no staff and no loans, so the funds must not move at all.
    for (int i = 0; i < 60; ++i) WeeklyStep(*t->game);
    EXPECT_EQ(s.company.funds, after) << "a loan is repaid once";
}

// ---- the computer shop ---------------------------------------------------------------------------

struct ComputerCase {
    int current;
    int chosen;
    double funds;
    bool bought;
    std::string line;
};

TEST(ComputerShop, RefusesTheSameAWeakerAndAnUnaffordableComputerAndBuysTheRest) {
    // Computer 2 costs 250,000,000: one yen less is refused, the exact price buys it. Choosing 0
    // below the current 1 is refused as weaker, and choosing 1 again is refused as already in use.
    const ComputerCase cases[] = {
        {1, 0, 1e9, false, kWeakerComputerLine},         {1, 1, 1e9, false, "强力工作站当前我社正在使用中。"},
        {1, 2, 249'999'999, false, "资金不足！"},        {1, 2, 250'000'000, true, "任务笔记本买入了。"},
        {0, 3, 450'000'000, true, "超级深蓝64买入了。"},
    };
    for (const ComputerCase& c : cases) {
        SCOPED_TRACE(c.line);
        auto t = newTestGame();
        GameState& s = t->s();
        s.company.devComputer = c.current;
        s.company.funds = c.funds;
        // A copy of the office sprite showing the development computer, taken to prove that a
        // refused purchase leaves it untouched.
        const Sprite spriteBefore = s.sprites[s.devComputerSprite];
        ComputerShopModel shop(*t->game);
        EXPECT_EQ(shop.selected(), 0);
        shop.select(c.chosen);
        EXPECT_EQ(shop.buy(),
                  c.bought ? ComputerShopModel::Outcome::Bought : ComputerShopModel::Outcome::Refused);
        EXPECT_EQ(lastLine(*t), c.line);
        if (c.bought) {
            EXPECT_EQ(s.company.devComputer, c.chosen);
            EXPECT_EQ(s.company.funds, c.funds - s.devComputers[c.chosen].price);
            EXPECT_EQ(s.company.balanceWeek, -s.devComputers[c.chosen].price);
            const Sprite& sprite = s.sprites[s.devComputerSprite];
            EXPECT_EQ(sprite.x, 91);
            EXPECT_EQ(sprite.y, 96);
            // Each computer's image sits 74 pixels further right on the sheet; computer 2, for
            // example, starts at 571 + 148 = 719.
            EXPECT_EQ(sprite.srcX, 571 + 74 * c.chosen);
            EXPECT_EQ(sprite.srcY, 318);
            // A second click in the same frame buys nothing more.
            EXPECT_EQ(shop.buy(), ComputerShopModel::Outcome::Closed);
            EXPECT_EQ(s.company.funds, c.funds - s.devComputers[c.chosen].price);
        } else {
            EXPECT_EQ(s.company.devComputer, c.current);
            EXPECT_EQ(s.company.funds, c.funds);
            EXPECT_EQ(s.company.balanceWeek, 0);
            EXPECT_EQ(s.sprites[s.devComputerSprite], spriteBefore);
        }
    }
}

TEST(ComputerShop, CaptionShowsTheFunds) {
    auto t = newTestGame();
    t->s().company.funds = 123'450'000;
    // Both shop captions append the funds in the 万 format: 123,450,000 becomes 1亿2345万0000円.
    EXPECT_EQ(ComputerShopModel(*t->game).caption(), "购买计算机　资金1亿2345万0000円");
    EXPECT_EQ(SkillShopModel(*t->game).caption(), "购买技能　资金1亿2345万0000円");
}

// ---- the skill shop ------------------------------------------------------------------------------

TEST(SkillShop, ABoughtSkillIsGreyAndCannotBeChosenSoBuyWaitsForOneForSale) {
    auto t = newTestGame();
    GameState& s = t->s();
    s.skills[0].owned = 3;
    SkillShopModel shop(*t->game);
    EXPECT_TRUE(shop.rows()[0].owned);
    EXPECT_FALSE(shop.rows()[1].owned);
    // The skill shop has no default selection, unlike the computer shop, so buy is disabled until
    // a skill for sale is chosen.
    EXPECT_EQ(shop.selected(), -1);
    EXPECT_FALSE(shop.buyEnabled());
    EXPECT_EQ(shop.buy(), SkillShopModel::Outcome::NoChoice);
    shop.select(0);
    EXPECT_EQ(shop.selected(), -1);
    shop.select(2);
    EXPECT_EQ(shop.selected(), 2);
    EXPECT_TRUE(shop.buyEnabled());
    EXPECT_EQ(shop.description(), s.skills[2].description);
    shop.select(0);
    EXPECT_EQ(shop.selected(), 2) << "clicking a bought skill changes nothing";
}

TEST(SkillShop, BuysWithFundsEqualToThePriceOnceAndRefusesWithLess) {
    // Funds exactly equal to the price, then one yen below it.
    for (const double extra : {0.0, -1.0}) {
        SCOPED_TRACE(extra);
        auto t = newTestGame();
        GameState& s = t->s();
        s.company.funds = s.skills[1].price + extra;
        SkillShopModel shop(*t->game);
        shop.select(1);
        if (extra < 0) {
            EXPECT_EQ(shop.buy(), SkillShopModel::Outcome::NoMoney);
            EXPECT_EQ(lastLine(*t), "资金不足！");
            EXPECT_EQ(s.skills[1].owned, 0);
            EXPECT_EQ(s.company.funds, s.skills[1].price - 1);
            // Short funds keep the selection, so buy stays enabled for another try.
            EXPECT_TRUE(shop.buyEnabled()) << "the window stays";
            continue;
        }
        EXPECT_EQ(shop.buy(), SkillShopModel::Outcome::Bought);
        EXPECT_EQ(lastLine(*t), "【提高画质】技能购买入手了。让我们利用它制作出更优秀的游戏吧！");
        EXPECT_EQ(s.skills[1].owned, 3);
        EXPECT_EQ(s.company.funds, 0);
        EXPECT_EQ(s.company.balanceWeek, -s.skills[1].price);
        // A purchase clears the selection, so a repeated press returns NoChoice rather than buying
        // again.
        EXPECT_EQ(shop.buy(), SkillShopModel::Outcome::NoChoice);
        EXPECT_EQ(s.company.funds, 0);
        EXPECT_FALSE(skillForSale(s, 1));
        EXPECT_EQ(skillsOwned(s), 1);
    }
}

// ---- the weekly expansion ------------------------------------------------------------------------

struct ExpansionCase {
    int kind;
    double before;
    double funds;
    bool done;
    // When the gain is drawn at random, only the fixed start of the line can be compared, so the
    // check is a substring search.
    const char* line; // the whole line, or its start when the gain is drawn
};

TEST(Expansion, ActsOnceAWeekPaidFromTheFundsAloneWithinItsCaps) {
    const ExpansionCase cases[] = {
        {kExpandFame, 99, 10'000'000, true, "进行了宣传活动。会社的知名度从99升至100点。"},
        {kExpandFame, 100, 10'000'000, true, "进行了宣传活动。会社的知名度从100升至100点。"},
        {kExpandFame, 10, 5'000'000, true, "进行了宣传活动。会社的知名度从10升至1"},
        {kExpandGenres, 99, 5'000'000, true, "类型进行开发。类型99升至100点。"},
        {kExpandGenres, 100, 5'000'000, true, "类型进行开发。类型100升至100点。"},
        {kExpandProductivity, 50, 5'000'000, true, "生产力从50升至"},
        {kExpandFame, 10, 4'999'999, false, "资金不足！"},
        {kExpandProductivity, 50, 4'999'999, false, "资金不足！"},
    };
    for (const ExpansionCase& c : cases) {
        SCOPED_TRACE(c.line);
        auto t = newTestGame();
        CompanyState& co = t->s().company;
        // All three stats start at the same value, so any change to a kind that was not chosen
        // shows up as a nonzero gain.
        co.fame = co.genreLibraryLevel = co.productivity = c.before;
        co.funds = c.funds;
        const CompanyState before = co;
        ExpansionWindowModel window(*t->game, c.kind);
        EXPECT_EQ(window.decide(),
                  c.done ? ExpansionWindowModel::Outcome::Done : ExpansionWindowModel::Outcome::NoMoney);
        EXPECT_NE(lastLine(*t).find(c.line), std::string::npos) << lastLine(*t);
        EXPECT_EQ(window.decide(), ExpansionWindowModel::Outcome::Closed);
        // Expansion money leaves the funds directly and is never booked in the weekly or yearly
        // balance.
        EXPECT_EQ(co.balanceWeek, 0);
        EXPECT_EQ(co.balanceYear, 0);
        if (!c.done) {
            EXPECT_EQ(co, before);
            continue;
        }
        EXPECT_EQ(co.funds, c.funds - 5'000'000);
        EXPECT_EQ(co.strengthenedThisWeek, 1);
        const double gained[] = {co.fame - c.before, co.genreLibraryLevel - c.before,
                                 co.productivity - c.before};
        const double cap = c.kind == kExpandProductivity ? 1e9 : 100;
        const int lows[] = {1, 2, 4};
        EXPECT_LE(c.before + gained[c.kind], cap);
        // The minimum gain is checked only where the cap leaves room for it: 99 + 1 fits under
        // 100, but 100 + 1 does not.
        if (c.before + lows[c.kind] <= cap) EXPECT_GE(gained[c.kind], lows[c.kind]);
        for (int k = 0; k < 3; ++k)
            if (k != c.kind) EXPECT_EQ(gained[k], 0);
        // The commands now refuse until the weekly step, without a window.
        t->ui.requests.clear();
        EXPECT_FALSE(OpenExpansion(*t->game, kExpandFame).accepted);
        EXPECT_EQ(lastLine(*t), kExpandedThisWeekLine);
        EXPECT_TRUE(t->ui.requestsFor(WindowId::Productivity).empty());
        WeeklyStep(*t->game);
        // The weekly step lifts the once-a-week limit, so there is no refusal left.
        EXPECT_TRUE(expansionRefusal(t->s()).empty());
    }
}

TEST(Expansion, NewGenresAreAnnouncedExactlyWhenTheGainReachesARequiredLevel) {
    // One genre needs `required`; the library goes from 23 by the drawn gain (2..4).
    for (const int required : {23, 24, 25, 26, 27}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            auto t = newTestGame(seed);
            GameState& s = t->s();
            // Every other genre is set to need level 0, so genre 3 is the only one that can be
            // announced or still be within reach.
            for (GameGenre& g : s.genres) g.requiredLibraryLevel = 0;
            s.genres[3].requiredLibraryLevel = required;
            s.company.genreLibraryLevel = 23;
            ExpansionWindowModel(*t->game, kExpandGenres).decide();
            const double after = s.company.genreLibraryLevel;
            const std::vector<std::string> lines = t->ui.lines();
            const bool announced = std::find(lines.begin(), lines.end(), kNewGenresLine) != lines.end();
            EXPECT_EQ(announced, required > 23 && required <= after)
                << "required " << required << ", now " << after;
            // Still within reach means the level is not met yet: for required 25, a gain of 2
            // meets it and a gain of 3 passes it, and both leave nothing in reach.
            EXPECT_EQ(newGenresWithinReach(s), required > after);
        }
    }
}

TEST(Expansion, ProductivityGainsStayInTheirTwoRanges) {
    bool large = false;
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        auto t = newTestGame(seed);
        CompanyState& c = t->s().company;
        ExpansionWindowModel(*t->game, kExpandProductivity).decide();
        const double gain = c.productivity - 50;
        // The line's prefix tells which range was drawn, so each gain is checked against the right
        // bounds.
        const bool big = lastLine(*t).starts_with("生产力大幅提高了！");
        large = large || big;
        if (big) {
            EXPECT_GE(gain, 17);
            EXPECT_LE(gain, 24);
        } else {
            EXPECT_TRUE(lastLine(*t).starts_with("提高了生产力。"));
            EXPECT_GE(gain, 4);
            EXPECT_LE(gain, 7);
        }
    }
    EXPECT_TRUE(large) << "one chance in twelve comes up in eighty weeks";
}

} // namespace
} // namespace xl
