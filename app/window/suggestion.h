// Suggest: the values a cell could take. A value is an alternative when it is
// the cell's value in the stored solution, or when the grid with it has no
// digit twice in a unit. The values are tried on a copy: the board itself is
// never changed while trying.
#pragma once

#include <vector>

#include "engine/grid.h"

namespace app::window {

struct Suggestion {
    std::vector<int> alternatives;  // ascending
    int solution = 0;               // the stored solution's value, 0 when unknown
};

// `cell` 0-80; `solution` holds the stored solution (0 where unknown).
Suggestion suggest_values(const engine::CellGrid& grid, const engine::CellGrid& solution, int cell);

}  // namespace app::window
