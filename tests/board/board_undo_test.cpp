/*
 * Tests of the board's undo list. Each test loads the default puzzle, which leaves one record,
 * then types, marks or snapshots and checks the list's size and position, what UndoRedo returns
 * and restores, and the undo and redo enabled flags the view received.
 */
#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;
namespace selector = board::selector;

class BoardUndo : public BoardFixture {
  protected:
    void SetUp() override { load(); }
};

TEST_F(BoardUndo, TypingTheSameDigitTwiceIsOneStep) {
    const int cell = empty_cell();
    type_digit(cell, 4);
    // The second identical digit changes nothing, so no record is added; undo empties the cell,
    // disabling undo and enabling redo.
    type_digit(cell, 4);
    EXPECT_EQ(board.undo_list().size(), 2);
    EXPECT_EQ(board.UndoRedo(-1), -1);
    EXPECT_EQ(val.V[cell], 0);
    EXPECT_FALSE(view.undo_enabled);
    EXPECT_TRUE(view.redo_enabled);
}

TEST_F(BoardUndo, SeveralGivensThenOneUndoRestoresThemAll) {
    puzzle.MODUS = board::kEditMode;
    // Snapshot after entering edit mode so the count below starts from a settled record; the three
    // given marks then add only one record, and one undo removes both new givens while cell 1
    // stays given.
    board.Snapshot();
    const int before = board.undo_list().size();
    const int cells[] = {empty_cell(), empty_cell(empty_cell() + 1), 1};
    for (const int cell : cells) {
        board.FocusCell(cell, true);
        board.MarkGivens(selector::kCurrent, 4);
        board.Snapshot();
    }
    EXPECT_EQ(board.undo_list().size(), before + 1);
    board.UndoRedo(-1);
    EXPECT_FALSE(board::is_given(puzzle, cells[0]));
    EXPECT_FALSE(board::is_given(puzzle, cells[1]));
    EXPECT_TRUE(board::is_given(puzzle, 1));
}

TEST_F(BoardUndo, AColourMarkAloneIsNoStepAndGoesWithTheNextOne) {
    board.FocusCell(1, true);
    // A colour mark alone adds no record; it is stored with the next digit's record, so undo
    // removes it and redo brings it back, shown fill included.
    board.ColourMark(selector::kCurrent, 255);
    board.Snapshot();
    EXPECT_EQ(board.undo_list().size(), 1);
    EXPECT_FALSE(view.undo_enabled);

    const int cell = empty_cell();
    type_digit(cell, 4);
    ASSERT_EQ(board.undo_list().size(), 2);
    EXPECT_EQ(puzzle.COLOR[1], 255);
    board.UndoRedo(-1);
    EXPECT_EQ(puzzle.COLOR[1], 0);
    EXPECT_EQ(board.shown_fill(1), 0);
    board.UndoRedo(1);
    EXPECT_EQ(puzzle.COLOR[1], 255);
    EXPECT_EQ(board.shown_fill(1), 255);
}

TEST_F(BoardUndo, MaxUndoTenTrimsToFiveRecordsAndUndoStaysEnabled) {
    // After the reset there is one record; the tenth change would make 11, so the list keeps 4 and
    // the new record makes 5, with position 5.
    board.SetMaxUndo(10);
    board.ResetUndo();
    ASSERT_EQ(board.undo_list().size(), 1);
    int cell = 0;
    for (int change = 1; change <= 10; ++change) {
        cell = empty_cell(cell + 1);
        type_digit(cell, 1 + change % 9);
        EXPECT_EQ(board.undo_list().size(), change < 10 ? change + 1 : 5) << change;
    }
    EXPECT_EQ(board.undo_list().position(), 5);
    EXPECT_TRUE(view.undo_enabled);
}

TEST_F(BoardUndo, AChangeAfterNineUndosOfTenKeepsTheCurrentState) {
    board.SetMaxUndo(10);
    board.ResetUndo();
    int cell = 0;
    // Nine changes make 10 records; nine undos reach the first, and the new change drops the nine
    // redo records, leaving 2.
    for (int change = 1; change <= 9; ++change) type_digit(cell = empty_cell(cell + 1), 5);
    ASSERT_EQ(board.undo_list().size(), 10);
    for (int i = 0; i < 9; ++i) ASSERT_EQ(board.UndoRedo(-1), -1);
    const auto restored = val.V;
    const int next = empty_cell(cell + 1);
    type_digit(next, 5);
    EXPECT_EQ(board.undo_list().size(), 2);
    EXPECT_EQ(board.UndoRedo(-1), -1);
    EXPECT_EQ(val.V, restored);
}

TEST_F(BoardUndo, RedoAtTheLastRecordChangesNothing) {
    type_digit(empty_cell(), 3);
    // A copy of the last record; the colour mark after it must survive a redo that returns 0, in
    // the record and on the board.
    const auto record = board.undo_list().current().PUZZLE;
    board.FocusCell(1, true);
    board.ColourMark(selector::kCurrent, 255);
    EXPECT_EQ(board.UndoRedo(1), 0);
    EXPECT_EQ(board.undo_list().current().PUZZLE.COLOR, record.COLOR);
    EXPECT_EQ(puzzle.COLOR[1], 255);
}

TEST_F(BoardUndo, UndoAtTheFirstRecordChangesNothing) {
    const auto values = val.V;
    // Undo at the first record returns 0, and a step of 2 beyond the list also returns 0.
    EXPECT_EQ(board.UndoRedo(-1), 0);
    EXPECT_EQ(val.V, values);
    EXPECT_EQ(board.UndoRedo(2), 0);
}

TEST_F(BoardUndo, UndoFocusesTheCellItLeavesAndRedoTheCellItReaches) {
    const int first = empty_cell();
    const int second = empty_cell(first + 1);
    type_digit(first, 1);
    type_digit(second, 2);
    view.focused.clear();
    // Undo focuses the cell of the change it takes back; redo focuses the cell of the change it
    // makes.
    board.UndoRedo(-1);
    ASSERT_FALSE(view.focused.empty());
    EXPECT_EQ(view.focused.back(), second);
    board.UndoRedo(-1);
    EXPECT_EQ(view.focused.back(), first);
    board.UndoRedo(1);
    EXPECT_EQ(view.focused.back(), first);
}

TEST_F(BoardUndo, NoSnapshotWhileChangesAreUnsettledOrSkipped) {
    // While changes are unsettled, typing adds no record; SkipSnapshots(1) makes the next Snapshot
    // do nothing and the one after it record.
    board.SetChangesSettled(false);
    type_digit(empty_cell(), 1);
    EXPECT_EQ(board.undo_list().size(), 1);
    board.SetChangesSettled(true);
    board.SkipSnapshots(1);
    board.Snapshot();
    EXPECT_EQ(board.undo_list().size(), 1);
    board.Snapshot();
    EXPECT_EQ(board.undo_list().size(), 2);
}

TEST_F(BoardUndo, CellChangedSinceSnapshotComparesTheCurrentCell) {
    const int cell = empty_cell();
    board.FocusCell(cell, true);
    // The current cell is compared with the last snapshot: setting 6 makes it differ, and a new
    // snapshot makes them match again.
    EXPECT_FALSE(board.CellChangedSinceSnapshot());
    board.SetCellValue(6);
    EXPECT_TRUE(board.CellChangedSinceSnapshot());
    board.Snapshot();
    EXPECT_FALSE(board.CellChangedSinceSnapshot());
}

}  // namespace
