/*
 * Tests simple colouring for a single digit. build_conjugate_pairs records, for each digit and
 * cell, its partner in every row, column and box where the digit has exactly two places.
 * colour_chain walks those links and labels cells alternately A and B, and find_colors runs this
 * over the digits to report a verdict with marks and removals. Each job gets a work area filled
 * with junk bytes, so nothing may rely on it starting cleared. Case tables check drawn marks and,
 * through run_all_target_forms, agreement between report-only and removing runs.
 */
#include "engine/colouring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "tests/engine/candidate_pictures.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CandidateGrid;
using engine::ColourArea;
using engine::MarkGrid;

// A work area as a job finds it: left over from anything before.
std::unique_ptr<ColourArea> stale_area() {
    auto area = std::make_unique<ColourArea>();
    // Setting every byte to 0x77 means a field read before it is written gives a wrong answer
    // instead of a convenient zero.
    std::memset(area.get(), 0x77, sizeof(ColourArea));
    return area;
}

pictures::Search colors_search() {
    return [](const CandidateGrid& masks, CandidateGrid* target, MarkGrid& marks) {
        // Each call builds a fresh stale area, so no run can see what an earlier run left behind.
        return engine::find_colors(masks, *stale_area(), target, &marks);
    };
}

// Recomputes each unit's places for digit d from the masks alone, over up to 100 data-set puzzles.
// A partner must be set only in units with exactly two places. The returned count must equal the
// number of such units. A cell's state is none without the digit, paired if it is in any two-place
// unit, and unpaired otherwise.
TEST(ConjugatePairs, RecordTheUnitsWhereADigitHasTwoPlaces) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(puzzles, "top1465.txt", 100);
    auto area = stale_area();
    for (const auto& entry : puzzles) {
        CandidateGrid masks;
        engine::compute_candidates(entry.puzzle, masks);
        for (int d = 1; d <= 9; ++d) {
            const int pairs = engine::build_conjugate_pairs(d, masks, *area);
            const engine::ColourCell* cells = area->cells[d - 1];
            int expected_pairs = 0;
            bool paired[engine::kCellCount] = {};
            for (int unit = 0; unit < 27; ++unit) {
                int places[9], count = 0;
                for (const int k : engine::unit_cells[unit])
                    if (masks[k] & engine::digit_bit(d)) places[count++] = k;
                for (int i = 0; i < count; ++i) {
                    // Units 0-8 are rows, 9-17 columns and 18-26 boxes, so the partner field read
                    // follows the unit's range.
                    const std::uint16_t partner = unit < 9    ? cells[places[i]].row_partner
                                                  : unit < 18 ? cells[places[i]].column_partner
                                                              : cells[places[i]].box_partner;
                    EXPECT_EQ(partner, count == 2 ? places[1 - i] : engine::kColourNone);
                    paired[places[i]] |= count == 2;
                }
                expected_pairs += count == 2;
            }
            EXPECT_EQ(pairs, expected_pairs);
            for (int k = 0; k < engine::kCellCount; ++k)
                EXPECT_EQ(cells[k].state, (masks[k] & engine::digit_bit(d)) == 0
                                              ? engine::kColourNone
                                          : paired[k] ? engine::kColourPaired
                                                      : engine::kColourUnpaired);
        }
    }
}

// Digit 4 at cells 3, 7, 14, 22, 41, 43: the pairs of row 0, row 4, column 5
// and column 7 form one chain; box 1 holds three 4s, two of them colour A.
constexpr const char* kWrapInBox =
    "...x...x. .....x... ....x.... ......... .....x.x. ......... ......... ......... .........";

TEST(ColourChain, ColoursAlternatelyAlongThePairsAndVisitsEachCellOnce) {
    const CandidateGrid masks = pictures::digit_picture(4, kWrapInBox);
    auto area = stale_area();
    ASSERT_EQ(engine::build_conjugate_pairs(4, masks, *area), 4);
    // Labels are cleared and cell 3 seeded with chain 1, colour A before walking, which is the
    // state colour_chain expects at a chain's start.
    std::fill(std::begin(area->labels), std::end(area->labels), std::uint16_t{0});
    area->labels[3] = 1 | engine::kColourA;
    EXPECT_EQ(engine::colour_chain(4, 3, *area), 0);
    const std::uint16_t a = 1 | engine::kColourA, b = 1 | engine::kColourB;
    // Trace: 3-7 pair in row 0, 7-43 in column 7, 43-41 in row 4 and 41-14 in column 5, so labels
    // alternate A, B, A, B, A. Cell 22 belongs to no pair and keeps label 0 and state unpaired;
    // cells[3] is digit 4's slice.
    for (const auto& [cell, label] :
         {std::pair{3, a}, {7, b}, {43, a}, {41, b}, {14, a}, {22, 0}}) {
        EXPECT_EQ(area->labels[cell], label) << "cell " << cell;
        EXPECT_EQ(area->cells[3][cell].state,
                  label ? engine::kColourVisited : engine::kColourUnpaired);
    }
    // A visited cell, and a cell without a colour, colour nothing more.
    area->labels[7] = 0;
    EXPECT_EQ(engine::colour_chain(4, 3, *area), 0);
    EXPECT_EQ(area->labels[7], 0);
    // Cell 7 is reset to paired with no label; walking from it marks it visited but gives it no
    // colour, because the walk copies the start's label.
    area->cells[3][7].state = engine::kColourPaired;
    EXPECT_EQ(engine::colour_chain(4, 7, *area), 0);
    EXPECT_EQ(area->labels[7], 0);
    EXPECT_EQ(area->cells[3][7].state, engine::kColourVisited);
}

