// Releasing a game: the medium it needs, the proposed name, the press-and-hold buttons, what the release
// pays and records, the market appeal, and every refusal.

#include "core/beginner_stage.h"
#include "core/money_text.h"
#include "dev/release.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace xl {
namespace {

using test::Studio;

struct TierCase {
    // A capacity to check and the tier expected for it.
    double capacity;
    int tier;
};

TEST(MediaTier, TheFirstMediumThatHoldsTheGame) {
    // A capacity's fraction is dropped first: 16.9 still fits the 16KB tier while 17 needs tier 1.
    // Anything above 64 stays at the last tier, 3.
    Studio st;
    // ＭＳＧ: 16, 32, 48 and 64 KB cartridges.
    for (const TierCase c :
         {TierCase{0, 0}, TierCase{16, 0}, TierCase{16.9, 0}, TierCase{17, 1}, TierCase{32, 1},
          TierCase{33, 2}, TierCase{48, 2}, TierCase{49, 3}, TierCase{64, 3}, TierCase{900, 3}})
        EXPECT_EQ(mediaTierFor(st.s(), 0, c.capacity), c.tier) << c.capacity;
}

// A finished game in room 0 on the ＭＳＧ, and the release window opened on it as the desk window
// does; `act` plays the window.
struct Releasing : Studio {
    // Fills room 0 with a finished ＭＳＧ game whose stats, capacity and flags the release checks
    // compare. DeskWindow1 is opened so the release can be seen closing it, and earlier
    // conversations are cleared so that only the release window's lines are counted.
    Releasing() {
        startProject(0);
        DevRoom& r = room(0);
        r.phase = kGameComplete;
        r.theme = 2; // 玩具
        r.genre = 4;
        r.fun = 80, r.originality = 60, r.graphics = 40, r.music = 20;
        r.bugs = 3;
        r.fame = 12;
        r.capacity = 45; // a 48KB cartridge, 1,200 円, too large for the 32KB one
        r.adCount = 1;
        r.magazineCovered = 1;
        r.bonusFlag = 1;
        s().currentRoom = 0;
        ui().openWindow(WindowId::DeskWindow1);
        ui().conversations.clear();
    }
    // Runs the window; `act` gets its model.
    void open(std::function<void(ReleaseWindow&)> act) {
        // The reply runs act on the window's model and then returns an empty answer. Checks placed
        // after open therefore see whatever act did.
        ui().reply(WindowId::Release, [act = std::move(act)](const Request& r) {
            auto* w = &modelOf<ReleaseWindow>(r);
            EXPECT_TRUE(w);
            if (w) act(*w);
            return Answer{};
        });
        openReleaseWindow(game());
    }
};

TEST(ReleaseWindow, OpensWithTheThemesSampleNameAndTheUsualPriceAndShipment) {
    Releasing r;
    const GameState& s = r.s();
    // A 45KB game needs the 48KB cartridge at 1,200 plus 200 for packaging, a unit cost of 1,400.
    // 5,000 copies cost 7,000,000 to make, and 2,800 per copy over 5,000 copies gives the
    // 14,000,000 revenue.
    r.open([&](ReleaseWindow& w) {
        EXPECT_TRUE(w.name() == s.themes[2].sampleTitle1 || w.name() == s.themes[2].sampleTitle2);
        EXPECT_EQ(w.caption(), "游戏软件出货" + MoneyText(s.company.funds, 0) + "円");
        const ShippingSheet sh = w.sheet();
        EXPECT_EQ(sh.mediumName, "48KB卡带");
        EXPECT_EQ(sh.mediumPrice, "1200円");
        EXPECT_EQ(sh.packaging, "200円");
        EXPECT_EQ(sh.unitCost, "1400円");
        EXPECT_EQ(sh.price, "5800円");
        EXPECT_EQ(sh.amount, "5000份");
        EXPECT_EQ(sh.totalCost, "700万0000円");
        EXPECT_EQ(sh.retailerShare, "-1500円");
        EXPECT_EQ(sh.profitPerCopy, "2800円");
        EXPECT_EQ(sh.revenueAll, "1400万0000円");
    });
    // Opening the window stores its starting tier, price, amount and unit cost in GameState.
    EXPECT_EQ(s.mediaTier, 2);
    EXPECT_EQ(s.salePrice, 5800);
    EXPECT_EQ(s.shipAmount, 5000);
    EXPECT_EQ(s.unitCost, 1400);
    ASSERT_FALSE(r.ui().lines().empty());
    EXPECT_EQ(r.ui().lines().front().substr(0, std::string("游戏暂定标题为《").size()), "游戏暂定标题为《");
}

TEST(ReleaseWindow, ASmallGameOnALargeMediumHearsOfTheCompressionSkill) {
    // 21.3 counts as 21 once its fraction is dropped, so it still hears the hint; 22 does not.
    for (const double capacity : {21.3, 22.0}) {
        Releasing r;
        r.room(0).capacity = capacity; // a 32KB cartridge; 0.75 × 21 ≤ 16 < 0.75 × 22
        r.open([](ReleaseWindow&) {});
        const std::vector<std::string> lines = r.ui().lines();
        const bool warned = lines.size() >= 2 && lines[0] == "容量比较小的话，价格会便宜一些。" &&
                            lines[1] == "如果有掌握了压缩容量技能的社员，请让其使用技能之后再发售吧！";
        EXPECT_EQ(warned, capacity < 22) << capacity;
    }
}

TEST(ReleaseWindow, ProposesTheNameOfTheSeriesOrTheManga) {
    Releasing r;
    GameState& s = r.s();
    // The base has sequelNumber 0, so the window proposes its seriesName with 2 appended.
    s.titles.append({.name = "星之传说", .sequelNumber = 0, .seriesName = "星之传说"});
    r.room(0).kind = kSequel;
    r.room(0).source = 0;
    r.open([](ReleaseWindow& w) { EXPECT_EQ(w.name(), "星之传说2"); });
    EXPECT_EQ(r.ui().lines().front(), "【星之传说》的续作，所以游戏标题为《星之传说2》。");

    Releasing m;
    m.room(0).kind = kMangaGame;
    // Manga source 1 proposes that manga's title unchanged.
    m.room(0).source = 1;
    const std::string manga = m.s().manga[1].title;
    m.open([&](ReleaseWindow& w) { EXPECT_EQ(w.name(), manga); });
    EXPECT_EQ(m.ui().lines().front(), "使用漫画原作标题，游戏标题为《" + manga + "》。");
}

TEST(ReleaseWindow, HoldingAButtonSpeedsUpAndKeepsTheCopiesInRange) {
    Releasing r;
    GameState& s = r.s();
    s.company.productivity = 10'000; // up to 1,000,000 copies
    r.open([&](ReleaseWindow& w) {
        // Holding the price up moves it by 10 per tick for the first 20 ticks and by 100 after
        // that: 5,800 + 200 + 500 = 6,500 after 25 ticks.
        w.press(ShippingWindow::kHoldPrice, 1);
        for (int t = 0; t < 25; ++t) w.tick();
        EXPECT_EQ(s.salePrice, 5800 + 20 * 10 + 5 * 100);
        w.releaseButtons();
        w.tick();
        EXPECT_EQ(s.salePrice, 6500) << "nothing moves once released";
        w.press(ShippingWindow::kHoldPrice, -1);
        for (int t = 0; t < 200; ++t) w.tick();
        EXPECT_EQ(s.salePrice, 0) << "a price never goes below nothing";

        // Holding the amount moves it by 100 per tick for ticks 0 to 9, then by 1,000, 10,000 and
        // 30,000 for ten ticks each, reaching 416,000 after 40 ticks. The twentieth further step
        // of 30,000 passes 1,000,000, so the value rests at the ceiling.
        w.press(ShippingWindow::kHoldAmount, 1);
        for (int t = 0; t < 10; ++t) w.tick();
        EXPECT_EQ(s.shipAmount, 6000);
        for (int t = 10; t < 40; ++t) w.tick();
        EXPECT_EQ(s.shipAmount, 6000 + 10 * 1000 + 10 * 10'000 + 10 * 30'000);
        for (int t = 40; t < 61; ++t) w.tick();
        EXPECT_EQ(s.shipAmount, 1'000'000) << "61 ticks reach the ceiling";
        w.press(ShippingWindow::kHoldAmount, -1);
        for (int t = 0; t < 100; ++t) w.tick();
        EXPECT_EQ(s.shipAmount, 100) << "and the floor is 100 copies";
        // setAmount is clamped to the same ceiling as the held button.
        w.setAmount(5'000'000);
        EXPECT_EQ(s.shipAmount, 1'000'000);
    });
}

TEST(Release, PaysManufacturingAndTurnsTheGameIntoATitleOnTheMarket) {
    Releasing r;
    GameState& s = r.s();
    s.beginnerStage = kGuideConfirmRelease;
    // The calendar supplies the release date text 2年11月 and releaseYear 2.
    s.calendar.year = 2;
    s.calendar.month = 11;
    const int titles = s.titles.count;
    const int market = s.rivalTitles.count;
    const int launches = s.releasesSinceConsoleLaunch;
    const double funds = s.company.funds;
    r.open([&](ReleaseWindow& w) {
        // Price 6,200 and 3,000 copies at the 1,400 unit cost make manufacturing cost 4,200,000.
        w.setName("我的游戏");
        w.setPrice(6200);
        w.setAmount(3000);
        EXPECT_EQ(w.confirm(), ReleaseWindow::Outcome::Released);
        EXPECT_TRUE(w.closed());
        EXPECT_EQ(w.confirm(), ReleaseWindow::Outcome::Closed) << "a second click releases nothing";
    });
    ASSERT_EQ(s.titles.count, titles + 1);
    EXPECT_EQ(s.company.funds, funds - 1400 * 3000) << "manufacturing, paid once";
    const GameTitle& t = s.titles[titles];
    EXPECT_EQ(t.name, "我的游戏");
    EXPECT_EQ(t.seriesName, "我的游戏");
    EXPECT_EQ(t.price, 6200);
    EXPECT_EQ(t.stock, 3000);
    EXPECT_EQ(t.unitsSold, 0);
    EXPECT_EQ(t.status, 2);
    EXPECT_EQ(t.fun, 80);
    EXPECT_EQ(t.originality, 60);
    EXPECT_EQ(t.graphics, 40);
    EXPECT_EQ(t.music, 20);
    EXPECT_EQ(t.bugs, 3);
    EXPECT_EQ(t.fame, 12);
    EXPECT_EQ(t.capacity, 45);
    EXPECT_EQ(t.mediaTier, 2);
    EXPECT_EQ(t.adCount, 1);
    EXPECT_EQ(t.magazineCovered, 1);
    EXPECT_EQ(t.bonusFlag, 1);
    EXPECT_EQ(t.theme, 2);
    EXPECT_EQ(t.genre, 4);
    EXPECT_EQ(t.releaseDate, "2年11月");
    EXPECT_EQ(t.releaseYear, 2);
    // A new title starts with popularity and spare166 at 100 and salesActive at 1. appeal depends
    // on draws, so only its floor of 0.1 is checked.
    EXPECT_EQ(t.popularity, 100);
    EXPECT_EQ(t.salesActive, 1);
    EXPECT_EQ(t.spare166, 100);
    EXPECT_GE(t.appeal, 0.1);
    ASSERT_EQ(s.rivalTitles.count, market + 1);
    // The chart entry goes at the end of the market list, is linked back through chartEntry, and
    // has maker kOwnTitleMaker.
    EXPECT_EQ(t.chartEntry, market);
    EXPECT_EQ(s.rivalTitles[market].name, "我的游戏");
    EXPECT_EQ(s.rivalTitles[market].maker, kOwnTitleMaker);
    EXPECT_EQ(s.chartOrderReset, 1);
    EXPECT_EQ(s.releasesSinceConsoleLaunch, launches + 1);
    EXPECT_EQ(s.zishaRefresh[0], 1);
    EXPECT_EQ(s.company.releasedThisWeek, 1);
    // The guide moves from kGuideConfirmRelease to kGuideReship. The room becomes idle,
    // DeskWindow1 closes, and the new title is selected with TitleSales open.
    EXPECT_EQ(s.beginnerStage, kGuideReship);
    EXPECT_EQ(r.room(0).state, kRoomIdle);
    EXPECT_FALSE(r.ui().isOpen(WindowId::DeskWindow1));
    EXPECT_EQ(s.selectedTitle, titles);
    EXPECT_TRUE(r.ui().isOpen(WindowId::TitleSales));
    EXPECT_EQ(r.ui().requestsFor(WindowId::Review).size(), 1u);
    const std::vector<std::string> lines = r.ui().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "发售之前，Famio通杂志对这款游戏进行了评价。"),
              lines.end());
}

