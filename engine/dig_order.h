// The random order in which the generator tries to remove givens.
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"
#include "engine/random_source.h"

namespace engine {

inline constexpr std::uint8_t kDigOrderUnset = 0xFF;

// Entry p holds the cell removed at step p. Symmetric: entries 0-40 hold the
// cells 0-40 in random order, each standing for itself and its mirror 80 - k
// (entries 41-80 repeat them mirrored and are not read). Single cells:
// entries 0-80 hold all 81 cells in random order.
using DigOrder = std::array<std::uint8_t, 81>;

DigOrder make_dig_order(RandomSource& random, bool symmetric);

}  // namespace engine
