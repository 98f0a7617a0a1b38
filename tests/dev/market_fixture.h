#pragma once
// A company with titles on the market: own titles are registered as a release would, with values a
// test sets; the world around them (consoles, themes, target groups) is the new game's.

#include "dev/market_list.h"
#include "scripted_ui.h"

#include <memory>
#include <string>

namespace xl::test {

struct MarketFixture {
    std::unique_ptr<TestGame> t = newTestGame();
    GameState& s = t->s();
    Game& game = *t->game;

    // A released title that sells 1000 copies a tick before its random part: points that weigh 80,
    // popularity 100, on a console without installed base, for everybody, on a theme of popularity 3,
    // at 5000 円.
    int release(const std::string& name = "星砾物语") {
        s.hardware[0].installedBase = 0;
        s.targetAges[0].id = 1;
        s.themes[0].popularity = 3;
        GameTitle title;
        title.name = name;
        title.status = 2;
        title.fun = 100;
        title.popularity = 100;
        title.salesActive = 1;
        title.appeal = 1;
        title.price = 5000;
        title.stock = 1'000'000;
        title.console = 0;
        title.targetAge = 0;
        title.theme = 0;
        return registerGameTitle(s, title);
    }
    GameTitle& title(int t) { return s.titles[t]; }
};

} // namespace xl::test
