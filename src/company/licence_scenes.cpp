/*
 * Scripts the two scenes of a licence negotiation. Two helpers speak either as a random developer
 * or as the maker's representative, who has a fixed portrait and is captioned with the maker's
 * name. The send-off plays three lines and closes. The talks read the console from
 * ProjectDraft.console. On the first tick the representative greets and names the fee. The player
 * is then asked to pay. A refusal ends the scene, a shortfall asks for the scene again, and a
 * payment marks the console licensed.
 */
#include "company/licence_scenes.h"

#include "core/messages.h"
#include "core/money_text.h"
#include "core/purchase.h"
#include "world/hardware_rules.h"

namespace xl {

namespace {

constexpr int kRepresentativePortrait = 4;

void developerSays(Game& game, std::string text) {
    SayLine(game, SecretaryMessage{
                      .text = std::move(text), .caption = "社员", .portrait = kPortraitRandomDeveloper});
}

// show defaults to 1; the first two greeting lines pass 0.
void representativeSays(Game& game, const std::string& maker, std::string text, int show = 1) {
    SayLine(game, SecretaryMessage{.text = std::move(text),
                                   .caption = "负责人",
                                   .portrait = kRepresentativePortrait,
                                   .speaker = maker + "社的负责人",
                                   .show = show});
}

} // namespace

SceneEnd staffSendOffScript(Game& game, SceneWindowModel&) {
    developerSays(game, "获得这份开发许可以后，我社的游戏开发面就更广了。");
    developerSays(game, "请努力进行交涉吧。");
    developerSays(game, "交涉是否成功就看秘书的能力啦！");
    return SceneEnd::Close;
}

SceneEnd licenceTalksScript(Game& game, SceneWindowModel& scene) {
    GameState& s = game.state;
    const int c = s.projectDraft.console;
    // An out-of-range console ends the scene without a word.
    if (c < 0 || c >= s.hardware.count) return SceneEnd::Close;
    GameHardware& h = s.hardware[c];
    const std::string maker = makerName(h.maker);
    const std::string fee = MoneyText(h.licenceFee, s.moneyFormat) + "円";

    // The greeting plays only on tick 0, so a rerun after SceneEnd::Again goes straight to the
    // question.
    if (scene.ticks() == 0) {
        representativeSays(game, maker, "您好。我是" + maker + "社的开发许可负责人。", 0);
        representativeSays(game, maker, s.company.companyName + "能否在" + h.name + "进行开发就有劳您啦。",
                           0);
        representativeSays(game, maker, "开发许可费用为" + fee + "，这样可以吗？");
    }
    if (!AskYesNo(game, kAskLicenceFee, h.name + "的开发许可费用为" + fee + "，要支付吗？")) {
        representativeSays(game, maker, "是这样啊……真是遗憾。");
        return SceneEnd::Close;
    }
    const Purchase licence = Purchase::check(s, h.licenceFee);
    // The funds are checked at the fee; when Pay fails, the refusal is spoken and the scene
    // returns Again so the question can come once more.
    if (!Pay(game, licence)) {
        SecretarySays(game, licence.refusal());
        return SceneEnd::Again;
    }
    representativeSays(game, maker, "签订正式的合约吧。");
    // The licence is set after the contract line, and only on this path.
    h.licensed = 1;
    return SceneEnd::Close;
}

} // namespace xl
