/*
 * Tests the X-Wing, Swordfish and Jellyfish searches on small drawn candidate pictures, on their
 * transposes, and against a brute-force reference over real solver states. The three searches
 * share a FishTable that the larger searches read after find_x_wing, so find_fish_of_size calls
 * them smallest first and expects each smaller one to find nothing. A search returns one more than
 * the first cell it removes a candidate from, or 0. It leaves intersection marks on the fish's
 * corners and target marks on its removals. fish_search wraps one size as a pictures::Search so
 * that run_all_target_forms can drive it.
 */
#include "engine/fish.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <ostream>
#include <string>

#include "tests/engine/candidate_pictures.h"
#include "tests/engine/technique_states.h"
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
    // Each call starts from a new table, so one case's contents never carry into the next.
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
        // build_fish_table returns 1 and must overwrite every slot the loops below read, whatever
        // was there before.
        ASSERT_EQ(engine::build_fish_table(masks, table), 1);
        // Layout for one line and digit: row counts from slot 0, column counts from 81, row place
        // bitmasks from 162 and column place bitmasks from 243, each block of 81 indexed by 9 *
        // line + digit - 1.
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

// One drawn case: candidates is nine space-separated rows for a single digit, marks uses the same
// layout, and result is the expected return value, one more than the first removal's cell.
struct FishCase {
    const char* name;
    int size;
    int digit;
    const char* candidates;
    const char* marks;  // corners 3, removals 1
    int result;
};

// Lets gtest print a case by its name rather than by its raw fields.
void PrintTo(const FishCase& c, std::ostream* out) {
    *out << c.name;
}

// Each result is the first removal's cell plus one. 68 is cell 67 (row 7, column 4), chosen over
// the lower cell 26 because column 4 is covered before column 8. 20 is cell 19, and 37 is cell 36
// (row 4, column 0), ahead of cell 17 in column 8.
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
    // The expected result is turned back into a cell, transposed and shifted up again: 68 is cell
    // 67 (row 7, column 4), which becomes cell 43 and so 44.
    EXPECT_EQ(found.result, pictures::transposed_cell(c.result - 1) + 1);
    const MarkGrid expected = pictures::transposed(pictures::marks_from_picture(c.marks));
    EXPECT_EQ(marks_picture(found.marks), marks_picture(expected));
}

INSTANTIATE_TEST_SUITE_P(Fish, FishCases, ::testing::ValuesIn(kFishCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FishSearch, FishThatRemoveNothingLeaveNoMarks) {
    // Each picture holds the 3 only at the corners of the one fish it draws, so no search of any
    // size has a removal to report.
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
            // The marks must come back all zero as well: a fish without removals leaves no corner
            // marks behind.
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
        // Drops accumulate, so each step still lacks every digit dropped before it.
        for (auto& mask : masks) mask &= ~step.drop;
        EXPECT_EQ(pictures::run_all_target_forms(masks, fish_search(2)).result, step.result);
    }
}

