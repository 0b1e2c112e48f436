/*
 * Runs the XY-Wing search on small hand-built candidate grids and checks its result code and marks
 * through every target form. It also checks that a call without marks removes the same candidates.
 * Cells not listed keep an empty mask. The cases show that only the third cell in a row below the
 * pair, in one of the pair's columns, completes the rectangle. A corner without the shared digit
 * lets the search go on to the next row.
 */
#include "engine/xy_wing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/candidate_pictures.h"

namespace {

using engine::CandidateGrid;
using engine::MarkGrid;

struct Cell {
    int row;
    int column;
    const char* digits;
};

struct WingCase {
    const char* name;
    std::vector<Cell> cells;  // every other cell is filled
    // The index of the cell losing the digit, plus one: row 7, column 6 gives 9*7+6+1 = 70. The
    // value is 0 when nothing is found.
    int result;
    const char* marks;  // pivot and pincers 2, the cell losing the digit 1
};

void PrintTo(const WingCase& c, std::ostream* out) {
    *out << c.name;
}

// Digits are given as characters, so each one is converted to its digit bit.
CandidateGrid masks_of(const std::vector<Cell>& cells) {
    CandidateGrid masks{};
    for (const Cell& cell : cells)
        for (const char* d = cell.digits; *d != '\0'; ++d)
            masks[9 * cell.row + cell.column] |= engine::digit_bit(static_cast<unsigned>(*d - '0'));
    return masks;
}

// Counts are rebuilt from the masks on each call, since find_xy_wing reads them and the picture
// helper may pass different masks.
pictures::Search xy_wing_search() {
    return [](const CandidateGrid& masks, CandidateGrid* target, MarkGrid& marks) {
        engine::CandidateCounts counts;
        engine::count_candidates(masks, counts);
        return engine::find_xy_wing(masks, &marks, counts, target);
    };
}

// The pair p = {1,2}, q = {1,3} sits in row 4 at columns 1 and 6.
const WingCase kWingCases[] = {
    {"third_cell_below_the_first",
     {{4, 1, "12"}, {4, 6, "13"}, {7, 1, "23"}, {7, 6, "356"}},
     70,
     "......... ......... ......... ......... .2....2.. ......... ......... .2....1.. ........."},
    {"third_cell_below_the_second",
     {{4, 1, "12"}, {4, 6, "13"}, {7, 6, "23"}, {7, 1, "256"}},
     65,
     "......... ......... ......... ......... .2....2.. ......... ......... .1....2.. ........."},
    {"third_cell_above_is_not_searched",
     {{4, 1, "12"}, {4, 6, "13"}, {1, 1, "23"}, {1, 6, "356"}},
     0,
     "......... ......... ......... ......... ......... ......... ......... ......... ........."},
    {"third_cell_outside_the_column_is_not_searched",
     {{4, 1, "12"}, {4, 6, "13"}, {5, 0, "23"}, {5, 6, "378"}},
     0,
     "......... ......... ......... ......... ......... ......... ......... ......... ........."},
    {"corner_without_the_digit_passes_to_the_next_third_cell",
     {{4, 1, "12"}, {4, 6, "13"}, {5, 1, "23"}, {5, 6, "56"}, {8, 1, "23"}, {8, 6, "349"}},
     79,
     "......... ......... ......... ......... .2....2.. ......... ......... ......... .2....1.."},
    {"first_shape_before_second",
     {{4, 1, "12"}, {4, 6, "13"}, {6, 1, "23"}, {6, 6, "389"}, {8, 6, "23"}, {8, 1, "278"}},
     61,
     "......... ......... ......... ......... .2....2.. ......... .2....1.. ......... ........."},
};

class WingCases : public ::testing::TestWithParam<WingCase> {};

TEST_P(WingCases, FindsOnlyTheRectangleBelowThePair) {
    const WingCase& c = GetParam();
    const CandidateGrid masks = masks_of(c.cells);
    const pictures::Outcome found = pictures::run_all_target_forms(masks, xy_wing_search());
    EXPECT_EQ(found.result, c.result);
    EXPECT_EQ(pictures::marks_picture(found.marks), pictures::normalised(c.marks));

    // Without marks the search reports and removes the same.
    engine::CandidateCounts counts;
    engine::count_candidates(masks, counts);
    CandidateGrid target = masks;
    // A null marks pointer must not change the finding: the same result and the same target as the
    // marked run.
    EXPECT_EQ(engine::find_xy_wing(masks, nullptr, counts, &target), c.result);
    EXPECT_EQ(target, found.target);
}

INSTANTIATE_TEST_SUITE_P(XyWing, WingCases, ::testing::ValuesIn(kWingCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The cell losing the digit is removed only that digit.
TEST(XyWing, RemovesOnlyTheSharedDigitOfThePincers) {
    const CandidateGrid masks = masks_of({{4, 1, "12"}, {4, 6, "13"}, {7, 1, "23"}, {7, 6, "356"}});
    const pictures::Outcome found = pictures::run_all_target_forms(masks, xy_wing_search());
    CandidateGrid expected = masks;
    // The wing's shared digit is 3, so cell 69 loses only 3 and keeps 5 and 6.
    expected[9 * 7 + 6] = engine::digit_bit(5) | engine::digit_bit(6);
    EXPECT_EQ(found.target, expected);
}

}  // namespace
