// Complete valid grids from permutation numbers: rows 0-6 from permutations
// of 1-9 where a rotation of them fits, the rest by backtracking.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/grid.h"

namespace engine {

inline constexpr std::int32_t kHighestPermutation = 362879;  // 9! - 1

// The permutation of 1-9 of lexicographic rank n (0 = 1 2 3 4 5 6 7 8 9).
std::array<std::uint8_t, 9> decode_permutation(std::int32_t n);

// Completes the grid's empty cells: digits tried 1 to 9 from the first empty
// cell on, skipping digits already placed nine times. 1 when the grid ends
// complete and valid; 0 leaves the cells it tried empty again.
int fill_backtrack(CellGrid& grid);

// Fills `grid` from row `row` on with the numbers read from the front of
// `numbers` (a value of 0 or less ends the list; numbers are halved in place
// when their permutation fits nowhere). 1 when complete, 0 when it failed;
// a failure may leave rows filled, and the next attempt starts from them.
int make_full_grid(CellGrid& grid, std::span<std::int32_t> numbers, int row);

}  // namespace engine
