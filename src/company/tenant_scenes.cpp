/*
 * Scripts the company's tenant scenes: two bargaining talks that lower the per-copy share paid to
 * the transport company or to the retailers, and the fate device, which applies the effect chosen
 * by tenantState.fortuneValue. Both talks run the same bargain routine over a ShareTalks record,
 * which names the CompanyState field to lower through a member pointer, together with the partner
 * and the lines. Every script ends its scene with SceneEnd::Close.
 */
#include "company/tenant_scenes.h"

#include "core/funds.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/numbers.h"
#include "core/scene_speakers.h"

#include <cmath>
#include <string>

namespace xl {

namespace {

constexpr int kReleasedTitle = 2; // GameTitle.status
constexpr double kFateBuyBack = 5000;

constexpr SceneGuest kTransportPresident{"运输会社社长", 4, "运输会社社长"};
constexpr SceneGuest kStoreManager{"零售店 店长", 4, "零售店 店长"};

// What differs between the talks with the transport company and those with the retailers.
struct ShareTalks {
    // A member pointer lets one routine lower either company share.
    double CompanyState::*share;
    const SceneGuest& partner;
    const char* briefing;
    const char* firstGreeting; // while the share is still the highest
    const char* laterGreeting;
    const char* topic;
    const char* failure;
    bool warnsAtLastStep; // the president says when the next step is the last one
};

const ShareTalks kTransportTalks{
    &CompanyState::shippingShare,
    kTransportPresident,
    "到运输公司去要求他们降低份额。努力争取成功吧。",
    "欢迎光临。感谢贵社长期以来一直让我们运送软件。",
    "好久不见。很荣幸长期以来一直为贵社运送软件。",
    "今天来是想商谈运输费用的相关事宜，其实是这样的……",
    "交涉失败了。很遗憾，似乎运输公司方面也有自己的难处……可惜啊。",
    true,
};

const ShareTalks kRetailTalks{
    &CompanyState::retailerShare,
    kStoreManager,
    "到零售店去要求他们降低份额。努力争取成功吧。",
    "欢迎光临。感谢贵社长期以来一直提供软件让我们销售。",
    "好久不见啦。很荣幸长期以来一直为贵社销售软件。",
    "今天我来零售店是为了商谈关于份额的事宜，其实是这样的…………",
    "交涉失败了。很遗憾，似乎零售店方面也有自己的难处……可惜啊。",
    false,
};

SceneEnd bargain(Game& game, const ShareTalks& talks) {
    // The share is read once into s, and the field is written only after a successful talk.
    double& share = game.state.company.*talks.share;
    const double s = share;
    SecretaryQueues(game, talks.briefing);
    GuestQueues(game, talks.partner, s >= kHighestShare ? talks.firstGreeting : talks.laterGreeting);
    GuestQueues(game, talks.partner, talks.topic);
    // At or below the floor the talk fails without drawing a random number.
    if (s <= kLowestShare) {
        GuestSays(game, talks.partner, "实在对不起，这已经是底限了，所以再降是不可能的了！");
        SecretarySays(game, "交涉失败了。很遗憾，似乎真的到底限了。");
        return SceneEnd::Close;
    }
    if (!shareTalksSucceed(game, s)) {
        GuestSays(game, talks.partner, "实在是对不起，这已经是最低底限了，再想降低无论如何是不可能的了……");
        SecretarySays(game, talks.failure);
        return SceneEnd::Close;
    }
    const std::string lowered = plainNumber(s - kShareStep);
    GuestSays(game, talks.partner,
              s >= kHighestShare ? "总是承蒙您照顾，那就下调200円，每份收取" + lowered + "円吧。"
                                 : "好的，知道啦。那就下调200円，每份收取" + lowered + "円吧。");
    // Only the transport president warns, and only when the new share reaches the floor.
    if (talks.warnsAtLastStep && s - kShareStep <= kLowestShare)
        GuestQueues(game, talks.partner, "这已经是底限了，不能再降低了。");
    SecretarySays(game, "交涉成功了！开销降低了，经营也更加轻松了。");
    // The share is lowered only after all the lines have been queued.
    share = s - kShareStep;
    return SceneEnd::Close;
}

void setEveryStress(GameState& s, double stress) {
    // Only employed staff are changed.
    for (StaffMember& p : s.people)
        if (p.employed == 1) p.stress = stress;
}

} // namespace

bool shareTalksSucceed(Game& game, double share) {
    // At the top share a talk always succeeds and at the floor it never does; in between, each
    // step already taken halves the chance. steps rounds up, so a share between two steps counts
    // as the lower one. For example, at two steps below the top, the test is rng.below(4) == 0.
    if (share >= kHighestShare) return true;
    if (share <= kLowestShare) return false;
    const int steps = static_cast<int>(std::ceil((kHighestShare - share) / kShareStep));
    return game.rng.below(1 << steps) == 0;
}

SceneEnd transportTalksScript(Game& game, SceneWindowModel&) {
    return bargain(game, kTransportTalks);
}

SceneEnd retailTalksScript(Game& game, SceneWindowModel&) {
    return bargain(game, kRetailTalks);
}

SceneEnd fateScript(Game& game, SceneWindowModel&) {
    GameState& s = game.state;
    CompanyState& c = s.company;
    SecretarySays(game, "命运仪启动了。这次不知道会发生什么事情…………");
    // A value outside 0..7 gives only the opening line and changes nothing.
    switch (s.tenantState.fortuneValue) {
    case 0:
        SecretarySays(game, "会社的资金变成原来的1.5倍了！太棒了！");
        // For example, funds of 10,000,000 become 15,000,000.
        c.funds = IntL(c.funds * 1.5);
        break;
    case 1:
        SecretarySays(game, "不会吧，会社的资金减半了……太倒霉了……");
        c.funds = IntL(c.funds / 2);
        break;
    case 2:
        SecretarySays(game, "软件的生产能力提升了二倍！太棒啦！");
        c.productivity *= 2;
        break;
    case 3:
        SecretarySays(game, "不会吧，软件的生产能力降低了20%……真不幸……");
        c.productivity = Int(c.productivity * 0.8);
        break;
    case 4:
        // Fame below 80 jumps to 80; at 80 or above it becomes 99.
        if (c.fame < 80) {
            SecretarySays(game, "游戏会社的知名度升到80了！！不错哦！");
            c.fame = 80;
        } else {
            SecretarySays(game, "游戏会社的知名度升到99了！！真不错哦！");
            c.fame = 99;
        }
        break;
    case 5:
        setEveryStress(s, 0);
        SecretarySays(game, "全体社员的压力降为0了！");
        break;
    case 6:
        setEveryStress(s, 90);
        SecretarySays(game, "全体社员的压力增至90了！早点休息吧，不然要出出人命了！");
        break;
    case 7: {
        double copies = 0;
        // Only released titles are bought back: their stock is summed and emptied, so 1,200 copies
        // bring in 6,000,000.
        for (GameTitle& t : s.titles) {
            if (t.status != kReleasedTitle) continue;
            copies += t.stock;
            t.stock = 0;
        }
        AddMoney(game, copies * kFateBuyBack);
        SecretarySays(game, "游戏软件的库存按每份5000円被回收了！");
        SecretarySays(game, MoneyText(copies, s.moneyFormat) + "份软件" +
                                MoneyText(copies * kFateBuyBack, s.moneyFormat) + "円！");
        break;
    }
    default:
        break;
    }
    return SceneEnd::Close;
}

} // namespace xl
