/*
 * Checks the locked-candidates search on single-digit patterns made by striking one digit from a
 * full grid, and against a cell-level statement of the definition on real states. run seeds the
 * target with the masks and gathers result, marks and target into an Outcome compared as a whole;
 * the result is the first cell that loses the digit, plus one. The reference walks the boxes in
 * order. Within a box it tries pointing along rows, then columns, then claiming, and stops at the
 * first finding, which fixes the order the search must report in.
 */
#include "engine/locked_candidates.h"

#include <gtest/gtest.h>

#include "tests/engine/technique_states.h"

namespace {

using engine::CandidateGrid;
using engine::MarkGrid;
using engine::Mask;

// Pattern marks the rest of the box or line, intersection marks the cells holding the digit where
// box and line meet, and target marks the cells that lose the digit.
constexpr auto kMarkTarget = engine::kMarkTarget;
constexpr auto kMarkPattern = engine::kMarkPattern;
constexpr auto kMarkIntersection = engine::kMarkIntersection;

CandidateGrid all_digits() {
    CandidateGrid masks;
    masks.fill(engine::kDigitBits);
    return masks;
}

void strike(CandidateGrid& masks, std::initializer_list<int> cells, int digit) {
    // Removes one digit from each listed cell; the other digits stay.
    for (const int cell : cells) masks[cell] &= ~engine::digit_bit(digit);
}

struct Outcome {
    int result = 0;
    MarkGrid marks{};
    CandidateGrid target{};
    bool operator==(const Outcome&) const = default;
};

Outcome run(const CandidateGrid& masks) {
    // The target starts as the masks so untouched cells compare equal; find_locked_candidates
    // takes marks before target.
    Outcome out;
    out.target = masks;
    out.result = engine::find_locked_candidates(masks, &out.marks, &out.target);
    return out;
}

// Every cell of box b marked 2, then the listed changes.
MarkGrid box_marks(int box, std::initializer_list<std::pair<int, std::uint32_t>> changes) {
    MarkGrid marks{};
    for (const std::uint8_t cell : engine::box_cells[box]) marks[cell] = kMarkPattern;
    // Changes are applied after the box fill, so they override box cells and can also add cells
    // outside the box.
    for (const auto& [cell, code] : changes) marks[cell] = code;
    return marks;
}

// --- hand-made cases ------------------------------------------------------

TEST(LockedCandidates, PointingThatRemovesOnlyFromCellZeroReportsOne) {
    CandidateGrid masks = all_digits();
    strike(masks, {12, 13, 14, 21, 22, 23}, 5);  // box 1: 5 only in row 0
    strike(masks, {1, 2, 6, 7, 8}, 5);           // row 0 outside box 1: only cell 0 left
    const Outcome out = run(masks);
    // Cell 0 is the only cell of row 0 outside box 1 that still holds 5, so the result is 1; cells
    // 3-5 are where row 0 meets box 1.
    EXPECT_EQ(out.result, 1);
    EXPECT_EQ(out.marks, box_marks(1, {{0, kMarkTarget},
                                       {3, kMarkIntersection},
                                       {4, kMarkIntersection},
                                       {5, kMarkIntersection}}));
    EXPECT_EQ(out.target[0], engine::kDigitBits & ~engine::digit_bit(5));

    MarkGrid marks;
    // The marks start uninitialised and the target is null. Matching out.marks means the search
    // writes every mark itself, and a null target leaves the result unchanged.
    EXPECT_EQ(engine::find_locked_candidates(masks, &marks, nullptr), 1);
    EXPECT_EQ(marks, out.marks);
}

TEST(LockedCandidates, PointingAlongAColumnWalksTopToBottom) {
    CandidateGrid masks = all_digits();
    strike(masks, {30, 32, 39, 41, 48, 50}, 2);  // box 4: 2 only in column 4
    strike(masks, {4}, 2);                       // the upper part starts at cell 13
    const Outcome out = run(masks);
    // Outside box 4, column 4 still holds 2 in cells 13, 22, 58, 67 and 76; with cell 4 struck,
    // the first of these is 13, giving 14.
    EXPECT_EQ(out.result, 14);
    EXPECT_EQ(out.marks, box_marks(4, {{13, kMarkTarget},
                                       {22, kMarkTarget},
                                       {58, kMarkTarget},
                                       {67, kMarkTarget},
                                       {76, kMarkTarget},
                                       {31, kMarkIntersection},
                                       {40, kMarkIntersection},
                                       {49, kMarkIntersection}}));
}

TEST(LockedCandidates, LoneCellPointsAlongItsRowFirst) {
    CandidateGrid masks = all_digits();
    strike(masks, {30, 31, 39, 40, 41, 48, 49, 50}, 6);  // box 4: 6 only in cell 32
    // Cell 32 alone holds 6 in box 4, so the digit is confined to row 3 and to column 5 at once;
    // rows are tried first.
    const Outcome out = run(masks);
    EXPECT_EQ(out.result, 28);  // row 3 from cell 27, not column 5 from cell 5
    EXPECT_EQ(out.marks[27], kMarkTarget);
    EXPECT_EQ(out.marks[5], 0u);
}

TEST(LockedCandidates, ClaimingClearsTheRestOfTheBox) {
    CandidateGrid masks = all_digits();
    strike(masks, {3, 4, 5, 6, 7, 8}, 7);  // row 0: 7 only inside box 0
    const Outcome out = run(masks);
    // Box 0 holds 7 in all three of its rows and columns, so no pointing applies there. Claiming
    // then removes 7 from box 0's rows 1-2.
    EXPECT_EQ(out.result, 10);  // first in box order to lose it
    MarkGrid marks =
        box_marks(0, {{0, kMarkIntersection}, {1, kMarkIntersection}, {2, kMarkIntersection}});
    for (const int cell : {3, 4, 5, 6, 7, 8}) marks[cell] = kMarkPattern;
    for (const int cell : {9, 10, 11, 18, 19, 20}) marks[cell] = kMarkTarget;
    EXPECT_EQ(out.marks, marks);
    EXPECT_EQ(out.target[20], engine::kDigitBits & ~engine::digit_bit(7));
    // Intersection cells keep the digit.
    EXPECT_EQ(out.target[0], engine::kDigitBits);
}

TEST(LockedCandidates, ClaimingTakesDigitsBeforeLineKinds) {
    CandidateGrid masks = all_digits();
    strike(masks, {3, 4, 5, 6, 7, 8}, 7);        // row 0 claims 7 for box 0
    strike(masks, {29, 38, 47, 56, 65, 74}, 3);  // column 2 claims 3 for box 0
    const Outcome out = run(masks);
    EXPECT_EQ(out.result, 1);  // digit 3 first: cell 0 loses it
    // Column 2 meets box 0 in cells 2, 11 and 20; row 0 stays unmarked because only the finding
    // for digit 3 is reported.
    EXPECT_EQ(out.marks[2], kMarkIntersection);
    EXPECT_EQ(out.marks[29], kMarkPattern);
    EXPECT_EQ(out.marks[3], 0u);
}

// --- against the definition on real states --------------------------------

// The definition at cell level, for one box: pointing along rows, then along
// columns, then claiming; digits ascending in each.
bool reference_box(const CandidateGrid& masks, int box, Outcome& out) {
    const auto& cells = engine::box_cells[box];
    const auto line_of = [](int cell, int kind) {
        return kind == engine::kRow ? engine::row_of(cell) : engine::column_of(cell);
    };
    const auto holds = [&](int cell, int d) { return (masks[cell] & engine::digit_bit(d)) != 0; };
    const auto in_box = [&](int cell) { return engine::box_of_cell[cell] == box; };
    for (const auto kind : {engine::kRow, engine::kColumn})
        for (int d = 1; d <= 9; ++d) {
            // Counts each change of line between cells holding d. Box cells run row by row, so
            // lines is 1 only when every holder shares one line, and 0 when none holds d.
            int lines = 0, line = -1;
            for (int i = 0; i < 9; ++i) {
                const int cell = cells[i];
                if (!holds(cell, d) || line_of(cell, kind) == line) continue;
                ++lines, line = line_of(cell, kind);
            }
            if (lines != 1) continue;
            // Cells of that line outside the box that hold d lose it and become targets; first
            // keeps the earliest in line order, which becomes the result.
            int first = -1;
            for (const int cell : engine::cells_of(kind, line))
                if (!in_box(cell) && holds(cell, d)) {
                    if (first < 0) first = cell;
                    out.marks[cell] = kMarkTarget;
                    out.target[cell] &= ~engine::digit_bit(d);
                }
            // A confined digit with nothing to remove outside the box is passed over for the next
            // digit or kind.
            if (first < 0) continue;
            for (const int cell : cells)
                out.marks[cell] = line_of(cell, kind) == line && holds(cell, d) ? kMarkIntersection
                                                                                : kMarkPattern;
            out.result = first + 1;
            return true;
        }
    // Claiming loops over digits before kinds, so a column claim for digit 3 beats a row claim for
    // digit 7.
    for (int d = 1; d <= 9; ++d)
        for (const auto kind : {engine::kRow, engine::kColumn})
            for (int i = 0; i < 3; ++i) {
                // Cells 0, 3 and 6 of the box start its three rows; cells 0, 1 and 2 start its
                // three columns.
                const int line = line_of(cells[i * (kind == engine::kRow ? 3 : 1)], kind);
                bool inside = false, elsewhere = false, outside = false;
                for (const int cell : cells)
                    (line_of(cell, kind) == line ? inside : elsewhere) |= holds(cell, d);
                for (const int cell : engine::cells_of(kind, line))
                    outside |= !in_box(cell) && holds(cell, d);
                // A claim needs d on the line inside the box, d elsewhere in the box to remove,
                // and d nowhere on the line outside the box.
                if (!inside || !elsewhere || outside) continue;
                // The whole line is marked pattern first; the box loop then overwrites the three
                // cells the line shares with the box.
                for (const int cell : engine::cells_of(kind, line)) out.marks[cell] = kMarkPattern;
                int first = -1;
                for (const int cell : cells) {
                    if (!holds(cell, d)) {
                        out.marks[cell] = kMarkPattern;
                    } else if (line_of(cell, kind) == line) {
                        out.marks[cell] = kMarkIntersection;
                    } else {
                        out.marks[cell] = kMarkTarget;
                        out.target[cell] &= ~engine::digit_bit(d);
                        if (first < 0) first = cell;
                    }
                }
                // first is always set here, since elsewhere guarantees that some box cell off the
                // line holds d.
                out.result = first + 1;
                return true;
            }
    return false;
}

Outcome reference_locked(const CandidateGrid& masks) {
    Outcome out;
    out.target = masks;
    // The first box with any finding ends the search.
    for (int box = 0; box < 9; ++box)
        if (reference_box(masks, box, out)) break;
    return out;
}

TEST(LockedCandidates, AgreesWithTheDefinitionOnRealStates) {
    TECHNIQUE_STATES_OR_SKIP(states, "top1465.txt", 300);
    int found = 0;
    for (std::size_t s = 0; s < states.size(); ++s) {
        const Outcome expected = reference_locked(states[s].masks);
        ASSERT_EQ(run(states[s].masks), expected) << "state " << s;
        found += expected.result != 0;
    }
    // Requiring more than 100 findings keeps agreement from resting on states where neither side
    // reports anything.
    EXPECT_GT(found, 100);
}

}  // namespace
