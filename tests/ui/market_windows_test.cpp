// The market's windows in the running program: the chart, the own titles and one title's sales, the
// milestone window and the contract windows.

#include "core/money_text.h"
#include "dev/market_list.h"
#include "dev/sales.h"
#include "modal_helpers.h"
#include "program.h"
#include "staff/contracts.h"
#include "ui/conversation_dialog.h"
#include "ui/dev/own_titles_window.h"
#include "ui/dev/sales_chart_window.h"
#include "ui/dev/title_sales_window.h"
#include "ui/list_window.h"
#include "ui/main_window.h"
#include "ui/staff/contract_dialogs.h"
#include "ui/staff/person_widgets.h"
#include "ui/window_host.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace xl {
namespace {

using test::answeringConversations;
using test::clickButton;
using test::whenModal;

// Adds a helper for placing a released title of the player's company on the market.
struct Program : test::InGame {

    // Builds a title with status 2, a fixed price, stock and release date, registers it, and
    // returns its index in titles.
    int release(const std::string& name, double sold) {
        GameTitle title;
        title.name = name;
        title.status = 2;
        title.price = 5800;
        title.unitsSold = sold;
        title.stock = 2000;
        title.releaseDate = "1年5月";
        const int t = registerGameTitle(s(), title);
        // The title's chartEntry points into rivalTitles; giving that entry the same sales puts
        // the title on the chart where those sales place it.
        s().rivalTitles[s().titles[t].chartEntry].sales = sold;
        return t;
    }
};

TEST(MarketWindows, TheChartListsTheMarketBestSellerFirstWithOwnTitlesInRed) {
    Program p;
    // 10,000,000 copies is enough to put this title at the top of the chart.
    p.release("星砾物语", 10'000'000);
    p.window.action(QStringLiteral("mInfoTop100"))->trigger();
    auto* chart = p.windows().content<ui::SalesChartWindow>(WindowId::SalesChart);
    ASSERT_TRUE(chart);
    EXPECT_EQ(p.windows().window(WindowId::SalesChart)->windowTitle(), QStringLiteral("软件销售排名前100名"));
    // The chart is refreshed directly instead of waiting for its timer.
    chart->refresh();
    const auto& rows = chart->rows()->rows();
    // The chart has one row for each entry of rivalTitles.
    ASSERT_EQ(static_cast<int>(rows.size()), p.s().rivalTitles.count);
    EXPECT_EQ(rows[0].name, QStringLiteral("星砾物语"));
    EXPECT_EQ(rows[0].company, QStringLiteral("测试"));
    EXPECT_TRUE(rows[0].own);
    EXPECT_EQ(rows[0].sold, QStringLiteral("1000万0000份"));
    EXPECT_FALSE(rows[1].own);
    // From row 2 on, each row's sales are checked against the row before it in chartTop's order,
    // so the list must not rise.
    for (std::size_t r = 2; r < rows.size(); ++r) {
        const double above = p.s().rivalTitles[chartTop(p.s(), 100)[r - 1]].sales;
        EXPECT_GE(above, p.s().rivalTitles[chartTop(p.s(), 100)[r]].sales);
    }
    // The icon toggles it: active and shown, it is minimised.
    p.window.action(QStringLiteral("mInfoTop100"))->trigger();
    EXPECT_TRUE(p.windows().window(WindowId::SalesChart)->isMinimized());
    EXPECT_EQ(p.s().windowPlace[9].state, kWindowMinimised);
}

TEST(MarketWindows, OwnTitlesOpenTheirSalesWindowAndFollowTheSelection) {
    Program p;
    const int first = p.release("第一作", 1234);
    const int second = p.release("第二作", 250'000);
    // The second title's current weekly slot gets 250,000 copies, which the graph's last bar
    // shows.
    p.s().titles[second].weeklySales[0] = 250'000;
    p.s().zishaRefresh[0] = 1;
    auto* list = p.windows().content<ui::OwnTitlesWindow>(WindowId::OwnTitles);
    ASSERT_TRUE(list);
    list->refresh();
    ASSERT_EQ(list->list()->rowCount(), 2);
    EXPECT_EQ(list->list()->text(0, 0), QStringLiteral("第二作"));
    EXPECT_EQ(list->list()->text(1, 2), QStringLiteral("1234份"));
    EXPECT_EQ(p.windows().window(WindowId::OwnTitles)->windowTitle(),
              QStringLiteral("自社发售软件 (合计：2份)"));

    // A double-click on row 0 opens the sales window for that row's title, the second one.
    emit list->list()->rowDoubleClicked(0);
    auto* sales = p.windows().content<ui::TitleSalesWindow>(WindowId::TitleSales);
    ASSERT_TRUE(sales);
    EXPECT_EQ(p.windows().window(WindowId::TitleSales)->windowTitle(), QStringLiteral("游戏详情"));
    EXPECT_EQ(sales->sheet().name, "第二作");
    EXPECT_EQ(sales->graph()->barHeight(11), 40) << "250,000 copies this week on the 40万 scale";

    // Pressing row 1 selects the first title; the sales window shows it once refreshed.
    list->pressRow(1, 10);
    EXPECT_EQ(p.s().selectedTitle, first);
    sales->refresh();
    EXPECT_EQ(sales->sheet().name, "第一作");
    EXPECT_EQ(list->list()->highlight(), 1);

    // The stock of a recalled title: the secretary refuses, nothing opens.
    p.s().titles[second].recallState = kRecallOrdered;
    int spoke = 0;
    answeringConversations([&] { list->pressRow(0, 300); }, {.conversationsSeen = &spoke});
    EXPECT_GT(spoke, 0) << "the secretary says why";
    EXPECT_EQ(p.s().selectedTitle, second);
    EXPECT_EQ(list->list()->highlight(), 1) << "the highlight stays on the selection";
}

TEST(MarketWindows, AMilestoneShowsItsWindowAndItsLine) {
    Program p;
    const int t = p.release("百万", 0);
    // 260,000 sold with milestone 1 gives the 25万 caption, and celebrating moves the milestone on
    // to 2.
    p.s().titles[t].unitsSold = 260'000;
    p.s().titles[t].milestone = 1;
    QString caption;
    answeringConversations([&] {
        whenModal("fGMOuri", [&](QWidget* d) {
            caption = d->windowTitle();
            clickButton(d, QStringLiteral("Command1"));
        });
        celebrateMilestone(*p.game, t);
    });
    EXPECT_EQ(caption, QStringLiteral("25万份达成！"));
    EXPECT_EQ(p.s().titles[t].milestone, 2);
}

TEST(MarketWindows, TheRenewalRefusesTooMuchAndLetsTheUncheckedGo) {
    Program p;
    GameState& s = p.s();
    const int person = s.company.roster[0];
    ASSERT_GE(person, 0);
    // The renewal fee of 30,000,000 exceeds the 10,000,000 funds, so decide() is refused and the
    // window stays open; that counts one refusal.
    s.people[person].contractFee = 30'000'000;
    s.company.funds = 10'000'000;
    int refusals = 0;
    answeringConversations([&] {
        whenModal("fGMSKoyouKz", [&](QWidget* w) {
            auto* d = static_cast<ui::RenewalDialog*>(w);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("合约更新 资金 1000万0000円"));
            EXPECT_EQ(d->total()->text(), QStringLiteral("3000万0000円"));
            d->decide();
            refusals += d->isVisible();
            // Pressing row 0 unchecks the only person, so the total drops to 0.
            emit d->checks()->rowPressed(0);
            EXPECT_EQ(d->total()->text(), QStringLiteral("0円"));
            // Confirming with nobody checked lets the person go and leaves the funds untouched.
            clickButton(d, QStringLiteral("Command1"));
        });
        RunContractRenewal(*p.game);
    });
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(s.people[person].employed, 0);
    EXPECT_EQ(s.company.funds, 10'000'000);
}

TEST(MarketWindows, AGraduateIsHiredFromTheContractWindow) {
    Program p;
    GameState& s = p.s();
    const int graduate = s.schoolGradFirst;
    // The contract window is opened for the first school graduate; Command1 must employ them.
    s.contractWindowMode = kContractGraduate;
    s.contractSubject = graduate;
    answeringConversations([&] {
        whenModal("fGMKeiyakuS", [&](QWidget* d) {
            EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("更新合约　资金 ")));
            auto* name = d->findChild<QLabel*>(QStringLiteral("PersonName"));
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), QString::fromStdString(s.people[graduate].name));
            clickButton(d, QStringLiteral("Command1"));
        });
        RunContractWindow(*p.game);
    });
    EXPECT_EQ(s.people[graduate].employed, 1);
}

