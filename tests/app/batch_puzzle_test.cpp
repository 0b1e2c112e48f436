/*
 * Checks the names batch runs give to levels, the cutting of titles when a puzzle is loaded, and
 * the candidate masks that loading stores for empty cells, computed from each cell's row, column
 * and box.
 */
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
    // Levels beyond the named ones are written as "+++" and their number.
    EXPECT_EQ(app::batch_level_name(9, app::english_level_text), "+++ 9");
    EXPECT_EQ(app::batch_level_name(50, app::english_level_text), "+++ 50");

    BatchBoard board;
    // Both mode bits are set first, so the check below shows that loading drops edit mode and
    // keeps letter mode.
    board.puzzle.MODUS = board::kLetterMode | board::kEditMode;
    // A 40-character title is cut to 31 characters.
    board.load(4, std::string(40, 'L'));
    EXPECT_EQ(app::puzzle_title(board.val), std::string(31, 'L'));
    EXPECT_EQ(board.puzzle.MODUS, board::kLetterMode);
    // The fixture's first cell is a given 5; cell 3 is empty, and ORG keeps the solution's 4 for
    // it.
    EXPECT_EQ(board.val.V[1], 5);
    EXPECT_EQ(board.puzzle.FLAGS[1], board::kGiven);
    EXPECT_EQ(board.puzzle.FLAGS[3], 0);
    EXPECT_EQ(board.puzzle.ORG[3], 4);
}

// A batch's puzzle file held all-ones candidate masks: a reader took every
// digit for possible in every empty cell.
TEST(BatchPuzzle, StoresTheComputedCandidatesOfTheEmptyCells) {
    BatchBoard board;
    board.load(2, "Easy");
    for (int cell = 1; cell <= board::kCells; ++cell) {
        EXPECT_EQ(board.puzzle.CURTIP[cell].get(), board::kNewPuzzleCandidates);
        const int row = (cell - 1) / 9;
        const int column = (cell - 1) % 9;
        std::int32_t expected = 0;
        if (board.val.V[cell] == 0) {
            // Starts from all nine digits (bits 0 to 8) and clears bit d-1 for each filled peer
            // holding d; filled cells expect 0.
            expected = 0x1FF;
            for (int other = 1; other <= board::kCells; ++other) {
                const int r = (other - 1) / 9;
                const int c = (other - 1) % 9;
                const bool peer =
                    r == row || c == column || (r / 3 == row / 3 && c / 3 == column / 3);
                if (peer && board.val.V[other] != 0) expected &= ~(1 << (board.val.V[other] - 1));
            }
        }
        EXPECT_EQ(board.puzzle.ORGTIP[cell].get(), expected) << "cell " << cell;
    }
}

}  // namespace
