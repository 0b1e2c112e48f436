#include "engine/singles.h"

#include <bit>
#include <cstring>

namespace engine {

namespace {

// First empty cell (cell order) whose mask holds at most one digit, or -1.
// A cell without candidates and a single are found by the same scan, so an
// early contradiction hides a later single.
int first_cell_with_at_most_one(const CellGrid& grid, const CandidateGrid& masks) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (grid[cell] != 0) continue;
        const Mask mask = masks[cell] & kDigitBits;
        if ((mask & (mask - 1)) == 0) return cell;
    }
    return -1;
}

void add_place(UnitTable& table, int kind, int digit_index, int unit, int cell) {
    std::int32_t& count = table.count[kind][digit_index][unit];
    table.place[kind][digit_index][count][unit] = static_cast<std::uint16_t>(cell);
    ++count;
}

// Digit (1-9) of the first digit with exactly one place in the unit, or 0.
int lone_digit(const UnitTable& table, int kind, int unit) {
    for (int d = 0; d < 9; ++d)
        if (table.count[kind][d][unit] == 1) return d + 1;
    return 0;
}

int report_hidden_single(CellGrid& grid, CandidateGrid& masks, const UnitTable& table, int kind,
                         int unit, int digit, bool apply, MarkGrid* marks) {
    const int cell = table.place[kind][digit - 1][0][unit];
    if (marks) (*marks)[cell] = kMarkTarget;
    if (apply) {
        grid[cell] = static_cast<std::uint8_t>(digit);
        place_and_propagate(grid, masks, cell);
    }
    return cell + 1;
}

}  // namespace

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
    // Places are written before they are read, so only the counts need clearing.
    table.valid = 0;
    std::memset(table.count, 0, sizeof table.count);

    // Rows in cell order: every column's and box's places come out ascending too.
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const int cell = 9 * row + column;
            if (grid[cell] != 0) continue;
            const int box = box_of_cell[cell];
            for (Mask mask = masks[cell] & kDigitBits; mask != 0; mask &= mask - 1) {
                const int d = std::countr_zero(mask);
                add_place(table, kRow, d, row, cell);
                add_place(table, kColumn, d, column, cell);
                add_place(table, kBox, d, box, cell);
            }
        }
        if (const int digit = lone_digit(table, kRow, row))
            return report_hidden_single(grid, masks, table, kRow, row, digit, apply, marks);
    }
    for (int j = 0; j < 9; ++j)
        for (const int kind : {kColumn, kBox})
            if (const int digit = lone_digit(table, kind, j))
                return report_hidden_single(grid, masks, table, kind, j, digit, apply, marks);

    table.valid = UNIT_TABLE_VALID;
    return 0;
}

}  // namespace engine
