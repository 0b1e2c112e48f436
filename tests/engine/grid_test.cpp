/*
 * Tests the basic grid tables and operations: the cell-to-box, box-to-cell and peer tables;
 * candidate masks as computed, counted, restricted and updated after a placement; conflict
 * detection and marking; the solved check; digit counts; conversion from characters to numbers;
 * and the nine-bit popcount. Each is checked against a rule restated directly in the test or
 * against a small hand-built grid.
 */
#include "engine/grid.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/data_sets.h"

namespace {

using engine::CandidateCounts;
using engine::CandidateGrid;
using engine::CellGrid;
using test_support::parse_grid;

// A completed, valid grid.
const CellGrid kSolved = parse_grid(
    "417369825632158947958724316825437169791586432346912758289643571573291684164875293");

TEST(GridTables, MatchTheirDefiningRules) {
    const std::array<std::uint16_t, 9> row0_boxes = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(engine::box_of_cell[k], row0_boxes[k]);
    EXPECT_EQ(engine::box_of_cell[80], 8);
    // Cell 40 is row 4, column 4, in box 4, whose top-left cell is row 3, column 3, cell 30; cell
    // 80 likewise gives cell 60.
    EXPECT_EQ(engine::box_origin_of_cell[40], 30);
    EXPECT_EQ(engine::box_origin_of_cell[80], 60);
    const std::array<std::uint8_t, 9> box4 = {30, 31, 32, 39, 40, 41, 48, 49, 50};
    EXPECT_EQ(engine::box_cells[4], box4);
    for (int b = 0; b < 9; ++b)
        for (int i = 0; i < 9; ++i) {
            // Box 4, slot 4 is 30 + 10 = 40, so the offsets step by 1 within a box row and by 9
            // between box rows.
            EXPECT_EQ(engine::box_cells[b][i], engine::box_origins[b] + engine::box_offsets[i]);
            EXPECT_EQ(engine::box_of_cell[engine::box_cells[b][i]], b);
        }
}

TEST(GridTables, PeersAreTheTwentyOtherCellsOfRowColumnAndBox) {
    // Each cell should get 8 row peers, 8 column peers and 4 more box peers, 20 in all.
    for (int k = 0; k < engine::kCellCount; ++k) {
        std::set<int> expected;
        for (int p = 0; p < engine::kCellCount; ++p)
            if (p != k && (p / 9 == k / 9 || p % 9 == k % 9 ||
                           engine::box_of_cell[p] == engine::box_of_cell[k]))
                expected.insert(p);
        const std::set<int> actual(engine::peers[k].begin(), engine::peers[k].end());
        EXPECT_EQ(actual, expected) << "cell " << k;
    }
}

TEST(ComputeCandidates, EmptyGridHasEveryDigitEverywhere) {
    const CellGrid empty{};
    CandidateGrid masks;
    // The return value is the number of empty cells.
    EXPECT_EQ(engine::compute_candidates(empty, masks), 81);
    for (auto mask : masks) EXPECT_EQ(mask, engine::kDigitBits);

    CandidateCounts counts;
    engine::count_candidates(masks, counts);
    // The first 81 slots hold per-cell counts, 9 for every empty cell, and the row, column and box
    // union slots hold every digit bit.
    for (int k = 0; k < 81; ++k) EXPECT_EQ(counts[k], 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(counts[engine::kRowUnions + i], engine::kDigitBits);
        EXPECT_EQ(counts[engine::kColumnUnions + i], engine::kDigitBits);
        EXPECT_EQ(counts[engine::kBoxUnions + i], engine::kDigitBits);
    }
    EXPECT_EQ(counts[90], 0u);
    EXPECT_EQ(counts[100], 0u);
    EXPECT_EQ(counts[110], 0u);
    EXPECT_FALSE(engine::grid_has_conflict(empty));
    EXPECT_FALSE(engine::grid_solved(empty));
}

TEST(ComputeCandidates, FullGridHasNone) {
    CandidateGrid masks;
    // A full grid has no empty cells, so the count is 0 and every mask is 0.
    EXPECT_EQ(engine::compute_candidates(kSolved, masks), 0);
    for (auto mask : masks) EXPECT_EQ(mask, 0u);
    EXPECT_TRUE(engine::grid_solved(kSolved));
}

// Reference: an empty cell's mask holds exactly the digits no peer holds.
TEST(ComputeCandidates, AgreesWithPeerDefinitionOnRealPuzzles) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(puzzles, "top1465.txt", 200);
    for (const auto& entry : puzzles) {
        CandidateGrid masks;
        int empty = 0;
        for (auto value : entry.puzzle) empty += value == 0;
        // The return value must match the number of empty cells in the puzzle.
        ASSERT_EQ(engine::compute_candidates(entry.puzzle, masks), empty);
        for (int k = 0; k < 81; ++k) {
            engine::Mask expected = 0;
            if (entry.puzzle[k] == 0) {
                expected = engine::kDigitBits;
                for (auto p : engine::peers[k]) expected &= ~engine::digit_bit(entry.puzzle[p]);
            }
            ASSERT_EQ(masks[k], expected) << "cell " << k;
        }
    }
}

