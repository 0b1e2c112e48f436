// The engine's shared picture of a 9x9 puzzle: cell numbering, unit tables,
// candidate masks and the validity checks every search builds on.
//
//   cell k = 9 * row + column          box b = 3 * (row / 3) + column / 3
//
//         col 0 1 2   3 4 5   6 7 8
//   row 0     0 1 2 | 3 4 5 | 6 7 8      box 0 | box 1 | box 2
//   row 1     9 ...                      ------+-------+------
//   ...                                  box 3 | box 4 | box 5
//   row 8    72 ...               80     box 6 | box 7 | box 8
//
// Everything here works on caller-owned fixed arrays and allocates nothing.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace engine {

inline constexpr int kCellCount = 81;

// Bit d-1 set means digit d is possible; only bits 0-8 carry meaning.
using Mask = std::uint32_t;
inline constexpr Mask kDigitBits = 0x1FF;
// As a filter in restrict_candidates: no restriction at all.
inline constexpr Mask kAllOnes = 0xFFFFFFFFu;

constexpr Mask digit_bit(unsigned digit) { return digit - 1u < 9u ? Mask{1} << (digit - 1u) : 0; }
namespace detail {
// A table instead of std::popcount, which is a library call on processors
// built for without the popcnt instruction.
constexpr auto make_popcounts() {
    std::array<std::uint8_t, 512> t{};
    for (unsigned m = 0; m < 512; ++m) t[m] = static_cast<std::uint8_t>(std::popcount(m));
    return t;
}
inline constexpr std::array<std::uint8_t, 512> popcounts = make_popcounts();
}  // namespace detail

constexpr int popcount9(Mask mask) { return detail::popcounts[mask & kDigitBits]; }
// The lowest digit of a non-empty mask (1-9).
constexpr int lowest_digit(Mask mask) { return std::countr_zero(mask & kDigitBits) + 1; }

// 0 = empty, 1-9 = the digit. The character form ("0"-"9") is accepted by the
// solve entries only, through to_numeric_form.
using CellGrid = std::array<std::uint8_t, kCellCount>;
using CandidateGrid = std::array<Mask, kCellCount>;
using MarkGrid = std::array<std::uint32_t, kCellCount>;
// Element 0 counts empty cells, element d the cells holding d.
using DigitCounts = std::array<std::uint8_t, 10>;
// 1 where a cell takes part in a repeated digit.
using ConflictMarks = std::array<std::uint8_t, kCellCount>;

// CandidateCounts, 112 values:
//   0-80    candidates per cell       81-89   row unions     90  0
//   91-99   column unions             100     0
//   101-109 box unions                110     0              111 spare
using CandidateCounts = std::array<std::uint32_t, 112>;
inline constexpr int kRowUnions = 81;
inline constexpr int kColumnUnions = 91;
inline constexpr int kBoxUnions = 101;

// Codes the techniques write into a MarkGrid.
enum Mark : std::uint32_t {
    kMarkNone = 0,
    kMarkTarget = 1,         // digit placed here, or candidates removed here
    kMarkPattern = 2,        // pair/triple/quad, wing cells, confining unit, first colour
    kMarkIntersection = 3,   // locked-candidate intersection, fish corners, second colour
    kMarkSecondChainA = 4,   // multi-colouring: other chain, first colour
    kMarkSecondChainB = 5,   // multi-colouring: other chain, second colour
    kMarkNoCandidate = 8,    // empty cell with no candidate left
};

enum UnitKind : int { kRow = 0, kColumn = 1, kBox = 2 };

