/*
 * Pins the in-memory byte layout of the board's fixed-size blocks by copying them raw and checking
 * single bytes at known offsets, and also checks the little-endian LeLong field and two cell
 * helpers. Per-cell arrays are indexed from 1, so cell k lies k − 1 entries past the start of its
 * array.
 */
#include "board/puzzle_blocks.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

using board::LeLong;
using board::PUZZLE;
using board::VAL;

// Copies the object's bytes one for one, padding included, so each offset checked below is the
// struct's own layout.
template <class Block>
std::array<std::uint8_t, sizeof(Block)> bytes_of(const Block& block) {
    std::array<std::uint8_t, sizeof(Block)> bytes{};
    std::memcpy(bytes.data(), &block, sizeof(Block));
    return bytes;
}

TEST(LeLong, StoresLittleEndianAndReadsBackEveryRange) {
    for (const std::int32_t value : {0, 1, -1, 0x12345678, INT32_MIN, INT32_MAX, 2147483647}) {
        LeLong field = value;
        EXPECT_EQ(static_cast<std::int32_t>(field), value);
        std::uint8_t raw[4];
        std::memcpy(raw, &field, 4);
        // Byte i must hold bits 8i to 8i+7 of the value, so 0x12345678 is stored as 78 56 34 12.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(raw[i],
                      static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    }
}

TEST(PuzzleBlocks, CellKOfAPerCellArrayLiesAtOffsetPlusKMinusOneEntries) {
    PUZZLE puzzle{};
    puzzle.FLAGS[1] = 0x01020304;
    puzzle.COLOR[81] = 0x0A0B0C0D;
    puzzle.ORGTIP[82] = -1;
    const auto bytes = bytes_of(puzzle);
    // FLAGS starts at 86, so cell 1 puts its low byte 0x04 at 86 and its high byte 0x01 at 89.
    EXPECT_EQ(bytes[86], 0x04);
    EXPECT_EQ(bytes[89], 0x01);
    EXPECT_EQ(bytes[414 + 80 * 4], 0x0D);
    // The value -1 fills all four bytes with 0xFF, and byte +3 of entry 82 is checked at ORGTIP's
    // start 1074 plus 81 entries.
    EXPECT_EQ(bytes[1074 + 81 * 4 + 3], 0xFF);
    EXPECT_EQ(bytes[1402], 0);  // FILENAME follows the last mask
}

TEST(PuzzleBlocks, ValueFieldsLandAtTheirFileOffsets) {
    VAL val{};
    val.SIZE = board::kValSize;
    val.FLFLAGS = board::kReadOnly | 3;
    val.DWTIME = 0x00010203;
    val.KEYSEQUENCE[0] = 'A';
    val.V[1] = 5;
    val.V[81] = 9;
    const auto bytes = bytes_of(val);
    // SIZE takes two bytes, 192 then 0. FLFLAGS starts at 14, and its top byte 0x08 at 17 is the
    // kReadOnly bit, bit 27.
    EXPECT_EQ(bytes[0], 192);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[14], 3);
    EXPECT_EQ(bytes[17], 0x08);
    EXPECT_EQ(bytes[50], 0x03);
    EXPECT_EQ(bytes[52], 0x01);
    EXPECT_EQ(bytes[94], 'A');
    // V[k] lies at 109 + k, so cell 1 is at 110 and cell 81 at 190.
    EXPECT_EQ(bytes[110], 5);
    EXPECT_EQ(bytes[190], 9);
}

TEST(PuzzleBlocks, ValuesOutsideZeroToNineReadAsEmptyDigits) {
    VAL val{};
    val.V[1] = 7;
    val.V[2] = 10;
    val.V[3] = 255;
    EXPECT_EQ(board::digit_of(val, 1), 7);
    EXPECT_EQ(board::digit_of(val, 2), 0);
    EXPECT_EQ(board::digit_of(val, 3), 0);
}

TEST(PuzzleBlocks, AGivenIsLockedOnlyOutsideEditMode) {
    PUZZLE puzzle{};
    puzzle.FLAGS[5] = board::kGiven;
    EXPECT_TRUE(board::is_locked(puzzle, 5));
    EXPECT_FALSE(board::is_locked(puzzle, 6));
    puzzle.MODUS = board::kEditMode;
    EXPECT_FALSE(board::is_locked(puzzle, 5));
}

}  // namespace
