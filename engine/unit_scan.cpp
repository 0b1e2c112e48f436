/*
 * Answers, in one row-by-row pass over the masks, which digits have exactly one place in each of
 * the 27 units and whether some unit has lost a digit altogether; first_hidden_single then reads
 * that result in the search's report order. scan_units must come first and fill the UnitScan, and
 * both calls must see the same masks.
 */
#include "engine/unit_scan.h"

namespace engine {

namespace {

// Units in the order the hidden-single search reports them.
constexpr std::array<std::uint8_t, 27> make_report_order() {
    std::array<std::uint8_t, 27> order{};
    // Each i fills one row slot and one column and box pair: i = 0 puts column 9 at slot 9 and box
    // 18 at slot 10, and i = 8 puts 17 at 25 and 26 at 26, so all 27 slots are filled.
    for (int i = 0; i < 9; ++i) {
        order[i] = static_cast<std::uint8_t>(i);
        order[9 + 2 * i] = static_cast<std::uint8_t>(9 + i);
        order[10 + 2 * i] = static_cast<std::uint8_t>(18 + i);
    }
    return order;
}
constexpr std::array<std::uint8_t, 27> kReportOrder = make_report_order();

}  // namespace

void scan_units(const CellGrid& grid, const CandidateGrid& masks, UnitScan& scan) {
    // Bit-sliced counting per unit: `once` has the digits seen at least once,
    // `twice` those seen at least twice; `held` the digits filled in. Row by
    // row, so that the masks are read in order.
    std::array<Mask, 9> column_once{}, column_twice{}, column_held{};
    std::array<Mask, 3> box_once{}, box_twice{}, box_held{};
    Mask missing = 0;
    for (int row = 0; row < 9; ++row) {
        Mask once = 0, twice = 0, held = 0;
        for (int column = 0; column < 9; ++column) {
            const int k = 9 * row + column;
            const Mask mask = masks[k];
            const Mask digit = digit_bit(grid[k]);
            // `twice` must take the old `once` before `once` grows, or every digit met once would
            // already count as twice.
            twice |= once & mask;
            once |= mask;
            held |= digit;
            column_twice[column] |= column_once[column] & mask;
            column_once[column] |= mask;
            column_held[column] |= digit;
            const int box = column / 3;
            box_twice[box] |= box_once[box] & mask;
            box_once[box] |= mask;
            box_held[box] |= digit;
        }
        // `~` also sets the bits above the digits; they drop out at the `kDigitBits` test that
        // sets `dead`.
        missing |= ~(once | held);
        scan.single_places[row] = once & ~twice & kDigitBits;
        // A band's three boxes are complete only after its third row (rows 2, 5 and 8).
        if (row % 3 != 2) continue;
        for (int box = 0; box < 3; ++box) {
            missing |= ~(box_once[box] | box_held[box]);
            // For row 5 and box 1 this is 18 + 3 + 1 = 22, the middle box of the second band.
            scan.single_places[18 + row - 2 + box] = box_once[box] & ~box_twice[box] & kDigitBits;
            // The next band's boxes start from empty.
            box_once[box] = box_twice[box] = box_held[box] = 0;
        }
    }
    for (int column = 0; column < 9; ++column) {
        missing |= ~(column_once[column] | column_held[column]);
        scan.single_places[9 + column] = column_once[column] & ~column_twice[column] & kDigitBits;
    }
    scan.dead = (missing & kDigitBits) != 0;
}

HiddenSingle first_hidden_single(const UnitScan& scan, const CandidateGrid& masks) {
    for (const int unit : kReportOrder) {
        const Mask singles = scan.single_places[unit];
        if (singles == 0) continue;
        // Only the lowest single digit of the first unit that has any is looked for, which gives
        // the find_hidden_single order.
        const int digit = lowest_digit(singles);
        for (const std::uint8_t cell : unit_cells[unit])
            if ((masks[cell] & digit_bit(static_cast<unsigned>(digit))) != 0) return {cell, digit};
    }
    // No unit has a digit with exactly one place.
    return {-1, 0};
}

}  // namespace engine
