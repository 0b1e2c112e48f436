// Conjugate pairs, colouring a chain, and simple colouring (Colors).
#include "engine/colouring.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

constexpr std::uint16_t ColourCell::*kPartnerOf[3] = {
    &ColourCell::row_partner, &ColourCell::column_partner, &ColourCell::box_partner};

bool valid_digit(int digit) {
    return digit >= 1 && digit <= 9;
}

// Position of a cell inside its box, in box order.
int box_position(int cell) {
    return 3 * (row_of(cell) % 3) + column_of(cell) % 3;
}

// Depth-first, partners in the order row, column, box; a cell is expanded once.
int colour_from(ColourCell* cells, std::uint16_t* labels, int cell) {
    ColourCell& record = cells[cell];
    if (record.state == kColourVisited) return 0;
    record.state = kColourVisited;
    const std::uint16_t colour = labels[cell] & kBothColours;
    if (colour == 0 || colour == kBothColours) return 0;
    const auto partner_label =
        static_cast<std::uint16_t>((labels[cell] & kChainBits) | (colour ^ kBothColours));
    int report = 0;
    for (const std::uint16_t partner :
         {record.row_partner, record.column_partner, record.box_partner}) {
        if (partner >= kCellCount) continue;  // none (0x4444) or not a cell at all
        if (labels[partner] == 0) {
            labels[partner] = partner_label;
            report |= colour_from(cells, labels, partner);
        } else if (labels[partner] & colour) {
            labels[partner] |= kBothColours;
            report = kBothColours;
        }
    }
    return report;
}

// Colour wrap (a unit with two cells of one colour: that colour is false),
// else colour trap (uncoloured candidates that see both colours get both).
// Returns the verdict's label bits, 0 for none.
std::uint16_t wrap_or_trap(const ColourCell* cells, std::uint16_t* labels) {
    std::uint8_t colour_a[27] = {}, colour_b[27] = {};
    for (int k = 0; k < kCellCount; ++k) {
        const int colour = labels[k] & kBothColours;
        if (colour == 0) continue;
        std::uint8_t* counts = colour == kColourA ? colour_a : colour_b;
        ++counts[row_of(k)];
        ++counts[9 + column_of(k)];
        ++counts[18 + box_of_cell[k]];
    }
    for (int unit = 0; unit < 27; ++unit) {
        if (colour_a[unit] >= 2) return kColourA;
        if (colour_b[unit] >= 2) return kColourB;
    }
    std::uint16_t verdict = 0;
    for (int k = 0; k < kCellCount; ++k) {
        if (cells[k].state == kColourNone || labels[k] != 0) continue;
        const int row = row_of(k), column = 9 + column_of(k), box = 18 + box_of_cell[k];
        if ((colour_a[row] | colour_a[column] | colour_a[box]) != 0 &&
            (colour_b[row] | colour_b[column] | colour_b[box]) != 0) {
            labels[k] = kBothColours;
            verdict = kBothColours;
        }
    }
    return verdict;
}

// Cells whose label holds every bit of the verdict lose the digit (marked 1);
// the rest of the chain is marked by colour.
int apply_verdict(int digit, std::uint16_t verdict, const std::uint16_t* labels,
                  CandidateGrid* target, MarkGrid* marks) {
    const Mask bit = digit_bit(static_cast<unsigned>(digit));
    int first = -1;
    for (int k = 0; k < kCellCount; ++k) {
        const std::uint16_t label = labels[k];
        if ((label & verdict) == verdict) {
            if (target) (*target)[k] &= ~bit;
            if (marks) (*marks)[k] = kMarkTarget;
            if (first < 0) first = k;
        } else if (marks && (label & kChainBits) != 0) {
            (*marks)[k] = label & kColourA ? kMarkPattern : kMarkIntersection;
        }
    }
    return marks && first >= 0 ? first + 1 : 1;
}

}  // namespace

int build_conjugate_pairs(int digit, const CandidateGrid& masks, ColourArea& area) {
    if (!valid_digit(digit)) return 0;
    ColourCell* cells = area.cells[digit - 1];
    const Mask bit = digit_bit(static_cast<unsigned>(digit));
    // Places of the digit per unit (rows, columns, boxes), bit i = i-th cell in unit order.
    unsigned places[27] = {};
    for (int k = 0; k < kCellCount; ++k) {
        cells[k] = {kColourNone, kColourNone, kColourNone, kColourNone};
        if ((masks[k] & bit) == 0) continue;
        cells[k].state = kColourUnpaired;
        places[row_of(k)] |= 1u << column_of(k);
        places[9 + column_of(k)] |= 1u << row_of(k);
        places[18 + box_of_cell[k]] |= 1u << box_position(k);
    }
    int pairs = 0;
    for (int unit = 0; unit < 27; ++unit) {
        if (std::popcount(places[unit]) != 2) continue;
        const int a = unit_cells[unit][std::countr_zero(places[unit])];
        const int b = unit_cells[unit][31 - std::countl_zero(places[unit])];
        const auto partner = kPartnerOf[unit / 9];
        cells[a].state = cells[b].state = kColourPaired;
        cells[a].*partner = static_cast<std::uint16_t>(b);
        cells[b].*partner = static_cast<std::uint16_t>(a);
        ++pairs;
    }
    return pairs;
}

int colour_chain(int digit, int cell, ColourArea& area) {
    if (!valid_digit(digit) || cell < 0 || cell >= kCellCount) return 0;
    return colour_from(area.cells[digit - 1], area.labels, cell);
}

int find_colors(const CandidateGrid& masks, ColourArea& area, CandidateGrid* target,
                MarkGrid* marks) {
    std::memset(&area, 0, sizeof area);
    if (marks) marks->fill(kMarkNone);
    for (int digit = 1; digit <= 9; ++digit) {
        if (build_conjugate_pairs(digit, masks, area) <= 1) continue;
        const ColourCell* cells = area.cells[digit - 1];
        for (int start = 0; start < kCellCount; ++start) {
            if (cells[start].state != kColourPaired) continue;
            std::fill(std::begin(area.labels), std::end(area.labels), std::uint16_t{0});
            area.labels[start] = 1 | kColourA;
            const std::uint16_t verdict = colour_chain(digit, start, area) != 0
                                              ? kBothColours
                                              : wrap_or_trap(cells, area.labels);
            if (verdict != 0) return apply_verdict(digit, verdict, area.labels, target, marks);
            const int chains = ++area.chains[digit - 1];
            area.most_chains = std::max(area.most_chains, chains);
        }
    }
    return 0;
}

}  // namespace engine
