// Advertising: what a campaign gains for a game in development or a released title, the fame cap, the
// running caption, and that a campaign is paid once and only with the money.

#include "dev/advertising.h"
#include "dev_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace xl {
namespace {

using test::Studio;

// Each campaign already run in a medium lowers the range. Medium 0 gives 6..14, then 3..11, then
// 0..8, and stays at 0..8 from the third on (seven before still gives 0..8). Medium 4 goes 11..21,
// 5..15, 0..10.
TEST(CampaignGain, ShrinksWithEveryCampaignBefore) {
    const struct {
        int medium, before;
        FameGain gain;
    } cases[] = {{0, 0, {6, 14}},  {0, 1, {3, 11}}, {0, 2, {0, 8}},   {0, 7, {0, 8}},  {1, 0, {7, 15}},
                 {2, 0, {10, 18}}, {2, 1, {5, 13}}, {3, 0, {8, 16}},  {3, 1, {4, 12}}, {4, 0, {11, 21}},
                 {4, 1, {5, 15}},  {4, 2, {0, 10}}, {5, 0, {12, 24}}, {5, 1, {6, 18}}, {5, 2, {0, 12}}};
    for (const auto& c : cases) {
        const FameGain g = campaignGain(c.medium, c.before);
        EXPECT_EQ(g.low, c.gain.low) << c.medium << "/" << c.before;
        EXPECT_EQ(g.high, c.gain.high) << c.medium << "/" << c.before;
    }
}

// A game in development in room 1 after alpha, and a released title 0.
struct Campaign : Studio {
    // Title 0 already has three campaigns, so its next one is the fourth. Conversations are
    // cleared, so lines() holds only the advertising talk.
    Campaign() {
        startProject(1);
        room(1).phase = 1;
        s().titles.append({.name = "老作品", .fame = 50, .adCount = 3, .status = 2});
        ui().conversations.clear();
    }
    // Opens the window for the target and lets `act` play it; the campaign's scene runs to its end.
    void advertise(bool title, std::function<void(AdvertisingWindow&)> act) {
        // Each Advertising request hands act the window's model, then closes it with an empty
        // answer.
        ui().reply(WindowId::Advertising, [act = std::move(act)](const Request& r) {
            auto* w = &modelOf<AdvertisingWindow>(r);
            EXPECT_TRUE(w);
            if (w) act(*w);
            return Answer{};
        });
        // A title campaign goes through the selected title. A room campaign goes through the
        // room's advertise button.
        if (title) {
            s().selectedTitle = 0;
            openAdvertising(game(), true);
        } else {
            pressAdvertise(game(), 1);
        }
    }
};

TEST(Advertising, ACampaignForTheRoomRaisesItsFameAndIsPaidOnce) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Campaign c;
        c.game().rng.reseed(seed);
        GameState& s = c.s();
        c.room(1).fame = 20;
        const double funds = s.company.funds;
        c.advertise(false, [&](AdvertisingWindow& w) {
            EXPECT_EQ(w.rows().size(), 6u);
            EXPECT_EQ(w.rows()[2].name, "电视广告");
            EXPECT_EQ(w.selectedRow(), 0);
            w.select(2);
            EXPECT_TRUE(w.decide());
            // After one campaign has been decided, a second decide is refused, so the fee is
            // charged once.
            EXPECT_FALSE(w.decide()) << "a double click runs one campaign";
        });
        // TV is row 2 with no campaigns before, so the gain must fall in campaignGain(2, 0) =
        // 10..18.
        const double gain = c.room(1).fame - 20;
        EXPECT_GE(gain, 10);
        EXPECT_LE(gain, 18);
        EXPECT_EQ(c.room(1).adCount, 1);
        EXPECT_EQ(s.company.funds, funds - 20'000'000);
        EXPECT_EQ(c.ui().lines(), std::vector<std::string>{"电视广告播放了。第2开发室的游戏软件知名度提升" +
                                                           std::to_string(static_cast<int>(gain)) + "%。"});
        EXPECT_EQ(s.titles[0].fame, 50) << "the released title is another game";
    }
}

