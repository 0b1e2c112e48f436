#include "engine/singles.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

// First empty cell (cell order) whose mask holds at most one digit, or -1.
// A cell without candidates and a single are found by the same scan, so an
// early contradiction hides a later single. A band is read at a time without
// a branch per cell: which cells are filled is hard to predict.
int first_cell_with_at_most_one(const CellGrid& grid, const CandidateGrid& masks) {
    for (int band = 0; band < kCellCount; band += 27) {
        std::uint32_t found = 0;
        for (int i = 0; i < 27; ++i) {
            const Mask mask = masks[band + i] & kDigitBits;
            const bool at_most_one = (mask & (mask - 1)) == 0;
            found |= static_cast<std::uint32_t>(at_most_one & (grid[band + i] == 0)) << i;
        }
        if (found != 0) return band + std::countr_zero(found);
    }
    return -1;
}

// Digits held by exactly one empty cell of a unit, gathered row by row so
// that the rows can be searched before the whole grid has been read.
struct LoneDigits {
    Mask once[3][9] = {};
    Mask twice[3][9] = {};

    void add_row(const CellGrid& grid, const CandidateGrid& masks, int row) {
        for (int column = 0; column < 9; ++column) {
            const int cell = 9 * row + column;
            const Mask mask = grid[cell] == 0 ? masks[cell] & kDigitBits : 0;
            const int units[3] = {row, column, box_of_cell[cell]};
            for (int kind = kRow; kind <= kBox; ++kind) {
                twice[kind][units[kind]] |= once[kind][units[kind]] & mask;
                once[kind][units[kind]] |= mask;
            }
        }
    }
    Mask lone(int kind, int unit) const { return once[kind][unit] & ~twice[kind][unit]; }
};

// Marks the lowest lone digit's cell in the unit and, with apply, places it.
int report_hidden_single(CellGrid& grid, CandidateGrid& masks, int kind, int unit, Mask lone,
                         bool apply, MarkGrid* marks) {
    const Mask bit = lone & (~lone + 1);
    int cell = 0;
    for (const std::uint8_t candidate : unit_cells[9 * kind + unit])
        if (grid[candidate] == 0 && (masks[candidate] & bit) != 0) cell = candidate;
    if (marks) (*marks)[cell] = kMarkTarget;
    if (apply) {
        grid[cell] = static_cast<std::uint8_t>(lowest_digit(bit));
        place_and_propagate(grid, masks, cell);
    }
    return cell + 1;
}

}  // namespace

// Rows in cell order give ascending columns and boxes too. Places are
// written before they are read, so only the counts need clearing.
void build_unit_table(const CellGrid& grid, const CandidateGrid& masks, UnitTable& table) {
    std::memset(table.count, 0, sizeof table.count);
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const int cell = 9 * row + column;
            if (grid[cell] != 0) continue;
            const int units[3] = {row, column, box_of_cell[cell]};
            for (Mask mask = masks[cell] & kDigitBits; mask != 0; mask &= mask - 1) {
                const int d = std::countr_zero(mask);
                for (int kind = kRow; kind <= kBox; ++kind) {
                    std::int32_t& count = table.count[kind][d][units[kind]];
                    table.place[kind][d][count++][units[kind]] = static_cast<std::uint16_t>(cell);
                }
            }
        }
    table.valid = UNIT_TABLE_VALID;
}

int find_naked_single(CellGrid& grid, const CandidateGrid& masks, MarkGrid* marks, bool apply) {
    if (marks) marks->fill(kMarkNone);
    const int cell = first_cell_with_at_most_one(grid, masks);
    if (cell < 0) return 0;
    const Mask mask = masks[cell] & kDigitBits;
    if (mask == 0) {
        if (marks) (*marks)[cell] = kMarkNoCandidate;
        return -(cell + 1);
    }
    if (apply) grid[cell] = static_cast<std::uint8_t>(lowest_digit(mask));
    if (marks) (*marks)[cell] = kMarkTarget;
    return cell + 1;
}

int place_naked_single(CellGrid& grid, CandidateGrid& masks) {
    const int cell = first_cell_with_at_most_one(grid, masks);
    if (cell < 0) return 0;
    const Mask mask = masks[cell] & kDigitBits;
    if (mask == 0) return -(cell + 1);
    grid[cell] = static_cast<std::uint8_t>(lowest_digit(mask));
    place_and_propagate(grid, masks, cell);
    return 1;
}

int find_hidden_single(CellGrid& grid, CandidateGrid& masks, UnitTable& table, bool apply,
                       MarkGrid* marks) {
    if (marks) marks->fill(kMarkNone);
    table.valid = 0;
    // Rows 0-8, then column j and box j for j = 0-8; digits ascending in each.
    // The unit table is only needed when nothing is found.
    LoneDigits scan;
    for (int row = 0; row < 9; ++row) {
        scan.add_row(grid, masks, row);
        if (const Mask lone = scan.lone(kRow, row))
            return report_hidden_single(grid, masks, kRow, row, lone, apply, marks);
    }
    for (int j = 0; j < 9; ++j)
        for (const int kind : {kColumn, kBox})
            if (const Mask lone = scan.lone(kind, j))
                return report_hidden_single(grid, masks, kind, j, lone, apply, marks);
    build_unit_table(grid, masks, table);
    return 0;
}

}  // namespace engine
