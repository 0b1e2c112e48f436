/*
 * Checks the seeded random source and the cell order built from it. Draws must stay within 0..kMax
 * and repeat for equal seeds, and the ranged draw must reach the top of a range far wider than
 * fifteen bits. The dig order must hold each of the 81 cells once, or in symmetric form cells 0 to
 * 40 once, with each later position repeating its mirror.
 */
#include "engine/dig_order.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(RandomSource, YieldsFifteenBitValuesAndRepeatsForASeed) {
    engine::RandomSource a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = a.next();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, engine::RandomSource::kMax);
        EXPECT_EQ(value, b.next());
        // Seed 8 only has to differ somewhere in the 1000 draws, not at every draw.
        differs |= value != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomSource, WideRangeStaysInBounds) {
    engine::RandomSource random(1);
    std::int32_t low = 1 << 30, high = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t n = random.next_in(1, 362879);
        low = std::min(low, n);
        high = std::max(high, n);
    }
    EXPECT_GE(low, 1);
    EXPECT_LE(high, 362879);
    EXPECT_GT(high, 362000);  // the top of the range is reached, not just 15 bits
}

TEST(DigOrder, SingleCellsAreAPermutationOfAllCells) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        engine::RandomSource random(seed);
        auto order = engine::make_dig_order(random, false);
        std::sort(order.begin(), order.end());
        for (int k = 0; k < 81; ++k) ASSERT_EQ(order[k], k);
    }
}

TEST(DigOrder, SymmetricIsAPermutationOfTheFirstHalfMirrored) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        engine::RandomSource random(seed);
        const auto order = engine::make_dig_order(random, true);
        std::array<std::uint8_t, 41> first{};
        std::copy_n(order.begin(), 41, first.begin());
        // Position 40 is the centre, so only the first 41 entries are distinct and only they are
        // sorted and checked.
        for (int i = 0; i < 40; ++i) EXPECT_EQ(order[80 - i], order[i]);
        std::sort(first.begin(), first.end());
        for (int k = 0; k <= 40; ++k) ASSERT_EQ(first[k], k);
    }
}

}  // namespace
