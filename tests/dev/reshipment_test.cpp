// Reshipping a released title: when it is refused, what it pays and what it adds.

#include "core/beginner_stage.h"
#include "core/money_text.h"
#include "dev/reshipment.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace xl {
namespace {

using test::Studio;

// A released title 0 on the ＭＳＧ's 32KB cartridge (700 円 a copy), out of stock.
struct Shipped : Studio {
    // Title 0 starts with no stock and status 2, and the last production amount of 2000 is what
    // the window offers first; clearing the conversations leaves each test only the lines that
    // reshipping says.
    Shipped() {
        s().titles.append(
            {.name = "老作品", .console = 0, .mediaTier = 1, .price = 4800, .stock = 0, .status = 2});
        s().shipAmount = 2000;
        ui().conversations.clear();
    }
    GameTitle& title() { return s().titles[0]; }
    // Registers the reply for the reshipment window before ReshipTitle runs, so act sees the
    // window's model only if ReshipTitle opens it; a refusal never calls act.
    void reship(std::function<void(ReshipmentWindow&)> act) {
        ui().reply(WindowId::Reshipment, [act = std::move(act)](const Request& r) {
            auto* w = &modelOf<ReshipmentWindow>(r);
            EXPECT_TRUE(w);
            if (w) act(*w);
            return Answer{};
        });
        ReshipTitle(game(), 0);
    }
};

// Each pass builds a fresh fixture and sets just one refusal cause: a recall order, or a title
// already released this week.
TEST(Reshipment, RefusedForARecalledTitleAndASecondProductionInAWeek) {
    for (const bool recalled : {true, false}) {
        Shipped sh;
        if (recalled)
            sh.title().recallState = kRecallOrdered;
        else
            sh.s().company.releasedThisWeek = 1;
        sh.reship([](ReshipmentWindow&) { ADD_FAILURE() << "the window opens"; });
        EXPECT_EQ(sh.ui().lines(), std::vector<std::string>{recalled ? kRecalledLine : kShippedThisWeekLine});
        EXPECT_TRUE(sh.ui().requestsFor(WindowId::Reshipment).empty());
    }
}

// The offered 2000 grows to 2100 after one tick with the amount button held, and at the unit cost
// of 900 the funds fall by 900 × 2100 = 1,890,000; the beginner guide moves from its reship step
// to done.
TEST(Reshipment, AddsTheCopiesToTheStockAndPaysForThem) {
    Shipped sh;
    GameState& s = sh.s();
    s.beginnerStage = kGuideReship;
    const double funds = s.company.funds;
    sh.reship([&](ReshipmentWindow& w) {
        EXPECT_EQ(w.caption(), "游戏软件再出货" + MoneyText(funds, 0) + "円");
        EXPECT_EQ(w.header(), "-- 老作品的收支表 --");
        EXPECT_EQ(w.sheet().mediumName, "32KB卡带");
        EXPECT_EQ(w.sheet().price, "4800円");
        EXPECT_EQ(s.unitCost, 900);
        EXPECT_EQ(w.shipAmount(), 2000) << "the amount of the last production";
        w.press(ShippingWindow::kHoldPrice, 1);
        w.tick();
        EXPECT_EQ(w.sheet().price, "4800円") << "the price of a released title stays";
        w.press(ShippingWindow::kHoldAmount, 1);
        w.tick();
        w.releaseButtons();
        EXPECT_TRUE(w.confirm());
        EXPECT_FALSE(w.confirm()) << "a second click makes nothing more";
    });
    EXPECT_EQ(sh.title().stock, 2100);
    EXPECT_EQ(s.company.funds, funds - 900 * 2100);
    EXPECT_EQ(s.company.releasedThisWeek, 1);
    EXPECT_EQ(s.beginnerStage, kGuideDone);
}

// Funds one short of 900 × 2000 = 1,800,000: confirming fails, the window stays open until
// cancelled, and nothing is made, paid or counted as released.
TEST(Reshipment, WithoutTheMoneyNothingIsMade) {
    Shipped sh;
    GameState& s = sh.s();
    s.company.funds = 900 * 2000 - 1;
    sh.reship([](ReshipmentWindow& w) {
        EXPECT_FALSE(w.confirm());
        EXPECT_FALSE(w.closed());
        w.cancel();
    });
    EXPECT_EQ(sh.title().stock, 0);
    EXPECT_EQ(s.company.funds, 900 * 2000 - 1);
    EXPECT_EQ(s.company.releasedThisWeek, 0);
    EXPECT_EQ(sh.ui().lines(), std::vector<std::string>{"资金不足哦。"});
}

// With no earlier production to repeat, productivity 37 gives an offer of 3700 copies.
TEST(Reshipment, WithoutAnEarlierProductionItOffersWhatTheCompanyCanMake) {
    Shipped sh;
    sh.s().shipAmount = 0;
    sh.s().company.productivity = 37;
    sh.reship([](ReshipmentWindow& w) { EXPECT_EQ(w.shipAmount(), 3700); });
}

} // namespace
} // namespace xl
