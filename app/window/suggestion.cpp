/*
 * Tries each digit 1 to 9 in the cell on a copy of the grid and keeps the digits that cause no
 * conflict, plus the stored solution's digit.
 */
#include "app/window/suggestion.h"

namespace app::window {

Suggestion suggest_values(const engine::CellGrid& grid, const engine::CellGrid& solution,
                          int cell) {
    Suggestion result;
    // A cell outside 0 to 80 gives an empty suggestion.
    if (cell < 0 || cell >= engine::kCellCount) return result;
    const int stored = solution[static_cast<std::size_t>(cell)];
    result.solution = stored >= 1 && stored <= 9 ? stored : 0;
    engine::CellGrid trial = grid;
    for (int d = 1; d <= 9; ++d) {
        trial[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(d);
        // The stored solution's digit is always listed, even when it conflicts with the grid.
        if (d == result.solution || !engine::grid_has_conflict(trial))
            result.alternatives.push_back(d);
    }
    return result;
}

}  // namespace app::window
