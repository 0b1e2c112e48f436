// The three blocks that hold the puzzle on the board. Their byte layout is
// also the puzzle file's layout, so every field sits at a fixed offset:
//
//   VAL (192)         0 SIZE  2 LPHEADER  4 LPDATA  6 WDATA  8 DWVERSION
//                     12 NSIZE  14 FLFLAGS  18 CAPTION[32]  50 DWTIME
//                     54 DWKEYPRESSED  58 FONTFACE[32]  90 CHARSET
//                     94 KEYSEQUENCE[16]  110 V[82]
//   PUZZLE (1466)     0 MODUS  4 ORG[82]  86 FLAGS[82]  414 COLOR[82]
//                     742 SHOWTIP  746 CURTIP[82]  1074 ORGTIP[82]
//                     1402 FILENAME[64]  (files hold the first 1402 bytes)
//   STRIKEOUTS (36)   0 CUR  4 V[32]
//
// Most 32-bit fields sit at offsets that are not multiples of four, so they
// are stored as little-endian byte quadruples (alignment 1) that convert to
// and from int32 on access. Per-cell arrays have 82 entries; cell k (1-81) is
// entry k, and entry 82 belongs to no cell.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace board {

inline constexpr int kCells = 81;

// Signed 32-bit little-endian field, byte-aligned.
class LeLong {
  public:
    constexpr LeLong() = default;
    constexpr LeLong(std::int32_t value) { set(value); }  // NOLINT: used as a plain int
    constexpr operator std::int32_t() const { return get(); }
    constexpr LeLong& operator=(std::int32_t value) {
        set(value);
        return *this;
    }
    constexpr LeLong& operator|=(std::int32_t bits) { return *this = get() | bits; }
    constexpr LeLong& operator&=(std::int32_t bits) { return *this = get() & bits; }
    constexpr LeLong& operator^=(std::int32_t bits) { return *this = get() ^ bits; }

    constexpr std::int32_t get() const {
        const std::uint32_t u = std::uint32_t{bytes_[0]} | std::uint32_t{bytes_[1]} << 8 |
                                std::uint32_t{bytes_[2]} << 16 | std::uint32_t{bytes_[3]} << 24;
        return static_cast<std::int32_t>(u);
    }
    constexpr void set(std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes_[i] = static_cast<std::uint8_t>(u >> (8 * i));
    }

  private:
    std::uint8_t bytes_[4] = {};
};

// Unsigned 16-bit little-endian field, byte-aligned.
class LeUShort {
  public:
    constexpr LeUShort() = default;
    constexpr LeUShort(std::uint16_t value) { set(value); }  // NOLINT: used as a plain int
    constexpr operator std::uint16_t() const { return get(); }
    constexpr LeUShort& operator=(std::uint16_t value) {
        set(value);
        return *this;
    }
    constexpr std::uint16_t get() const {
        return static_cast<std::uint16_t>(bytes_[0] | bytes_[1] << 8);
    }
    constexpr void set(std::uint16_t value) {
        bytes_[0] = static_cast<std::uint8_t>(value);
        bytes_[1] = static_cast<std::uint8_t>(value >> 8);
    }

  private:
    std::uint8_t bytes_[2] = {};
};

// 82 entries addressed by cell number 1-82.
template <class T>
struct PerCell {
    std::array<T, kCells + 1> entries{};

    constexpr T& operator[](int cell) { return entries[cell - 1]; }
    constexpr const T& operator[](int cell) const { return entries[cell - 1]; }
    constexpr auto begin() { return entries.begin(); }
    constexpr auto end() { return entries.end(); }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }
    friend constexpr bool operator==(const PerCell&, const PerCell&) = default;
};

using CString32 = std::array<char, 32>;
using CString64 = std::array<char, 64>;
// Bytes 1-9 (indices 0-8) are the nine letter-mode symbols, the rest unused.
using KeySequence = std::array<std::uint8_t, 16>;

struct VAL {
    LeUShort SIZE;
    LeUShort LPHEADER;
    LeUShort LPDATA;
    LeUShort WDATA;
    LeLong DWVERSION;
    LeUShort NSIZE;
    LeLong FLFLAGS;
    CString32 CAPTION{};
    LeLong DWTIME;
    LeLong DWKEYPRESSED;
    CString32 FONTFACE{};
    LeLong CHARSET;
    KeySequence KEYSEQUENCE{};
    PerCell<std::uint8_t> V;
};