TEST(Advertising, ACampaignForATitleChangesThatTitleOnly) {
    Campaign c;
    GameState& s = c.s();
    // Deciding straight away takes the default row 0, the magazine.
    c.advertise(true, [](AdvertisingWindow& w) { EXPECT_TRUE(w.decide()); });
    EXPECT_GE(s.titles[0].fame, 50);
    // Three earlier campaigns give campaignGain(0, 3) = 0..8.
    EXPECT_LE(s.titles[0].fame, 58) << "a fourth campaign in a magazine gains 0..8";
    EXPECT_EQ(s.titles[0].adCount, 4);
    EXPECT_EQ(c.room(1).fame, 0);
    EXPECT_EQ(c.room(1).adCount, 0);
    ASSERT_EQ(c.ui().lines().size(), 1u);
    EXPECT_EQ(c.ui().lines()[0].substr(0, std::string("广告刊登上杂志了。老作品知名度提升").size()),
              "广告刊登上杂志了。老作品知名度提升");
}

TEST(Advertising, FameStopsAtNinetyNine) {
    for (const double fame : {95.0, 100.0}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            Campaign c;
            c.game().rng.reseed(seed);
            c.room(1).fame = fame;
            c.advertise(false, [](AdvertisingWindow& w) {
                // Row 5 gains 12..24, so 95 plus the gain would go past 99. A start of 100 shows
                // the cap also pulls a higher fame down.
                w.select(5);
                w.decide();
            });
            EXPECT_LE(c.room(1).fame, 99);
            if (fame > 99) {
                EXPECT_EQ(c.room(1).fame, 99) << "even a fame above the cap comes down to it";
            }
        }
    }
}

TEST(Advertising, WithoutTheMoneyThereIsNoCampaign) {
    Campaign c;
    GameState& s = c.s();
    // One yen short of row 5's price.
    s.company.funds = 24'999'999;
    c.advertise(false, [](AdvertisingWindow& w) {
        w.select(5); // 25,000,000
        EXPECT_FALSE(w.decide());
        EXPECT_FALSE(w.closed());
        // Row 0 costs 5,000,000, which the funds still cover.
        w.select(0);
        EXPECT_TRUE(w.decide());
    });
    // The refused decide started no scene. Only the magazine campaign reached EventScene.
    EXPECT_EQ(c.ui().requestsFor(WindowId::EventScene).size(), 1u) << "only the magazine's";
    EXPECT_EQ(s.company.funds, 24'999'999 - 5'000'000);
    EXPECT_EQ(c.ui().lines().front(), "资金不足哦。");
}

TEST(Advertising, NotBeforeAlpha) {
    Campaign c;
    c.room(1).phase = 0;
    c.advertise(false, [](AdvertisingWindow&) { ADD_FAILURE() << "the window opens"; });
    EXPECT_EQ(c.ui().lines(), std::vector<std::string>{"在α版完成之前，无法进行宣传。"});
}

TEST(AdvertisingScene, TheCaptionRunsAndTheCampaignLandsOnThe28thTick) {
    Studio st;
    GameState& s = st.s();
    st.startProject(0);
    st.room(0).phase = 1;
    s.currentRoom = 0;
    // Medium 1 is the radio, which picture 1 shows.
    s.adMedium = 1;
    SceneWindowModel scene(st.game(), kSceneAdvertising);
    EXPECT_EQ(scene.picture(), 1) << "the radio's picture";
    std::vector<std::string> captions;
    // 27 ticks leave the scene open and the campaign not yet counted.
    for (int t = 0; t < 27; ++t) {
        scene.tick();
        captions.push_back(scene.caption());
    }
    EXPECT_FALSE(scene.closed());
    EXPECT_EQ(st.room(0).adCount, 0);
    EXPECT_EQ(captions[0], "收音机广告播放中<<");
    EXPECT_EQ(captions[1], "收音机广告播放中<<");
    // The dots grow by one every two ticks: index 2 shows one dot and index 12 shows six. At index
    // 13 the caption is back to none.
    EXPECT_EQ(captions[2], "收音机广告播放中·<<");
    EXPECT_EQ(captions[12], "收音机广告播放中······<<");
    EXPECT_EQ(captions[13], "收音机广告播放中<<") << "the counter restarts after 13";
    // The 28th tick closes the scene and counts the campaign.
    scene.tick();
    EXPECT_TRUE(scene.closed());
    EXPECT_EQ(st.room(0).adCount, 1);
}

} // namespace
} // namespace xl
