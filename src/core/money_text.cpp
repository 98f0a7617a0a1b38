/*
 * Turns amounts into display text. MoneyText floors the amount, writes its absolute digits in
 * comma or 万/亿 groups and then restores the minus sign; yen applies the player's style and adds
 * the unit; plainNumber gives ungrouped text.
 */
#include "core/money_text.h"

#include "core/game_state.h"
#include "core/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace xl {

std::string yen(const GameState& s, double amount) {
    return MoneyText(amount, s.moneyFormat) + "円";
}

std::string MoneyText(double amount, int style) {
    // Flooring rather than truncating means -0.5 becomes -1 and prints as "-1".
    const auto value = static_cast<std::int64_t>(std::floor(amount));
    const bool negative = value < 0;
    const std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    if (style == kMoneyComma) {
        const std::size_t n = digits.size();
        for (std::size_t i = 0; i < n; ++i) {
            // A comma goes before each position that has a multiple of three digits left, so
            // "1234567" gives "1,234,567".
            if (i > 0 && (n - i) % 3 == 0) out += ',';
            out += digits[i];
        }
    } else {
        static const char* const kUnits[] = {"", "万", "亿", "兆"};
        const std::size_t n = digits.size();
        const std::size_t groups = (n + 3) / 4;
        // For 123456789 there are 9 digits, 3 groups and a 1-digit first group, so the loop writes
        // "1亿2345万6789"; inner groups keep their zeros.
        std::size_t first = n - (groups - 1) * 4; // the most significant group keeps no leading zeros
        std::size_t pos = 0;
        for (std::size_t g = groups; g-- > 0;) {
            const std::size_t len = (g == groups - 1) ? first : 4;
            out.append(digits, pos, len);
            pos += len;
            if (g > 0) out += kUnits[g < 4 ? g : 3];
        }
    }
    return negative ? "-" + out : out;
}

std::string plainNumber(double v) {
    // Whole values print as integers, and others fall back to %g, so 2.5 gives "2.5".
    if (v == std::floor(v)) return std::to_string(IntL(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

} // namespace xl
