/*
 * Checks ColourMark, which colours cells by a selector and returns the previous mark, together
 * with ColourCandidates and ColourPairs. The selector can be the focused cell, its row, column or
 * box, all cells, a digit 1-9, a toggle, a colour removal or a resync. Each test starts on the
 * loaded puzzle with cell 41 focused. It reads the stored marks in puzzle.COLOR, the drawn fills
 * through shown_fill, and the redrawn cells through the fixture's view. kWhite is stored as 0,
 * meaning no colour.
 */
#include <array>

#include <gtest/gtest.h>

#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;
namespace selector = board::selector;

constexpr std::int32_t kRed = 255;
constexpr std::int32_t kLime = 65280;

class ColourMarks : public BoardFixture {
  protected:
    void SetUp() override {
        load();
        board.FocusCell(41, true);  // row 5, column 5, box 5
    }
    // Counts the cells, numbered 1 to kCells, whose stored mark equals colour.
    int count(std::int32_t colour) const {
        int n = 0;
        for (int k = 1; k <= board::kCells; ++k) n += puzzle.COLOR[k] == colour;
        return n;
    }
};

TEST_F(ColourMarks, UnitSelectorsColourTheCurrentCellsUnits) {
    const struct {
        int selector;
        std::array<int, 2> inside;
        int outside;
    } cases[] = {
        {selector::kRow, {37, 45}, 32},
        {selector::kColumn, {5, 77}, 40},
        {selector::kBox, {31, 51}, 58},
    };
    // Each case first clears every mark with kAll and white, so the 9 red cells are exactly the
    // unit. Row 5 is cells 37-45, column 5 runs 5, 14, ... 77, and box 5 spans 31-33, 40-42 and
    // 49-51. Cells 32, 40 and 58 lie just outside the row, column and box.
    for (const auto& c : cases) {
        board.ColourMark(selector::kAll, board::kWhite);
        board.ColourMark(c.selector, kRed);
        EXPECT_EQ(count(kRed), 9) << c.selector;
        for (const int k : c.inside) EXPECT_EQ(puzzle.COLOR[k], kRed) << c.selector;
        EXPECT_EQ(puzzle.COLOR[c.outside], 0) << c.selector;
        EXPECT_EQ(board.last_colour(), kRed);
        // Unit selectors highlight no digit, so the stored digit value is 0.
        EXPECT_EQ(board.last_colour_value(), 0);
    }
}

TEST_F(ColourMarks, MarkAndToggleReturnThePreviousMark) {
    // A toggle with a different colour replaces the mark and returns the old one. Toggling with
    // the same colour clears the cell and its fill.
    EXPECT_EQ(board.ColourMark(selector::kCurrent, kRed), 0);
    EXPECT_EQ(board.ColourMark(selector::kToggle, kLime), kRed);
    EXPECT_EQ(puzzle.COLOR[41], kLime);
    EXPECT_EQ(board.ColourMark(selector::kToggle, kLime), kLime);
    EXPECT_EQ(puzzle.COLOR[41], 0);
    EXPECT_EQ(board.shown_fill(41), 0);
}

TEST_F(ColourMarks, WhiteMeansNoColour) {
    board.ColourMark(selector::kRow, kRed);
    // Removing white clears every mark. Marking a cell white stores 0 but keeps red as the last
    // colour.
    board.ColourMark(selector::kRemoveColour, board::kWhite);  // clear all
    EXPECT_EQ(count(0), board::kCells);
    board.ColourMark(selector::kCurrent, kRed);
    board.ColourMark(selector::kCurrent, board::kWhite);
    EXPECT_EQ(puzzle.COLOR[41], 0);
    EXPECT_EQ(board.last_colour(), kRed);
}

TEST_F(ColourMarks, DigitHighlightReplacesTheColourUnlessTheRightButtonIsDown) {
    // Selectors 1-9 highlight every cell holding that digit and store the digit as the last colour
    // value.
    board.ColourMark(5, kRed);
    const int fives = count(kRed);
    EXPECT_GT(fives, 0);
    EXPECT_EQ(board.last_colour_value(), 5);
    EXPECT_EQ(puzzle.COLOR[1], kRed);  // the given 5
    // A new digit highlight replaces the old one unless the right button is down; then it adds to
    // it, so cell 5, a given 7, keeps red.
    board.ColourMark(7, kRed);
    EXPECT_EQ(puzzle.COLOR[1], 0);
    view.right_button = true;
    board.ColourMark(5, kRed);
    EXPECT_EQ(puzzle.COLOR[1], kRed);
    EXPECT_EQ(puzzle.COLOR[5], kRed);  // the given 7 kept
}

