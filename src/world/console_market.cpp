/*
 * Moves the consoles on each week. AnnounceConsoles tests every console against every launch rule
 * and, for a match, starts its launch countdown, sets end-of-sale countdowns on the consoles the
 * rule names, and has the secretary report it. CountDownConsoles runs both countdowns down,
 * setting status 1 at launch and status 2 with the licence withdrawn at end of sale.
 * GrowInstalledBases adds each console's weekly growth while its growth weeks last.
 */
#include "world/console_market.h"

#include "core/messages.h"
#include "world/hardware_rules.h"
#include "world/market_schedule.h"

namespace xl {

namespace {

bool ruleHolds(const GameState& s, const ConsoleLaunchRule& rule, const GameHardware& h) {
    // All five tests must hold. The launchCountdown == 0 test keeps a console whose countdown is
    // already running from being announced again.
    return h.id == rule.consoleId && s.consolesLaunched == rule.launchedCount &&
           s.company.funds >= rule.fundsAtLeast &&
           s.releasesSinceConsoleLaunch >= kReleasesBeforeAnnouncement && h.launchCountdown == 0;
}

void announce(Game& game, int console, const ConsoleLaunchRule& rule) {
    GameState& s = game.state;
    // Resetting the release count means the release test must be met again before another
    // announcement.
    s.releasesSinceConsoleLaunch = 0;
    s.hardware[console].launchCountdown = kLaunchCountdownWeeks;
    // End countdowns find their consoles by id, not by table index, because the table's order does
    // not follow the ids.
    for (const EndCountdownStart& end : endCountdownsOf(rule))
        for (GameHardware& h : s.hardware)
            if (h.id == end.consoleId) h.endCountdown = end.weeks;
    SecretarySays(game, makerName(s.hardware[console].maker) + "社有情报显示，他们正在开发新的游戏机……");
}

} // namespace

void AnnounceConsoles(Game& game) {
    GameState& s = game.state;
    for (int i = 0; i < s.hardware.count; ++i)
        for (const ConsoleLaunchRule& rule : kConsoleLaunchRules)
            if (ruleHolds(s, rule, s.hardware[i])) announce(game, i, rule);
}

void CountDownConsoles(Game& game, ConsoleLaunchWindow launchWindow) {
    GameState& s = game.state;
    for (int i = 0; i < s.hardware.count; ++i) {
        GameHardware& h = s.hardware[i];
        const std::string maker = makerName(h.maker);
        if (h.launchCountdown > 0) {
            h.launchCountdown -= 1;
            if (h.launchCountdown == 4) SecretarySays(game, maker + "社的新游戏机发售日临近了。");
            // The count and launchedHardware are set before the window opens so it can read them.
            // status becomes 1 only after the window returns.
            if (h.launchCountdown == 0) {
                s.consolesLaunched += 1;
                s.launchedHardware = i;
                if (launchWindow) launchWindow(game, i);
                h.status = 1;
            }
        }
        if (h.endCountdown > 0) {
            h.endCountdown -= 1;
            if (h.endCountdown == 12) {
                SecretarySays(game, maker + "社的" + h.name + "似乎三个月的销售期结束了。");
                SecretarySays(game, "销售结束后，不能再在这款游戏机上开发新游戏了。");
            }
            if (h.endCountdown == 0) {
                h.status = 2;
                h.licensed = 0;
                SecretarySays(game, maker + "社的" + h.name + "终止销售了。");
                SecretarySays(game, "无法进行新的开发了。");
            }
        }
    }
}

void GrowInstalledBases(GameState& s) {
    for (GameHardware& h : s.hardware) {
        if (h.growthWeeks <= 0) continue;
        const double momentum = h.growthMomentum;
        // With 88 growth weeks, momentum 10 and growth factor 10, the base grows by (88 + 100) ×
        // (10 / 1.5) / 900 ≈ 1.39. The next week uses 87 weeks and momentum 9, so growth slows as
        // both run down.
        h.installedBase += (h.growthWeeks + momentum * momentum) * (h.growthFactor / 1.5) / 900;
        if (h.growthMomentum > 0) h.growthMomentum -= 1;
        if (h.growthWeeks > 0) h.growthWeeks -= 1;
    }
}

} // namespace xl