// Reference from the definition, cell by cell without the table: base lines
// as ascending tuples, the digit chosen after the first, row form first.
pictures::Outcome reference_fish(const CandidateGrid& masks, int size) {
    pictures::Outcome out;
    // Row form first, with rows as bases and columns as covers; the second pass swaps them.
    for (const bool columns : {false, true}) {
        const auto cell = [columns](int base, int cover) {
            // Base 2 with cover 5 is cell 23 in row form and cell 47 in column form.
            return columns ? 9 * cover + base : 9 * base + cover;
        };
        for (int first = 0; first < 9; ++first)
            for (unsigned d = 1; d <= 9; ++d) {
                const engine::Mask bit = engine::digit_bit(d);
                // Bit cover is set when that cover line of the base holds the digit.
                const auto places = [&](int base) {
                    unsigned set = 0;
                    for (int cover = 0; cover < 9; ++cover)
                        if (masks[cell(base, cover)] & bit) set |= 1u << cover;
                    return set;
                };
                const auto fits = [&](int base) {
                    // A base qualifies with 2 to size places, so an X-Wing base has exactly two.
                    return std::popcount(places(base)) >= 2 && std::popcount(places(base)) <= size;
                };
                // Picks the remaining bases in ascending order after from. When none are left it
                // tests the chosen set, and a true result ends every enclosing loop.
                const std::function<bool(int, int, unsigned)> choose = [&](int from, int left,
                                                                           unsigned bases) {
                    if (left > 0) {
                        for (int base = from; base < 9; ++base)
                            if (fits(base) && choose(base + 1, left - 1, bases | 1u << base))
                                return true;
                        return false;
                    }
                    unsigned covers = 0;
                    for (int base = 0; base < 9; ++base)
                        if (bases >> base & 1u) covers |= places(base);
                    // A fish exists only when the bases' places span exactly size covers; rows
                    // with places {0,3}, {3,6} and {0,6} span three columns, a Swordfish.
                    if (std::popcount(covers) != size) return false;
                    // Reset for each chosen set, since a set without removals returns false after
                    // it has written marks.
                    out.marks = {};
                    int removed = -1;
                    // Covers in the outer loop and bases in the inner one give the search's
                    // removal order: in row form, down column 4 before column 8.
                    for (int cover = 0; cover < 9; ++cover)
                        for (int base = 0; base < 9; ++base) {
                            const int k = cell(base, cover);
                            if ((covers >> cover & 1u) == 0 || (masks[k] & bit) == 0) continue;
                            if (bases >> base & 1u) {
                                out.marks[k] = engine::kMarkIntersection;
                            } else {
                                out.marks[k] = engine::kMarkTarget;
                                if (removed < 0) removed = k;
                            }
                        }
                    // removed stays -1 without removals, which gives result 0 and false.
                    out.result = removed + 1;
                    return removed >= 0;
                };
                // The first base is the outer loop and the digit the inner one, so a lower first
                // base beats a lower digit.
                if (fits(first) && choose(first + 1, size - 1, 1u << first)) return out;
            }
    }
    // No fish in either form gives result 0 and empty marks, discarding any marks written by
    // failed sets.
    return {};
}

TEST(FishSearch, AgreesWithTheDefinitionOnRealStates) {
    TECHNIQUE_STATES_OR_SKIP(states, "top1465.txt", 300);
    // Indexed by size, so slots 0 and 1 stay unused.
    int found[5] = {};
    for (std::size_t s = 0; s < states.size(); ++s) {
        const CandidateGrid& masks = states[s].masks;
        engine::FishTable table;  // built by X-Wing, read by the bigger fish
        MarkGrid marks;
        // Sizes run smallest first because the X-Wing call builds the table. Unlike
        // find_fish_of_size, the larger sizes run and are compared even after an X-Wing has fired.
        for (int size = 2; size <= 4; ++size) {
            const int result = size == 2   ? engine::find_x_wing(masks, marks, nullptr, table)
                               : size == 3 ? engine::find_swordfish(masks, marks, nullptr, table)
                                           : engine::find_jellyfish(masks, marks, nullptr, table);
            const pictures::Outcome expected = reference_fish(masks, size);
            ASSERT_EQ(result, expected.result) << "size " << size << ", state " << s;
            ASSERT_EQ(marks_picture(marks), marks_picture(expected.marks))
                << "size " << size << ", state " << s;
            found[size] += result != 0;
        }
    }
    // The lower bounds keep the comparison from passing on a data set where the searches return
    // nothing but zeros.
    EXPECT_GT(found[2], 100) << "too few X-Wings to trust the comparison";
    EXPECT_GT(found[3], 100) << "too few Swordfish to trust the comparison";
    EXPECT_GT(found[4], 100) << "too few Jellyfish to trust the comparison";
}

}  // namespace