TEST(Conflicts, SameDigitInRowAndBoxCountsOncePerUnit) {
    CellGrid grid{};
    // Cells 0 and 1 share row 0 and box 0, so the repeat counts once in each of two units and
    // mark_conflicts returns 2.
    grid[0] = grid[1] = 5;
    EXPECT_TRUE(engine::grid_has_conflict(grid));
    EXPECT_TRUE(engine::cell_conflicts(grid, 0));
    engine::ConflictMarks marks;
    EXPECT_EQ(engine::mark_conflicts(grid, marks), 2);
    EXPECT_EQ(marks[0], 1);
    EXPECT_EQ(marks[1], 1);
    for (int k = 2; k < 81; ++k) EXPECT_EQ(marks[k], 0);

    CandidateGrid masks;
    // 79 is the number of empty cells.
    EXPECT_EQ(engine::compute_candidates(grid, masks), 79);
    // Filled cells get mask 0 even when they conflict, and cell 2 loses only the 5.
    EXPECT_EQ(masks[0], 0u);
    EXPECT_EQ(masks[1], 0u);
    EXPECT_EQ(masks[2], engine::kDigitBits & ~engine::digit_bit(5));
}

TEST(Conflicts, TableOfRepeats) {
    struct Case {
        int a, b;
        bool conflict;
        int pairs;
    };
    // pairs counts shared units: cells 0 and 9 share column 0 and box 0, giving 2, while cell 20
    // (row 2, column 2) shares only box 0.
    const Case cases[] = {
        {0, 8, true, 1},    // row only
        {0, 72, true, 1},   // column only
        {0, 20, true, 1},   // box only
        {0, 9, true, 2},    // column and box
        {0, 80, false, 0},  // unrelated
    };
    for (const auto& c : cases) {
        CellGrid grid{};
        grid[c.a] = grid[c.b] = 7;
        engine::ConflictMarks marks;
        EXPECT_EQ(engine::grid_has_conflict(grid), c.conflict) << c.a << "," << c.b;
        // cell_conflicts is checked from the second cell's side.
        EXPECT_EQ(engine::cell_conflicts(grid, c.b), c.conflict) << c.a << "," << c.b;
        EXPECT_EQ(engine::mark_conflicts(grid, marks), c.pairs) << c.a << "," << c.b;
    }
}

TEST(GridSolved, RejectsEmptyCellsAndRepeatsButNotOddValues) {
    CellGrid grid = kSolved;
    grid[80] = 0;
    EXPECT_FALSE(engine::grid_solved(grid));
    grid = kSolved;
    std::swap(grid[0], grid[1]);  // rows stay valid, columns do not
    EXPECT_FALSE(engine::grid_solved(grid));
    // Values are not range-tested: relabel digit 9 as 200 everywhere.
    grid = kSolved;
    for (auto& value : grid)
        if (value == 9) value = 200;
    EXPECT_TRUE(engine::grid_solved(grid));
}

