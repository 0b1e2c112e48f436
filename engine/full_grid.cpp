#include "engine/full_grid.h"

namespace engine {

namespace {

constexpr std::array<std::int32_t, 9> kFactorials = {40320, 5040, 720, 120, 24, 6, 2, 1, 1};

// The digits each row, column and box holds (bit d for digit d).
struct UnitDigits {
    std::array<Mask, 9> rows{}, columns{}, boxes{};

    Mask around(int cell) const {
        return rows[row_of(cell)] | columns[column_of(cell)] | boxes[box_of_cell[cell]];
    }
    void add(int cell, int digit) {
        const Mask bit = digit_bit(digit);
        rows[row_of(cell)] |= bit;
        columns[column_of(cell)] |= bit;
        boxes[box_of_cell[cell]] |= bit;
    }
    // Takes back a digit placed where its units did not hold it.
    void remove(int cell, int digit) {
        const Mask bit = digit_bit(digit);
        rows[row_of(cell)] &= ~bit;
        columns[column_of(cell)] &= ~bit;
        boxes[box_of_cell[cell]] &= ~bit;
    }
};

int fill_from(CellGrid& grid, DigitCounts& counts, UnitDigits& units, int start) {
    int cell = start;
    while (cell < kCellCount && grid[cell] != 0) ++cell;
    if (cell == kCellCount) return grid_solved(grid) ? 1 : 0;
    const Mask taken = units.around(cell);
    for (std::uint8_t digit = 1; digit <= 9; ++digit) {
        if (counts[digit] >= 9 || (taken & digit_bit(digit)) != 0) continue;
        grid[cell] = digit;
        ++counts[digit];
        units.add(cell, digit);
        if (fill_from(grid, counts, units, cell + 1)) return 1;
        units.remove(cell, digit);
        --counts[digit];
    }
    grid[cell] = 0;
    return 0;
}

void write_row(CellGrid& grid, int row, const std::array<std::uint8_t, 9>& values) {
    for (int c = 0; c < 9; ++c) grid[9 * row + c] = values[c];
}

void rotate_row_left(CellGrid& grid, int row) {
    const std::uint8_t first = grid[9 * row];
    for (int c = 0; c < 8; ++c) grid[9 * row + c] = grid[9 * row + c + 1];
    grid[9 * row + 8] = first;
}

// Tries the rotations of the current number's permutation at `row`; on a fit
// goes on with the next number at the next row and answers what that answers.
// -1 when no rotation fits (the row is then cleared).
int place_row(CellGrid& grid, std::span<std::int32_t> numbers, int row) {
    write_row(grid, row, decode_permutation(numbers.front()));
    for (int rotation = 0; rotation < 9; ++rotation) {
        if (!grid_has_conflict(grid)) return make_full_grid(grid, numbers.subspan(1), row + 1);
        rotate_row_left(grid, row);
    }
    write_row(grid, row, {});
    return -1;
}

}  // namespace

std::array<std::uint8_t, 9> decode_permutation(std::int32_t n) {
    std::array<std::uint8_t, 9> remaining = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array<std::uint8_t, 9> result{};
    int left = 9;
    for (int position = 0; position < 9; ++position) {
        int index = n / kFactorials[position];
        n %= kFactorials[position];
        if (index >= left) index = left - 1;  // ranks above 9! - 1 saturate
        result[position] = remaining[index];
        for (int i = index; i + 1 < left; ++i) remaining[i] = remaining[i + 1];
        --left;
    }
    return result;
}

int fill_backtrack(CellGrid& grid) {
    DigitCounts counts;
    count_digits(grid, counts);
    UnitDigits units;
    for (int k = 0; k < kCellCount; ++k) units.add(k, grid[k]);
    return fill_from(grid, counts, units, 0);
}

int make_full_grid(CellGrid& grid, std::span<std::int32_t> numbers, int row) {
    for (;;) {
        if (row > 6 || numbers.empty() || numbers.front() <= 0) return fill_backtrack(grid);
        const int placed = place_row(grid, numbers, row);
        if (placed >= 0) return placed;
        // Rows 1-2 and 4-5 may stay empty for the search to fill later.
        if ((row == 1 || row == 2) && make_full_grid(grid, numbers, 3)) return 1;
        if ((row == 4 || row == 5) && make_full_grid(grid, numbers, 6)) return 1;
        numbers.front() /= 2;
    }
}

}  // namespace engine
