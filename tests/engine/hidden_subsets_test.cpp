/*
 * Checks the hidden pair, triple and quad searches, first on hand-built masks where only row 0
 * varies, then against a plain enumeration of the definition on states read from a puzzle file.
 * Each search needs the unit table that the hidden-single search builds, so table_for runs that
 * search before every call. run seeds the target with the masks and gathers result, marks and
 * target into an Outcome that compares as a whole. A result is the reported cell plus one, or 0
 * when nothing is found.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/singles.h"
#include "engine/subsets.h"
#include "tests/engine/technique_states.h"

namespace {

using engine::CandidateGrid;
using engine::CellGrid;
using engine::MarkGrid;
using engine::Mask;
using engine::UnitTable;

// Unites digit_bit of each listed digit; repeats collapse, and an empty list gives 0.
Mask digits(std::initializer_list<int> list) {
    Mask mask = 0;
    for (const int d : list) mask |= engine::digit_bit(d);
    return mask;
}

// The defaulted equality lets one expectation compare the result, every mark and every target mask
// at once.
struct Outcome {
    int result = 0;
    MarkGrid marks{};
    CandidateGrid target{};
    bool operator==(const Outcome&) const = default;
};

using HiddenSearch = int (*)(const CandidateGrid&, const UnitTable&, CandidateGrid*, MarkGrid*);

// The table as the hidden-single search leaves it for these masks.
UnitTable table_for(const CellGrid& grid, const CandidateGrid& masks) {
    UnitTable table;
    // The search works on copies, so whatever it does to the grid and masks never reaches the
    // caller; only the table it fills is kept.
    CellGrid scratch_grid = grid;
    CandidateGrid scratch_masks = masks;
    engine::find_hidden_single(scratch_grid, scratch_masks, table, false, nullptr);
    return table;
}

Outcome run(HiddenSearch search, const CandidateGrid& masks, const UnitTable& table) {
    Outcome out;
    // The target starts as the masks, so cells the search leaves alone compare equal to the input.
    out.target = masks;
    out.result = search(masks, table, &out.target, &out.marks);
    return out;
}

// Row 0 whose cells 0-8 get the given masks; every other cell holds every
// digit, so no hidden single exists anywhere and the table is valid.
CandidateGrid with_row0(std::initializer_list<Mask> row) {
    CandidateGrid masks;
    masks.fill(engine::kDigitBits);
    int cell = 0;
    // List order is cell order, so the fourth mask goes to cell 3; cells past the list keep
    // kDigitBits.
    for (const Mask mask : row) masks[cell++] = mask;
    return masks;
}

// Holds none of 1-4, so cells given kRest never hold a subset digit in the cases below.
const Mask kRest = digits({5, 6, 7, 8, 9});

// --- hand-made cases ------------------------------------------------------

TEST(HiddenPairs, CellsHoldingOnlyThePairAreNotReported) {
    // Cells 0 and 3 are the only places of 1 and 2 and hold nothing else, so the hidden pair is
    // also bare, removes nothing and gives 0.
    const Mask pair = digits({1, 2});
    const Mask other = digits({3, 4, 5, 6, 7, 8, 9});
    const CandidateGrid bare =
        with_row0({pair, other, other, pair, other, other, other, other, other});
    EXPECT_EQ(run(engine::find_hidden_pairs, bare, table_for({}, bare)).result, 0);

    // Cell 3 also holds 7 and 9, which the pair strips. The result is 1, cell 0 plus one, because
    // a pair reports its first place even when that cell loses nothing.
    const CandidateGrid hidden =
        with_row0({pair, other, other, pair | digits({7, 9}), other, other, other, other, other});
    const Outcome out = run(engine::find_hidden_pairs, hidden, table_for({}, hidden));
    EXPECT_EQ(out.result, 1);
    MarkGrid marks{};
    marks[0] = marks[3] = engine::kMarkTarget;  // both, even the one with nothing to lose
    EXPECT_EQ(out.marks, marks);
    EXPECT_EQ(out.target[3], pair);
    EXPECT_EQ(out.target[0], pair);
}

TEST(HiddenTriples, ReportsTheFirstOfXYZThatLosesAndMarksTheOthersAsPattern) {
    // 1 in cells 3, 5 (x, y); 2 in 1, 3; 3 in 1, 5: z = cell 1, lower than x.
    const CandidateGrid masks = with_row0({kRest, digits({2, 3, 9}), kRest, digits({1, 2}), kRest,
                                           digits({1, 3}), kRest, kRest, kRest});
    const Outcome out = run(engine::find_hidden_triples, masks, table_for({}, masks));
    // Cell 1 is the only cell holding a digit outside 1-3 (the 9), so it alone is a target and is
    // reported as 1 plus one; cells 3 and 5 are pattern.
    EXPECT_EQ(out.result, 2);
    MarkGrid marks{};
    marks[1] = engine::kMarkTarget;
    marks[3] = marks[5] = engine::kMarkPattern;
    EXPECT_EQ(out.marks, marks);
    EXPECT_EQ(out.target[1], digits({2, 3}));
    EXPECT_EQ(out.target[3], digits({1, 2}));
}

TEST(HiddenTriples, CellsHoldingOnlyTheTripleAreNotReported) {
    // These are the same places as the case above, but cell 1 lacks 9, so no cell holds a digit
    // outside the triple and nothing is found.
    const CandidateGrid masks = with_row0(
        {kRest, digits({2, 3}), kRest, digits({1, 2}), kRest, digits({1, 3}), kRest, kRest, kRest});
    EXPECT_EQ(run(engine::find_hidden_triples, masks, table_for({}, masks)).result, 0);
}

TEST(HiddenQuads, FourDigitsConfinedToFourCells) {
    const Mask quad = digits({1, 2, 3, 4});
    // 1 in cells 4, 6 (first two places); 2, 3, 4 spread over 2, 4, 6, 8.
    const CandidateGrid masks = with_row0({kRest, kRest, digits({2, 3, 6}), kRest, digits({1, 2}),
                                           kRest, digits({1, 4}), kRest, digits({3, 4, 5})});
    const Outcome out = run(engine::find_hidden_quads, masks, table_for({}, masks));
    EXPECT_EQ(out.result, 3);  // x = 4 and y = 6 lose nothing; then 2, 8 in unit order
    MarkGrid marks{};
    marks[2] = marks[8] = engine::kMarkTarget;
    marks[4] = marks[6] = engine::kMarkPattern;
    EXPECT_EQ(out.marks, marks);
    EXPECT_EQ(out.target[2], digits({2, 3}));
    EXPECT_EQ(out.target[8], digits({3, 4}));
    EXPECT_EQ(out.target[8] & ~quad, 0u);
    // Any three of 1-4 together occupy all four cells 2, 4, 6 and 8, so these masks hold no
    // triple.
    EXPECT_EQ(run(engine::find_hidden_triples, masks, table_for({}, masks)).result, 0);
}

TEST(HiddenSubsets, ReportNothingWithoutAValidTable) {
    const CandidateGrid masks = with_row0({kRest, digits({2, 3, 9}), kRest, digits({1, 2}), kRest,
                                           digits({1, 3}), kRest, kRest, kRest});
    UnitTable table = table_for({}, masks);
    // Clearing valid must stop each search. The marks, pre-filled with 9, must come back all zero,
    // so the searches clear marks even when they report nothing, and the target must keep every
    // mask.
    table.valid = 0;
    for (const HiddenSearch search :
         {engine::find_hidden_pairs, engine::find_hidden_triples, engine::find_hidden_quads}) {
        MarkGrid marks;
        marks.fill(9);
        CandidateGrid target = masks;
        EXPECT_EQ(search(masks, table, &target, &marks), 0);
        EXPECT_EQ(marks, MarkGrid{});
        EXPECT_EQ(target, masks);
    }
}

// --- against the definition on real states --------------------------------

// The definition, enumerated plainly from the masks: unit u, lowest digit,
// row/column/box, further digits ascending; places counted cell by cell.
Outcome reference_hidden(const CellGrid& grid, const CandidateGrid& masks, int size) {
    Outcome out;
    out.target = masks;
    // d stops at 10 - size so that size - 1 higher digits remain, e.g. 8 for pairs. The loops run
    // unit index, then lowest digit, then row, column, box; this is the order the searches must
    // report in.
    for (int u = 0; u < 9; ++u)
        for (int d = 1; d <= 10 - size; ++d)
            for (const auto kind : {engine::kRow, engine::kColumn, engine::kBox}) {
                const auto& unit = engine::cells_of(kind, u);
                // Gives the positions 0-8 within the unit of empty cells that hold the digit. A
                // digit with fewer than two places, or more than size, yields 0 and cannot join
                // the subset.
                const auto places = [&](int digit) {
                    unsigned bits = 0;
                    for (int i = 0; i < 9; ++i)
                        if (grid[unit[i]] == 0 && (masks[unit[i]] & engine::digit_bit(digit)) != 0)
                            bits |= 1u << i;
                    const int count = std::popcount(bits);
                    return count >= 2 && count <= size ? bits : 0u;
                };
                // Adds further digits in ascending order and unites their places. The first full
                // choice that spans exactly size cells and removes something wins, and the whole
                // reference returns on it.
                std::function<bool(int, int, unsigned, Mask)> choose =
                    [&](int first, int left, unsigned cells, Mask chosen) {
                        if (left == 0) {
                            if (std::popcount(cells) != size) return false;
                            // order puts the two lowest places of d first (x, y), then the other
                            // cells ascending. With d in cells 3 and 5 and a third cell 1, order
                            // is 3, 5, 1.
                            int order[4];
                            const unsigned first_places = places(d);
                            order[0] = std::countr_zero(first_places);
                            order[1] = std::countr_zero(first_places & (first_places - 1));
                            unsigned rest = cells & ~(1u << order[0]) & ~(1u << order[1]);
                            for (int n = 2; n < size; ++n, rest &= rest - 1)
                                order[n] = std::countr_zero(rest);
                            Mask together = 0;
                            for (int n = 0; n < size; ++n) together |= masks[unit[order[n]]];
                            // If the cells hold no digit beyond the chosen ones, there is nothing
                            // to remove.
                            if (engine::popcount9(together) <= size) return false;
                            // Walking backwards lets the last assignment win, so result ends as
                            // the earliest cell in that order that loses a digit. For pairs it is
                            // always x, and every pair cell is a target.
                            for (int n = size - 1; n >= 0; --n) {
                                const int cell = unit[order[n]];
                                const bool others = (masks[cell] & ~chosen) != 0;
                                out.target[cell] &= chosen;
                                out.marks[cell] = size == 2 || others ? engine::kMarkTarget
                                                                      : engine::kMarkPattern;
                                if (size == 2 ? n == 0 : others) out.result = cell + 1;
                            }
                            return true;
                        }
                        for (int e = first; e <= 9; ++e) {
                            const unsigned bits = places(e);
                            if (bits != 0 && choose(e + 1, left - 1, cells | bits,
                                                    chosen | engine::digit_bit(e)))
                                return true;
                        }
                        return false;
                    };
                if (places(d) != 0 && choose(d + 1, size - 1, places(d), engine::digit_bit(d)))
                    return out;
            }
    return out;
}

TEST(HiddenSubsets, AgreeWithTheDefinitionOnRealStates) {
    TECHNIQUE_STATES_OR_SKIP(states, "top1465.txt", 300);
    struct Case {
        const char* name;
        HiddenSearch search;
        int size;
    };
    const Case cases[] = {{"pairs", engine::find_hidden_pairs, 2},
                          {"triples", engine::find_hidden_triples, 3},
                          {"quads", engine::find_hidden_quads, 4}};
    for (const Case& c : cases) {
        int found = 0;
        for (std::size_t s = 0; s < states.size(); ++s) {
            const UnitTable table = table_for(states[s].grid, states[s].masks);
            // The reference ignores the table, so only states whose table is valid are compared.
            if (table.valid != engine::UNIT_TABLE_VALID) continue;
            const Outcome expected = reference_hidden(states[s].grid, states[s].masks, c.size);
            // ASSERT stops at the first mismatch, naming the subset size and the state index.
            ASSERT_EQ(run(c.search, states[s].masks, table), expected) << c.name << ", state " << s;
            found += expected.result != 0;
        }
        // Requiring more than 20 findings keeps the comparison from passing only on states where
        // both sides report nothing.
        EXPECT_GT(found, 20) << c.name << ": too few findings to trust the comparison";
    }
}

}  // namespace
