// The cells of a generated puzzle taken over by the puzzle blocks: its
// non-empty cells become the givens, the full grid the solution, the computed
// candidate masks ORGTIP, and the shown candidates start afresh. The rest of
// the blocks (title, level, mode, symbols, candidate switch) is the caller's.
#pragma once

#include "board/puzzle_blocks.h"
#include "engine/grid.h"

namespace app {

void take_generated_cells(const engine::CellGrid& puzzle, const engine::CellGrid& solution,
                          board::VAL& val, board::PUZZLE& blocks);

}  // namespace app