namespace detail {

constexpr auto make_box_of_cell() {
    std::array<std::uint16_t, kCellCount> t{};
    for (int k = 0; k < kCellCount; ++k) t[k] = static_cast<std::uint16_t>(3 * (k / 27) + k % 9 / 3);
    return t;
}
constexpr auto make_box_origin_of_cell() {
    std::array<std::uint16_t, kCellCount> t{};
    for (int k = 0; k < kCellCount; ++k) t[k] = static_cast<std::uint16_t>(27 * (k / 27) + 3 * (k % 9 / 3));
    return t;
}
constexpr auto make_box_cells() {
    std::array<std::array<std::uint8_t, 9>, 9> t{};
    constexpr int origins[9] = {0, 3, 6, 27, 30, 33, 54, 57, 60};
    constexpr int offsets[9] = {0, 1, 2, 9, 10, 11, 18, 19, 20};
    for (int b = 0; b < 9; ++b)
        for (int i = 0; i < 9; ++i) t[b][i] = static_cast<std::uint8_t>(origins[b] + offsets[i]);
    return t;
}
// Units 0-8 rows, 9-17 columns, 18-26 boxes; cells in unit order.
constexpr auto make_unit_cells() {
    std::array<std::array<std::uint8_t, 9>, 27> t{};
    const auto boxes = make_box_cells();
    for (int u = 0; u < 9; ++u)
        for (int i = 0; i < 9; ++i) {
            t[u][i] = static_cast<std::uint8_t>(9 * u + i);
            t[9 + u][i] = static_cast<std::uint8_t>(9 * i + u);
            t[18 + u][i] = boxes[u][i];
        }
    return t;
}
// The 20 peers of each cell: its row, then the rest of its column, then the
// rest of its box.
constexpr auto make_peers() {
    std::array<std::array<std::uint8_t, 20>, kCellCount> t{};
    const auto boxes = make_box_cells();
    for (int k = 0; k < kCellCount; ++k) {
        int n = 0;
        const int row = k / 9, column = k % 9;
        for (int c = 0; c < 9; ++c)
            if (c != column) t[k][n++] = static_cast<std::uint8_t>(9 * row + c);
        for (int r = 0; r < 9; ++r)
            if (r != row) t[k][n++] = static_cast<std::uint8_t>(9 * r + column);
        for (int p : boxes[3 * (k / 27) + column / 3])
            if (p / 9 != row && p % 9 != column) t[k][n++] = static_cast<std::uint8_t>(p);
    }
    return t;
}

}  // namespace detail

inline constexpr std::array<std::uint16_t, kCellCount> box_of_cell = detail::make_box_of_cell();
inline constexpr std::array<std::uint16_t, kCellCount> box_origin_of_cell =
    detail::make_box_origin_of_cell();
inline constexpr std::array<std::uint16_t, 9> box_origins = {0, 3, 6, 27, 30, 33, 54, 57, 60};
inline constexpr std::array<std::uint16_t, 9> box_offsets = {0, 1, 2, 9, 10, 11, 18, 19, 20};
inline constexpr std::array<std::array<std::uint8_t, 9>, 9> box_cells = detail::make_box_cells();
inline constexpr std::array<std::array<std::uint8_t, 9>, 27> unit_cells = detail::make_unit_cells();
inline constexpr std::array<std::array<std::uint8_t, 20>, kCellCount> peers = detail::make_peers();

constexpr int row_of(int cell) { return cell / 9; }
constexpr int column_of(int cell) { return cell % 9; }
constexpr int unit_index(UnitKind kind, int i) { return 9 * kind + i; }
constexpr const std::array<std::uint8_t, 9>& cells_of(UnitKind kind, int i) {
    return unit_cells[unit_index(kind, i)];
}

// Character form ("0"-"9") to numeric form, in place, when the first byte is
// 0x30 or above; a grid already numeric is left as it is.
void to_numeric_form(CellGrid& grid);

// Masks of the empty cells from the digits of their peers; 0 for filled cells.
// Returns the number of empty cells.
int compute_candidates(const CellGrid& grid, CandidateGrid& out);
// out = computed AND own AND 0x1FF for empty cells, 0 for filled ones. out may be own.
void restrict_candidates(const CellGrid& grid, const CandidateGrid& computed,
                         const CandidateGrid& own, CandidateGrid& out);
// After a digit was written into cell: clears the cell's mask and the digit
// from its 20 peers. Returns 0 without change when the cell is empty.
int place_and_propagate(const CellGrid& grid, CandidateGrid& masks, int cell);
void count_candidates(const CandidateGrid& masks, CandidateCounts& out);

// True when another cell of the column, row or box of the (filled) cell holds its digit.
bool cell_conflicts(const CellGrid& grid, int cell);
bool grid_has_conflict(const CellGrid& grid);
// Marks both cells of every repeated pair per unit; returns the number of pairs.
int mark_conflicts(const CellGrid& grid, ConflictMarks& out);
// Values above 9 are counted nowhere.
void count_digits(const CellGrid& grid, DigitCounts& out);
// Every cell filled and every unit nine different values.
bool grid_solved(const CellGrid& grid);

}  // namespace engine
