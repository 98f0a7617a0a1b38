// The lawyers' talks over the transport and retail shares, and the fate device's eight fortunes,
// played on the scene model (the law office and the fate laboratory start them: tenants_test).

#include "../dev/dev_fixture.h"
#include "company/tenant_scenes.h"
#include "core/money_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xl {
namespace {

using test::nextDraws;
using test::Studio;
using Lines = std::vector<std::string>;

// Each 200 below 1500 halves the odds: 1300 wins one time in 2, 1100 in 4, 900 in 8 and 700 in 16.
// For seeds 1 to 200, an Rng built from the reseeded generator predicts the outcome as below(n) ==
// 0. shareTalksSucceed must then draw the same below(n) from game.rng for the outcomes to agree.
TEST(ShareTalks, HalfAsLikelyForEveryStepBelowTheHighestShare) {
    const std::pair<double, int> odds[] = {{1300, 2}, {1100, 4}, {900, 8}, {700, 16}};
    for (const auto& [share, n] : odds) {
        int successes = 0;
        Studio st;
        Game& game = st.game();
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            game.rng.reseed(seed);
            const bool expected = Rng(game.rng).below(n) == 0;
            const bool won = shareTalksSucceed(game, share);
            EXPECT_EQ(won, expected) << share << " seed " << seed;
            successes += won;
        }
        // Ensures that the 200 seeds reach the winning branch at least once for every share, so
        // the agreement above covers wins as well as losses.
        EXPECT_GT(successes, 0) << share;
    }
    Studio st;
    // At 1500 the talks always win and at 500 they always lose, so neither call may move the
    // generator.
    const auto before = st.game().rng.state();
    EXPECT_TRUE(shareTalksSucceed(st.game(), 1500));
    EXPECT_FALSE(shareTalksSucceed(st.game(), 500));
    EXPECT_EQ(st.game().rng.state(), before) << "no draw where the outcome is certain";
}

// One negotiation. A draw of -1 queues no draw, because the talks at the 500 floor must fail
// without touching the generator.
struct TalksCase {
    int kind;
    double share;
    int draw; // Int(Rnd × 2^steps); 0 succeeds
    double shareAfter;
    Lines lines;
    const char* partnerCaption;
};

// The secretary's brief and the visitor's opening topic appear unchanged in every case of their
// kind, so they are shared here.
const char* const kTransportBrief = "到运输公司去要求他们降低份额。努力争取成功吧。";
const char* const kRetailBrief = "到零售店去要求他们降低份额。努力争取成功吧。";
const char* const kTransportTopic = "今天来是想商谈运输费用的相关事宜，其实是这样的……";
const char* const kRetailTopic = "今天我来零售店是为了商谈关于份额的事宜，其实是这样的…………";

