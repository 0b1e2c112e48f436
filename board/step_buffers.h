// The work buffers of one NextStep call. They live on the caller's stack,
// zero-filled, for the length of the call: the searches allocate nothing.
#pragma once

#include "engine/fish.h"
#include "engine/grid.h"
#include "engine/search_area.h"

namespace board {

struct StepBuffers {
    engine::CellGrid grid;       // the board's values, engine numbering
    engine::CandidateGrid work;  // computed AND own: what the searches read
    engine::MarkGrid marks;
    engine::CandidateCounts counts;
    engine::SearchArea area;  // unit table of the hidden searches, colour area
    engine::FishTable fish;
};

}  // namespace board
