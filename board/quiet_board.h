// A board nobody looks at, for the engine tool and benchmarks.
#pragma once

#include "board/board.h"
#include "board/quiet_view.h"
#include "engine/grid.h"

namespace board {

// A board in play mode holding the puzzle's digits as givens, every computed
// candidate shown.
struct QuietBoard {
    explicit QuietBoard(const engine::CellGrid& puzzle) {
        board.InitBoard();
        for (int k = 1; k <= kCells; ++k) {
            val.V[k] = puzzle[k - 1] <= 9 ? puzzle[k - 1] : 0;
            blocks.FLAGS[k] = val.V[k] != 0 ? kGiven : 0;
            blocks.CURTIP[k] = kAllCandidates;
        }
        blocks.SHOWTIP = 1;
        board.Refresh(true);
        board.ResetUndo();
    }

    VAL val{};
    PUZZLE blocks{};
    STRIKEOUTS strikeouts{};
    BoardSwitches switches{};
    QuietView view{true};
    Board board{view, {val, blocks, strikeouts}, switches};
};

}  // namespace board
