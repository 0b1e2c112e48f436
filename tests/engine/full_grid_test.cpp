/*
 * Tests full-grid construction. decode_permutation maps a rank from 0 to kHighestPermutation to
 * the arrangement of 1 to 9 at that position in lexicographic order. fill_backtrack completes a
 * grid in digit order or leaves it untouched. make_full_grid places rows from a list of ranks and
 * yields a solved grid, halving a rank in place until some rotation of it fits. The expected grids
 * are pinned exactly, so a change in search order shows up here.
 */
#include "engine/full_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/random_source.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CellGrid;

TEST(DecodePermutation, RanksInLexicographicOrder) {
    struct Case {
        std::int32_t rank;
        std::array<std::uint8_t, 9> permutation;
    };
    // Rank 40320 is 8!, the first arrangement starting with 2; 362879 is 9! - 1, the last.
    const Case cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {1, {1, 2, 3, 4, 5, 6, 7, 9, 8}},
        {2, {1, 2, 3, 4, 5, 6, 8, 7, 9}},
        {40320, {2, 1, 3, 4, 5, 6, 7, 8, 9}},
        {362879, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::decode_permutation(c.rank), c.permutation);
}

TEST(DecodePermutation, EveryRankIsADistinctPermutation) {
    std::vector<std::array<std::uint8_t, 9>> all;
    // A stride of 97 samples about 3700 ranks; being sorted with no equal neighbours means they
    // strictly increase.
    for (std::int32_t n = 0; n <= engine::kHighestPermutation; n += 97)
        all.push_back(engine::decode_permutation(n));
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    for (auto p : all) {
        std::sort(p.begin(), p.end());
        EXPECT_EQ(p, (std::array<std::uint8_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

// Row 0 is 1 to 9 in order; this is the grid pinned for digit-order backtracking from an empty
// grid.
const CellGrid kFirstGrid = test_support::parse_grid(
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642");

TEST(FillBacktrack, EmptyGridGivesTheFirstValidGridInDigitOrder) {
    CellGrid grid{};
    EXPECT_EQ(engine::fill_backtrack(grid), 1);
    EXPECT_EQ(grid, kFirstGrid);
}

TEST(FillBacktrack, UnfillableGridIsLeftAsItWas) {
    CellGrid grid{};
    grid[0] = 1;
    for (int c = 1; c < 9; ++c) grid[9 + c] = static_cast<std::uint8_t>(c + 1);
    // Cell 9 can only take 1, which cell 0 already holds in its box.
    const CellGrid before = grid;
    EXPECT_EQ(engine::fill_backtrack(grid), 0);
    // A failed fill must undo every digit it tried.
    EXPECT_EQ(grid, before);
}

TEST(MakeFullGrid, ListStartingWithZeroIsPureBacktracking) {
    CellGrid grid{};
    // A leading 0 places no row from the list, so the 5 never matters and the result matches plain
    // backtracking.
    std::array<std::int32_t, 3> numbers = {0, 5, 0};
    EXPECT_EQ(engine::make_full_grid(grid, numbers, 0), 1);
    EXPECT_EQ(grid, kFirstGrid);
}

TEST(MakeFullGrid, FirstRowIsTheFirstPermutation) {
    CellGrid grid{};
    std::array<std::int32_t, 2> numbers = {362879, 0};
    EXPECT_EQ(engine::make_full_grid(grid, numbers, 0), 1);
    // Rank 362879 puts 9 down to 1 in row 0.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(grid[c], 9 - c);
    EXPECT_TRUE(engine::grid_solved(grid));
}

// Random lists as the generation job draws them always give a valid grid.
TEST(MakeFullGrid, RandomListsGiveCompleteValidGrids) {
    engine::RandomSource random(12345);
    for (int attempt = 0; attempt < 300; ++attempt) {
        CellGrid grid{};
        // Ten random ranks with the eleventh left at 0, the same trailing 0 that the other lists
        // here carry.
        std::array<std::int32_t, 11> numbers{};
        for (int i = 0; i < 10; ++i) numbers[i] = random.next_in(1, engine::kHighestPermutation);
        const auto first = engine::decode_permutation(numbers[0]);
        ASSERT_EQ(engine::make_full_grid(grid, numbers, 0), 1) << "attempt " << attempt;
        ASSERT_TRUE(engine::grid_solved(grid)) << "attempt " << attempt;
        // Row 0 is always the first permutation: an empty grid takes any row.
        EXPECT_TRUE(std::equal(first.begin(), first.end(), grid.begin()));
    }
}

// Test oracle: does some rotation of the permutation fit row `row` of `grid`?
bool some_rotation_fits(CellGrid grid, int row, std::int32_t rank) {
    auto values = engine::decode_permutation(rank);
    for (int rotation = 0; rotation < 9; ++rotation) {
        std::copy(values.begin(), values.end(), grid.begin() + 9 * row);
        if (!engine::grid_has_conflict(grid)) return true;
        std::rotate(values.begin(), values.begin() + 1, values.end());
    }
    return false;
}

TEST(MakeFullGrid, NumbersThatFitNowhereAreHalvedInPlace) {
    CellGrid top{};  // rows 0-5 of a valid grid: row 6 has three digits a column
    std::copy_n(kFirstGrid.begin(), 54, top.begin());
    int halved = 0;
    // A prime stride of 7919 spreads the samples, and at most 20 halved ranks are checked.
    for (std::int32_t rank = 1000; rank <= engine::kHighestPermutation && halved < 20; rank += 7919) {
        // A rank that fits no rotation becomes rank / 2, then rank / 4, and so on, until a
        // rotation fits or it reaches 0.
        std::int32_t expected = rank;
        while (expected > 0 && !some_rotation_fits(top, 6, expected)) expected /= 2;
        // Ranks that fit as drawn tell nothing about halving.
        if (expected == rank) continue;
        ++halved;
        CellGrid grid = top;
        std::array<std::int32_t, 2> numbers = {rank, 0};
        ASSERT_EQ(engine::make_full_grid(grid, numbers, 6), 1);
        EXPECT_TRUE(engine::grid_solved(grid));
        // make_full_grid writes the halved rank back into the list.
        EXPECT_EQ(numbers[0], expected) << "rank " << rank;
    }
    EXPECT_GT(halved, 0);
}

}  // namespace
