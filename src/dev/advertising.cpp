/*
 * Runs an advertising campaign in two steps. AdvertisingWindow lists the media from
 * GameState.adMedia and stores the selected row in GameState.adMedium, and decide starts the
 * advertising scene. The scene's script, advertisingScript, later reads that same field. The
 * script animates the caption; once enough ticks have passed, it checks the funds again, raises
 * the target's fame within a cap of 99, counts the campaign and pays.
 */
#include "dev/advertising.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/purchase.h"
#include "dev/project_setup.h"

#include <array>

namespace xl {

namespace {

constexpr int kMedia = 6;
constexpr int kCampaignTicks = 27; // the campaign lands on the tick that finds this many before it
constexpr int kCaptionCycle = 13;
constexpr double kFameCap = 99;

constexpr std::array<int, kMedia> kPictures = {6, 1, 8, 5, 9, 7};
constexpr std::array<const char*, kMedia> kRunning = {
    "杂志广告登载", "收音机广告播放中", "电视广告播放中", "电影院广告放映中", "互联网广告", "新闻广告"};
constexpr std::array<const char*, kMedia> kResults = {"广告刊登上杂志了。", "收音机广告播放了。",
                                                      "电视广告播放了。",   "电影院广告放映了。",
                                                      "互联网广告刊登了。", "新闻广告刊登了。"};
// First campaign, second, third and later.
constexpr std::array<std::array<FameGain, 3>, kMedia> kGains = {{
    {{{6, 14}, {3, 11}, {0, 8}}},
    {{{7, 15}, {3, 11}, {0, 8}}},
    {{{10, 18}, {5, 13}, {0, 8}}},
    {{{8, 16}, {4, 12}, {0, 8}}},
    {{{11, 21}, {5, 15}, {0, 10}}},
    {{{12, 24}, {6, 18}, {0, 12}}},
}};

// Any medium outside 0..5 falls back to medium 0, so the tables above are never indexed out of
// range.
int mediumIndex(int medium) {
    return medium >= 0 && medium < kMedia ? medium : 0;
}

// What the campaign is for: a room's game or a released title.
struct Target {
    std::string name;
    double* fame = nullptr;
    int* campaigns = nullptr;
};

// A title index outside the list gives an empty Target, and its null fame makes the script close
// without paying. A room index outside the rooms falls back to room 0.
Target targetOf(GameState& s) {
    if (s.adTargetIsTitle == 1) {
        if (s.selectedTitle < 0 || s.selectedTitle >= s.titles.count) return {};
        GameTitle& t = s.titles[s.selectedTitle];
        return {t.name, &t.fame, &t.adCount};
    }
    const int r = s.currentRoom >= 0 && s.currentRoom < kProjectRooms ? s.currentRoom : 0;
    DevRoom& room = s.devRooms[static_cast<std::size_t>(r)];
    return {"第" + std::to_string(r + 1) + "开发室的游戏软件", &room.fame, &room.adCount};
}

double costOf(const GameState& s, int medium) {
    return medium >= 0 && medium < s.adMedia.count ? s.adMedia[medium].cost : 0;
}

} // namespace

FameGain campaignGain(int medium, int campaignsBefore) {
    // Zero or fewer earlier campaigns select the first column, one selects the second, and two or
    // more select the third. For example, a TV campaign after two earlier ones gains 0 to 8.
    const int k = campaignsBefore <= 0 ? 0 : (campaignsBefore == 1 ? 1 : 2);
    return kGains[static_cast<std::size_t>(mediumIndex(medium))][static_cast<std::size_t>(k)];
}

int advertisingPicture(int medium) {
    return kPictures[static_cast<std::size_t>(mediumIndex(medium))];
}

AdvertisingWindow::AdvertisingWindow(Game& game) : game_(game) {
    const GameState& s = game.state;
    for (const AdMedium& m : s.adMedia) rows_.push_back({m.name, yen(s, m.cost)});
}

std::string AdvertisingWindow::caption() const {
    return "宣传媒体 资金" + yen(game_.state, game_.state.company.funds);
}

void AdvertisingWindow::select(int row) {
    if (!closed_ && row >= 0 && row < static_cast<int>(rows_.size())) game_.state.adMedium = row;
}

bool AdvertisingWindow::decide() {
    if (closed_ || rows_.empty()) return false;
    GameState& s = game_.state;
    const Purchase campaign = Purchase::check(s, costOf(s, s.adMedium), "资金不足哦。");
    if (!campaign.allowed()) {
        SecretarySays(game_, campaign.refusal());
        return false;
    }
    // Closed before the scene plays: a second click while it runs starts no second campaign.
    closed_ = true;
    startScene(game_, kSceneAdvertising);
    return true;
}

void openAdvertising(Game& game, bool targetIsTitle) {
    GameState& s = game.state;
    s.adTargetIsTitle = targetIsTitle ? 1 : 0;
    s.adMedium = 0;
    AdvertisingWindow window(game);
    Ask(game, Request{.window = WindowId::Advertising, .caption = window.caption(), .model = &window});
}

SceneEnd advertisingScript(Game& game, SceneWindowModel& scene) {
    GameState& s = game.state;
    const int medium = mediumIndex(s.adMedium);
    // The caption tick runs from 1 to 13 and then restarts. Odd ticks redraw the caption with (c −
    // 1) / 2 dots, so tick 1 shows none and tick 13 shows six.
    const int c = scene.captionTick() + 1;
    scene.setCaptionTick(c);
    if (c % 2 == 1 && c <= kCaptionCycle) {
        std::string caption = kRunning[static_cast<std::size_t>(medium)];
        for (int dot = 0; dot < (c - 1) / 2; ++dot) caption += "·";
        scene.setCaption(caption + "<<");
    }
    if (c >= kCaptionCycle) scene.setCaptionTick(0);
    if (scene.ticks() < kCampaignTicks) return SceneEnd::Again;

    Target target = targetOf(s);
    // The funds are checked again here because they are only paid when the campaign lands. If they
    // no longer cover the medium, the scene closes with nothing gained or paid.
    const Purchase campaign = Purchase::check(s, costOf(s, s.adMedium), "资金不足哦。");
    if (!target.fame || !campaign.allowed()) return SceneEnd::Close;
    const FameGain range = campaignGain(medium, *target.campaigns);
    double gain = range.low + game.rng.below(range.high - range.low + 1);
    // The gain is clipped at the cap: with fame 95 and a draw of 8, the gain becomes 4 and fame
    // ends at 99.
    if (*target.fame + gain > kFameCap) gain = kFameCap - *target.fame;
    SecretarySays(game, std::string(kResults[static_cast<std::size_t>(medium)]) + target.name + "知名度提升" +
                            std::to_string(IntL(gain)) + "%。");
    *target.fame += gain;
    *target.campaigns += 1;
    Pay(game, campaign);
    return SceneEnd::Close;
}

} // namespace xl