TEST(ShareTalks, LowerTheShareByTwoHundredDownToFiveHundred) {
    // Talks that win lower the share by 200: 1500 becomes 1300 and 700 becomes 500. Only the
    // transport partner adds a line at 500. Retail at 900 has 3 steps, so the bound is 8; draw 5
    // is not 0, so the talks fail.
    const TalksCase cases[] = {
        {kSceneLawyerTransport,
         1500,
         0,
         1300,
         {kTransportBrief, "欢迎光临。感谢贵社长期以来一直让我们运送软件。", kTransportTopic,
          "总是承蒙您照顾，那就下调200円，每份收取1300円吧。", "交涉成功了！开销降低了，经营也更加轻松了。"},
         "运输会社社长"},
        {kSceneLawyerTransport,
         700,
         0,
         500,
         {kTransportBrief, "好久不见。很荣幸长期以来一直为贵社运送软件。", kTransportTopic,
          "好的，知道啦。那就下调200円，每份收取500円吧。", "这已经是底限了，不能再降低了。",
          "交涉成功了！开销降低了，经营也更加轻松了。"},
         "运输会社社长"},
        {kSceneLawyerTransport,
         1300,
         1,
         1300,
         {kTransportBrief, "好久不见。很荣幸长期以来一直为贵社运送软件。", kTransportTopic,
          "实在是对不起，这已经是最低底限了，再想降低无论如何是不可能的了……",
          "交涉失败了。很遗憾，似乎运输公司方面也有自己的难处……可惜啊。"},
         "运输会社社长"},
        {kSceneLawyerTransport,
         500,
         -1,
         500,
         {kTransportBrief, "好久不见。很荣幸长期以来一直为贵社运送软件。", kTransportTopic,
          "实在对不起，这已经是底限了，所以再降是不可能的了！", "交涉失败了。很遗憾，似乎真的到底限了。"},
         "运输会社社长"},
        {kSceneLawyerRetail,
         1500,
         0,
         1300,
         {kRetailBrief, "欢迎光临。感谢贵社长期以来一直提供软件让我们销售。", kRetailTopic,
          "总是承蒙您照顾，那就下调200円，每份收取1300円吧。", "交涉成功了！开销降低了，经营也更加轻松了。"},
         "零售店 店长"},
        {kSceneLawyerRetail,
         700,
         0,
         500,
         {kRetailBrief, "好久不见啦。很荣幸长期以来一直为贵社销售软件。", kRetailTopic,
          "好的，知道啦。那就下调200円，每份收取500円吧。", "交涉成功了！开销降低了，经营也更加轻松了。"},
         "零售店 店长"},
        {kSceneLawyerRetail,
         900,
         5,
         900,
         {kRetailBrief, "好久不见啦。很荣幸长期以来一直为贵社销售软件。", kRetailTopic,
          "实在是对不起，这已经是最低底限了，再想降低无论如何是不可能的了……",
          "交涉失败了。很遗憾，似乎零售店方面也有自己的难处……可惜啊。"},
         "零售店 店长"},
    };
    for (const TalksCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " at " + std::to_string(static_cast<int>(c.share)));
        Studio st;
        CompanyState& company = st.s().company;
        const bool transport = c.kind == kSceneLawyerTransport;
        double& share = transport ? company.shippingShare : company.retailerShare;
        const double other = transport ? company.retailerShare : company.shippingShare;
        share = c.share;
        // Queues the bound the talks should draw with and the result to return. Share 1300 gives
        // (1500 - 1300) / 200 = 1 step and a bound of 1 << 1 = 2. Share 700 gives 4 steps and a
        // bound of 16.
        if (c.draw >= 0) nextDraws(st.game(), {{1 << static_cast<int>((1500 - c.share) / 200), c.draw}});
        // Clears the conversations that building the Studio produced, so only the scene's two
        // windows are counted below.
        st.ui().conversations.clear();
        startScene(st.game(), c.kind);
        EXPECT_EQ(share, c.shareAfter);
        EXPECT_EQ((transport ? company.retailerShare : company.shippingShare), other);
        EXPECT_EQ(st.ui().lines(), c.lines);
        const auto& talk = st.ui().conversations;
        ASSERT_EQ(talk.size(), 2u) << "the partner's window, then the secretary's";
        EXPECT_EQ(talk[0].caption, c.partnerCaption);
        EXPECT_EQ(talk[0].speaker, c.partnerCaption);
        // The partner's window always shows portrait 4, whether the talks are for transport or
        // retail.
        EXPECT_EQ(talk[0].portrait, 4);
        EXPECT_TRUE(talk[1].secretaryBadge);
    }
}

// One fortune: the fortuneValue set before the scene, the company figures it must leave, and the
// secretary's second line.
struct FateCase {
    int value;
    double funds, productivity, fame;
    const char* line;
};

TEST(FateScene, EachFortuneChangesOneThingOfTheCompany) {
    // The funds start odd, so the truncation shows. Value 0 gives 200,000,001 × 1.5 =
    // 300,000,001.5, kept as 300,000,001. Value 1 halves the funds to 100,000,000.5, kept as
    // 100,000,000. Productivity 100 becomes 200 with value 2 and 80 with value 3. Fame 50 becomes
    // 80 with value 4.
    const FateCase cases[] = {
        {0, 300'000'001, 100, 50, "会社的资金变成原来的1.5倍了！太棒了！"},
        {1, 100'000'000, 100, 50, "不会吧，会社的资金减半了……太倒霉了……"},
        {2, 200'000'001, 200, 50, "软件的生产能力提升了二倍！太棒啦！"},
        {3, 200'000'001, 80, 50, "不会吧，软件的生产能力降低了20%……真不幸……"},
        {4, 200'000'001, 100, 80, "游戏会社的知名度升到80了！！不错哦！"},
    };
    for (const FateCase& c : cases) {
        SCOPED_TRACE(c.value);
        Studio st;
        CompanyState& company = st.s().company;
        company.funds = 200'000'001;
        company.productivity = 100;
        company.fame = 50;
        // balanceYear is taken before the scene, so the fortunes that rewrite the funds can be
        // shown to leave the year's balance alone.
        const double balance = company.balanceYear;
        st.s().tenantState.fortuneValue = c.value;
        st.ui().conversations.clear();
        startScene(st.game(), kSceneFate);
        EXPECT_EQ(company.funds, c.funds);
        EXPECT_EQ(company.balanceYear, balance) << "the funds are set, not earned";
        EXPECT_EQ(company.productivity, c.productivity);
        EXPECT_EQ(company.fame, c.fame);
        EXPECT_EQ(st.ui().lines(), (Lines{"命运仪启动了。这次不知道会发生什么事情…………", c.line}));
    }
}

