/*
 * Applies money changes to the funds and to the running week, month and year balances, and ends
 * the game once the funds go negative.
 */
#include "core/funds.h"

#include "core/messages.h"

namespace xl {

void AddMoney(GameState& state, double amount) {
    CompanyState& c = state.company;
    c.funds += amount;
    c.balanceWeek += amount;
    c.balanceMonth += amount;
    c.balanceYear += amount;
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
    // Funds of exactly zero still count as solvent.
    if (s.company.funds >= 0) return;

    // Queued with show 0, this line opens in the same window as the next one.
    SecretaryQueues(game, "会社的资金出现赤字了！");
    SecretarySays(game, "很遗憾，因为无法再维持经营了，所以会社解散了。");
    for (int i = 0; i < s.people.count; ++i) {
        if (s.people[i].employed != 1) continue;
        // Each employed person, on a coin flip of the generator, adds one of the eight farewells.
        if (game.rng.below(2) == 1) EmployeeSays(game, i, kFarewells[game.rng.below(8)]);
    }
    SecretarySays(game, "社员也很遗憾。感谢您长期以来的照顾，您辛苦了。");
    ReturnToTitle(game);
}

} // namespace xl
