// A board over its own three blocks with a recording view, and helpers to
// put a puzzle on it.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "board/board.h"
#include "tests/board/load_puzzle.h"
#include "tests/board/recording_view.h"

namespace board_test {

class BoardFixture : public ::testing::Test {
  protected:
    BoardFixture() { board.InitBoard(); }

    // Play mode with the puzzle's digits as givens, candidates shown, one undo record.
    void load(std::string_view cells = kPuzzle, bool show_candidates = true) {
        load_puzzle(board, val, puzzle, cells, show_candidates);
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
