// Puts a puzzle on a board in play mode: the digits as givens, every
// candidate possible, the undo history starting here.
#pragma once

#include <cstdint>
#include <string_view>

#include "board/board.h"

namespace board_test {

// A valid puzzle (givens) and its solution.
inline constexpr std::string_view kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
inline constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

inline void load_puzzle(board::Board& board, board::VAL& val, board::PUZZLE& puzzle,
                        std::string_view cells, bool show_candidates) {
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

}  // namespace board_test
