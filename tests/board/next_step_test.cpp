// The step and hint service on hand-made boards: the hint order, result codes,
// marks and colours, report versus apply, and the conflict cases.
#include "board/next_step.h"

#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;
namespace code = board::step_code;

constexpr std::string_view kEmpty(
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000");
// Cell 9 holds a naked 9; placing it leaves cell 18 without a candidate.
constexpr std::string_view kSingleThenDeadEnd(
    "123456780456781230000000000000000000000000000000000000000000000000000000000000000");

// Expected hint colours for target, pattern and no-candidate marks.
constexpr std::int32_t kTargetColour = board::rgb(252, 252, 0);
constexpr std::int32_t kPatternColour = board::rgb(0, 252, 252);
constexpr std::int32_t kNoCandidateColour = board::rgb(51, 51, 252);

class NextStep : public BoardFixture {
  protected:
    // Runs NextStep with the fixture's marks and all_singles false. The chosen cell is written to
    // cell_out if given, otherwise to the member cell.
    int step(bool apply, int* cell_out = nullptr) {
        return board.NextStep(cell_out != nullptr ? cell_out : &cell, apply, false, &marks);
    }
    // Clears the given digit bits from one cell's shown mask and leaves its other bits.
    void remove_candidates(int cell_number, engine::Mask digits) {
        puzzle.CURTIP[cell_number] =
            puzzle.CURTIP[cell_number] & ~static_cast<std::int32_t>(digits);
    }
    // An empty board whose shown candidates hold a naked pair {1,2} in cells 1-2.
    void load_naked_pair() {
        load(kEmpty);
        puzzle.CURTIP[1] = puzzle.CURTIP[2] = 0x3;
        // The snapshot puts the edited masks into the history, so undoing the next applied step
        // returns to them.
        board.Snapshot();
    }
    // The low nine bits, one per digit, are the shown candidates.
    std::int32_t shown(int cell_number) const { return puzzle.CURTIP[cell_number] & 0x1FF; }

    int cell = 0;
    engine::MarkGrid marks{};
};

TEST(HintColours, EachMarkCodeHasItsColour) {
    // Mark codes 0, 6, 7 and 9 map to no colour.
    const std::pair<std::uint32_t, std::int32_t> table[] = {
        {0, 0},        {1, 64764}, {2, 16579584}, {3, 16554492}, {4, 6749286},
        {5, 16554342}, {6, 0},     {7, 0},        {8, 16528179}, {9, 0}};
    for (const auto& [mark, colour] : table) EXPECT_EQ(board::hint_colour_of(mark), colour) << mark;
}

TEST_F(NextStep, EmptyBoardFindsNothingAndClearsTheHintColours) {
    load(kEmpty);
    // A hint colour set before the search is cleared even when nothing is found, and cell stays 0.
    board.SetHintColour(40, kTargetColour);
    EXPECT_EQ(step(false), code::kNothing);
    EXPECT_EQ(cell, 0);
    for (int k = 1; k <= board::kCells; ++k) EXPECT_EQ(board.hint_colour(k), 0) << k;
}

TEST_F(NextStep, WithoutACellOutputNothingIsSearched) {
    load(kSingleThenDeadEnd);
    board.SetHintColour(9, kTargetColour);
    // With no cell output NextStep returns kNothing at once and places nothing, yet it still
    // clears the hint colours.
    EXPECT_EQ(board.NextStep(nullptr, true, false), code::kNothing);
    EXPECT_EQ(val.V[9], 0);
    EXPECT_EQ(board.hint_colour(9), 0);
}

TEST_F(NextStep, RepeatedDigitIsAConflictBeforeAnySearch) {
    load(kSingleThenDeadEnd);
    board.SetHintColour(9, kTargetColour);
    // Cells 71 and 81 both lie in box 9. Both modes report kConflict, leave cell at 77, place
    // nothing and clear the hint colours.
    val.V[71] = val.V[81] = 1;  // a repeated 1 in box 9
    cell = 77;
    for (const bool all_singles : {false, true}) {
        EXPECT_EQ(board.NextStep(&cell, true, all_singles), code::kConflict);
        EXPECT_EQ(cell, 77);
        EXPECT_EQ(val.V[9], 0);
        EXPECT_EQ(board.hint_colour(9), 0);
    }
}

TEST_F(NextStep, NakedSingleIsReportedThenPlacedThenTheDeadEndShows) {
    load(kSingleThenDeadEnd);
    // Without apply the single is only reported. Cell 9 is marked as target at index 8, since
    // marks are 0-based, and is coloured and focused; its value stays empty.
    EXPECT_EQ(step(false), code::kNakedSingle);
    EXPECT_EQ(cell, 9);
    EXPECT_EQ(val.V[9], 0);
    EXPECT_EQ(marks[8], engine::kMarkTarget);
    EXPECT_EQ(board.hint_colour(9), kTargetColour);
    EXPECT_EQ(board.current_cell(), 9);

    const int records = board.undo_list().size();
    // Applying places the 9, refreshes the computed masks so cell 18 has none left, and adds one
    // undo record.
    EXPECT_EQ(step(true), code::kNakedSingle);
    EXPECT_EQ(val.V[9], 9);
    EXPECT_EQ(puzzle.ORGTIP[18], 0);  // the board was refreshed
    EXPECT_EQ(board.undo_list().size(), records + 1);

    // The next search reports empty cell 18 as a conflict with the no-candidate mark, and the old
    // target colour is cleared.
    EXPECT_EQ(step(false), code::kConflict);
    EXPECT_EQ(cell, 18);
    EXPECT_EQ(marks[17], engine::kMarkNoCandidate);
    EXPECT_EQ(board.hint_colour(18), kNoCandidateColour);
    EXPECT_EQ(board.hint_colour(9), 0);
}

TEST_F(NextStep, HiddenSingleComesAfterTheNakedSingles) {
    load(kEmpty);
    // Digit 5 only in cell 3 of row 1; no cell has a single candidate.
    for (int k = 1; k <= 9; ++k)
        if (k != 3) remove_candidates(k, engine::digit_bit(5));
    // Every cell keeps at least two candidates, so no naked single exists and the hidden single in
    // cell 3 is placed.
    EXPECT_EQ(step(true), code::kHiddenSingle);
    EXPECT_EQ(cell, 3);
    EXPECT_EQ(val.V[3], 5);
    EXPECT_EQ(board.hint_colour(3), kTargetColour);
}

TEST_F(NextStep, NakedPairIsReportedWithItsMarksAndRemovedOnlyWhenApplied) {
    load_naked_pair();
    EXPECT_EQ(step(false), code::kNakedPairs);
    // The reported cell is 3, the first target. Cells 1-2 carry the pattern mark and 3-9 the
    // target mark, and their masks stay unchanged until the step is applied.
    EXPECT_EQ(cell, 3);
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(marks[k - 1], k <= 2 ? engine::kMarkPattern : engine::kMarkTarget) << k;
        EXPECT_EQ(board.hint_colour(k), k <= 2 ? kPatternColour : kTargetColour) << k;
        EXPECT_EQ(shown(k), k <= 2 ? 0x3 : 0x1FF) << k;
    }
    EXPECT_EQ(board.hint_colour(10), 0);

    EXPECT_EQ(step(true), code::kNakedPairs);
    // Applying removes 1 and 2 (0x3) from cells 3-9, leaving 0x1FC, while cell 10 keeps all nine.
    for (int k = 3; k <= 9; ++k) EXPECT_EQ(shown(k), 0x1FC) << k;
    EXPECT_EQ(shown(10), 0x1FF);
}

