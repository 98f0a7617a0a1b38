/*
 * Advances every awake rival release block by one week and puts on the market list the block's
 * titles timed for that week; block k is awake once consolesLaunched reaches k.
 */
#include "dev/rival_market.h"

#include "core/messages.h"
#include "dev/market_list.h"
#include "world/market_schedule.h"

namespace xl {

void ReleaseRivalTitles(GameState& s) {
    for (int k = 0; k < kRivalReleaseBlockCount; ++k) {
        if (s.consolesLaunched < k) continue;
        int& week = s.rivalMarket.blockWeek[static_cast<std::size_t>(k)];
        for (const RivalRelease& r : kRivalReleases) {
            if (r.block != k || r.week != week) continue;
            if (AddRivalTitle(s, r.name, 0, r.maker, r.console, r.curveB, r.curveA) < 0)
                ShowNotice(s, std::string("“销售排行榜已满，") + r.name + "无法登上排行榜了。”" +
                                  "　秘书的留言");
        }
        // Only awake blocks count weeks, so each timetable runs from the week its block woke.
        week += 1;
    }
}

} // namespace xl