// Every text the open windows show, their captions and list rows included.
QStringList shownTexts(test::Program& p) {
    QStringList texts = {p.window.windowTitle()};
    for (QLabel* l : p.window.findChildren<QLabel*>()) texts << l->text();
    for (QMdiSubWindow* w : p.window.mdiArea()->subWindowList()) {
        texts << w->windowTitle();
        // List cells and chart sales texts are collected too, because money appears there as well
        // as in labels and captions.
        for (ui::RowList* list : w->findChildren<ui::RowList*>())
            for (int r = 0; r < list->rowCount(); ++r)
                for (int c = 0; c < list->columnCount(); ++c) texts << list->text(r, c);
        for (ui::ChartRows* chart : w->findChildren<ui::ChartRows*>())
            for (const ui::ChartRows::Row& row : chart->rows()) texts << row.sold;
    }
    return texts;
}

TEST(MarketWindows, EveryMoneyTextFollowsTheNumberStyle) {
    Program p;
    const int t = p.release("第一作", 1'234'567);
    p.s().company.funds = 162'000'000;
    p.s().zishaRefresh[0] = 1;
    p.s().selectedTitle = t;
    // No frame runs meanwhile: the chart lead this title takes would be a new record, said in a
    // conversation this test does not answer.
    p.s().running = false;
    // The sales window shows selectedTitle, set above, so it has money to display.
    for (const WindowId id : {WindowId::SalesChart, WindowId::TitleSales}) p.windows().open(id);
    auto refreshAll = [&] {
        for (auto* list : p.window.findChildren<ui::ListWindow*>()) list->refresh();
        p.windows().content<ui::TitleSalesWindow>(WindowId::TitleSales)->refresh();
    };
    // Money in the 万 style: 123万4567, 1亿6200万0000 …
    const QRegularExpression tenThousands(QStringLiteral("\\d[万亿]\\d{4}"));
    refreshAll();
    ASSERT_FALSE(shownTexts(p).filter(tenThousands).isEmpty()) << "the windows show money to begin with";

    p.window.action(QStringLiteral("mMoneyComma"))->trigger();
    // Each poll refreshes every window again, and the wait ends only when no 万-style text is left;
    // on failure, the message lists the texts that kept the old style.
    EXPECT_TRUE(test::waitUntil([&] {
        refreshAll();
        return shownTexts(p).filter(tenThousands).isEmpty();
    })) << shownTexts(p).filter(tenThousands).join(QStringLiteral(" | ")).toStdString();
    // The comma style writes the 1,234,567 copies sold with thousands separators.
    EXPECT_FALSE(shownTexts(p).filter(QStringLiteral("1,234,567")).isEmpty());
}

} // namespace
} // namespace xl