TEST_F(NextStep, CandidatesOffSearchesOnlySinglesAndKeepsTheLastHint) {
    load_naked_pair();
    ASSERT_EQ(step(false), code::kNakedPairs);
    // With candidates hidden the search finds nothing. Cell stays 0 and the colours of the last
    // naked-pair hint remain.
    puzzle.SHOWTIP = 0;
    cell = 0;
    EXPECT_EQ(step(true), code::kNothing);
    EXPECT_EQ(cell, 0);
    EXPECT_EQ(board.hint_colour(1), kPatternColour);
    EXPECT_EQ(board.hint_colour(3), kTargetColour);
    EXPECT_EQ(puzzle.CURTIP[3], board::kAllCandidates);
}

TEST_F(NextStep, HiddenPairComesBeforeAnEarlierLockedCandidate) {
    load(kEmpty);
    // Box 1 holds 9 only in row 1: a pointing 9 that clears cells 4-9.
    for (const int k : {10, 11, 12, 19, 20, 21}) remove_candidates(k, engine::digit_bit(9));
    // The pointing 9 would clear cells 4-9, so the reported cell is 4.
    ASSERT_EQ(step(false), code::kLockedCandidates);
    ASSERT_EQ(cell, 4);
    // Row 9 holds 1 and 2 only in cells 80 and 81.
    for (int k = 73; k <= 79; ++k)
        remove_candidates(k, engine::digit_bit(1) | engine::digit_bit(2));
    // Once the hidden pair exists it is reported first. Marks 79 and 80 are cells 80 and 81, whose
    // masks stay full until applied. Applying leaves only 1 and 2 there and leaves cell 4 alone.
    EXPECT_EQ(step(false), code::kHiddenPairs);
    EXPECT_EQ(cell, 80);
    EXPECT_EQ(marks[79], engine::kMarkTarget);
    EXPECT_EQ(marks[80], engine::kMarkTarget);
    EXPECT_EQ(shown(80), 0x1FF);

    EXPECT_EQ(step(true), code::kHiddenPairs);
    EXPECT_EQ(shown(80), 0x3);
    EXPECT_EQ(shown(81), 0x3);
    EXPECT_EQ(shown(4), 0x1FF);
}

TEST_F(NextStep, EachAppliedStepIsOneUndoStep) {
    load_naked_pair();
    const board::PUZZLE before = puzzle;
    ASSERT_EQ(step(true), code::kNakedPairs);
    ASSERT_NE(puzzle.CURTIP, before.CURTIP);
    // Undo returns -1 and restores the masks from before the step; redo returns 1 and reapplies
    // it.
    EXPECT_EQ(board.UndoRedo(-1), -1);
    EXPECT_EQ(puzzle.CURTIP, before.CURTIP);
    EXPECT_EQ(board.UndoRedo(1), 1);
    EXPECT_EQ(shown(3), 0x1FC);
}

TEST_F(NextStep, NothingFoundReappliesThePairColouring) {
    load(kEmpty);
    constexpr std::int32_t kPairColour = board::rgb(200, 100, 0);
    board.ColourPairs(kPairColour, 0);
    // Cell 41 keeps two candidate bits, so it is a pair cell. When no step is found, the search
    // puts the pair colour back on it.
    puzzle.CURTIP[41] = 0x11;  // a pair cell that removes nothing
    EXPECT_EQ(step(false), code::kNothing);
    EXPECT_EQ(puzzle.COLOR[41], kPairColour);
}

}  // namespace
