/*
 * Table-checks MoneyText in its two styles. Style 0 groups digits by four with 万, 亿 and 兆 markers
 * and zero-pads the inner groups. Style 1 uses comma groups of three. Both put a minus sign first
 * and drop any fraction. Each case becomes its own named parameterised test.
 */
#include "core/money_text.h"

#include <gtest/gtest.h>

#include <string>

namespace xl {

struct MoneyCase {
    double amount;
    int style;
    const char* text;
};

// Lets gtest print a failing case as its amount and style instead of raw bytes.
void PrintTo(const MoneyCase& c, std::ostream* os) {
    *os << c.amount << " style " << c.style;
}

class MoneyTextTable : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyTextTable, Formats) {
    const MoneyCase& c = GetParam();
    EXPECT_EQ(MoneyText(c.amount, c.style), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    BothStyles, MoneyTextTable,
    ::testing::Values(MoneyCase{0, 0, "0"}, MoneyCase{1234, 0, "1234"}, MoneyCase{9999, 0, "9999"},
                      MoneyCase{10000, 0, "1万0000"}, MoneyCase{12345, 0, "1万2345"},
                      MoneyCase{100000000, 0, "1亿0000万0000"}, MoneyCase{450000000, 0, "4亿5000万0000"},
                      MoneyCase{1100000000, 0, "11亿0000万0000"}, MoneyCase{-12345, 0, "-1万2345"},
                      MoneyCase{123456789012345, 0, "123兆4567亿8901万2345"},
                      MoneyCase{1000000, 0, "100万0000"}, MoneyCase{1234, 1, "1,234"},
                      MoneyCase{450000000, 1, "450,000,000"}, MoneyCase{-1234, 1, "-1,234"},
                      MoneyCase{100000000, 1, "100,000,000"}, MoneyCase{0, 1, "0"}, MoneyCase{999, 1, "999"},
                      MoneyCase{1000000, 1, "1,000,000"}, MoneyCase{-999999, 1, "-999,999"},
                      // Amounts carry fractions after multiplications; only the whole part is shown.
                      MoneyCase{12345.9, 0, "1万2345"}),
    [](const ::testing::TestParamInfo<MoneyCase>& i) {
        const double a = i.param.amount;
        // Test names may not hold '-' or '.', so the sign becomes a word; for example -12345 in
        // style 0 becomes Style0_Minus12345.
        std::string name = "Style" + std::to_string(i.param.style) + (a < 0 ? "_Minus" : "_");
        name += std::to_string(static_cast<long long>(a < 0 ? -a : a));
        // 12345.9 keeps a fraction, so its name gets _AndAFraction and does not clash with
        // Style0_12345.
        if (a != static_cast<long long>(a)) name += "_AndAFraction";
        return name;
    });

} // namespace xl
