/*
 * Tests the naked and hidden single finders. For a found single, find_naked_single and
 * find_hidden_single return its cell plus one, and 0 when there is none. A naked scan that meets
 * an empty cell with no candidates first returns minus that cell plus one and writes nothing.
 * place_naked_single returns the same 0 and negative codes, but 1 after a placement. A mark grid,
 * when given, ends with a single entry for the cell found. Hidden singles are scanned through rows
 * 0-8 first, then column j and box j in turn, as the reference below does. The unit table is
 * filled and marked valid only when no hidden single exists.
 */
#include "engine/singles.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/engine/technique_states.h"

namespace {

using engine::CandidateGrid;
using engine::CellGrid;
using engine::digit_bit;
using engine::MarkGrid;
using engine::UnitTable;

// Every cell holds exactly the nine digit bits, unlike kAllOnes.
CandidateGrid all_digits() {
    CandidateGrid masks;
    masks.fill(engine::kDigitBits);
    return masks;
}

// The expected mark grid: one cell marked and every other entry zero.
MarkGrid only_mark(int cell, std::uint32_t code) {
    MarkGrid marks{};
    marks[cell] = code;
    return marks;
}

void strike(CandidateGrid& masks, std::initializer_list<int> cells, int digit) {
    for (const int cell : cells) masks[cell] &= ~digit_bit(digit);
}

// --- naked single ---------------------------------------------------------

TEST(NakedSingle, EarlierCellWithoutCandidatesHidesALaterSingle) {
    // The cell with no candidates is met first, at cell 5, so the result is -6 even though cell 80
    // is a single. Marks are prefilled with 7 to show that every other entry is cleared. The grid
    // stays empty even with apply set.
    CellGrid grid{};
    CandidateGrid masks = all_digits();
    masks[5] = 0;
    masks[80] = digit_bit(4);
    MarkGrid marks;
    marks.fill(7);
    EXPECT_EQ(engine::find_naked_single(grid, masks, &marks, true), -6);
    EXPECT_EQ(marks, only_mark(5, engine::kMarkNoCandidate));
    EXPECT_EQ(grid, CellGrid{});
    EXPECT_EQ(engine::place_naked_single(grid, masks), -6);
    EXPECT_EQ(grid, CellGrid{});
}

// Cell 30 holds only 6, so the result is 31. With the last argument false, only the mark is
// written; with true, the digit is written too.
TEST(NakedSingle, HintWritesOnlyTheDigitAndOnlyWhenAsked) {
    CellGrid grid{};
    CandidateGrid masks = all_digits();
    masks[30] = digit_bit(6);
    masks[50] = 0;  // later contradiction: the single comes first
    MarkGrid marks;
    EXPECT_EQ(engine::find_naked_single(grid, masks, &marks, false), 31);
    EXPECT_EQ(grid, CellGrid{});
    EXPECT_EQ(marks, only_mark(30, engine::kMarkTarget));
    EXPECT_EQ(engine::find_naked_single(grid, masks, nullptr, true), 31);
    EXPECT_EQ(grid[30], 6);
}

// After placement, cell 40 holds 9, its mask is cleared, and 9 leaves every peer. Cell 80 shares
// no unit with cell 40 or cell 0, so it keeps all nine digits. The return is 1, not the cell
// number.
TEST(NakedSingle, SolverFormPlacesAndPropagates) {
    CellGrid grid{};
    grid[0] = 1;
    CandidateGrid masks;
    engine::compute_candidates(grid, masks);
    masks[40] = digit_bit(9);
    EXPECT_EQ(engine::place_naked_single(grid, masks), 1);
    EXPECT_EQ(grid[40], 9);
    EXPECT_EQ(masks[40], 0u);
    for (const std::uint8_t peer : engine::peers[40])
        EXPECT_EQ(masks[peer] & digit_bit(9), 0u) << "peer " << int{peer};
    EXPECT_EQ(masks[80], engine::kDigitBits);
}

// A filled cell is skipped even with a one-bit mask, and nine candidates are not a single, so both
// calls return 0.
TEST(NakedSingle, FilledCellsAndFullCandidateSetsAreNotSingles) {
    CellGrid grid{};
    grid[0] = 5;
    CandidateGrid masks = all_digits();
    masks[0] = digit_bit(5);  // a filled cell is skipped whatever its mask
    EXPECT_EQ(engine::find_naked_single(grid, masks, nullptr, false), 0);
    EXPECT_EQ(engine::place_naked_single(grid, masks), 0);
}

// --- hidden single --------------------------------------------------------

TEST(HiddenSingle, RowsComeBeforeColumnsWhateverTheCellNumbers) {
    // Cell 0 is the lower cell, but its lone 3 lies in a column, and rows are scanned first, so
    // the row 8 single in cell 80 is reported as 81. Finding a single leaves the table not valid.
    CellGrid grid{};
    CandidateGrid masks = all_digits();
    strike(masks, {9, 18, 27, 36, 45, 54, 63, 72}, 3);   // column 0: 3 only in cell 0
    strike(masks, {72, 73, 74, 75, 76, 77, 78, 79}, 5);  // row 8: 5 only in cell 80
    UnitTable table;
    MarkGrid marks;
    EXPECT_EQ(engine::find_hidden_single(grid, masks, table, false, &marks), 81);
    EXPECT_EQ(marks, only_mark(80, engine::kMarkTarget));
    EXPECT_NE(table.valid, engine::UNIT_TABLE_VALID);
    EXPECT_EQ(grid, CellGrid{});
}

// Rows hold no single here. Box 0 is scanned before column 1, so cell 0's lone 4 gives 1 ahead of
// cell 73. A digit with no place at all in a unit is not a single, so the second call falls
// through to column 1 and returns 74.
TEST(HiddenSingle, BoxZeroComesBeforeColumnOne) {
    CellGrid grid{};
    CandidateGrid masks = all_digits();
    strike(masks, {1, 10, 19, 28, 37, 46, 55, 64}, 7);  // column 1: 7 only in cell 73
    strike(masks, {1, 2, 9, 10, 11, 18, 19, 20}, 4);    // box 0: 4 only in cell 0
    UnitTable table;
    EXPECT_EQ(engine::find_hidden_single(grid, masks, table, false, nullptr), 1);

    strike(masks, {0}, 4);  // now box 0 holds no 4 at all: not reported
    EXPECT_EQ(engine::find_hidden_single(grid, masks, table, false, nullptr), 74);
}

// Cell 0 shares no unit with cell 80, so its mask stays full.
TEST(HiddenSingle, ApplyWritesTheDigitAndClearsItFromThePeers) {
    CellGrid grid{};
    CandidateGrid masks = all_digits();
    strike(masks, {72, 73, 74, 75, 76, 77, 78, 79}, 5);
    UnitTable table;
    EXPECT_EQ(engine::find_hidden_single(grid, masks, table, true, nullptr), 81);
    EXPECT_EQ(grid[80], 5);
    EXPECT_EQ(masks[80], 0u);
    for (const std::uint8_t peer : engine::peers[80])
        EXPECT_EQ(masks[peer] & digit_bit(5), 0u) << "peer " << int{peer};
    EXPECT_EQ(masks[0], engine::kDigitBits);
}

// The definition, scanned unit by unit: rows 0-8, then column j and box j.
int reference_hidden_single(const technique_states::State& state, int& digit) {
    const auto lone = [&](const std::array<std::uint8_t, 9>& unit, int d) {
        int found = -1, places = 0;
        for (const std::uint8_t cell : unit)
            if (state.grid[cell] == 0 && (state.masks[cell] & digit_bit(d)) != 0)
                ++places, found = cell;
        return places == 1 ? found : -1;
    };
    const auto scan = [&](const std::array<std::uint8_t, 9>& unit) {
        for (int d = 1; d <= 9; ++d)
            if (const int cell = lone(unit, d); cell >= 0) return digit = d, cell + 1;
        return 0;
    };
    for (int row = 0; row < 9; ++row)
        if (const int result = scan(engine::cells_of(engine::kRow, row))) return result;
    for (int j = 0; j < 9; ++j)
        for (const auto kind : {engine::kColumn, engine::kBox})
            if (const int result = scan(engine::cells_of(kind, j))) return result;
    return 0;
}

// For each kind, digit and unit, place lists the open cells holding that digit in unit order, and
// count gives their number.
void expect_complete_table(const technique_states::State& state, const UnitTable& table) {
    ASSERT_EQ(table.valid, engine::UNIT_TABLE_VALID);
    for (const auto kind : {engine::kRow, engine::kColumn, engine::kBox})
        for (int d = 1; d <= 9; ++d)
            for (int u = 0; u < 9; ++u) {
                int count = 0;
                for (const std::uint8_t cell : engine::cells_of(kind, u))
                    if (state.grid[cell] == 0 && (state.masks[cell] & digit_bit(d)) != 0) {
                        ASSERT_EQ(table.place[kind][d - 1][count++][u], cell)
                            << "kind " << kind << " digit " << d << " unit " << u;
                    }
                ASSERT_EQ(table.count[kind][d - 1][u], count);
            }
}

TEST(HiddenSingle, AgreesWithTheDefinitionOnRealStatesAndBuildsTheTable) {
    TECHNIQUE_STATES_OR_SKIP(states, "top1465.txt", 300);
    UnitTable table;
    // Filling the table with 0xA5 first means stale contents would show up wherever the table is
    // not rebuilt.
    std::memset(&table, 0xA5, sizeof table);  // leftovers of an earlier search
    int complete = 0;
    for (const auto& state : states) {
        int digit = 0;
        const int expected = reference_hidden_single(state, digit);
        CellGrid grid = state.grid;
        CandidateGrid masks = state.masks;
        MarkGrid marks;
        ASSERT_EQ(engine::find_hidden_single(grid, masks, table, true, &marks), expected);
        if (expected == 0) {
            expect_complete_table(state, table);
            ++complete;
            continue;
        }
        EXPECT_NE(table.valid, engine::UNIT_TABLE_VALID);
        EXPECT_EQ(marks, only_mark(expected - 1, engine::kMarkTarget));
        EXPECT_EQ(grid[expected - 1], digit);
    }
    // This guards against a sample in which every state has a hidden single, which would leave
    // expect_complete_table never run.
    EXPECT_GT(complete, 0) << "no state without a hidden single: the table went untested";
}

}  // namespace
