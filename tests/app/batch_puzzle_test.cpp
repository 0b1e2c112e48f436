#include "app/batch_puzzle.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/app/batch_fixture.h"

namespace {

using test_support::BatchBoard;

TEST(BatchPuzzle, LevelNamesAndTitlesFitTheirFields) {
    EXPECT_EQ(app::english_level_text(1), "Very Easy");
    EXPECT_EQ(app::english_level_text(8), "Super-XXL");
    EXPECT_EQ(app::batch_level_name(7, app::english_level_text), "Super Sudoku");
    EXPECT_EQ(app::batch_level_name(9, app::english_level_text), "+++ 9");
    EXPECT_EQ(app::batch_level_name(50, app::english_level_text), "+++ 50");

    BatchBoard board;
    board.puzzle.MODUS = board::kLetterMode | board::kEditMode;
    board.load(4, std::string(40, 'L'));
    EXPECT_EQ(app::puzzle_title(board.val), std::string(31, 'L'));
    EXPECT_EQ(board.puzzle.MODUS, board::kLetterMode);
    EXPECT_EQ(board.val.V[1], 5);
    EXPECT_EQ(board.puzzle.FLAGS[1], board::kGiven);
    EXPECT_EQ(board.puzzle.FLAGS[3], 0);
    EXPECT_EQ(board.puzzle.ORG[3], 4);
}

}  // namespace
