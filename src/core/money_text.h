#pragma once

#include <string>

namespace xl {

enum MoneyStyle { kMoneyOkuMan = 0, kMoneyComma = 1 };

// A whole number of yen (or copies) as text: style 0 groups by four with 兆/亿/万, style 1 by three
// with commas. Valid below 10^15 in absolute value; the caller appends the unit.
std::string MoneyText(double amount, int style);

// A whole number of yen or copies as a line reads it out, without grouping: "5800".
std::string plainNumber(double value);

} // namespace xl
