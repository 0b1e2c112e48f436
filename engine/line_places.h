// Where each digit can go in each row and column, as 9-bit place sets, for
// the searches that reason about lines rather than cells (fish, colouring).
#pragma once

#include <cstdint>

#include "engine/grid.h"

namespace engine {

struct LinePlaces {
    std::uint16_t rows[9][9];     // [row][digit - 1]: bit c when cell (row, c) holds the digit
    std::uint16_t columns[9][9];  // [column][digit - 1]: bit r when cell (r, column) holds it
};

void collect_line_places(const CandidateGrid& masks, LinePlaces& out);

}  // namespace engine
