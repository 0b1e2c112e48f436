/*
 * Derives candidate masks from a grid's digits, keeps them current as digits are placed, and
 * checks grids for repeated digits and completeness. Every function walks the constant tables from
 * grid.h: peers for propagation and unit_cells for the 27 rows, columns and boxes.
 * compute_candidates starts each cell at all nine digits and strips every filled cell's digit from
 * its 20 peers, and place_and_propagate repeats that step for one newly written cell.
 */
#include "engine/grid.h"

namespace engine {

namespace {

void clear_digit_from_peers(CandidateGrid& masks, int cell, Mask bit) {
    for (const std::uint8_t peer : peers[cell]) masks[peer] &= ~bit;
}

// True when the unit holds two equal non-zero values (earlier, later pairs).
bool unit_repeats(const CellGrid& grid, const std::array<std::uint8_t, 9>& unit) {
    for (int i = 0; i < 9; ++i) {
        const std::uint8_t value = grid[unit[i]];
        if (value == 0) continue;
        for (int j = i + 1; j < 9; ++j)
            if (grid[unit[j]] == value) return true;
    }
    return false;
}

}  // namespace

void to_numeric_form(CellGrid& grid) {
    // Only the first byte decides the form: with 0x35 there, every byte loses 0x30, so character
    // '0' becomes empty and '9' becomes 9.
    if (grid[0] < 0x30) return;
    for (std::uint8_t& value : grid) value = static_cast<std::uint8_t>(value - 0x30);
}

int compute_candidates(const CellGrid& grid, CandidateGrid& out) {
    out.fill(kDigitBits);
    int empty = 0;
    for (int k = 0; k < kCellCount; ++k) {
        if (grid[k] == 0) {
            ++empty;
            continue;
        }
        // A filled cell keeps mask 0, so it never counts as having candidates.
        out[k] = 0;
        clear_digit_from_peers(out, k, digit_bit(grid[k]));
    }
    return empty;
}

void restrict_candidates(const CellGrid& grid, const CandidateGrid& computed,
                         const CandidateGrid& own, CandidateGrid& out) {
    // An own mask of kAllOnes leaves computed cut to bits 0-8; computed 0b101 with own 0b001 gives
    // 0b001.
    for (int k = 0; k < kCellCount; ++k)
        out[k] = grid[k] != 0 ? 0 : (computed[k] & kDigitBits & own[k]);
}

int place_and_propagate(const CellGrid& grid, CandidateGrid& masks, int cell) {
    // An empty cell leaves the masks untouched.
    if (grid[cell] == 0) return 0;
    masks[cell] = 0;
    clear_digit_from_peers(masks, cell, digit_bit(grid[cell]));
    return 1;
}

void count_candidates(const CandidateGrid& masks, CandidateCounts& out) {
    for (int k = 0; k < kCellCount; ++k) out[k] = static_cast<std::uint32_t>(popcount9(masks[k]));
    // A digit absent from a unit's union has no empty cell left in that unit to take it.
    for (int i = 0; i < 9; ++i) {
        Mask row = 0, column = 0, box = 0;
        for (int j = 0; j < 9; ++j) {
            row |= masks[unit_cells[i][j]];
            column |= masks[unit_cells[9 + i][j]];
            box |= masks[unit_cells[18 + i][j]];
        }
        out[kRowUnions + i] = row & kDigitBits;
        out[kColumnUnions + i] = column & kDigitBits;
        out[kBoxUnions + i] = box & kDigitBits;
    }
    // Slot 111 is never written.
    out[90] = out[100] = out[110] = 0;
}

bool cell_conflicts(const CellGrid& grid, int cell) {
    const std::uint8_t value = grid[cell];
    for (const auto* unit : {&unit_cells[9 + column_of(cell)], &unit_cells[row_of(cell)],
                             &box_cells[box_of_cell[cell]]})
        for (const std::uint8_t other : *unit)
            if (other != cell && grid[other] == value) return true;
    return false;
}

bool grid_has_conflict(const CellGrid& grid) {
    for (const auto& unit : unit_cells)
        if (unit_repeats(grid, unit)) return true;
    return false;
}

int mark_conflicts(const CellGrid& grid, ConflictMarks& out) {
    out.fill(0);
    int pairs = 0;
    for (const auto& unit : unit_cells)
        for (int i = 0; i < 9; ++i) {
            const std::uint8_t value = grid[unit[i]];
            if (value == 0) continue;
            // Each equal pair counts once, so three cells sharing a digit in one unit add 3 pairs.
            for (int j = i + 1; j < 9; ++j)
                if (grid[unit[j]] == value) {
                    out[unit[i]] = out[unit[j]] = 1;
                    ++pairs;
                }
        }
    return pairs;
}

void count_digits(const CellGrid& grid, DigitCounts& out) {
    out.fill(0);
    for (const std::uint8_t value : grid)
        if (value <= 9) ++out[value];
}

bool grid_solved(const CellGrid& grid) {
    bool digits_only = true;
    for (const std::uint8_t value : grid) {
        if (value == 0) return false;
        digits_only &= value <= 9;
    }
    if (!digits_only) {  // any nine different non-zero bytes make a unit valid
        for (const auto& unit : unit_cells)
            if (unit_repeats(grid, unit)) return false;
        return true;
    }
    // Nine bits from nine cells reach 0x1FF only when all nine digits differ.
    for (const auto& unit : unit_cells) {
        Mask seen = 0;
        for (const std::uint8_t cell : unit) seen |= digit_bit(grid[cell]);
        if (seen != kDigitBits) return false;
    }
    return true;
}

}  // namespace engine
