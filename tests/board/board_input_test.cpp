/*
 * Tests for keyboard, mouse-wheel and highlight input on a loaded puzzle. Each test drives the
 * fixture's board through HandleWheel, HandleKey, CycleHighlight or the letter-mode symbols, then
 * checks the shared val and puzzle blocks and what the recording view captured: beeps, handed-on
 * keys and close requests. SetUp loads the default puzzle before every test.
 */
#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;
namespace key = board::key;

class BoardInput : public BoardFixture {
  protected:
    void SetUp() override { load(); }

    // Cells holding the digit or showing it as a candidate carry the colour.
    void expect_highlight(int d, std::int32_t colour) {
        // Checked over every cell both ways: a cell must carry the colour exactly when it holds d,
        // or is empty with d a candidate in both CURTIP and ORGTIP; any other cell carrying it
        // fails.
        for (int k = 1; k <= board::kCells; ++k) {
            const bool holds = val.V[k] == d;
            const bool shows =
                val.V[k] == 0 && (puzzle.CURTIP[k] & puzzle.ORGTIP[k] & (1 << (d - 1)));
            EXPECT_EQ(puzzle.COLOR[k] == colour, holds || shows) << "digit " << d << " cell " << k;
        }
    }
};

TEST_F(BoardInput, WheelOverALockedGivenWithModeThreeCyclesTheHighlight) {
    // Wheel mode 3 turns the wheel over a given into highlight cycling rather than a value change,
    // so the given keeps its 5 and no beep follows.
    switches.mouse_wheel = 3;
    // Cell 1 is the given 5.
    board.HandleWheel(1, 1);
    EXPECT_EQ(board.last_colour_value(), 5);
    expect_highlight(5, board::kInitialColour);
    // From 5, one step up gives 6; two steps down from 6 give 4.
    board.HandleWheel(1, 1);
    EXPECT_EQ(board.last_colour_value(), 6);
    expect_highlight(6, board::kInitialColour);
    board.HandleWheel(1, -1);
    board.HandleWheel(1, -1);
    EXPECT_EQ(board.last_colour_value(), 4);
    EXPECT_EQ(val.V[1], 5);
    EXPECT_TRUE(view.beeps.empty());
}

TEST_F(BoardInput, HighlightCyclingWrapsThroughNoDigit) {
    board.CycleHighlight(1, 9);
    EXPECT_EQ(board.last_colour_value(), 9);
    // From 9, one step wraps to 0, which highlights no digit, so no cell keeps the initial colour;
    // a step down from 0 wraps back to 9.
    board.CycleHighlight(1, 9);  // same start value: steps on
    EXPECT_EQ(board.last_colour_value(), 0);
    for (int k = 1; k <= board::kCells; ++k) EXPECT_NE(puzzle.COLOR[k], board::kInitialColour);
    board.CycleHighlight(-1, -1);
    EXPECT_EQ(board.last_colour_value(), 9);
}

TEST_F(BoardInput, WheelOverAnOpenCellStepsItsValue) {
    switches.mouse_wheel = 2;
    const int cell = board_test::BoardFixture::empty_cell();
    // With wheel mode 2, down from empty wraps to 9 and up from 9 wraps back to empty; the two
    // changes plus the record from loading make three undo records.
    board.HandleWheel(cell, -1);
    EXPECT_EQ(val.V[cell], 9);
    board.HandleWheel(cell, 1);
    EXPECT_EQ(val.V[cell], 0);
    EXPECT_EQ(board.undo_list().size(), 3);
}

TEST_F(BoardInput, LetterModeTypesSymbolsByKeyAndByCharacter) {
    board.SetLetterMode(true);
    ASSERT_EQ(board.SetSymbols("KLMNOPQRS"), 0);
    const int cell = empty_cell();
    // With symbols K to S, the key code 'M' is the third symbol, giving value 3; code 0 with typed
    // 'S' finds 9 by character; 'A' is no symbol, so the 9 stays and one beep follows.
    type(cell, 'M', 'm');
    EXPECT_EQ(val.V[cell], 3);
    EXPECT_EQ(board.ValueText(val.V[cell]), 'M');
    type(cell, 0, 'S');
    EXPECT_EQ(val.V[cell], 9);
    type(cell, 'A', 'a');
    EXPECT_EQ(val.V[cell], 9);
    EXPECT_EQ(view.beeps.size(), 1u);
}

TEST_F(BoardInput, KeysForTheMainWindowAreHandedOn) {
    const int cell = empty_cell();
    // Right is handed on as is, Shift+Tab as Left, Ctrl+Z as kCtrlKey plus 'Z'; Escape is not
    // handed on but counts as one close request.
    board.HandleKey(cell, {.code = key::kRight});
    board.HandleKey(cell, {.code = key::kTab, .shift = true});
    board.HandleKey(cell, {.code = 'Z', .ctrl = true});
    board.HandleKey(cell, {.code = key::kEscape});
    EXPECT_EQ(view.passed_keys, (std::vector<int>{key::kRight, key::kLeft, key::kCtrlKey + 'Z'}));
    EXPECT_EQ(view.close_requests, 1);
    EXPECT_EQ(val.V[cell], 0);
}

TEST_F(BoardInput, ABusyBoardIgnoresKeysAndTheWheel) {
    // While busy, the typed digit, the wheel and Escape leave the value, the close count and the
    // single undo record unchanged.
    switches.busy = true;
    const int cell = empty_cell();
    type_digit(cell, 4);
    board.HandleWheel(cell, 1);
    board.HandleKey(cell, {.code = key::kEscape});
    EXPECT_EQ(val.V[cell], 0);
    EXPECT_EQ(view.close_requests, 0);
    EXPECT_EQ(board.undo_list().size(), 1);
}

}  // namespace
