/*
 * Tests of the board model and its clock commands. The fixtures load the default puzzle and drive
 * the board through clock commands, focus, cell values, typing and the candidate, colour and
 * strike-out commands, then check the val, puzzle and strikeouts blocks the board shares with the
 * test and what the recording view saw. The clock reads view.now, so tests move time by adding to
 * it before a kStep. One test builds a board with an inactive view to check every current-cell
 * command while no cell is current.
 */
#include "board/board.h"
#include <cstring>

#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;
using board_test::kPuzzle;
using board_test::kSolution;
namespace clock_command = board::clock_command;

class BoardClockCommands : public BoardFixture {
  protected:
    // kRestart at now = 1000 starts the clock there, so each later tick adds exactly its amount.
    void SetUp() override {
        load();
        view.now = 1000;
        board.ClockCommand(clock_command::kRestart);
    }
    void tick(std::int64_t centiseconds) {
        // Time moves before the step so that a running clock adds exactly this amount.
        view.now += centiseconds;
        board.ClockCommand(clock_command::kStep);
    }
};

TEST_F(BoardClockCommands, CountsPlayingTimeOnTicks) {
    tick(50);
    tick(70);
    // 50 + 70 = 120; stopped, a 500 tick adds nothing; restarted, 30 more gives 150; after kReset
    // the total is 0 and the clock is stopped, so the next tick adds nothing.
    EXPECT_EQ(val.DWTIME, 120);
    board.ClockCommand(clock_command::kStop);
    tick(500);
    EXPECT_EQ(val.DWTIME, 120);
    board.ClockCommand(clock_command::kStart);
    tick(30);
    EXPECT_EQ(val.DWTIME, 150);
    board.ClockCommand(clock_command::kReset);
    tick(30);
    EXPECT_EQ(val.DWTIME, 0);
    EXPECT_FALSE(board.clock_running());
}

