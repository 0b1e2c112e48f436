/*
 * Passes the generated puzzle and its solution into the board's VAL and PUZZLE blocks.
 */
#include "app/window/puzzle_handover.h"

#include "app/generated_cells.h"

namespace app::window {

void puzzle_handover(const engine::GenerationResult& result, board::VAL& val,
                     board::PUZZLE& puzzle) {
    take_generated_cells(result.puzzle, result.solution, val, puzzle);
}

}  // namespace app::window
