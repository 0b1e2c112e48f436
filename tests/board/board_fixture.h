// A board over its own three blocks with a recording view, and helpers to
// put a puzzle on it.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "board/board.h"
#include "tests/board/recording_view.h"

namespace board_test {

// A valid puzzle (givens) and its solution.
inline constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
inline constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

class BoardFixture : public ::testing::Test {
  protected:
    BoardFixture() { board.InitBoard(); }

    // Play mode with the puzzle's digits as givens, candidates shown, one undo record.
    void load(std::string_view cells = kPuzzle, bool show_candidates = true) {
        board.NewPuzzle(false);
        for (int k = 1; k <= board::kCells; ++k) {
            val.V[k] = static_cast<std::uint8_t>(cells[k - 1] - '0');
            puzzle.FLAGS[k] = val.V[k] != 0 ? board::kGiven : 0;
            puzzle.CURTIP[k] = board::kAllCandidates;
        }
        puzzle.MODUS = 0;
        puzzle.SHOWTIP = show_candidates ? 1 : 0;
        board.Refresh(true);
        board.ResetUndo();
    }

    // The first empty cell of the loaded puzzle at or after `from`.
    int empty_cell(int from = 1) const {
        for (int k = from; k <= board::kCells; ++k)
            if (val.V[k] == 0) return k;
        return 0;
    }

    void type(int cell, int code, std::uint8_t typed = 0) {
        board.FocusCell(cell, true);
        board.HandleKey(cell, board::KeyInput{.code = code, .typed = typed});
    }
    void type_digit(int cell, int d) {
        type(cell, board::key::k0 + d, static_cast<std::uint8_t>('0' + d));
    }

    board::VAL val{};
    board::PUZZLE puzzle{};
    board::STRIKEOUTS strikeouts{};
    board::BoardSwitches switches{};
    RecordingView view;
    board::Board board{view, {val, puzzle, strikeouts}, switches};
};

}  // namespace board_test
