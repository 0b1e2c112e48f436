// The puzzle blocks as the bytes of the puzzle file, field by field in
// little-endian order. A block read in part is applied by laying the bytes
// read over the encoding of the block as it stands and decoding the result.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "board/puzzle_blocks.h"

namespace board {

inline constexpr std::size_t kValBytes = 192;
inline constexpr std::size_t kStrikeoutBytes = 36;

using ValBytes = std::array<std::uint8_t, kValBytes>;
using PuzzleBytes = std::array<std::uint8_t, kPuzzleFileBytes>;  // FILENAME is not stored
using StrikeoutBytes = std::array<std::uint8_t, kStrikeoutBytes>;

ValBytes encode_val(const VAL& val);
VAL decode_val(const ValBytes& bytes);
PuzzleBytes encode_puzzle(const PUZZLE& puzzle);
// FILENAME keeps its value from `puzzle`.
void decode_puzzle(const PuzzleBytes& bytes, PUZZLE& puzzle);
StrikeoutBytes encode_strikeouts(const STRIKEOUTS& strikeouts);
STRIKEOUTS decode_strikeouts(const StrikeoutBytes& bytes);

std::int32_t read_long(std::span<const std::uint8_t, 4> bytes);
void write_long(std::int32_t value, std::span<std::uint8_t, 4> bytes);

}  // namespace board
