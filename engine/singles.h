// Naked and hidden singles.
#pragma once

#include "engine/grid.h"
#include "engine/unit_table.h"

namespace engine {

// Hint form. First empty cell (cell order) with no candidate: marks it 8 and
// returns -(cell+1); with exactly one: marks it 1, writes the digit when
// `apply` (masks are not updated), returns cell+1. 0 when neither occurs.
int find_naked_single(CellGrid& grid, const CandidateGrid& masks, MarkGrid* marks, bool apply);

// Solver form: places the first single and propagates it. 1 when placed,
// -(cell+1) for a cell without candidates, 0 for none.
int place_naked_single(CellGrid& grid, CandidateGrid& masks);

// Builds `table` while it searches rows, then column/box 0, column/box 1, ...
// A finding is marked 1 and, with `apply`, written and propagated; returns
// cell+1. No finding: the table is marked UNIT_TABLE_VALID and 0 is returned.
int find_hidden_single(CellGrid& grid, CandidateGrid& masks, UnitTable& table, bool apply,
                       MarkGrid* marks);

// The table find_hidden_single builds when it finds nothing: every place of
// every digit in every unit, in ascending cell order; marked UNIT_TABLE_VALID.
void build_unit_table(const CellGrid& grid, const CandidateGrid& masks, UnitTable& table);

}  // namespace engine
