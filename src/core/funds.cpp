#include "core/funds.h"

#include "core/messages.h"
#include "core/numbers.h"
#include "core/purchase.h"

#include <string>

namespace xl {

void AddMoney(GameState& state, double amount) {
    CompanyState& c = state.company;
    c.funds += amount;
    c.balanceWeek += amount;
    c.balanceMonth += amount;
    c.balanceYear += amount;
}

void TryAutomaticProductivityRaise(Game& game) {
    GameState& s = game.state;
    CompanyState& c = s.company;
    const int order = s.secretarySettings.autoRaise;
    const bool rich = (order == 0 && c.funds >= 300'000'000) || (order == 1 && c.funds >= 100'000'000);
    if (!rich) return;

    c.strengthenedThisWeek = 1;
    int gain = 0;
    std::string notice;
    if (game.rng.below(12) != 1) {
        gain = game.rng.below(4) + 4;
        notice = "“生产力提高了。生产力从";
    } else {
        gain = game.rng.below(8) + 17;
        notice = "“生产力大幅提高了！生产力从";
    }
    const int before = Int(c.productivity);
    notice += std::to_string(before) + "升至" + std::to_string(before + gain) + "了。”" + "　秘书的留言";
    ShowNotice(s, notice);
    c.productivity += gain;
    c.funds -= c.strengthenCost; // paid directly: the secretary's purchase stays out of the balances
}

void BuyBackupDevice(Game& game) {
    CompanyState& c = game.state.company;
    if (c.hasBackupDevice == 1) {
        SecretarySays(game, "已经购买了备份设备啦，请放心吧。");
        return;
    }
    SecretarySays(game, "即使突遭意外，数据也不会丢失的备份设备。购买需花费1亿円。");
    if (!AskYesNo(game, "花费1亿円购买备份设备吗？")) return;
    const Purchase device = Purchase::check(game.state, 100'000'000, "资金不足哦。");
    if (!device.allowed()) {
        SecretarySays(game, device.refusal());
        return;
    }
    SecretarySays(game, "这下总算放心了。");
    c.hasBackupDevice = 1;
    Pay(game, device);
}

void CheckBankruptcy(Game& game) {
    static const char* const kFarewells[] = {
        "会社好不容易刚刚开始壮大了，真是遗憾啊。再见啦。",
        "社长经营太散漫了！如果能很好的规划将来的话，这种窘境是完全可以避免的……",
        "残念啊，不过游戏业界竞争本来就很激烈。就当涨经验了。",
        "会社倒闭了！妻儿只能露宿街头……啊，其它会社来招我了！",
        "哎呀、没想到会这样。接下来去侦探学校看看吧。",
        "没啥可说的了。下次再成立会社的时候，请再雇用我吧。",
        "哇哇！好不容易才在这家游戏会社任职，没办法，寻找新的会社吧……",
        "缺少资金的话，会社是无法经营下去的。再见吧。",
    };
    GameState& s = game.state;
    if (s.company.funds >= 0) return;

    SecretaryQueues(game, "会社的资金出现赤字了！");
    SecretarySays(game, "很遗憾，因为无法再维持经营了，所以会社解散了。");
    for (int i = 0; i < s.people.count; ++i) {
        if (s.people[i].employed != 1) continue;
        if (game.rng.below(2) == 1) EmployeeSays(game, i, kFarewells[game.rng.below(8)]);
    }
    SecretarySays(game, "社员也很遗憾。感谢您长期以来的照顾，您辛苦了。");
    ReturnToTitle(game);
}

} // namespace xl
