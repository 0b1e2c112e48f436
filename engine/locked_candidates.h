// Locked candidates: pointing (box -> line) and claiming (line -> box).
#pragma once

#include "engine/grid.h"

namespace engine {

// Conventions as in subsets.h. Returns cell+1 of the first cell that lost the
// digit (cell 0 included), 0 for none.
int find_locked_candidates(const CandidateGrid& masks, MarkGrid* marks, CandidateGrid* target);

}  // namespace engine
