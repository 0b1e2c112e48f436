#include "app/window/puzzle_handover.h"

#include <cstddef>

namespace app::window {

void puzzle_handover(const engine::GenerationResult& result, board::VAL& val,
                     board::PUZZLE& puzzle) {
    engine::CandidateGrid computed{};
    engine::compute_candidates(result.puzzle, computed);
    for (int cell = 1; cell <= board::kCells; ++cell) {
        const auto index = static_cast<std::size_t>(cell - 1);
        const std::uint8_t value = result.puzzle[index];
        val.V[cell] = value;
        puzzle.ORG[cell] = result.solution[index];
        puzzle.FLAGS[cell] = value != 0 ? board::kGiven : 0;
        puzzle.CURTIP[cell] = board::kNewPuzzleCandidates;
        puzzle.ORGTIP[cell] = static_cast<std::int32_t>(computed[index]);
    }
}

}  // namespace app::window
