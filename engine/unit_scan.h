// One pass over the 27 units that tells the solver whether a branch has come
// to a dead end and which hidden single the hidden-single search would report,
// without building the search's unit table.
#pragma once

#include <array>

#include "engine/grid.h"

namespace engine {

struct UnitScan {
    // Per unit (rows 0-8, columns 9-17, boxes 18-26): the digits with exactly
    // one place among the masks of its cells.
    std::array<Mask, 27> single_places;
    // Some unit neither holds a digit nor has a place left for it.
    bool dead;
};

// The masks must be working masks of the grid: 0 for a filled cell.
void scan_units(const CellGrid& grid, const CandidateGrid& masks, UnitScan& scan);

struct HiddenSingle {
    int cell;  // -1 for none
    int digit;
};

// The single find_hidden_single reports for the same masks: rows 0-8 first,
// then column 0, box 0, column 1, box 1, ...; the lowest digit within a unit.
HiddenSingle first_hidden_single(const UnitScan& scan, const CandidateGrid& masks);

}  // namespace engine