struct ColorsCase {
    const char* name;
    int digit;
    const char* candidates;
    const char* marks;  // false cells 1, the rest of the chain 2 (colour A) or 3 (colour B)
    int result;
};

// Gives each parameter a readable name in failure output instead of a byte dump.
void PrintTo(const ColorsCase& c, std::ostream* out) {
    *out << c.name;
}

const ColorsCase kColorsCases[] = {
    {"wrap_in_a_box_removes_every_colour_a_cell", 4, kWrapInBox,
     "...1...3. .....1... ......... ......... .....3.1. ......... ......... ......... .........",
     4},
    // Cell 10 is no pair's member; it sees colour A in box 0 and colour B in column 1.
    {"trap_removes_a_cell_seeing_both_colours", 6,
     "x...x.... .x....... ..x...... ......... .x..x.... ......... ......... .x....... .........",
     "2...3.... .1....... ......... ......... .3..2.... ......... ......... ......... .........",
     11},
    // Five pairs in a ring: the cell the ring closes on has to take both colours.
    {"cell_of_both_colours_is_false", 3,
     "......... .x..x.... ......... ......... ....x.... .x...x... ......... ......... .........",
     "......... .1..3.... ......... ......... ....2.... .1...3... ......... ......... .........",
     11},
    // Colour B repeats in row 4, colour A in box 8: rows are tested first.
    {"row_wrap_before_box_wrap", 7,
     "........x ......... .....x... ......... ...xx..x. x........ ......xx. ......... ...x..x..",
     "......... ......... ......... ......... ...21..1. ......... ......12. ......... ...1..2..",
     41},
};

class ColorsCases : public ::testing::TestWithParam<ColorsCase> {};

TEST_P(ColorsCases, FindsTheFirstVerdictWithItsMarks) {
    const ColorsCase& c = GetParam();
    // The result and marks come from the separate-target run, which run_all_target_forms has
    // already compared with the other two forms.
    const CandidateGrid masks = pictures::digit_picture(c.digit, c.candidates);
    const pictures::Outcome found = pictures::run_all_target_forms(masks, colors_search());
    EXPECT_EQ(found.result, c.result);
    EXPECT_EQ(pictures::marks_picture(found.marks), pictures::normalised(c.marks));

    // Without marks the search only answers 1, and still removes the same.
    CandidateGrid target = masks;
    // Without a mark grid the result is 1 for any finding, yet the removals still equal those of
    // the marked run.
    EXPECT_EQ(engine::find_colors(masks, *stale_area(), &target, nullptr), 1);
    EXPECT_EQ(target, found.target);
    EXPECT_EQ(engine::find_colors(masks, *stale_area(), nullptr, nullptr), 1);
}

// Each instance is named after its case, so a failure names the pattern directly.
INSTANTIATE_TEST_SUITE_P(Colors, ColorsCases, ::testing::ValuesIn(kColorsCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Cells 0 and 4 give digit 2 one pair in row 0. A lone pair is skipped before colouring, so the
// chain count stays 0 and both cells stay paired rather than visited.
TEST(Colors, SkipsADigitWithOnePairOnly) {
    const CandidateGrid masks =
        pictures::digit_picture(2,
                                "x...x.... ......... ......... ......... ......... ......... "
                                "......... ......... .........");
    auto area = stale_area();
    EXPECT_EQ(pictures::run_all_target_forms(masks, colors_search()).result, 0);
    EXPECT_EQ(engine::find_colors(masks, *area, nullptr, nullptr), 0);
    EXPECT_EQ(area->chains[1], 0);
    EXPECT_EQ(area->most_chains, 0);
    EXPECT_EQ(area->cells[1][0].state, engine::kColourPaired) << "the pair was never coloured";
}

// Digit 8 has two pairs sharing no unit, so two chains and chains[7] is 2. Digit 1 has a single
// pair and is skipped, leaving chains[0] at 0. most_chains holds the largest per-digit count, and
// with no finding every mark is cleared to zero.
TEST(Colors, CountsTheChainsOfEachDigitWhenNothingIsFound) {
    // Two pairs of 8 in rows 0 and 8, each pair across two boxes.
    CandidateGrid masks =
        pictures::digit_picture(8,
                                ".x..x.... ......... ......... ......... ......... ......... "
                                "......... ......... ..x....x.");
    pictures::add_digit(masks, 1,
                        "x...x.... ......... ......... ......... ......... ......... ......... "
                        "......... .........");
    auto area = stale_area();
    MarkGrid marks;
    marks.fill(99);
    EXPECT_EQ(engine::find_colors(masks, *area, nullptr, &marks), 0);
    EXPECT_EQ(marks, MarkGrid{});
    EXPECT_EQ(area->chains[7], 2);
    EXPECT_EQ(area->chains[0], 0);
    for (int d : {2, 3, 4, 5, 6, 7, 9}) EXPECT_EQ(area->chains[d - 1], 0);
    EXPECT_EQ(area->most_chains, 2);
}

}  // namespace