TEST_F(BoardClockCommands, StopsAtEightyOneCellsAndResumesWithoutTheGap) {
    int last = 0;
    for (int k = 1; k <= board::kCells; ++k)
        if (val.V[k] == 0) last = k;
    // Every empty cell but the last gets its solution digit, leaving 80 filled cells and one
    // empty.
    for (int k = 1; k < last; ++k) val.V[k] = static_cast<std::uint8_t>(kSolution[k - 1] - '0');
    board.RecountValues();
    ASSERT_EQ(board.count_values(), 80);
    tick(100);
    const int before = val.DWTIME;
    // Filling the 81st cell keeps the time counted so far, and later ticks add nothing while the
    // board is full.
    type_digit(last, kSolution[last - 1] - '0');
    ASSERT_EQ(board.count_values(), 81);
    const int full = val.DWTIME;
    EXPECT_EQ(full, before);
    tick(10'000);
    tick(10'000);
    EXPECT_EQ(val.DWTIME, full);
    // Time moves 40 without a tick; emptying the cell counts from the last tick, adding those 40,
    // and a 25 tick then gives full + 65.
    view.now += 40;
    type_digit(last, 0);  // emptied: counts only from the last tick on
    EXPECT_EQ(val.DWTIME, full + 40);
    tick(25);
    EXPECT_EQ(val.DWTIME, full + 65);
}

TEST_F(BoardClockCommands, EditModeDoesNotCount) {
    // The 400 ticked in edit mode add nothing; only the 20 after returning to play mode count.
    puzzle.MODUS = board::kEditMode;
    tick(400);
    puzzle.MODUS = 0;
    tick(20);
    EXPECT_EQ(val.DWTIME, 20);
}

TEST_F(BoardClockCommands, AStepGivesTheFocusTheBoardStillNeeds) {
    // With the view inactive, focusing 7 keeps 20 as the current cell and only marks that focus is
    // needed; the next step with an active view focuses 20 again.
    board.FocusCell(20, true);
    view.active = false;
    board.FocusCell(7, true);
    EXPECT_TRUE(board.needs_focus());
    EXPECT_EQ(board.current_cell(), 20);
    view.active = true;
    tick(1);
    EXPECT_FALSE(board.needs_focus());
    EXPECT_EQ(view.focused.back(), 20);
}

// Batch and offscreen runs never select a cell: the current-cell operations
// must do nothing rather than act on a cell of their own choosing.
TEST(BoardWithoutWindow, CurrentCellOperationsDoNothingWithoutACurrentCell) {
    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    board::BoardSwitches switches{};
    board_test::RecordingView view;
    // The view is made inactive before the board is built, so no cell is ever focused.
    view.active = false;
    board::Board board{view, {val, puzzle, strikeouts}, switches};
    board.InitBoard();
    board.NewPuzzle(false);
    puzzle.SHOWTIP = 1;
    board.Refresh(true);
    ASSERT_EQ(board.current_cell(), 0);
    // A byte copy of the puzzle block lets the final memcmp prove no command wrote to it.
    const auto before = puzzle;
    // With cell 0 current, each command returns 0 or does nothing, and row and toggle colour marks
    // change no cell either.
    board.SetCellValue(5);
    board.MarkGivens(board::selector::kCurrent, 1);
    EXPECT_EQ(
        board.CandidateCommand(board::selector::kCurrent, 3, board::candidate_command::kRemove), 0);
    EXPECT_EQ(board.ColourMark(board::selector::kCurrent, 255), 0);
    board.ColourMark(board::selector::kRow, 255);
    board.ColourMark(board::selector::kToggle, 255);
    EXPECT_EQ(board.CellStatus(0), 0);
    EXPECT_FALSE(board.CellChangedSinceSnapshot());
    EXPECT_EQ(val.V[1], 0);
    EXPECT_EQ(std::memcmp(&before, &puzzle, sizeof before), 0);
}

class BoardModel : public BoardFixture {
  protected:
    void SetUp() override { load(); }
};

TEST_F(BoardModel, LockedGivensKeepTheirValue) {
    // Cell 1 holds the locked given 5: SetCellValue and typing both leave it, typing beeps once,
    // and CellStatus reports 1 for it and 0 for the empty cell 3. In edit mode the status becomes
    // 4 and SetCellValue may overwrite it.
    board.FocusCell(1, true);
    board.SetCellValue(9);
    EXPECT_EQ(val.V[1], 5);
    type_digit(1, 9);
    EXPECT_EQ(val.V[1], 5);
    EXPECT_EQ(view.beeps.size(), 1u);
    EXPECT_EQ(board.CellStatus(1), 1);
    EXPECT_EQ(board.CellStatus(3), 0);
    puzzle.MODUS = board::kEditMode;
    EXPECT_EQ(board.CellStatus(1), 4);
    board.SetCellValue(9);
    EXPECT_EQ(val.V[1], 9);
}

TEST_F(BoardModel, RefreshComputesCandidatesAndMarksConflicts) {
    EXPECT_EQ(puzzle.ORGTIP[1], 0);
    // Candidates are bits with digit d at bit d-1; the filled cell 1 has none.
    EXPECT_EQ(puzzle.ORGTIP[3], (1 << 0) | (1 << 1) | (1 << 3));  // cell 3 of the puzzle: 1, 2, 4
    // Both cells then carry the conflict flag, cell 4 does not, and MarkConflicts reports true;
    // emptying cell 3 clears the flags and it reports false.
    type_digit(3, 5);  // 5 repeats cell 1's digit in row and box
    EXPECT_NE(puzzle.FLAGS[1] & board::kConflict, 0);
    EXPECT_NE(puzzle.FLAGS[3] & board::kConflict, 0);
    EXPECT_EQ(puzzle.FLAGS[4] & board::kConflict, 0);
    EXPECT_TRUE(board.MarkConflicts());
    type_digit(3, 0);
    EXPECT_EQ(puzzle.FLAGS[1] & board::kConflict, 0);
    EXPECT_FALSE(board.MarkConflicts());
}

TEST_F(BoardModel, ValuesOutsideZeroToNineCountAsEmpty) {
    // Values above 9 count as empty: cell 3 keeps an empty cell's candidates, the two 12s raise no
    // conflict, and ValueText shows a blank.
    val.V[3] = 200;
    val.V[4] = 12;
    val.V[6] = 12;  // would be a repeat if 12 were a digit
    board.Refresh(true);
    EXPECT_EQ(puzzle.ORGTIP[3], (1 << 0) | (1 << 1) | (1 << 3));
    EXPECT_EQ(puzzle.FLAGS[4] & board::kConflict, 0);
    EXPECT_EQ(board.ValueText(val.V[3]), ' ');
    EXPECT_EQ(board.CandidateList(4).size, 2);  // 2 and 6
    // Strike-out of 12 sets no digit and SetCellValue refuses 12, while the wheel steps cell 4
    // from empty to 1 and highlight cycling from 200 ends at 0.
    board.SetStrikeOut(12, false);
    EXPECT_EQ(strikeouts.CUR, 0);
    board.FocusCell(4, true);
    board.SetCellValue(12);
    EXPECT_EQ(val.V[4], 12);  // refused, left as it was
    board.HandleWheel(4, 1);  // steps from empty
    EXPECT_EQ(val.V[4], 1);
    board.CycleHighlight(1, 200);
    EXPECT_EQ(board.last_colour_value(), 0);
    // The recount counts the 30 givens and the new 1, not the 12 in cell 6 or the 200 in cell 3.
    EXPECT_EQ(board.RecountValues(), 31);  // 30 givens and the 1
}

TEST_F(BoardModel, StrikeOutFlagsRowsColumnsAndBoxesHoldingTheDigit) {
    board.FocusCell(2, true);  // row 1, column 2
    // Digit 3 at cell 2 becomes the current strike-out; the check below expects exactly three
    // flags, one row, one column and one box, for each 3 in the puzzle.
    board.SetStrikeOut(3, true);
    // 3 stands in cells 2 (row 1, column 2, box 1), 18 (row 2, column 9, box 3), 36, 76.
    EXPECT_EQ(strikeouts.CUR, 3);
    EXPECT_EQ(strikeouts.V[board::kStrikeRows + 0], 1);
    EXPECT_EQ(strikeouts.V[board::kStrikeColumns + 1], 1);
    EXPECT_EQ(strikeouts.V[board::kStrikeBoxes + 0], 1);
    EXPECT_EQ(strikeouts.V[board::kStrikeRows + 2], 0);
    EXPECT_TRUE(board.strike_outs_changed());
    int flagged = 0;
    for (const auto flag : strikeouts.V) flagged += flag;
    int threes = 0;
    for (const char c : kPuzzle) threes += c == '3';
    EXPECT_EQ(flagged, 3 * threes);
    EXPECT_GE(view.repaints, 1);
    // Strike-out of 0 clears every flag.
    board.SetStrikeOut(0, false);
    for (const auto flag : strikeouts.V) EXPECT_EQ(flag, 0);
}

TEST_F(BoardModel, NewPuzzleKeepsDisplaySettingsAndClearsTheRest) {
    // Letter mode, symbols, a font face, a colour mark and a strike-out are set first;
    // NewPuzzle(true) keeps the display ones and clears values, strike-out and candidates.
    board.SetLetterMode(true);
    ASSERT_EQ(board.SetSymbols("QWERTYUIO"), 0);
    const char face[] = "Courier";
    std::copy(face, face + sizeof face, val.FONTFACE.begin());
    board.FocusCell(1, true);
    board.ColourMark(board::selector::kCurrent, 255);
    board.SetStrikeOut(5, false);
    board.NewPuzzle(true);
    EXPECT_TRUE(board.IsLetterMode());
    EXPECT_TRUE(board::is_edit_mode(puzzle));
    EXPECT_EQ(puzzle.SHOWTIP, 1);
    EXPECT_EQ(board.FontName(), "Courier");
    EXPECT_EQ(board.ValueText(1), 'Q');
    EXPECT_EQ(board.count_values(), 0);
    EXPECT_EQ(strikeouts.CUR, 0);
    // The loop runs to 82, one past kCells, so the entry after the last cell is checked too.
    for (int k = 1; k <= 82; ++k) {
        EXPECT_EQ(puzzle.CURTIP[k], board::kNewPuzzleCandidates);
        EXPECT_EQ(puzzle.ORGTIP[k], board::kNewPuzzleCandidates);
    }
    EXPECT_EQ(board.shown_fill(1), 0);
    // 0x1FF has all nine candidate-window bits set.
    EXPECT_EQ(board.shown_candidate_windows(1), 0x1FFu);
    // NewPuzzle(false) turns letter mode off.
    board.NewPuzzle(false);
    EXPECT_FALSE(board.IsLetterMode());
}

TEST_F(BoardModel, ResetCandidatesClearsMarksAndShowsEveryPossibleCandidate) {
    // A candidate removal, colour mark, hint colour and strike-out are undone by
    // ResetCandidates(true); the shown windows 0b1011 are digits 1, 2 and 4, the candidates cell 3
    // can hold.
    board.FocusCell(3, true);
    board.CandidateCommand(board::selector::kCurrent, 1, board::candidate_command::kRemove);
    board.ColourMark(board::selector::kCurrent, 255);
    board.SetHintColour(4, 99);
    board.SetStrikeOut(5, false);
    board.ResetCandidates(true);
    EXPECT_EQ(puzzle.CURTIP[3], board::kAllCandidates);
    EXPECT_EQ(board.shown_candidate_windows(3), 0b1011u);
    EXPECT_EQ(puzzle.COLOR[3], 0);
    EXPECT_EQ(board.hint_colour(4), 0);
    EXPECT_EQ(strikeouts.CUR, 0);
}

TEST_F(BoardModel, RestoreOriginalStartsThePuzzleOverInOneUndoStep) {
    // Two typed digits, a candidate removal and a colour mark, then a clock reset and 700 counted
    // from a fresh start.
    const int first = empty_cell();
    const int second = empty_cell(first + 1);
    type_digit(first, kSolution[first - 1] - '0');
    type_digit(second, 9);
    board.FocusCell(empty_cell(second + 1), true);
    board.CandidateCommand(board::selector::kCurrent, 1, board::candidate_command::kRemove);
    board.ColourMark(board::selector::kCurrent, 255);
    board.ClockCommand(clock_command::kReset);
    view.now = 1000;
    board.ClockCommand(clock_command::kStart);
    view.now += 700;
    board.ClockCommand(clock_command::kStep);
    ASSERT_EQ(val.DWTIME, 700);
    const board::VAL played = val;

    // Restoring brings back the givens with all candidates, no colours or conflicts, and a clock
    // at 0 that keeps running.
    ASSERT_TRUE(board.RestoreOriginal());
    for (int k = 1; k <= board::kCells; ++k) {
        EXPECT_EQ(val.V[k], kPuzzle[k - 1] - '0') << k;
        EXPECT_EQ(puzzle.CURTIP[k], board::kAllCandidates) << k;
        EXPECT_EQ(puzzle.COLOR[k], 0) << k;
        EXPECT_EQ(puzzle.FLAGS[k] & board::kConflict, 0) << k;
    }
    EXPECT_EQ(board.shown_candidate_windows(second),
              static_cast<std::uint32_t>(puzzle.ORGTIP[second].get()));
    EXPECT_EQ(val.DWTIME, 0);
    EXPECT_TRUE(board.clock_running());

    // The whole restore is one undo step: undo returns the played values, and redo returns to the
    // restored board with the first cell empty.
    EXPECT_EQ(board.UndoRedo(-1), -1);
    EXPECT_TRUE(val.V == played.V);
    EXPECT_EQ(board.UndoRedo(1), 1);
    EXPECT_EQ(val.V[first], 0);
}

TEST_F(BoardModel, RestoreOriginalNeedsGivensAndPlayMode) {
    // In edit mode the restore is refused and the typed value stays; after NewPuzzle(false) there
    // are no givens, so play mode refuses it as well.
    puzzle.MODUS |= board::kEditMode;
    type_digit(empty_cell(), 4);
    EXPECT_FALSE(board.RestoreOriginal());
    EXPECT_NE(board.count_values(), 0);
    board.NewPuzzle(false);
    puzzle.MODUS = 0;
    type_digit(1, 4);
    EXPECT_FALSE(board.RestoreOriginal());
    EXPECT_EQ(val.V[1], 4);
}

TEST_F(BoardModel, LevelKeepsOnlyTheReadOnlyByteAndLetterModeRedraws) {
    // SetLevel(3) drops the level 5 and the 0x400 bit while keeping kReadOnly and 0x00100000; 12
    // and 0 are refused and return the current level 3.
    val.FLFLAGS = board::kReadOnly | 0x00100000 | 0x400 | 5;
    EXPECT_EQ(board.SetLevel(3), 3);
    EXPECT_EQ(val.FLFLAGS, board::kReadOnly | 0x00100000 | 3);
    EXPECT_EQ(board.SetLevel(12), 3);
    EXPECT_EQ(board.SetLevel(0), 3);
    EXPECT_EQ(board.GetLevel(), 3);
    const int repaints = view.repaints;
    // Switching letter mode on must repaint the view.
    board.SetLetterMode(true);
    EXPECT_EQ(board.ValueText(5), 'E');
    EXPECT_GT(view.repaints, repaints);
}

TEST_F(BoardModel, CandidateListNamesRemovedCandidatesFirst) {
    board.FocusCell(3, true);  // candidates 1, 2, 4
    // Toggling candidate 2 removes it; CandidateList names removed candidates first, so the list
    // is 2, then 1 and 4, with one removed.
    board.CandidateCommand(board::selector::kCurrent, 2, board::candidate_command::kToggle);
    const auto list = board.CandidateList(3);
    EXPECT_EQ(list.size, 3);
    EXPECT_EQ(list.removed, 1);
    EXPECT_EQ(list.digits[0], 2);
    EXPECT_EQ(list.digits[1], 1);
    EXPECT_EQ(list.digits[2], 4);
    EXPECT_EQ(board.CandidateList(1).size, 0);  // filled
}

TEST_F(BoardModel, FocusNeedsAnActiveWindow) {
    // An inactive view gets no focus call and the need is recorded; FocusCell(40, false) with an
    // active view makes 40 current and clears the need.
    view.focused.clear();
    view.active = false;
    board.FocusCell(40, true);
    EXPECT_TRUE(board.needs_focus());
    EXPECT_TRUE(view.focused.empty());
    view.active = true;
    board.FocusCell(40, false);
    EXPECT_EQ(board.current_cell(), 40);
    EXPECT_FALSE(board.needs_focus());
    // Cell 0 refocuses the current cell 40, and cell 82 is out of range, leaving 40 current.
    board.FocusCell(0, true);
    EXPECT_EQ(view.focused.back(), 40);
    board.FocusCell(82, true);
    EXPECT_EQ(board.current_cell(), 40);
}

TEST_F(BoardModel, FontNameIsTrimmedAndArialWhenEmpty) {
    // An empty field reads as Arial, spaces are trimmed, and without a terminator the name takes
    // the whole 32-byte field.
    EXPECT_EQ(board.FontName(), "Arial");
    const char face[] = "  Times  ";
    std::copy(face, face + sizeof face, val.FONTFACE.begin());
    EXPECT_EQ(board.FontName(), "Times");
    val.FONTFACE.fill('x');  // no terminator within the field
    EXPECT_EQ(board.FontName().size(), 32u);
}

TEST_F(BoardModel, ANewFontFaceIsTrimmedAndCutToTheField) {
    // SetFontFace trims, cuts to 31 characters so the field's last byte stays a terminator, and
    // blank input reads back as Arial.
    board.SetFontFace("  DejaVu Serif ");
    EXPECT_EQ(board.FontName(), "DejaVu Serif");
    board.SetFontFace(std::string(40, 'F'));
    EXPECT_EQ(board.FontName(), std::string(31, 'F'));
    EXPECT_EQ(val.FONTFACE.back(), '\0');
    board.SetFontFace("   ");
    EXPECT_EQ(board.FontName(), "Arial");
}

TEST_F(BoardModel, ACellThatLostTheFocusGetsItBackAtTheNextClockStep) {
    // FocusLost marks focus as needed, and the next kStep focuses cell 12 again.
    board.FocusCell(12, true);
    board.FocusLost();
    EXPECT_TRUE(board.needs_focus());
    board.ClockCommand(board::clock_command::kStep);
    EXPECT_FALSE(board.needs_focus());
    EXPECT_EQ(view.focused.back(), 12);
}

TEST_F(BoardModel, CopyAndPasteKeysGoThroughTheView) {
    // The copy key calls the view once.
    board.CellNotify(board::key::kCopy, 0);
    EXPECT_EQ(view.copies, 1);
    board.CellNotify(board::key::kPaste, 0);  // no recogniser in the base board: nothing changes
    EXPECT_EQ(val.V[1], 5);
}

}  // namespace