TEST(Release, ASequelContinuesItsSeries) {
    Releasing r;
    GameState& s = r.s();
    // The base is already number 2 of its series, so the new title is number 3 with sequelNumber
    // 2, and the base gets hasSequel.
    s.titles.append({.name = "星之传说2", .sequelNumber = 1, .seriesName = "星之传说"});
    r.room(0).kind = kSequel;
    r.room(0).source = 0;
    r.open([](ReleaseWindow& w) { EXPECT_EQ(w.confirm(), ReleaseWindow::Outcome::Released); });
    ASSERT_EQ(s.titles.count, 2);
    EXPECT_EQ(s.titles[1].name, "星之传说3");
    EXPECT_EQ(s.titles[1].sequelNumber, 2);
    EXPECT_EQ(s.titles[1].seriesName, "星之传说");
    EXPECT_EQ(s.titles[1].kind, kSequel);
    EXPECT_EQ(s.titles[0].hasSequel, 1);
}

struct RefusalCase {
    // label names the case, name is typed into the window, funds are set before opening, and line
    // is the last line expected.
    const char* label;
    std::string name;
    double funds;
    std::string line;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhyPaysNothingAndKeepsTheWindowOpen) {
    const RefusalCase& c = GetParam();
    Releasing r;
    GameState& s = r.s();
    s.titles.append({.name = "已有的游戏", .status = 2});
    s.company.funds = c.funds;
    // A copy of the room taken before opening, compared whole afterwards to show that a refusal
    // changes nothing in it.
    const DevRoom room = r.room(0);
    r.open([&](ReleaseWindow& w) {
        w.setName(c.name);
        EXPECT_NE(w.confirm(), ReleaseWindow::Outcome::Released);
        EXPECT_FALSE(w.closed());
    });
    EXPECT_EQ(s.company.funds, c.funds);
    EXPECT_EQ(s.titles.count, 1);
    EXPECT_EQ(r.room(0), room);
    EXPECT_EQ(s.company.releasedThisWeek, 0);
    EXPECT_EQ(r.ui().lines().back(), c.line);
}

