// A generated puzzle taken over by the board's blocks, on the main thread:
// its non-empty cells become the givens, the full grid the solution, and the
// candidate table starts afresh. The rest of the blocks (title, level, mode,
// letter symbols, candidate switch, colours) is the window's to set.
#pragma once

#include "board/puzzle_blocks.h"
#include "engine/generator.h"

namespace app::window {

void puzzle_handover(const engine::GenerationResult& result, board::VAL& val,
                     board::PUZZLE& puzzle);

}  // namespace app::window
