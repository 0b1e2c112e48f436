// Solve singles: all naked singles as one undo step, stopping at a dead end.
#include <gtest/gtest.h>

#include "board/next_step.h"
#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;

class SolveSingles : public BoardFixture {
  protected:
    // Fills all naked singles and returns how many it placed. It sets cell to 0, or to minus the
    // cell left without a candidate, and writes that mark into marks.
    int solve_singles() { return board.NextStep(&cell, true, true, &marks); }

    int cell = 0;
    engine::MarkGrid marks{};
};

TEST_F(SolveSingles, NoSingleReturnsZeroAndKeepsThePreRunStateCurrent) {
    load("000000000000000000000000000000000000000000000000000000000000000000000000000000000");
    // The recorded pre-run state must include this colour, so it is taken when the run starts,
    // even when nothing gets placed.
    board.ColourMark(board::selector::kAll, 255);  // a colour change without an undo step
    EXPECT_EQ(solve_singles(), 0);
    EXPECT_EQ(cell, 0);
    const board::UndoList& undo = board.undo_list();
    EXPECT_EQ(undo.position(), undo.size());
    EXPECT_EQ(undo.current().PUZZLE.COLOR, puzzle.COLOR);
    EXPECT_EQ(undo.current().V, val.V);
}

TEST_F(SolveSingles, FillsEverySingleAsOneUndoStep) {
    load(board_test::kPuzzle);
    const board::VAL before = val;
    const int records = board.undo_list().size();
    const int placed = solve_singles();
    EXPECT_GT(placed, 1);
    int changed = 0;
    for (int k = 1; k <= board::kCells; ++k) {
        if (val.V[k] == before.V[k]) continue;
        ++changed;
        EXPECT_EQ(val.V[k], board_test::kSolution[k - 1] - '0') << k;
    }
    EXPECT_EQ(changed, placed);
    EXPECT_EQ(cell, 0);
    EXPECT_EQ(board.undo_list().size(), records + 1);
    // A single undo restores every placed digit, which shows the whole run was one step.
    EXPECT_EQ(board.UndoRedo(-1), -1);
    EXPECT_EQ(val.V, before.V);
}

TEST_F(SolveSingles, StopsAtTheFirstDeadEndAndPaintsIt) {
    // Cell 9 holds a naked 9; placing it leaves cell 18 without a candidate.
    load("123456780456781230000000000000000000000000000000000000000000000000000000000000000");
    EXPECT_EQ(solve_singles(), 1);
    EXPECT_EQ(val.V[9], 9);
    // A dead end comes back negated. marks is 0-based, so cell 18 is index 17, and the current
    // cell stays on the last digit placed, cell 9.
    EXPECT_EQ(cell, -18);
    EXPECT_EQ(marks[17], engine::kMarkNoCandidate);
    EXPECT_EQ(board.hint_colour(18), board::rgb(51, 51, 252));
    EXPECT_EQ(board.current_cell(), 9);
}

}  // namespace
