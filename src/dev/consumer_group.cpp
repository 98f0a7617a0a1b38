/*
 * Runs the two scenes of a consumer-group investigation into the title that GameState.recallTitle
 * points to. The check scene sets the title's recallCountdown to kInvestigationWeeks and has the
 * group's representative announce the probe. The verdict scene, reached once the weekly step has
 * counted those weeks down, makes one draw that either clears the title or orders a recall at the
 * title's price or at kFlatRecallPrice a copy. Both scenes close at once when recallTitle is not a
 * valid index. The recall charges the company for every sold and stocked copy and empties the
 * stock.
 */
#include "dev/consumer_group.h"

#include "core/funds.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/scene_speakers.h"

#include <string>

namespace xl {

namespace {

constexpr SceneGuest kConsumerGroup{"消费者团体", 5, "消费者团体代表"};

// Yields nullptr for a negative or too-large recallTitle, so neither scene touches state without a
// title.
GameTitle* investigated(GameState& s) {
    return s.recallTitle >= 0 && s.recallTitle < s.titles.count ? &s.titles[s.recallTitle] : nullptr;
}

void recall(Game& game, GameTitle& title, double perCopy) {
    GameState& s = game.state;
    // The recall covers sold copies as well as stock. For example, 12,000 sold plus 3,000 stocked
    // at 1000 円 a copy costs 15,000,000 円.
    const double copies = title.unitsSold + title.stock;
    const double cost = copies * perCopy;
    SecretarySays(game, "售出份数和库存份数总计" + MoneyText(copies, s.moneyFormat) + "份按" +
                            plainNumber(perCopy) + "円每份全部回收了。");
    SecretarySays(game, MoneyText(cost, s.moneyFormat) + "円的费用花费了……");
    AddMoney(game, -cost);
    // Only the stock is zeroed; unitsSold keeps its value.
    title.stock = 0;
    SecretaryQueues(game, "咳！居然导致了如此严重的结果……");
    SecretarySays(game, "今后不要再出现类似的严重错误了，请仔细检查错误吧！");
}

} // namespace

SceneEnd consumerCheckScript(Game& game, SceneWindowModel&) {
    GameTitle* title = investigated(game.state);
    if (!title) return SceneEnd::Close;
    // The state stays "checked": the weekly step counts these weeks down to the verdict.
    title->recallCountdown = kInvestigationWeeks;
    const std::string& name = title->name;
    SecretaryQueues(game, "出大事啦！" + name + "好像发生了重大错误，游戏消费者团体开始着手调查了。");
    GuestQueues(game, kConsumerGroup,
                "您好，我是消费者团体的代表。贵社的" + name +
                    "被举报说存在重大的错误，现在请接受我们的调查。");
    GuestSays(game, kConsumerGroup, "结果将于一个月后公布，最坏的情况将会请您自费回收全部软件。");
    return SceneEnd::Close;
}

SceneEnd consumerVerdictScript(Game& game, SceneWindowModel&) {
    GameTitle* title = investigated(game.state);
    if (!title) return SceneEnd::Close;
    const std::string name = title->name;
    SecretarySays(game, name + "成为了消费者团体的错误回收目标，结果好像……");
    // The draw k == 3 clears the title, and k == 0 orders a recall at the title's price. Any other
    // value orders a recall at kFlatRecallPrice.
    const int k = game.rng.below(4);
    if (k == 3) {
        title->recallState = kRecallCleared;
        SecretarySays(game, "还好没有被列为回收对象，这下总算放心了！");
        return SceneEnd::Close;
    }
    const bool atPrice = k == 0;
    const double perCopy = atPrice ? title->price : kFlatRecallPrice;
    GuestSays(game, kConsumerGroup, "您好，贵社的" + name + "的调查结果出来了。");
    GuestSays(game, kConsumerGroup,
              "很遗憾，确认了包含重大的错误，请按每份" + plainNumber(perCopy) +
                  (atPrice ? "円的定价全部回收吧。" : "円回收吧。"));
    // recallState is set to ordered before recall runs the charge.
    title->recallState = kRecallOrdered;
    SecretaryQueues(game, atPrice ? "什么的被指定为定价回收对象了！" : "竟然被指定为回收对象了！");
    recall(game, *title, perCopy);
    return SceneEnd::Close;
}

} // namespace xl
