// The three units of each cell as one 27-bit set: bit row, bit 9 + column,
// bit 18 + box. Two cells see each other when their sets meet; the or of a
// group's sets meets another group's when some cell of one sees some cell
// of the other.
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"

namespace engine {

inline constexpr std::array<std::uint32_t, kCellCount> unit_bits = [] {
    std::array<std::uint32_t, kCellCount> bits{};
    for (int k = 0; k < kCellCount; ++k)
        bits[k] = 1u << row_of(k) | 1u << (9 + column_of(k)) | 1u << (18 + box_of_cell[k]);
    return bits;
}();

}  // namespace engine
