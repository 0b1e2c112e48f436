#include "engine/fish.h"

#include <gtest/gtest.h>

#include <bit>
#include <ostream>
#include <string>

#include "tests/engine/candidate_pictures.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CandidateGrid;
using engine::MarkGrid;
using pictures::marks_picture;
using pictures::normalised;

// The solver's order: X-Wing builds the table and must have found nothing
// before Swordfish reads it, and Swordfish before Jellyfish.
int find_fish_of_size(int size, const CandidateGrid& masks, CandidateGrid* target,
                      MarkGrid& marks) {
    engine::FishTable table;
    const int x_wing = engine::find_x_wing(masks, marks, target, table);
    if (size == 2) return x_wing;
    EXPECT_EQ(x_wing, 0) << "X-Wing fired before the bigger fish";
    const int swordfish = engine::find_swordfish(masks, marks, target, table);
    if (size == 3) return swordfish;
    EXPECT_EQ(swordfish, 0) << "Swordfish fired before the Jellyfish";
    return engine::find_jellyfish(masks, marks, target, table);
}

pictures::Search fish_search(int size) {
    return [size](const CandidateGrid& masks, CandidateGrid* target, MarkGrid& marks) {
        return find_fish_of_size(size, masks, target, marks);
    };
}

TEST(FishTable, CountsAndPlacesMatchTheMasks) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(puzzles, "top1465.txt", 300);
    for (const auto& entry : puzzles) {
        CandidateGrid masks;
        engine::compute_candidates(entry.puzzle, masks);
        engine::FishTable table;
        table.values.fill(0xABCD);  // stale contents from an earlier step
        ASSERT_EQ(engine::build_fish_table(masks, table), 1);
        for (int line = 0; line < 9; ++line)
            for (int d = 1; d <= 9; ++d) {
                unsigned row_places = 0, column_places = 0;
                for (int i = 0; i < 9; ++i) {
                    if (masks[9 * line + i] & engine::digit_bit(d)) row_places |= 1u << i;
                    if (masks[9 * i + line] & engine::digit_bit(d)) column_places |= 1u << i;
                }
                const int at = 9 * line + d - 1;
                EXPECT_EQ(table.values[162 + at], row_places);
                EXPECT_EQ(table.values[243 + at], column_places);
                EXPECT_EQ(table.values[at], std::popcount(row_places));
                EXPECT_EQ(table.values[81 + at], std::popcount(column_places));
            }
    }
}

struct FishCase {
    const char* name;
    int size;
    int digit;
    const char* candidates;
    const char* marks;  // corners 3, removals 1
    int result;
};

void PrintTo(const FishCase& c, std::ostream* out) {
    *out << c.name;
}

const FishCase kFishCases[] = {
    // Rows 0 and 1 make an X-Wing whose columns hold the 5 nowhere else: passed
    // over. Rows 3 and 6 remove along column 4 first, then column 8.
    {"x_wing", 2, 5,
     "xx....... xx....... ........x ....x...x ......... ......... ....x...x ....x.... .........",
     "......... ......... ........1 ....3...3 ......... ......... ....3...3 ....1.... .........",
     68},
    // Rows 0, 5 and 8 make a Swordfish that removes nothing: passed over.
    {"swordfish", 3, 7,
     "x..x..... .x..x.... .x....... .......x. ....x..x. ...x..x.. ......... .x.....x. x.....x..",
     "......... .3..3.... .1....... .......1. ....3..3. ......... ......... .3.....3. .........",
     20},
    {"jellyfish", 4, 2,
     "x..x..... ........x ...x.x... ......... x........ .....x..x ......... ......... x.......x",
     "3..3..... ........1 ...3.3... ......... 1........ .....3..3 ......... ......... 3.......3",
     37},
};

class FishCases : public ::testing::TestWithParam<FishCase> {};

TEST_P(FishCases, RowFormFindsTheFirstFishWithItsMarks) {
    const FishCase& c = GetParam();
    const CandidateGrid masks = pictures::digit_picture(c.digit, c.candidates);
    const pictures::Outcome found = pictures::run_all_target_forms(masks, fish_search(c.size));
    EXPECT_EQ(found.result, c.result);
    EXPECT_EQ(marks_picture(found.marks), normalised(c.marks));
}

// Exchanging rows and columns leaves only the column form to find it; it
// removes along rows, left to right, upper row first.
TEST_P(FishCases, ColumnFormFindsTheTransposedFish) {
    const FishCase& c = GetParam();
    const CandidateGrid masks =
        pictures::transposed(pictures::digit_picture(c.digit, c.candidates));
    const pictures::Outcome found = pictures::run_all_target_forms(masks, fish_search(c.size));
    EXPECT_EQ(found.result, pictures::transposed_cell(c.result - 1) + 1);
    const MarkGrid expected = pictures::transposed(pictures::marks_from_picture(c.marks));
    EXPECT_EQ(marks_picture(found.marks), marks_picture(expected));
}

INSTANTIATE_TEST_SUITE_P(Fish, FishCases, ::testing::ValuesIn(kFishCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FishSearch, FishThatRemoveNothingLeaveNoMarks) {
    const char* lonely_fish[] = {
        "xx....... xx....... ......... ......... ......... ......... ......... ......... .........",
        "x..x..... ......... ......... ......... ......... ...x..x.. ......... ......... x.....x..",
    };
    for (int size = 2; size <= 4; ++size)
        for (const char* picture : lonely_fish) {
            const CandidateGrid masks = pictures::digit_picture(3, picture);
            const pictures::Outcome found =
                pictures::run_all_target_forms(masks, fish_search(size));
            EXPECT_EQ(found.result, 0) << "size " << size << "\n" << picture;
            EXPECT_EQ(found.marks, MarkGrid{});
        }
}

// Base lines are tried first, the digit second, and the row form before the
// column form: a 9 in rows 0 and 2 comes before a 1 in rows 1 and 4, and
// both before a column X-Wing of 2 in columns 0 and 1.
TEST(FishSearch, FirstBaseLineThenDigitThenRowsBeforeColumns) {
    CandidateGrid masks{};
    pictures::add_digit(masks, 9,
                        "x..x..... ......... x..x..... ......... ......... x........ ......... "
                        "......... .........");
    pictures::add_digit(masks, 1,
                        "......... .....x.x. ......... ......... .....x.x. ......... ......... "
                        "......... .......x.");
    pictures::add_digit(masks, 2,
                        "......... ......... ......... ......... ......... ......... xx..x.... "
                        "......... xx.......");
    const struct {
        engine::Mask drop;
        int result;
    } steps[] = {{0, 46}, {engine::digit_bit(9), 80}, {engine::digit_bit(1), 59}};
    for (const auto& step : steps) {
        for (auto& mask : masks) mask &= ~step.drop;
        EXPECT_EQ(pictures::run_all_target_forms(masks, fish_search(2)).result, step.result);
    }
}

}  // namespace
