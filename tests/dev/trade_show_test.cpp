// The Gamedex trade show: choosing exhibits, what is refused, the fee, the visitors and the fame they
// bring, with a room's cap.

#include "core/money_text.h"
#include "core/numbers.h"
#include "dev/dev_room.h"
#include "dev/trade_show.h"
#include "market_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace xl {
namespace {

// Starts from the market fixture with six released titles, so the selection window lists titles 0
// to 5; developIn then turns one room into a room developing a game.
struct GamedexFixture : test::MarketFixture {
    GamedexFixture() {
        for (int k = 0; k < 6; ++k) release("作品" + std::to_string(k));
    }
    // The defaults give phase 1 with 42.7 of 100 work done; a test that checks the progress text
    // passes its own values.
    void developIn(int room, int phase = 1, double done = 42.7, double total = 100) {
        DevRoom& r = s.devRooms[static_cast<std::size_t>(room)];
        r.state = kRoomGame;
        r.phase = phase;
        r.workDone = done;
        r.workTotal = total;
    }
};

TEST(Gamedex, RoomRowsOpenOnlyForAGameInDevelopmentWithItsPhaseAndProgress) {
    GamedexFixture f;
    // Room 1 is at phase 2 with 81.9 of 100 done, and the expected text shows 81, so the
    // percentage is cut off rather than rounded.
    f.developIn(1, 2, 81.9);
    GamedexSelectWindow w(f.game);
    // Room 0 was never put into development, so its row stays disabled and a click on it is
    // refused.
    EXPECT_FALSE(w.rooms()[0].enabled);
    EXPECT_FALSE(w.clickRoom(0));
    EXPECT_TRUE(w.rooms()[1].enabled);
    EXPECT_EQ(w.rooms()[1].progress, "β版81%");
    ASSERT_EQ(w.titles().size(), 6u);
    EXPECT_EQ(w.titles().front().title, 5) << "newest first";
    EXPECT_EQ(w.titles().back().title, 0);
    EXPECT_EQ(w.count(), 0);
}

TEST(Gamedex, MarkingFourAndUnmarkingOneExhibitsThreeForThirtyMillion) {
    GamedexFixture f;
    f.developIn(0);
    GamedexSelectWindow w(f.game);
    // Rows run newest first, so row k is title 5 − k.
    EXPECT_TRUE(w.clickTitle(0)); // title 5
    EXPECT_TRUE(w.clickTitle(3)); // title 2
    EXPECT_TRUE(w.clickRoom(0));
    EXPECT_TRUE(w.clickTitle(4)); // title 1
    // Whatever the click order, exhibits() lists the room's entry first and then the titles in
    // ascending order.
    EXPECT_EQ(w.exhibits(), (std::vector<int>{gamedexRoomExhibit(0), 1, 2, 5}));
    // Clicking a marked row again unmarks it, which drops title 2.
    EXPECT_TRUE(w.clickTitle(3));
    EXPECT_EQ(w.exhibits(), (std::vector<int>{gamedexRoomExhibit(0), 1, 5}));
    EXPECT_EQ(w.feeText(), MoneyText(30'000'000, f.s.moneyFormat) + "円");
    const double before = f.s.company.funds;
    EXPECT_TRUE(w.exhibit());
    // Three exhibits cost 30,000,000 and five cost 50,000,000 in the refusal test, which fits ten
    // million for each.
    EXPECT_DOUBLE_EQ(before - f.s.company.funds, 30'000'000);
    EXPECT_EQ(f.t->ui.lines().back(), "我社决定3款商品参加展示。");
    EXPECT_TRUE(w.closed());
}

TEST(Gamedex, RefusalsSayTheirLineAndPayNothing) {
    GamedexFixture f;
    {
        GamedexSelectWindow w(f.game);
        EXPECT_EQ(w.refusal(), GamedexRefusal::NothingChosen);
        EXPECT_FALSE(w.exhibit());
        EXPECT_EQ(f.t->ui.lines().back(), "好像还没选择吧～");
        // A refusal leaves the window open so the player can choose again.
        EXPECT_FALSE(w.closed());
    }
    {
        GamedexSelectWindow w(f.game);
        for (int row = 0; row < 5; ++row) EXPECT_TRUE(w.clickTitle(row));
        // A sixth mark is refused with its own line, and the count stays at five.
        EXPECT_FALSE(w.clickTitle(5));
        EXPECT_EQ(f.t->ui.lines().back(), "最多可以展示5款游戏软件。");
        EXPECT_EQ(w.count(), 5);
        EXPECT_FALSE(w.titles()[5].marked);
        // This is one yen short of the 50,000,000 fee for five exhibits.
        f.s.company.funds = 49'999'999;
        const double before = f.s.company.funds;
        EXPECT_EQ(w.refusal(), GamedexRefusal::TooLittleMoney);
        EXPECT_FALSE(w.exhibit());
        EXPECT_EQ(f.t->ui.lines().back(), "资金不足哦。");
        EXPECT_EQ(f.s.company.funds, before);
        f.s.company.funds = 50'000'000;
        EXPECT_EQ(w.refusal(), GamedexRefusal::None) << "a fee that leaves nothing is paid";
    }
}

TEST(Gamedex, ARoomStopsAtOneHundredAndEveryLaterExhibitGetsWhatWasLeft) {
    struct Case {
        double roomFame;
        double gain;
        double left;
    };
    // The value handed on equals the room's own rise. At 95 the room gains 5 up to the cap, so
    // title 2 gets 5. At 60 it gains the full 30, and so does the title. At 100 or above it gains
    // nothing, and neither does the title.
    const Case cases[] = {{95, 30, 5}, {60, 30, 30}, {100, 25, 0}, {120, 25, 0}};
    for (const Case& c : cases) {
        GamedexFixture f;
        f.s.devRooms[0].fame = c.roomFame;
        f.s.titles[2].fame = 10;
        const double left = giveGamedexFame(f.s, {gamedexRoomExhibit(0), 2}, c.gain);
        EXPECT_EQ(left, c.left) << c.roomFame;
        // std::max keeps a room that is already above 100 where it is, rather than pulling it down
        // to the cap.
        EXPECT_EQ(f.s.devRooms[0].fame, std::max(c.roomFame, std::min(100.0, c.roomFame + c.gain)));
        EXPECT_EQ(f.s.titles[2].fame, 10 + c.left) << c.roomFame;
    }
}

TEST(Gamedex, TheShowCountsVisitorsEveryFourthTickAndTheFirstShowSetsTheRecord) {
    GamedexFixture f;
    f.s.gamedexCaptionStep = 2; // where an earlier show left it
    GamedexShowWindow show(f.game, {3});
    EXPECT_EQ(show.caption(), "Gamedex举办中");
    EXPECT_EQ(show.visitorsText(), "人");
    // The dots follow gamedexCaptionStep in the shared state, so a new show carries on from where
    // the last one stopped.
    show.tick();
    EXPECT_EQ(show.caption(), "Gamedex举办中··>>");
    EXPECT_EQ(show.visitors(), 0);
    show.tick(); // the fourth step counts visitors, and the dots start again on the next tick
    EXPECT_EQ(show.caption(), "Gamedex举办中···>>");
    EXPECT_GE(show.visitors(), 450);
    EXPECT_LE(show.visitors(), 799);
    EXPECT_EQ(f.s.gamedexCaptionStep, 0);
    show.tick();
    EXPECT_EQ(show.caption(), "Gamedex举办中>>");
    // runTicks reports how many ticks it ran, so the show ends after kShowTicks ticks counting the
    // three already run.
    EXPECT_EQ(runTicks(show, 1000), GamedexShowWindow::kShowTicks - 3);
    EXPECT_TRUE(show.closed());
    // With no earlier record, the first show's count becomes the record.
    EXPECT_EQ(f.s.company.gamedexVisitorRecord, show.visitors());
    EXPECT_EQ(show.gain(), Int(show.visitors() / 500));
    EXPECT_EQ(f.s.titles[3].fame, show.gain());
    const std::vector<std::string> lines = f.t->ui.lines();
    ASSERT_GE(lines.size(), 3u);
    // The last three lines are the closing, the publicity line and the fame rise, in that order.
    EXPECT_EQ(lines[lines.size() - 3], "Gamedex在一片好评中落幕了。");
    EXPECT_NE(lines[lines.size() - 2].find("我们的宣传获得了不错的效果"), std::string::npos);
    EXPECT_EQ(lines.back(), "参展游戏的知名度上升了" + std::to_string(Int(show.visitors() / 500)) + "%。");
}

TEST(Gamedex, ABetterShowRaisesTheRecordAndAWorseOneLeavesIt) {
    // A full show can beat 1000 but not 1e9, yet the check decides by the actual count.
    for (const double record : {1000.0, 1e9}) {
        GamedexFixture f;
        f.s.company.gamedexVisitorRecord = record;
        GamedexShowWindow show(f.game, {0});
        EXPECT_EQ(show.recordText(), MoneyText(record, f.s.moneyFormat) + "人");
        runTicks(show, 1000);
        const bool beaten = show.visitors() > record;
        EXPECT_EQ(f.s.company.gamedexVisitorRecord, beaten ? show.visitors() : record);
        // The publicity line mentions 上升到 only when the record was beaten.
        const std::string said = f.t->ui.lines()[f.t->ui.lines().size() - 2];
        EXPECT_EQ(said.find("上升到") != std::string::npos, beaten) << said;
    }
}

TEST(Gamedex, TheWeeklyShowPaysOnlyWhenThePlayerExhibits) {
    GamedexFixture f;
    const double before = f.s.company.funds;
    OpenTradeShow(f.game); // the script cancels the selection
    EXPECT_EQ(f.s.company.funds, before);
    // With nothing exhibited, no show window is requested.
    EXPECT_TRUE(f.t->ui.requestsFor(WindowId::GamedexShow).empty());

    // From here the scripted UI answers for the player. The selection marks row 0 and exhibits it,
    // and the show runs to its end.
    f.t->ui.replyWith<GamedexSelectWindow>(WindowId::GamedexSelect, [](GamedexSelectWindow& w) {
        w.clickTitle(0);
        return Answer{.accepted = w.exhibit()};
    });
    f.t->ui.replyWith<GamedexShowWindow>(WindowId::GamedexShow, [](GamedexShowWindow& w) {
        runTicks(w, 1000);
        return Answer::yes();
    });
    OpenTradeShow(f.game);
    EXPECT_EQ(f.t->ui.requestsFor(WindowId::GamedexShow).size(), 1u);
    EXPECT_GT(f.s.company.gamedexVisitorRecord, 0);
    // Row 0 is title 5, so its fame rising shows that the exhibit reached the show.
    EXPECT_GT(f.s.titles[5].fame, 0);
}

} // namespace
} // namespace xl