TEST(RestrictCandidates, AllOnesOwnGridGivesComputedAndZeroOnFilledCells) {
    CellGrid grid{};
    grid[40] = 3;
    CandidateGrid computed, own, out;
    engine::compute_candidates(grid, computed);
    // Own masks of kAllOnes leave the computed masks unchanged.
    own.fill(engine::kAllOnes);
    engine::restrict_candidates(grid, computed, own, out);
    EXPECT_EQ(out, computed);
    EXPECT_EQ(out[40], 0u);

    // Bit 0x8000 lies above the digit bits and must be dropped.
    own.fill(engine::digit_bit(1) | engine::digit_bit(3) | 0x8000);
    // The output may alias the own masks.
    engine::restrict_candidates(grid, computed, own, own);  // in place
    EXPECT_EQ(own[0], engine::digit_bit(1) | engine::digit_bit(3));
    // Cell 39 shares row 4 with the 3 at cell 40, so only the 1 remains; cell 0 shares no unit
    // with it and keeps both.
    EXPECT_EQ(own[39], engine::digit_bit(1));
    EXPECT_EQ(own[40], 0u);
}

TEST(PlaceAndPropagate, ClearsTheDigitFromPeersOnly) {
    CellGrid grid{};
    CandidateGrid masks;
    engine::compute_candidates(grid, masks);
    // Cell 40 is empty, so nothing is placed and the call returns 0.
    EXPECT_EQ(engine::place_and_propagate(grid, masks, 40), 0);  // empty: nothing changes
    for (auto mask : masks) EXPECT_EQ(mask, engine::kDigitBits);

    grid[40] = 4;
    EXPECT_EQ(engine::place_and_propagate(grid, masks, 40), 1);
    CandidateGrid expected;
    engine::compute_candidates(grid, expected);
    // The result matches a fresh computation, so cell 40's own mask is cleared too, not only its
    // peers' masks.
    EXPECT_EQ(masks, expected);
}

TEST(CountDigits, CountsEmptyCellsAtZero) {
    CellGrid grid{};
    grid[3] = 9;
    grid[4] = 9;
    grid[5] = 1;
    engine::DigitCounts counts;
    engine::count_digits(grid, counts);
    // Slot 0 counts empty cells: 81 - 3 = 78.
    EXPECT_EQ(counts[0], 78);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[9], 2);
}

TEST(NumericForm, ConvertsCharacterFormOnlyWhenFirstByteIsAChar) {
    CellGrid grid;
    // Every cell starts as the character '0', so converted cells read 0.
    grid.fill('0');
    const char* text = "53007";
    for (int k = 0; k < 5; ++k) grid[k] = static_cast<std::uint8_t>(text[k]);
    engine::to_numeric_form(grid);
    EXPECT_EQ(grid[0], 5);
    EXPECT_EQ(grid[1], 3);
    EXPECT_EQ(grid[2], 0);
    EXPECT_EQ(grid[4], 7);
    EXPECT_EQ(grid[80], 0);

    CellGrid numeric{};
    numeric[0] = 5;
    numeric[1] = '3';  // only the first byte decides
    engine::to_numeric_form(numeric);
    EXPECT_EQ(numeric[0], 5);
    // A numeric first byte leaves the whole grid as it is.
    EXPECT_EQ(numeric[1], '3');
}

TEST(Popcount9, IgnoresBitsAboveTheDigits) {
    // Masks 0 to 511 cover every combination of the nine digit bits, each tested with all the bits
    // above them set.
    for (engine::Mask mask = 0; mask < 512; ++mask) {
        int expected = 0;
        for (int d = 1; d <= 9; ++d) expected += (mask & engine::digit_bit(d)) != 0;
        EXPECT_EQ(engine::popcount9(mask | 0xFFFFFE00u), expected);
    }
}

}  // namespace