// From 85, fortune 4 gives 99 instead of 80, and the secretary says a different line than she does
// from 50.
TEST(FateScene, AFamousCompanyRisesToNinetyNine) {
    Studio st;
    st.s().company.fame = 85;
    st.s().tenantState.fortuneValue = 4;
    startScene(st.game(), kSceneFate);
    EXPECT_EQ(st.s().company.fame, 99);
    EXPECT_EQ(st.ui().lines().back(), "游戏会社的知名度升到99了！！真不错哦！");
}

// Value 5 sets every employee's stress to 0 and value 6 sets it to 90. Person a starts at 40 and
// person b at 100, and both end at the target, so the stress is assigned rather than shifted.
TEST(FateScene, StressOfEveryEmployeeIsSetBeforeTheSecretarySaysIt) {
    for (const auto& [value, stress] : {std::pair{5, 0.0}, std::pair{6, 90.0}}) {
        Studio st;
        GameState& s = st.s();
        const int a = st.developerAt(6), b = st.developerAt(12);
        st.personOf(a).stress = 40;
        st.personOf(b).stress = 100;
        // Looks for the first person with employed == 0. The fixture is expected to hold at least
        // one such person.
        int outsider = -1;
        for (int i = 0; i < s.people.count && outsider < 0; ++i)
            if (s.people[i].employed == 0) outsider = i;
        s.people[outsider].stress = 40;
        s.tenantState.fortuneValue = value;
        // Answers every conversation. When the line that addresses all employees appears, a's
        // stress must already hold the new value. The capture copies the loop's stress into the
        // lambda.
        st.ui().always(WindowId::Conversation, [&, stress = stress](const Request& r) {
            if (r.conversation.lines.back().starts_with("全体社员")) {
                EXPECT_EQ(st.personOf(a).stress, stress);
            }
            return Answer{};
        });
        startScene(st.game(), kSceneFate);
        EXPECT_EQ(st.personOf(a).stress, stress);
        EXPECT_EQ(st.personOf(b).stress, stress);
        EXPECT_EQ(s.people[outsider].stress, 40) << "only the company's own people";
    }
}

// Value 7 buys back only titles with status 2: 1200 + 300 = 1500 copies at 5000 each, which is
// 7,500,000. Unlike fortunes 0 and 1, this money counts in balanceYear. The title with status 0
// keeps its 999 copies.
TEST(FateScene, TheStockOfEveryReleasedTitleIsBoughtBackAtFiveThousand) {
    Studio st;
    GameState& s = st.s();
    s.titles.append({.name = "甲", .stock = 1200, .status = 2});
    s.titles.append({.name = "乙", .stock = 300, .status = 2});
    s.titles.append({.name = "丙", .stock = 999, .status = 0});
    s.company.funds = 1'000'000;
    const double balance = s.company.balanceYear;
    s.tenantState.fortuneValue = 7;
    st.ui().conversations.clear();
    startScene(st.game(), kSceneFate);
    EXPECT_EQ(s.company.funds, 1'000'000 + 1500 * 5000);
    EXPECT_EQ(s.company.balanceYear, balance + 1500 * 5000) << "earned as income";
    EXPECT_EQ(s.titles[0].stock, 0);
    EXPECT_EQ(s.titles[1].stock, 0);
    EXPECT_EQ(s.titles[2].stock, 999) << "a title not on sale keeps its copies";
    EXPECT_EQ(st.ui().lines(),
              (Lines{"命运仪启动了。这次不知道会发生什么事情…………", "游戏软件的库存按每份5000円被回收了！",
                     MoneyText(1500, 0) + "份软件" + MoneyText(7'500'000, 0) + "円！"}));
}

} // namespace
} // namespace xl
