// Places of every digit in every unit, built by the hidden-single search and
// read by the hidden subsets of the same masks.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::int32_t UNIT_TABLE_VALID = 12831;  // 0x321F

struct UnitTable {
    // UNIT_TABLE_VALID once built completely; anything else: do not read.
    std::int32_t valid;
    // [kind][digit - 1][unit]: empty cells of the unit whose mask holds the digit.
    std::int32_t count[3][9][9];
    // [kind][digit - 1][slot][unit]: those cells, slot 0 first, ascending cell number.
    std::uint16_t place[3][9][9][9];
};

}  // namespace engine
