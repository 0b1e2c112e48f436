// Locked candidates, box by box:
//   pointing  a digit confined to one row (column) of a box leaves the rest of that line;
//   claiming  a digit confined to the box within a line leaves the rest of the box.
#include "engine/locked_candidates.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

enum Direction : int { kAlongRows = 0, kAlongColumns = 1 };

// The two other lines of a box, by line.
constexpr int kOtherLines[3][2] = {{1, 2}, {0, 2}, {0, 1}};

// The box's three rows and three columns, each as the whole line and as the
// digits it holds inside and outside the box.
struct BoxLines {
    int origin;
    int line_start[2];  // first line of the box: its band's row, its stack's column
    int box_start[2];   // where the box begins along a row, along a column
    Mask inside[2][3];
    Mask outside[2][3];

    const std::array<std::uint8_t, 9>& line(int direction, int i) const {
        return unit_cells[9 * direction + line_start[direction] + i];
    }
    int cell(int box_row, int box_column) const { return origin + 9 * box_row + box_column; }
};

BoxLines box_lines(const CandidateGrid& masks, int band, int stack) {
    BoxLines box{};
    box.origin = 27 * band + 3 * stack;
    box.line_start[kAlongRows] = box.box_start[kAlongColumns] = 3 * band;
    box.line_start[kAlongColumns] = box.box_start[kAlongRows] = 3 * stack;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const Mask mask = masks[box.cell(r, c)] & kDigitBits;
            box.inside[kAlongRows][r] |= mask;
            box.inside[kAlongColumns][c] |= mask;
        }
    return box;
}

void add_outside_digits(const CandidateGrid& masks, BoxLines& box) {
    for (int direction = kAlongRows; direction <= kAlongColumns; ++direction)
        for (int i = 0; i < 3; ++i) {
            const auto& line = box.line(direction, i);
            const int start = box.box_start[direction];
            Mask digits = 0;
            for (int j = 0; j < 9; ++j)
                if (j < start || j >= start + 3) digits |= masks[line[j]];
            box.outside[direction][i] = digits & kDigitBits;
        }
}

bool in_line(int direction, int i, int box_row, int box_column) {
    return (direction == kAlongRows ? box_row : box_column) == i;
}

// Every box cell 2, except the cells of line i holding the digit: 3.
void mark_box(const BoxLines& box, int direction, int i, Mask bit, const CandidateGrid& masks,
              MarkGrid& marks) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int cell = box.cell(r, c);
            const bool locked = in_line(direction, i, r, c) && (masks[cell] & bit) != 0;
            marks[cell] = locked ? kMarkIntersection : kMarkPattern;
        }
}

// Removes the digit from line i outside the box, in line order; returns the
// first cell that lost it, or -1.
int point(const BoxLines& box, int direction, int i, Mask bit, const CandidateGrid& masks,
          MarkGrid* marks, CandidateGrid* target) {
    const auto& line = box.line(direction, i);
    const int start = box.box_start[direction];
    int first = -1;
    for (int j = 0; j < 9; ++j) {
        const int cell = line[j];
        if ((j >= start && j < start + 3) || (masks[cell] & bit) == 0) continue;
        if (target) (*target)[cell] &= ~bit;
        if (marks) (*marks)[cell] = kMarkTarget;
        if (first < 0) first = cell;
    }
    if (first >= 0 && marks) mark_box(box, direction, i, bit, masks, *marks);
    return first;
}

int find_pointing(const BoxLines& box, int direction, const CandidateGrid& masks, MarkGrid* marks,
                  CandidateGrid* target) {
    for (int d = 0; d < 9; ++d) {
        const Mask bit = Mask{1} << d;
        int lines = 0, line = 0;
        for (int i = 0; i < 3; ++i)
            if ((box.inside[direction][i] & bit) != 0) ++lines, line = i;
        if (lines != 1) continue;
        const int first = point(box, direction, line, bit, masks, marks, target);
        if (first >= 0) return first + 1;
    }
    return 0;
}

// The digit lies in line i inside the box, elsewhere in the box, and nowhere
// else on the line: it leaves the box's other lines. Returns the first cell
// (box order) that lost it, or -1.
int claim(const BoxLines& box, int direction, int i, Mask bit, const CandidateGrid& masks,
          MarkGrid* marks, CandidateGrid* target) {
    if (marks) {
        for (const std::uint8_t cell : box.line(direction, i)) (*marks)[cell] = kMarkPattern;
        mark_box(box, direction, i, bit, masks, *marks);
    }
    int first = -1;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int cell = box.cell(r, c);
            if (in_line(direction, i, r, c) || (masks[cell] & bit) == 0) continue;
            if (target) (*target)[cell] &= ~bit;
            if (marks) (*marks)[cell] = kMarkTarget;
            if (first < 0) first = cell;
        }
    return first;
}

int find_claiming(const BoxLines& box, const CandidateGrid& masks, MarkGrid* marks,
                  CandidateGrid* target) {
    for (int d = 0; d < 9; ++d) {
        const Mask bit = Mask{1} << d;
        for (int direction = kAlongRows; direction <= kAlongColumns; ++direction) {
            const Mask(&inside)[3] = box.inside[direction];
            for (int i = 0; i < 3; ++i) {
                const Mask elsewhere = inside[kOtherLines[i][0]] | inside[kOtherLines[i][1]];
                if ((inside[i] & bit) == 0 || (elsewhere & bit) == 0 ||
                    (box.outside[direction][i] & bit) != 0)
                    continue;
                return claim(box, direction, i, bit, masks, marks, target) + 1;
            }
        }
    }
    return 0;
}

}  // namespace

int find_locked_candidates(const CandidateGrid& masks, MarkGrid* marks, CandidateGrid* target) {
    if (marks) marks->fill(kMarkNone);
    for (int band = 0; band < 3; ++band)
        for (int stack = 0; stack < 3; ++stack) {
            BoxLines box = box_lines(masks, band, stack);
            for (int direction = kAlongRows; direction <= kAlongColumns; ++direction)
                if (const int result = find_pointing(box, direction, masks, marks, target))
                    return result;
            add_outside_digits(masks, box);
            if (const int result = find_claiming(box, masks, marks, target)) return result;
        }
    return 0;
}

}  // namespace engine
