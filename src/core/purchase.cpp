/*
 * check records the funds refusal, refuseIf adds conditions without replacing an earlier refusal,
 * and Pay deducts through AddMoney only when no refusal was recorded.
 */
#include "core/purchase.h"

#include "core/funds.h"

namespace xl {

Purchase Purchase::check(const GameState& s, double price, std::string noMoneyLine) {
    Purchase p;
    p.price_ = price;
    if (s.company.funds < price) p.refusal_ = std::move(noMoneyLine);
    return p;
}

Purchase& Purchase::refuseIf(bool refused, std::string line) {
    if (refused && allowed()) refusal_ = std::move(line);
    return *this;
}

bool Pay(Game& game, const Purchase& p) {
    if (!p.allowed()) return false;
    AddMoney(game, -p.price());
    return true;
}

} // namespace xl
