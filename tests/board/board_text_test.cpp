/*
 * Tests of ParseText, which reads pasted puzzle text into the board: a leading line becomes the
 * caption and the grid characters become values. With clear-first true, colours and letter mode
 * are reset and candidates recomputed; unrecognised text beeps and leaves val byte for byte as it
 * was. The paste key reads the view's clipboard the same way.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/text_fields.h"
#include "board/text_forms.h"
#include "tests/board/board_fixture.h"

namespace {

using board_test::BoardFixture;
using board_test::kPuzzle;

class BoardParseText : public BoardFixture {};

TEST_F(BoardParseText, PasteReplacesThePuzzleAndRefreshes) {
    load(board_test::kSolution);
    puzzle.COLOR[1] = 255;
    // A recognised text returns 1; the line before the grid becomes the caption.
    ASSERT_EQ(board.ParseText("Pasted\r\n" + std::string(kPuzzle), true), 1);
    for (int k = 1; k <= board::kCells; ++k)
        ASSERT_EQ(val.V[k], kPuzzle[static_cast<std::size_t>(k - 1)] - '0') << k;
    EXPECT_EQ(board::field_text(val.CAPTION), "Pasted");
    EXPECT_EQ(puzzle.COLOR[1], 0);
    EXPECT_FALSE(board.IsLetterMode());
    EXPECT_EQ(puzzle.ORGTIP[3], 0b1011);  // candidates recomputed: 1, 2, 4
}

TEST_F(BoardParseText, NothingRecognisedBeepsAndKeepsTheBoard) {
    load();
    val.FLFLAGS = 3;
    const board::VAL before = val;
    EXPECT_EQ(board.ParseText("no puzzle here", true), 0);
    EXPECT_EQ(board.ParseText("", true), 0);
    EXPECT_EQ(std::memcmp(&before, &val, sizeof val), 0);
    EXPECT_EQ(view.beeps, (std::vector{board::BeepKind::Error, board::BeepKind::Error}));
}

TEST_F(BoardParseText, WithoutClearFirstOnlyValuesFlagsAndCaptionChange) {
    load();
    val.FLFLAGS = 3;
    puzzle.COLOR[5] = 255;
    // With clear-first false, 81 dots empty the values and clear FLFLAGS, while the colour mark
    // stays.
    ASSERT_EQ(board.ParseText(std::string(81, '.'), false), 1);
    EXPECT_EQ(val.FLFLAGS, 0);
    EXPECT_EQ(val.V[1], 0);
    EXPECT_EQ(puzzle.COLOR[5], 255);
}

TEST_F(BoardParseText, LettersSwitchLetterModeOnAndLongCaptionsAreCut) {
    load();
    const std::string caption = "A caption far longer than the field can hold";
    // Letters in the grid turn letter mode on and B reads as value 2; the caption keeps its first
    // 31 characters.
    ASSERT_EQ(board.ParseText(caption + "\r\nAB" + std::string(79, '.'), true), 1);
    EXPECT_TRUE(board.IsLetterMode());
    EXPECT_EQ(val.V[2], 2);
    EXPECT_EQ(board::field_text(val.CAPTION), caption.substr(0, 31));
}

TEST_F(BoardParseText, CtrlVPastesTheClipboard) {
    load(board_test::kSolution);
    view.clipboard = std::string(kPuzzle);
    // With the solution loaded, pasting the puzzle empties cell 3.
    board.CellNotify(board::key::kPaste, 0);
    EXPECT_EQ(val.V[3], 0);
}

}  // namespace
