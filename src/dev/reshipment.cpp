/*
 * Makes more copies of the title in GameState.selectedTitle. openReshipment asks canReship, seeds
 * packagingCost, shipAmount and unitCost, then runs a ReshipmentWindow through Ask. The window
 * reuses ShippingWindow with the price fixed at the title's stored price, and confirm pays and
 * adds the copies to the title's stock. The one-production-a-week rule rests on
 * company.releasedThisWeek, which both this confirm and a release set.
 */
#include "dev/reshipment.h"

#include "core/beginner_stage.h"
#include "core/messages.h"
#include "core/money_text.h"
#include "core/purchase.h"
#include "dev/consumer_group.h"

namespace xl {

namespace {

// −1 for an out-of-range selection. consoleOf and tierOf then fall back to 0 so the base can still
// be built, and confirm refuses.
int selectedTitle(const GameState& s) {
    return s.selectedTitle >= 0 && s.selectedTitle < s.titles.count ? s.selectedTitle : -1;
}

int consoleOf(const GameState& s) {
    const int t = selectedTitle(s);
    return t >= 0 ? s.titles[t].console : 0;
}

int tierOf(const GameState& s) {
    const int t = selectedTitle(s);
    return t >= 0 ? s.titles[t].mediaTier : 0;
}

} // namespace

ReshipmentWindow::ReshipmentWindow(Game& game)
    : ShippingWindow(game, consoleOf(game.state), tierOf(game.state), false),
      title_(selectedTitle(game.state)) {}

std::string ReshipmentWindow::caption() const {
    return "游戏软件再出货" + MoneyText(game_.state.company.funds, game_.state.moneyFormat) + "円";
}

std::string ReshipmentWindow::header() const {
    return "-- " + titleName() + "的收支表 --";
}

std::string ReshipmentWindow::titleName() const {
    return title_ >= 0 ? game_.state.titles[title_].name : std::string();
}

double ReshipmentWindow::price() const {
    return title_ >= 0 ? game_.state.titles[title_].price : 0;
}

bool ReshipmentWindow::confirm() {
    if (closed_ || title_ < 0) return false;
    GameState& s = game_.state;
    const Purchase manufacturing = Purchase::check(s, s.unitCost * s.shipAmount, "资金不足哦。");
    if (!manufacturing.allowed()) {
        SecretarySays(game_, manufacturing.refusal());
        return false;
    }
    // Closing comes before paying, so a second confirm can do nothing.
    closed_ = true;
    s.company.releasedThisWeek = 1;
    AdvanceBeginnerStage(game_, kGuideReship);
    Pay(game_, manufacturing);
    s.titles[title_].stock += s.shipAmount;
    return true;
}

// Checked in order: a missing title first, then a recall, then this week's production.
ReshipRefusal canReship(const GameState& s, int title) {
    if (title < 0 || title >= s.titles.count) return ReshipRefusal::NoTitle;
    if (s.titles[title].recallState == kRecallOrdered) return ReshipRefusal::Recalled;
    if (s.company.releasedThisWeek == 1) return ReshipRefusal::ShippedThisWeek;
    return ReshipRefusal::None;
}

void openReshipment(Game& game) {
    GameState& s = game.state;
    const int t = selectedTitle(s);
    switch (canReship(s, t)) {
    case ReshipRefusal::NoTitle:
        return;
    case ReshipRefusal::Recalled:
        SecretarySays(game, kRecalledLine);
        return;
    case ReshipRefusal::ShippedThisWeek:
        SecretarySays(game, kShippedThisWeekLine);
        return;
    case ReshipRefusal::None:
        break;
    }
    s.packagingCost = kPackagingCost;
    // An amount of 0 starts at the productivity ceiling; any other amount is the one left from the
    // last release or reshipment.
    if (s.shipAmount == 0) s.shipAmount = mostCopies(s);
    const GameTitle& title = s.titles[t];
    // An unknown console or tier leaves only the 200 yen of packaging in the unit cost.
    const bool known = title.console >= 0 && title.console < s.hardware.count && title.mediaTier >= 0 &&
                       title.mediaTier < kMediaPerConsole;
    s.unitCost =
        (known ? s.hardware[title.console].media[static_cast<std::size_t>(title.mediaTier)].unitPrice : 0) +
        s.packagingCost;
    ReshipmentWindow window(game);
    Ask(game, Request{.window = WindowId::Reshipment, .caption = window.caption(), .model = &window});
}

void ReshipTitle(Game& game, int title) {
    if (title < 0 || title >= game.state.titles.count) return;
    game.state.selectedTitle = title;
    openReshipment(game);
}

} // namespace xl
