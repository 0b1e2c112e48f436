/*
 * Checks the unit scan against the hidden-single search. First, along each puzzle's singles-only
 * path, first_hidden_single must name the same cell as find_hidden_single, with the solution's
 * digit. Second, the dead flag must rise only when a unit lacks a digit both as a placed value and
 * as a candidate. Third, a box-0 single must be reported ahead of a column-4 single.
 */
#include "engine/unit_scan.h"

#include <gtest/gtest.h>

#include "engine/singles.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CandidateGrid;
using engine::CellGrid;

// Along the singles-only path of each puzzle the scan names the cell and digit
// the hidden-single search reports, and never sees a dead end.
TEST(UnitScan, AgreesWithTheHiddenSingleSearchOnRealPuzzles) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(sample, "exchange-diabolical.txt", 300);
    engine::UnitTable table;
    engine::UnitScan scan;
    int compared = 0;
    for (const auto& entry : sample) {
        CellGrid grid = entry.puzzle;
        CandidateGrid masks;
        engine::compute_candidates(grid, masks);
        for (;;) {
            // Naked singles are placed first, so the scan is compared only in states without one.
            if (engine::place_naked_single(grid, masks) > 0) continue;
            engine::scan_units(grid, masks, scan);
            EXPECT_FALSE(scan.dead);
            const engine::HiddenSingle single = engine::first_hidden_single(scan, masks);
            CellGrid reported = grid;
            CandidateGrid unchanged = masks;
            const int cell = engine::find_hidden_single(reported, unchanged, table, false, nullptr);
            // find_hidden_single returns the cell plus one, or 0 when there is none, so cell 10
            // returns 11 and "none" must match -1.
            ASSERT_EQ(single.cell, cell - 1);
            if (cell == 0) break;
            ++compared;
            grid[single.cell] = static_cast<std::uint8_t>(single.digit);
            EXPECT_EQ(entry.solution[single.cell], single.digit);
            engine::place_and_propagate(grid, masks, single.cell);
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(UnitScan, DeadWhenAUnitHasNoPlaceLeftForADigit) {
    CellGrid grid{};
    CandidateGrid masks;
    engine::compute_candidates(grid, masks);
    engine::UnitScan scan;
    engine::scan_units(grid, masks, scan);
    EXPECT_FALSE(scan.dead);
    EXPECT_EQ(engine::first_hidden_single(scan, masks).cell, -1);

    // Units 18 to 26 are the boxes, so this strips 4 from every cell of box 8 on an empty grid.
    for (const int k : engine::unit_cells[18 + 8]) masks[k] &= ~engine::digit_bit(4);
    engine::scan_units(grid, masks, scan);
    EXPECT_TRUE(scan.dead);

    // A placed 4 in the box satisfies the digit, so the scan is not dead even though no cell keeps
    // 4.
    grid[80] = 4;  // box 8 holds the 4 now
    engine::compute_candidates(grid, masks);
    for (const int k : engine::unit_cells[18 + 8]) masks[k] &= ~engine::digit_bit(4);
    engine::scan_units(grid, masks, scan);
    EXPECT_FALSE(scan.dead);
}

TEST(UnitScan, BoxZeroComesBeforeColumnFour) {
    CellGrid grid{};
    CandidateGrid masks;
    engine::compute_candidates(grid, masks);
    // 7 has one place in column 4 (cell 40), 3 one place in box 0 (cell 10).
    for (int r = 0; r < 9; ++r)
        if (r != 4) masks[9 * r + 4] &= ~engine::digit_bit(7);
    for (const int k : engine::box_cells[0])
        if (k != 10) masks[k] &= ~engine::digit_bit(3);
    engine::UnitScan scan;
    engine::scan_units(grid, masks, scan);
    // Both singles exist, and the scan must report box 0's single first.
    const engine::HiddenSingle single = engine::first_hidden_single(scan, masks);
    EXPECT_EQ(single.cell, 10);
    EXPECT_EQ(single.digit, 3);
}

}  // namespace