// Sixteen characters is the limit and is allowed; appending a seventeenth is refused.
const std::string kSixteen = "一二三四五六七八九十一二三四五六";

// The cases fix the order of the checks: a taken name is reported before a lack of funds, and a
// lack of funds before an empty name. 6,999,999 is one yen below 5,000 copies at 1,400. Double
// quotes, line breaks, emoji and Hangul are all refused as unusable characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(RefusalCase{"NameTaken", "已有的游戏", 1e9, "与已发售的游戏软件名称相同。"},
                      RefusalCase{"ManufacturingAboveTheFunds", "新作", 7'000'000 - 1, "资金不足哦。"},
                      RefusalCase{"TakenBeforeMoney", "已有的游戏", 0, "与已发售的游戏软件名称相同。"},
                      RefusalCase{"MoneyBeforeEmpty", "", 0, "资金不足哦。"},
                      RefusalCase{"Empty", "", 1e9, "没有输入游戏标题。"},
                      RefusalCase{"TooLong", kSixteen + "七", 1e9, "游戏标题最多只能输入16个字。"},
                      RefusalCase{"DoubleQuote", "A\"B", 1e9, "游戏标题中含有无法使用的文字，请换一个标题。"},
                      RefusalCase{"LineBreak", "A\nB", 1e9, "游戏标题中含有无法使用的文字，请换一个标题。"},
                      RefusalCase{"Emoji", "游戏😀", 1e9, "游戏标题中含有无法使用的文字，请换一个标题。"},
                      RefusalCase{"Hangul", "한국", 1e9, "游戏标题中含有无法使用的文字，请换一个标题。"}),
    [](const auto& info) { return std::string(info.param.label); });

