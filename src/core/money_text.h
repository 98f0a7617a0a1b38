#pragma once

#include <string>

namespace xl {

enum MoneyStyle { kMoneyOkuMan = 0, kMoneyComma = 1 };

// A whole number of yen (or copies) as text: style 0 groups by four with 兆/亿/万, style 1 by three
// with commas. Valid below 10^15 in absolute value; the caller appends the unit.
std::string MoneyText(double amount, int style);

struct GameState;

// A sum as the game's windows and lines write it: the money text in the player's style, then "円".
std::string yen(const GameState& state, double amount);

// A whole number of yen or copies as a line reads it out, without grouping: "5800".
std::string plainNumber(double value);

} // namespace xl