TEST_F(ColourMarks, RemoveColourTakesOnlyThatColour) {
    board.ColourMark(selector::kRow, kRed);
    board.FocusCell(1, true);
    board.ColourMark(selector::kCurrent, kLime);
    board.ColourMark(selector::kRemoveColour, kRed);
    EXPECT_EQ(count(kRed), 0);
    EXPECT_EQ(puzzle.COLOR[1], kLime);
}

TEST_F(ColourMarks, SyncReappliesTheLastHighlightAfterValuesChange) {
    board.ColourMark(4, kRed);
    const int cell = empty_cell();
    // Typing the highlighted digit into an empty cell colours that cell on the refresh.
    type_digit(cell, 4);  // refresh re-applies the highlight
    EXPECT_EQ(puzzle.COLOR[cell], kRed);
    puzzle.COLOR[cell] = 0;
    // kSync in both arguments redraws the fills from puzzle.COLOR, so the manual clear shows as no
    // fill.
    board.ColourMark(selector::kSync, selector::kSync);  // fills follow the stored marks
    EXPECT_EQ(board.shown_fill(cell), 0);
}

TEST_F(ColourMarks, ClearingHintColoursKeepsThePairColouringAlive) {
    EXPECT_GT(board.ColourPairs(kLime, 0), 0);
    EXPECT_EQ(board.last_tip_flags(), board::kPairColouring);
    board.SetHintColour(3, 99);
    // While a hint colour is set on cell 3, CellColour reports -1 for it.
    EXPECT_EQ(board.CellColour(3), -1);
    board.ClearHintColours();
    EXPECT_EQ(board.hint_colour(3), 0);
    EXPECT_EQ(board.last_tip_flags(), board::kPairColouring);
    board.ColourMark(selector::kCurrent, kRed);  // any colour command forgets it
    EXPECT_EQ(board.last_tip_flags(), 0);
}

TEST_F(ColourMarks, CandidateColouringRules) {
    // Cell 3 shows 1, 2, 4; cell 4 shows 2, 6; cell 7 shows 1, 2, 4, 8... (see the puzzle)
    const auto mark = [&](std::initializer_list<int> digits, int rule) {
        board.ColourMark(selector::kAll, board::kWhite);
        const std::vector<int> list(digits);
        board.ColourCandidates(list, rule, kRed);
        return puzzle.COLOR;
    };
    // Rule 1 needs every listed digit: cell 4 has 2 and 6, while cell 3 lacks 6. Rule 2 needs any
    // of them, and rule 3 exactly the list. Rule 5 needs a two-candidate cell holding the digit.
    // An unknown rule acts as rule 1.
    const auto both = mark({2, 6}, 1);
    EXPECT_EQ(both[4], kRed);
    EXPECT_EQ(both[3], 0);
    const auto any = mark({2, 6}, 2);
    EXPECT_EQ(any[3], kRed);
    EXPECT_EQ(any[4], kRed);
    const auto exact = mark({1, 2, 4}, 3);
    EXPECT_EQ(exact[3], kRed);
    EXPECT_EQ(exact[4], 0);
    const auto pair = mark({6}, 5);
    EXPECT_EQ(pair[4], kRed);
    EXPECT_EQ(pair[3], 0);
    const auto unknown = mark({2, 6}, 42);
    EXPECT_EQ(unknown, both);
    // Rule 4 with no digits colours the two-candidate cells. Cells with a value get no colour
    // under any rule.
    mark({}, 4);
    EXPECT_EQ(puzzle.COLOR[4], kRed);  // a pair
    EXPECT_EQ(puzzle.COLOR[3], 0);
    for (int k = 1; k <= board::kCells; ++k)
        if (val.V[k] != 0) {
            EXPECT_EQ(puzzle.COLOR[k], 0) << k;
        }
}

TEST_F(ColourMarks, MarkingRedrawsOnlyChangedCells) {
    board.ColourMark(selector::kRow, kRed);
    view.redrawn.clear();
    // Marking the same row again changes no cell, so nothing is redrawn.
    board.ColourMark(selector::kRow, kRed);
    EXPECT_TRUE(view.redrawn.empty());
}

}  // namespace