// Both limits are inclusive: exactly 7,000,000 pays for 5,000 copies at 1,400 and leaves 0.
TEST(Release, SixteenCharactersAndExactlyTheFundsAreEnough) {
    Releasing r;
    GameState& s = r.s();
    s.company.funds = 7'000'000; // 5,000 copies at 1,400 円
    r.open([](ReleaseWindow& w) {
        w.setName(kSixteen);
        EXPECT_EQ(w.confirm(), ReleaseWindow::Outcome::Released);
    });
    EXPECT_EQ(s.company.funds, 0);
    EXPECT_EQ(s.titles[0].name, kSixteen);
}

TEST(Release, AFullTitleTableTakesNoMore) {
    Releasing r;
    GameState& s = r.s();
    // Fills titles to capacity with distinct names, so the only refusal left is the full table.
    while (s.titles.count < s.titles.capacity())
        s.titles.append({.name = "旧作" + std::to_string(s.titles.count)});
    const double funds = s.company.funds;
    r.open([](ReleaseWindow& w) { EXPECT_EQ(w.confirm(), ReleaseWindow::Outcome::TableFull); });
    EXPECT_EQ(s.company.funds, funds);
    // The refusal pays nothing, and the room keeps its game.
    EXPECT_EQ(r.room(0).state, kRoomGame);
}

