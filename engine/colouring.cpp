// Conjugate pairs, colouring a chain, and simple colouring (Colors).
#include "engine/colouring.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/line_places.h"
#include "engine/unit_bits.h"

namespace engine {

namespace {

constexpr std::uint16_t ColourCell::*kPartnerOf[3] = {
    &ColourCell::row_partner, &ColourCell::column_partner, &ColourCell::box_partner};

bool valid_digit(int digit) {
    return digit >= 1 && digit <= 9;
}

// The conjugate pairs of one digit, from the place sets of all digits.
int record_pairs(int digit, const LinePlaces& lines, ColourCell* cells) {
    std::memset(cells, 0x44, sizeof(ColourCell) * kCellCount);  // every value 0x4444: none
    // Places per unit (rows, columns, boxes), bit i = i-th cell in unit order.
    unsigned places[27];
    for (int i = 0; i < 9; ++i) {
        places[i] = lines.rows[i][digit - 1];
        places[9 + i] = lines.columns[i][digit - 1];
        for (unsigned at = places[i]; at != 0; at &= at - 1)
            cells[9 * i + std::countr_zero(at)].state = kColourUnpaired;
    }
    for (int box = 0; box < 9; ++box) {
        const int first_row = 3 * (box / 3), shift = 3 * (box % 3);
        places[18 + box] = (places[first_row] >> shift & 7u) |
                           (places[first_row + 1] >> shift & 7u) << 3 |
                           (places[first_row + 2] >> shift & 7u) << 6;
    }
    // Units with exactly two places, found without a branch per unit.
    std::uint32_t pair_units = 0;
    for (int unit = 0; unit < 27; ++unit) {
        const unsigned rest = places[unit] & (places[unit] - 1);
        const std::uint32_t at_least_two = rest != 0, at_most_two = (rest & (rest - 1)) == 0;
        pair_units |= (at_least_two & at_most_two) << unit;
    }
    int pairs = 0;
    for (; pair_units != 0; pair_units &= pair_units - 1) {
        const int unit = std::countr_zero(pair_units);
        const unsigned first = places[unit] & (0u - places[unit]);
        const int a = unit_cells[unit][std::countr_zero(first)];
        const int b = unit_cells[unit][std::countr_zero(places[unit] ^ first)];
        const auto partner = kPartnerOf[unit / 9];
        cells[a].state = cells[b].state = kColourPaired;
        cells[a].*partner = static_cast<std::uint16_t>(b);
        cells[b].*partner = static_cast<std::uint16_t>(a);
        ++pairs;
    }
    return pairs;
}

// Cells in ascending order: those one chain coloured, or a digit's candidates.
struct CellList {
    std::uint8_t cell[kCellCount];
    int count = 0;
    void add(int k) { cell[count++] = static_cast<std::uint8_t>(k); }
};

// Depth-first, partners in the order row, column, box; a cell is expanded
// once. Every cell it labels is added to `coloured`.
int colour_from(ColourCell* cells, std::uint16_t* labels, int cell, CellList& coloured) {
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
            coloured.add(partner);
            report |= colour_from(cells, labels, partner, coloured);
        } else if (labels[partner] & colour) {
            labels[partner] |= kBothColours;
            report = kBothColours;
        }
    }
    return report;
}

// For a chain without a cell of both colours: colour wrap (a unit with two
// cells of one colour: that colour is false; units in the order rows,
// columns, boxes, colour A first), else colour trap (uncoloured candidates
// that see both colours get both). Returns the verdict's label bits or 0.
std::uint16_t wrap_or_trap(const CellList& chain, const CellList& candidates,
                           std::uint16_t* labels) {
    std::uint32_t seen[2] = {}, repeated[2] = {};
    for (int i = 0; i < chain.count; ++i) {
        const int k = chain.cell[i];
        const int colour = labels[k] & kColourA ? 0 : 1;
        repeated[colour] |= seen[colour] & unit_bits[k];
        seen[colour] |= unit_bits[k];
    }
    if (const std::uint32_t units = repeated[0] | repeated[1]; units != 0)
        return repeated[0] & (units & (0u - units)) ? kColourA : kColourB;
    std::uint16_t verdict = 0;
    for (int i = 0; i < candidates.count; ++i) {
        const int k = candidates.cell[i];
        // One branch, rarely taken: the three tests are combined without short-circuit.
        const unsigned uncoloured = labels[k] == 0;
        const unsigned sees_a = (unit_bits[k] & seen[0]) != 0;
        const unsigned sees_b = (unit_bits[k] & seen[1]) != 0;
        if (uncoloured & sees_a & sees_b) {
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
    LinePlaces lines;
    collect_line_places(masks, lines);
    return record_pairs(digit, lines, area.cells[digit - 1]);
}

int colour_chain(int digit, int cell, ColourArea& area) {
    if (!valid_digit(digit) || cell < 0 || cell >= kCellCount) return 0;
    CellList coloured;
    return colour_from(area.cells[digit - 1], area.labels, cell, coloured);
}

int find_colors(const CandidateGrid& masks, ColourArea& area, CandidateGrid* target,
                MarkGrid* marks) {
    std::memset(&area, 0, sizeof area);
    if (marks) marks->fill(kMarkNone);
    LinePlaces lines;
    collect_line_places(masks, lines);
    for (int digit = 1; digit <= 9; ++digit) {
        ColourCell* cells = area.cells[digit - 1];
        if (record_pairs(digit, lines, cells) <= 1) continue;
        CellList candidates;
        for (int row = 0; row < 9; ++row)
            for (unsigned at = lines.rows[row][digit - 1]; at != 0; at &= at - 1)
                candidates.add(9 * row + std::countr_zero(at));
        for (int i = 0; i < candidates.count; ++i) {
            const int start = candidates.cell[i];
            if (cells[start].state != kColourPaired) continue;  // unpaired, or coloured already
            std::fill(std::begin(area.labels), std::end(area.labels), std::uint16_t{0});
            area.labels[start] = 1 | kColourA;
            CellList chain;
            chain.add(start);
            const std::uint16_t verdict = colour_from(cells, area.labels, start, chain) != 0
                                              ? kBothColours
                                              : wrap_or_trap(chain, candidates, area.labels);
            if (verdict != 0) return apply_verdict(digit, verdict, area.labels, target, marks);
            const int chains = ++area.chains[digit - 1];
            area.most_chains = std::max(area.most_chains, chains);
        }
    }
    return 0;
}

}  // namespace engine
