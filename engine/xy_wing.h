// XY-Wing, in its rectangle shape only.
#pragma once

#include "engine/grid.h"

namespace engine {

// Conventions as in subsets.h.
int find_xy_wing(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                 CandidateGrid* target);

}  // namespace engine