struct AppealCase {
    // facts describe the game and the company, and draws fix each random outcome. appeal and lines
    // are the expected result.
    const char* name;
    AppealFacts facts;
    AppealDraws draws;
    double appeal;
    std::vector<std::string> lines;
};

class Appeal : public ::testing::TestWithParam<AppealCase> {};

TEST_P(Appeal, FromQualityAndLuck) {
    const AppealCase& c = GetParam();
    // marketAppeal takes the draws as given, so every case is exact.
    const MarketAppeal a = marketAppeal(c.facts, c.draws);
    EXPECT_NEAR(a.value, c.appeal, 1e-9);
    EXPECT_EQ(a.lines, c.lines);
}

// Balance draw 0 gives kGreatBalance and adds 1.5, draw 2 gives kGoodBalance and adds 0.5, and
// draws 3 to 5 give kPoorBalance and take 0.5. Draws 6, 10 and 19 add no line.
const std::string kGreatBalance = "游戏的平衡性设计的很到位，预计这款游戏会大卖哦！";
const std::string kGoodBalance = "游戏的平衡性设计的很到位，预计这款游戏会卖的不错哦！";
const std::string kPoorBalance = "游戏的平衡性设计的不是很好，预计这款游戏的销量会很一般……";
// Rejected originality takes 0.2: 101 gives 0.8 from a base of 1.
const std::string kRejected = "高独创性似乎没有被玩家所接受，可惜啊。";
// Used both above 200 and at exactly 150; 151 gets a line of its own.
const std::string kMusicGreat = "这款游戏的音乐听的人都出神了！如此好听的音乐，估计会大卖！";

