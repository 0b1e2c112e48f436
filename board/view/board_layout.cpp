/*
 * Computes the board's grid geometry and the rectangles that painting and hit-testing use.
 * LayoutBoard derives the font size and line thickness from the host size, then the cell sizes,
 * and stores them in BoardGeometry. cell_rect, cell_at, candidate_rect and caret_rect only read
 * that stored result, so LayoutBoard must run first.
 */
#include "board/view/board_layout.h"

#include <algorithm>

namespace board_view {

namespace {

// Division rounding towards minus infinity, as the geometry's formulas mean.
constexpr int floor_div(int a, int b) {
    const int q = a / b;
    // C++ division truncates toward zero; -7 / 2 gives -3, corrected here to -4.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Gap before cell i (0-8) of a row or column: 2L border, L inside a box, 2L between boxes.
constexpr int cell_offset(int i, int size, int line) {
    // For i = 4: the gaps are 2L, L, L, 2L, L, so 7L in all, and i + i / 3 + 2 = 4 + 1 + 2 = 7.
    return i * size + line * (i + i / 3 + 2);
}

constexpr int grid_extent(int cell_size, int line) {
    // 14 lines: the 2L border, six inner L lines, two box lines of 2L and the closing 2L, plus the
    // extra closing pixel.
    return 9 * cell_size + 14 * line + 1;
}

}  // namespace

bool LayoutBoard(BoardGeometry& geometry, int width, int height, int line_setting) {
    const int t = std::max(line_setting, 1);
    const bool same_host = geometry.grid.width == width && geometry.grid.height == height;
    // Nothing changes when the host is the same and the stored font size still yields the same
    // thickness.
    if (same_host && geometry.laid_out_once &&
        geometry.font_size / 36 + t == geometry.line_thickness)
        return false;
    // The font size is recomputed only when the host changed; for 400 x 380 with t = 2: 380 / 9 =
    // 42, minus 4 gives 38, and line = 38 / 36 + 2 = 3.
    if (!same_host) geometry.font_size = std::max(floor_div(std::min(width, height), 9) - 2 * t, 0);
    const int line = geometry.font_size / 36 + t;
    geometry.line_thickness = line;
    // Continuing the example: (400 - 42 - 2) / 9 = 39 pixels per cell.
    geometry.cell_width = std::max(floor_div(width - 14 * line - 2, 9), 0);
    geometry.cell_height = std::max(floor_div(height - 14 * line - 2, 9), 0);
    geometry.grid = {0, 0, grid_extent(geometry.cell_width, line),
                     grid_extent(geometry.cell_height, line)};
    geometry.laid_out_once = true;
    return true;
}

PixelRect cell_rect(const BoardGeometry& geometry, int cell) {
    if (cell < 1 || cell > 81) return {};
    const int row = (cell - 1) / 9;
    const int column = (cell - 1) % 9;
    const int line = geometry.line_thickness;
    return {cell_offset(column, geometry.cell_width, line),
            cell_offset(row, geometry.cell_height, line), geometry.cell_width,
            geometry.cell_height};
}

int cell_at(const BoardGeometry& geometry, int x, int y) {
    // Nine steps per axis at most: walking beats inverting the gap formula.
    int row = -1, column = -1;
    for (int i = 0; i < 9; ++i) {
        // Cell 9i + i + 1 sits at row i, column i, so its x range is column i's and its y range is
        // row i's.
        const PixelRect r = cell_rect(geometry, 9 * i + i + 1);  // the diagonal
        if (x >= r.x && x < r.x + r.width) column = i;
        if (y >= r.y && y < r.y + r.height) row = i;
    }
    return row < 0 || column < 0 ? 0 : 9 * row + column + 1;
}

FontHeights font_heights(int font_size) {
    const int f = std::max(font_size, 0);
    return {.value = floor_div(7 * f, 8), .givens = f, .candidates = f / 3};
}

int value_top_offset(int font_size) {
    return std::max(font_size, 0) / 24;
}

int candidate_size(int font_size) {
    return std::max(font_size, 0) / 3;
}

PixelRect candidate_rect(const BoardGeometry& geometry, int digit) {
    if (digit < 1 || digit > 9) return {};
    const int s = candidate_size(geometry.font_size);
    // Candidates form a 3 x 3 grid of s-pixel squares; for cell width 39 and s = 12, a = (39 - 36)
    // / 2 = 1, so xs = {1, 13, 25}.
    const int a = floor_div(geometry.cell_width - 3 * s, 2);
    const int y2 = floor_div(geometry.cell_height - 3 * s, 2) + s;
    const int xs[3] = {1, a + s, 2 * a + 2 * s - 1};
    const int ys[3] = {1, y2, 2 * y2 - 1};
    return {xs[(digit - 1) % 3], ys[(digit - 1) / 3], s, s};
}

PixelRect caret_rect(const BoardGeometry& geometry) {
    const int line = geometry.line_thickness;
    // A bar one line wide, centred horizontally and inset one pixel top and bottom.
    return {floor_div(geometry.cell_width - line, 2), 1, line,
            std::max(geometry.cell_height - 2, 0)};
}

}  // namespace board_view
