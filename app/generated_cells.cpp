/*
 * Copies a generated grid into the puzzle blocks cell by cell, together with candidate masks
 * computed from the givens.
 */
#include "app/generated_cells.h"

#include <cstddef>

namespace app {

void take_generated_cells(const engine::CellGrid& puzzle, const engine::CellGrid& solution,
                          board::VAL& val, board::PUZZLE& blocks) {
    engine::CandidateGrid computed{};
    // The candidates come from the puzzle's givens only, not from the solution.
    engine::compute_candidates(puzzle, computed);
    // Board cells count from 1 and the engine grids from 0, so cell 1 reads index 0.
    for (int cell = 1; cell <= board::kCells; ++cell) {
        const auto index = static_cast<std::size_t>(cell - 1);
        const std::uint8_t value = puzzle[index];
        val.V[cell] = value;
        blocks.ORG[cell] = solution[index];
        blocks.FLAGS[cell] = value != 0 ? board::kGiven : 0;
        blocks.CURTIP[cell] = board::kNewPuzzleCandidates;
        blocks.ORGTIP[cell] = static_cast<std::int32_t>(computed[index]);
    }
}

}  // namespace app
