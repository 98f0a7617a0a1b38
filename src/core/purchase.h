#pragma once
// Every purchase of the game has one shape: a check that changes nothing and says why it refuses, then
// the payment, which only a passed check allows and which books through AddMoney like any expense.

#include "core/game.h"

#include <string>

namespace xl {

inline constexpr const char* kNoMoneyLine = "资金不足！";

class Purchase {
public:
    // The first test of every purchase: the price against the funds.
    static Purchase check(const GameState& state, double price, std::string noMoneyLine = kNoMoneyLine);
    // A further condition (a limit reached, something already owned); the first refusal stands.
    Purchase& refuseIf(bool refused, std::string line);

    bool allowed() const { return refusal_.empty(); }
    const std::string& refusal() const { return refusal_; }
    double price() const { return price_; }

private:
    Purchase() = default;
    double price_ = 0;
    std::string refusal_;
};

// Pays a purchase that passed its check; a refused one pays nothing and returns false.
bool Pay(Game& game, const Purchase& purchase);

} // namespace xl