struct PUZZLE {
    LeLong MODUS;
    PerCell<std::uint8_t> ORG;
    PerCell<LeLong> FLAGS;
    PerCell<LeLong> COLOR;
    LeLong SHOWTIP;
    PerCell<LeLong> CURTIP;
    PerCell<LeLong> ORGTIP;
    CString64 FILENAME{};
};

// V flags: indices 0-8 rows, 9-17 columns, 20-28 boxes; the rest stay zero.
struct STRIKEOUTS {
    LeLong CUR;
    std::array<std::uint8_t, 32> V{};
};

inline constexpr int kStrikeRows = 0;
inline constexpr int kStrikeColumns = 9;
inline constexpr int kStrikeBoxes = 20;

// Header field values as written.
inline constexpr std::uint16_t kValSize = 192;
inline constexpr std::uint16_t kValHeaderOffset = 12;
inline constexpr std::uint16_t kValDataOffset = 110;
inline constexpr std::uint16_t kValDataBytes = 82;
inline constexpr std::uint16_t kValHeaderSize = 98;
inline constexpr std::int32_t kFormatVersion = 8;
inline constexpr std::size_t kPuzzleFileBytes = 1402;

// MODUS bits.
inline constexpr std::int32_t kEditMode = 0x1;
inline constexpr std::int32_t kLetterMode = 0x10;
// FLAGS bits.
inline constexpr std::int32_t kGiven = 0x1;
inline constexpr std::int32_t kConflict = 0x2;
// FLFLAGS fields.
inline constexpr std::int32_t kLevelBits = 0xF;
inline constexpr std::int32_t kReadOnly = 0x8000000;
// Candidate masks meaning "every digit".
inline constexpr std::int32_t kAllCandidates = 65535;
inline constexpr std::int32_t kNewPuzzleCandidates = 2147483647;

static_assert(std::is_standard_layout_v<VAL> && std::is_trivially_copyable_v<VAL>);
static_assert(std::is_standard_layout_v<PUZZLE> && std::is_trivially_copyable_v<PUZZLE>);
static_assert(std::is_standard_layout_v<STRIKEOUTS> && std::is_trivially_copyable_v<STRIKEOUTS>);

static_assert(sizeof(VAL) == 192);
static_assert(offsetof(VAL, SIZE) == 0 && offsetof(VAL, LPHEADER) == 2);
static_assert(offsetof(VAL, LPDATA) == 4 && offsetof(VAL, WDATA) == 6);
static_assert(offsetof(VAL, DWVERSION) == 8 && offsetof(VAL, NSIZE) == 12);
static_assert(offsetof(VAL, FLFLAGS) == 14 && offsetof(VAL, CAPTION) == 18);
static_assert(offsetof(VAL, DWTIME) == 50 && offsetof(VAL, DWKEYPRESSED) == 54);
static_assert(offsetof(VAL, FONTFACE) == 58 && offsetof(VAL, CHARSET) == 90);
static_assert(offsetof(VAL, KEYSEQUENCE) == 94 && offsetof(VAL, V) == 110);

static_assert(sizeof(PUZZLE) == 1466);
static_assert(offsetof(PUZZLE, MODUS) == 0 && offsetof(PUZZLE, ORG) == 4);
static_assert(offsetof(PUZZLE, FLAGS) == 86 && offsetof(PUZZLE, COLOR) == 414);
static_assert(offsetof(PUZZLE, SHOWTIP) == 742 && offsetof(PUZZLE, CURTIP) == 746);
static_assert(offsetof(PUZZLE, ORGTIP) == 1074 && offsetof(PUZZLE, FILENAME) == 1402);
static_assert(offsetof(PUZZLE, FILENAME) == kPuzzleFileBytes);

static_assert(sizeof(STRIKEOUTS) == 36);
static_assert(offsetof(STRIKEOUTS, CUR) == 0 && offsetof(STRIKEOUTS, V) == 4);

// The value of cell k as a digit: anything outside 0-9 counts as empty.
constexpr int digit_of(const VAL& val, int cell) {
    const int value = val.V[cell];
    return value <= 9 ? value : 0;
}

constexpr bool is_letter_mode(const PUZZLE& puzzle) {
    return (puzzle.MODUS & kLetterMode) != 0;
}
constexpr bool is_edit_mode(const PUZZLE& puzzle) {
    return (puzzle.MODUS & kEditMode) != 0;
}
constexpr bool is_given(const PUZZLE& puzzle, int cell) {
    return (puzzle.FLAGS[cell] & kGiven) != 0;
}
// A given cannot be changed outside edit mode.
constexpr bool is_locked(const PUZZLE& puzzle, int cell) {
    return is_given(puzzle, cell) && !is_edit_mode(puzzle);
}

}  // namespace board
