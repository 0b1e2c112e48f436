/*
 * Checks that the encoders for the VAL, PUZZLE and STRIKEOUTS blocks give exactly the blocks'
 * memory images and that decoding reverses them. The blocks are filled with random bytes, and a
 * separate test checks that four-byte longs are little-endian.
 */
#include "board/block_bytes.h"

#include <cstring>
#include <random>

#include <gtest/gtest.h>

namespace {

// The blocks are laid out byte for byte as the file is, so the field-by-field
// encoding must give exactly their memory image.
template <class Block, std::size_t N>
std::array<std::uint8_t, N> memory_image(const Block& block) {
    // Copies the first N bytes of the block; for PUZZLE, N is kPuzzleFileBytes.
    std::array<std::uint8_t, N> image{};
    std::memcpy(image.data(), &block, N);
    return image;
}

template <class Block>
void fill_random(Block& block, std::mt19937& rng) {
    // Every byte, padding included, is random, so the encoding is checked on any bit pattern.
    std::array<std::uint8_t, sizeof(Block)> bytes{};
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    std::memcpy(&block, bytes.data(), sizeof(Block));
}

TEST(BlockBytes, EncodingIsTheMemoryLayoutAndDecodingItsInverse) {
    // A fixed seed gives the same 50 rounds on each run.
    std::mt19937 rng(1);
    for (int round = 0; round < 50; ++round) {
        board::VAL val;
        board::PUZZLE puzzle;
        board::STRIKEOUTS strikeouts;
        fill_random(val, rng);
        fill_random(puzzle, rng);
        fill_random(strikeouts, rng);
        const auto val_bytes = board::encode_val(val);
        EXPECT_EQ(val_bytes, (memory_image<board::VAL, board::kValBytes>(val)));
        EXPECT_EQ(board::encode_val(board::decode_val(val_bytes)), val_bytes);
        const auto puzzle_bytes = board::encode_puzzle(puzzle);
        EXPECT_EQ(puzzle_bytes, (memory_image<board::PUZZLE, board::kPuzzleFileBytes>(puzzle)));
        // decode_puzzle fills a block it is given. FILENAME is copied from the source first, so
        // the whole-block memcmp turns on the decoded bytes alone.
        board::PUZZLE decoded{};
        decoded.FILENAME = puzzle.FILENAME;
        board::decode_puzzle(puzzle_bytes, decoded);
        EXPECT_EQ(std::memcmp(&decoded, &puzzle, sizeof puzzle), 0);
        const auto strike_bytes = board::encode_strikeouts(strikeouts);
        EXPECT_EQ(strike_bytes,
                  (memory_image<board::STRIKEOUTS, board::kStrikeoutBytes>(strikeouts)));
        EXPECT_EQ(board::encode_strikeouts(board::decode_strikeouts(strike_bytes)), strike_bytes);
    }
}

TEST(BlockBytes, LongsAreLittleEndian) {
    std::array<std::uint8_t, 4> b{};
    board::write_long(-2, b);
    // In two's complement -2 is 0xFFFFFFFE, written low byte first. The bytes 0x7A, 0x05 read back
    // as 0x057A, that is 5 × 256 + 122 = 1402.
    EXPECT_EQ(b, (std::array<std::uint8_t, 4>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(board::read_long(std::array<std::uint8_t, 4>{0x7A, 0x05, 0, 0}), 1402);
}

}  // namespace
