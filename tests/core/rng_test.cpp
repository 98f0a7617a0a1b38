#include "core/rng.h"

#include <gtest/gtest.h>

namespace xl {

// A saved seed must replay the same game on every build: pin the generator's first values.
TEST(Rng, FirstValuesArePinned) {
    Rng rng(7);
    EXPECT_EQ(rng.next(), 12923355070828475994ULL);
    EXPECT_EQ(rng.next(), 5142052590334782674ULL);
    EXPECT_EQ(rng.next(), 15488392906492639638ULL);
}

TEST(Rng, RndStaysInUnitIntervalAndBelowCoversRange) {
    Rng rng(1);
    int seen[6] = {};
    for (int i = 0; i < 10000; ++i) {
        const double r = rng.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const int k = rng.below(6);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 6);
        ++seen[k];
    }
    for (int k : seen) EXPECT_GT(k, 1400);
}

TEST(Rng, SameSeedSameSequenceDifferentSeedDiffers) {
    Rng a(42), b(42), c(43);
    for (int i = 0; i < 100; ++i) {
        const auto x = a.next();
        EXPECT_EQ(x, b.next());
        EXPECT_NE(x, c.next());
    }
}

} // namespace xl
