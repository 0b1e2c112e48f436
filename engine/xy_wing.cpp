#include "engine/xy_wing.h"

namespace engine {

namespace {

// Two bivalue masks that share exactly one digit.
bool share_one_digit(Mask a, Mask b) {
    return (a & b) != 0 && a != b;
}

// The pivot and one pincer share a row; the other pincer lies below the pivot
// in its column. The cell in that pincer's row and the first pincer's column
// sees both pincers, so it cannot hold their shared digit.
int find_wing_below(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                    CandidateGrid* target, int pivot, int row_pincer) {
    const Mask pivot_mask = masks[pivot] & kDigitBits;
    const Mask row_pincer_mask = masks[row_pincer] & kDigitBits;
    for (int pincer = pivot + 9; pincer < kCellCount; pincer += 9) {
        if (counts[pincer] != 2) continue;
        const Mask mask = masks[pincer] & kDigitBits;
        if (!share_one_digit(mask, pivot_mask) || !share_one_digit(mask, row_pincer_mask) ||
            popcount9(mask | pivot_mask | row_pincer_mask) != 3)
            continue;
        const int t = 9 * row_of(pincer) + column_of(row_pincer);
        const Mask z = mask & row_pincer_mask;
        if ((masks[t] & z) == 0) continue;
        if (target) (*target)[t] &= ~z;
        if (marks) {
            (*marks)[t] = kMarkTarget;
            (*marks)[pivot] = (*marks)[row_pincer] = (*marks)[pincer] = kMarkPattern;
        }
        return t + 1;
    }
    return 0;
}

}  // namespace

int find_xy_wing(const CandidateGrid& masks, MarkGrid* marks, const CandidateCounts& counts,
                 CandidateGrid* target) {
    if (marks) marks->fill(kMarkNone);
    for (int row = 0; row < 9; ++row)
        for (int p = 9 * row; p < 9 * row + 8; ++p) {
            if (counts[p] != 2) continue;
            for (int q = p + 1; q < 9 * row + 9; ++q) {
                if (counts[q] != 2 ||
                    !share_one_digit(masks[p] & kDigitBits, masks[q] & kDigitBits))
                    continue;
                if (const int found = find_wing_below(masks, marks, counts, target, p, q))
                    return found;
                if (const int found = find_wing_below(masks, marks, counts, target, q, p))
                    return found;
            }
        }
    return 0;
}

}  // namespace engine
