/*
 * Drives the club's window and its games window. `play` opens the games window through `Ask` and,
 * once that returns, opens the card table it chose, so the table comes up after the games window
 * has gone and the club window stays. `demolish` clears the selected slot's tenant kind after a
 * yes. `choose` and `buyCoins` each close the games window when they succeed, and leave it open on
 * a refusal or a no.
 */
#include "amuse/club.h"

#include "amuse/cards_openers.h"
#include "amuse/cards_table.h"
#include "amuse/racecourse.h"
#include "core/funds.h"
#include "core/money_text.h"

#include <algorithm>
#include <cstddef>

namespace xl {

namespace {

// An out-of-range selection is clamped: -1 reads slot 0.
TenantSlot& clubSlot(GameState& s) {
    return s.tenantSlots[static_cast<std::size_t>(std::clamp(s.selectedTenantSlot, 0, kTenantSlots - 1))];
}

// Null when the club's kind index is beyond the kinds table; the description and name are then
// empty.
const TenantKind* clubKind(const GameState& s) {
    return kTenantClub < s.tenantKinds.count ? &s.tenantKinds[kTenantClub] : nullptr;
}

} // namespace

ClubWindowModel::ClubWindowModel(Game& game)
    : game_(game), caption_("俱乐部" + MoneyText(game.state.company.funds, game.state.moneyFormat) + "円") {}

std::string ClubWindowModel::description() const {
    const TenantKind* kind = clubKind(game_.state);
    return kind ? kind->description : std::string();
}

void ClubWindowModel::play() {
    ClubGamesModel games(game_);
    Ask(game_, Request{.window = WindowId::ClubGames, .caption = "进行游戏", .model = &games});
    // ClubGames stands for no table: the racecourse and a coin purchase leave it so, and
    // OpenCardTable checks the purse again.
    if (games.tableAfter() != WindowId::ClubGames) OpenCardTable(game_, games.tableAfter());
}

bool ClubWindowModel::demolish() {
    const TenantKind* kind = clubKind(game_.state);
    const std::string name = kind ? kind->name : std::string();
    SecretarySays(game_, "真要将" + name + "要关闭吗？");
    if (!AskYesNo(game_, kAskCloseClub, name + "关闭吗？")) return false;
    clubSlot(game_.state).kind = -1;
    closed_ = true;
    return true;
}

bool ClubGamesModel::choose(Choice choice) {
    if (closed_) return true;
    if (choice == Racecourse) {
        // The racecourse's cash is the company's funds as they stand now.
        OpenRacecourse(game_);
        closed_ = true;
        return true;
    }
    if (const auto refusal = cardTableRefusal(game_.state)) {
        SecretarySays(game_, *refusal);
        return false;
    }
    // Any choice other than Poker and Blackjack opens the card exchange.
    tableAfter_ = choice == Poker       ? WindowId::Poker
                  : choice == Blackjack ? WindowId::Blackjack
                                        : WindowId::CardExchange;
    closed_ = true;
    return true;
}

bool ClubGamesModel::buyCoins() {
    if (closed_) return true;
    if (!AskYesNo(game_, kAskBuyCoins, "要用1000万円购买50枚游戏币吗？")) return false;
    // The price is taken here with no check of the funds.
    AddMoney(game_, -kCoinPackPrice);
    game_.state.company.casinoCoins += kCoinPack;
    closed_ = true;
    return true;
}

Answer OpenClub(Game& game) {
    ClubWindowModel club(game);
    Ask(game, Request{.window = WindowId::TenantClub, .caption = club.caption(), .model = &club});
    return Answer{.accepted = !club.closed()};
}

} // namespace xl