// With 0 or 1 titles before, the base is 0.9, and with 1 title fun, originality and music are
// ignored; with 2 or more titles the base is 1. Manga popularity 10, 6 and 3 adds 0.7, 0.5 and
// 0.2, while 2 or 0 takes 0.2. Accepted originality 150 adds 0.5, and 250 with five titles adds
// 2.5. Fun 101 with draw 0 adds 0.6, and 201 adds 1.1. Music 201 adds 1.5 even with draw 1, 151
// adds 1.0 and 150 adds 0.5. Any sum below 0.1 is raised to 0.1.
INSTANTIATE_TEST_SUITE_P(
    Table, Appeal,
    ::testing::Values(
        AppealCase{"FirstTitleNoLuck", {.titlesBefore = 0}, {.balance = 10}, 0.9, {}},
        AppealCase{"FirstTitleGreatBalance", {.titlesBefore = 1}, {.balance = 0}, 2.4, {kGreatBalance}},
        AppealCase{"GoodBalanceAtTwo", {.titlesBefore = 0}, {.balance = 2}, 1.4, {kGoodBalance}},
        AppealCase{"PoorBalanceAtFive", {.titlesBefore = 0}, {.balance = 5}, 0.4, {kPoorBalance}},
        AppealCase{"NothingAtSix", {.titlesBefore = 0}, {.balance = 6}, 0.9, {}},
        AppealCase{"UnpopularMangaFirstRelease",
                   {.kind = 2, .mangaPopularity = 2, .titlesBefore = 0},
                   {.balance = 4},
                   0.2,
                   {"虽然是改编自漫画的游戏，但因为原漫画没什么人气，所以估计很难畅销。", kPoorBalance}},
        AppealCase{"PopularManga",
                   {.kind = 2, .mangaPopularity = 10, .titlesBefore = 3},
                   {.balance = 19},
                   1.7,
                   {"因为是改编自大人气漫画的游戏，所以预计在读者中会很畅销。"}},
        AppealCase{"MangaOfSix",
                   {.kind = 2, .mangaPopularity = 6, .titlesBefore = 3},
                   {.balance = 19},
                   1.5,
                   {"因为是改编自人气漫画的游戏，所以预计在读者中会很畅销。"}},
        AppealCase{"MangaOfThree",
                   {.kind = 2, .mangaPopularity = 3, .titlesBefore = 3},
                   {.balance = 19},
                   1.2,
                   {"因为是改编自漫画的游戏，所以预计在读者中会很有人气。"}},
        AppealCase{
            "LaterReleaseAllRejectedIsRaisedToATenth",
            {.kind = 2, .mangaPopularity = 0, .originality = 201, .titlesBefore = 2},
            {.balance = 3, .originality = 0},
            0.1,
            {"虽然是改编自漫画的游戏，但因为原漫画没什么人气，所以估计很难畅销。", kPoorBalance, kRejected}},
        AppealCase{"OriginalityOfAHundredIsNotHigh", {.originality = 100, .titlesBefore = 2}, {}, 1, {}},
        AppealCase{"HighOriginalityAccepted",
                   {.originality = 150, .titlesBefore = 2},
                   {.originality = 1},
                   1.5,
                   {"高独创性总算被玩家所接受了，畅销应该指日可待了。"}},
        AppealCase{"HighOriginalityRejected",
                   {.originality = 101, .titlesBefore = 2},
                   {.originality = 0},
                   0.8,
                   {kRejected}},
        AppealCase{"StrongOriginalityAccepted",
                   {.originality = 250, .titlesBefore = 5},
                   {.originality = 1},
                   3.5,
                   {"高独创性总算被玩家所接受了，大热卖应该指日可待了。"}},
        AppealCase{"FunPaysOff",
                   {.fun = 101, .titlesBefore = 2},
                   {.fun = 0},
                   1.6,
                   {"趣味性很高，应该能被玩家所接受，感觉会很成功哦。"}},
        AppealCase{"FunDoesNotPayOff", {.fun = 200, .titlesBefore = 2}, {.fun = 1}, 1, {}},
        AppealCase{"VeryFunPaysOff",
                   {.fun = 201, .titlesBefore = 2},
                   {.fun = 0},
                   2.1,
                   {"趣味性很高，应该能被玩家所接受，感觉会获得巨大成功哦。"}},
        AppealCase{"MusicAboveTwoHundredAlways",
                   {.music = 201, .titlesBefore = 2},
                   {.music = 1},
                   2.5,
                   {kMusicGreat}},
        AppealCase{"MusicAboveOneFifty",
                   {.music = 151, .titlesBefore = 2},
                   {.music = 0},
                   2,
                   {"这款游戏的音乐犹如天籁一般！如此动听的音乐，一定会大卖的！"}},
        AppealCase{"MusicOfOneFiftyIsTheLowerBand",
                   {.music = 150, .titlesBefore = 2},
                   {.music = 0},
                   1.5,
                   {kMusicGreat}},
        AppealCase{"MusicUnheard", {.music = 120, .titlesBefore = 2}, {.music = 3}, 1, {}},
        AppealCase{"FirstTwoTitlesIgnoreQuality",
                   {.fun = 300, .originality = 300, .music = 300, .titlesBefore = 1},
                   {.balance = 19, .originality = 1, .fun = 0, .music = 0},
                   0.9,
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// drawAppeal takes one number for the balance, and one more each for originality, fun and music
// only when the facts make that draw matter. The saved copy of rng is advanced by the expected
// count and its next value compared.
TEST(Appeal, DrawsOnlyWhatDecidesSomething) {
    Studio st;
    const AppealFacts plain{.fun = 50, .originality = 50, .music = 50, .titlesBefore = 5};
    const AppealFacts rich{.fun = 250, .originality = 250, .music = 160, .titlesBefore = 5};
    Rng before = st.game().rng;
    drawAppeal(st.game(), plain);
    before.next();
    EXPECT_EQ(st.game().rng.next(), before.next()) << "the balance alone";
    before = st.game().rng;
    drawAppeal(st.game(), rich);
    for (int k = 0; k < 4; ++k) before.next();
    EXPECT_EQ(st.game().rng.next(), before.next()) << "balance, originality, fun and music";
}

TEST(Release, PriceCommentsAndMarketReactions) {
    // Prices below 4,000 get a cheap comment and 4,000 to 6,999 none; further lines start at
    // 7,000, 8,000, 10,000 and 20,000. Reactions start at appeal 1.2 and change at 2 and 2.6. A
    // null pointer means no line and is compared as an empty string.
    const struct {
        double price;
        const char* line;
    } prices[] = {{3999, "游戏软件的价格很便宜，估计会很畅销。"},
                  {4000, nullptr},
                  {6999, nullptr},
                  {7000, "价格有一点高唉，小孩子们说不定会很失望……"},
                  {8000, "价格太高了吧！肯定卖不动的。"},
                  {10000, "太高了吧！这样会有人来买吗……？"},
                  {19999, "太高了吧！这样会有人来买吗……？"},
                  {20000, "这已经不是正常游戏的价格了。就算是我也不会购买哦。"}};
    for (const auto& p : prices) {
        const char* line = priceComment(p.price);
        EXPECT_EQ(line ? std::string(line) : "", p.line ? std::string(p.line) : "") << p.price;
    }
    const struct {
        double appeal;
        const char* line;
    } reactions[] = {{1.19, nullptr},
                     {1.2, "市场的反响还不错，似乎会畅销。"},
                     {2, "市场的反响非常好，感觉会大卖特卖哦！"},
                     {2.6, "这款游戏获得了高评价，大畅销指日可待啊！"}};
    for (const auto& r : reactions) {
        const char* line = marketReaction(r.appeal);
        EXPECT_EQ(line ? std::string(line) : "", r.line ? std::string(r.line) : "") << r.appeal;
    }
}

} // namespace
} // namespace xl
