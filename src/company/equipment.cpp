/*
 * Holds two purchases the company makes for itself. The secretary's productivity raise runs
 * without asking: the standing order and the funds decide it, and it uses up the week's expansion.
 * The backup device is bought by hand after a yes/no question and a Purchase check, and it is
 * bought only once.
 */
#include "company/equipment.h"

#include "company/expansion.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "core/purchase.h"

#include <string>

namespace xl {

void TryAutomaticProductivityRaise(Game& game) {
    GameState& s = game.state;
    CompanyState& c = s.company;
    const int order = s.secretarySettings.autoRaise;
    // Order 0 needs 300,000,000 yen and order 1 needs 100,000,000. Funds of 150,000,000 buy under
    // order 1 but not under order 0, and any other order value never buys.
    const bool rich = (order == 0 && c.funds >= 300'000'000) || (order == 1 && c.funds >= 100'000'000);
    if (!rich) return;

    // This is the same weekly flag that the expansion window sets, so it blocks a manual expansion
    // this week.
    c.strengthenedThisWeek = 1;
    const ProductivityGain raise = drawProductivityGain(game.rng);
    const int gain = raise.gain;
    std::string notice = raise.large ? "“生产力大幅提高了！生产力从" : "“生产力提高了。生产力从";
    // The old value is read before the raise, so with 40 points and a gain of 5 the notice says
    // "从40升至45".
    const int before = Int(c.productivity);
    notice += std::to_string(before) + "升至" + std::to_string(before + gain) + "了。”" + "　秘书的留言";
    ShowNotice(s, notice);
    c.productivity += gain;
    // Only the threshold above is checked: the cost is subtracted without being compared to the
    // funds.
    c.funds -= c.strengthenCost; // paid directly: the secretary's purchase stays out of the balances
}

void BuyBackupDevice(Game& game) {
    CompanyState& c = game.state.company;
    if (c.hasBackupDevice == 1) {
        SecretarySays(game, "已经购买了备份设备啦，请放心吧。");
        return;
    }
    SecretarySays(game, "即使突遭意外，数据也不会丢失的备份设备。购买需花费1亿円。");
    if (!AskYesNo(game, kAskBuyBackupDevice, "花费1亿円购买备份设备吗？")) return;
    // The check carries the price and the refusal text that is shown if the funds fall short.
    const Purchase device = Purchase::check(game.state, 100'000'000, "资金不足哦。");
    if (!device.allowed()) {
        SecretarySays(game, device.refusal());
        return;
    }
    SecretarySays(game, "这下总算放心了。");
    c.hasBackupDevice = 1;
    Pay(game, device);
}

} // namespace xl
