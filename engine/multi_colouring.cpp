// Multi-colouring (Multiple Colors): two chains of one digit compared at once.
#include "engine/colouring.h"

#include <algorithm>

#include "engine/unit_bits.h"

namespace engine {

namespace {

// Chain numbers live in the four label bits below the colours; a digit with
// more chains leaves the rest unnumbered, so they never reach the colour bits.
constexpr int kLastChainNumber = kChainBits;
// Only the first nine chains of a digit are compared.
constexpr int kComparedChains = 9;

// The paired cells of a digit, in ascending order; they hold every label.
struct PairedCells {
    std::uint8_t cell[kCellCount];
    int count = 0;
};

// Every chain of the digit again, numbered from 1 in order of its first cell.
void number_chains(int digit, ColourArea& area, PairedCells& paired) {
    ColourCell* cells = area.cells[digit - 1];
    std::fill(std::begin(area.labels), std::end(area.labels), std::uint16_t{0});
    paired.count = 0;
    for (int k = 0; k < kCellCount; ++k) {  // without a branch per cell
        const std::uint16_t state = cells[k].state;
        const bool in_pair = state == kColourVisited || state == kColourPaired;
        cells[k].state = in_pair ? kColourPaired : state;
        paired.cell[paired.count] = static_cast<std::uint8_t>(k);
        paired.count += in_pair;
    }
    std::int32_t& chains = area.chains[digit - 1];
    chains = 0;
    for (int i = 0; i < paired.count && chains < kLastChainNumber; ++i) {
        const int k = paired.cell[i];
        if (cells[k].state != kColourPaired) continue;  // coloured by an earlier chain
        ++chains;
        area.labels[k] = static_cast<std::uint16_t>(chains | kColourA);
        colour_chain(digit, k, area);
    }
}

// reach[2 (g-1)] and reach[2 (g-1) + 1]: the units holding colour A and
// colour B of chain g, for the compared chains.
using ColourReach = std::uint32_t[2 * kComparedChains];

void colour_reach(const std::uint16_t* labels, const PairedCells& paired, ColourReach& reach) {
    std::fill(std::begin(reach), std::end(reach), 0u);
    for (int i = 0; i < paired.count; ++i) {
        const int k = paired.cell[i];
        const int chain = labels[k] & kChainBits;
        const int colour = labels[k] & kBothColours;
        if (chain == 0 || chain > kComparedChains || colour == kBothColours) continue;
        reach[2 * (chain - 1) + (colour == kColourA ? 0 : 1)] |= unit_bits[k];
    }
}

struct MultiVerdict {
    int chain = 0;  // its false colour is `colour`
    std::uint16_t colour = 0;
    int other = 0;  // the chain both of whose colours it sees
};

// A colour sees another when one of its cells shares a unit with one of the other's.
MultiVerdict compare_chains(const ColourReach& reach, int chains) {
    const int compared = std::min(chains, kComparedChains);
    const auto sees_both = [&reach](std::uint32_t units, int h) {
        return (units & reach[2 * (h - 1)]) != 0 && (units & reach[2 * (h - 1) + 1]) != 0;
    };
    for (int g = 1; g <= compared; ++g)
        for (int h = 1; h <= compared; ++h) {
            if (h == g) continue;
            if (sees_both(reach[2 * (g - 1)], h)) return {g, kColourA, h};
            if (sees_both(reach[2 * (g - 1) + 1], h)) return {g, kColourB, h};
        }
    return {};
}

int apply_verdict(int digit, const MultiVerdict& verdict, const std::uint16_t* labels,
                  CandidateGrid* target, MarkGrid* marks) {
    const Mask bit = digit_bit(static_cast<unsigned>(digit));
    const auto false_label = static_cast<std::uint16_t>(verdict.chain | verdict.colour);
    int first = -1;
    for (int k = 0; k < kCellCount; ++k) {
        const std::uint16_t label = labels[k];
        const int chain = label & kChainBits;
        if (label == false_label && (!target || ((*target)[k] & bit) != 0)) {
            if (target) (*target)[k] &= ~bit;
            if (marks) (*marks)[k] = kMarkTarget;
            if (first < 0) first = k;
        } else if (!marks || chain == 0) {
            continue;
        } else if (chain == verdict.chain) {
            (*marks)[k] = kMarkPattern;
        } else if (chain == verdict.other) {
            (*marks)[k] = label & kColourA ? kMarkSecondChainA : kMarkSecondChainB;
        }
    }
    return first + 1;
}

}  // namespace

int find_multicolors(ColourArea& area, CandidateGrid* target, MarkGrid* marks) {
    if (marks) marks->fill(kMarkNone);
    for (int digit = 1; digit <= 9; ++digit) {
        if (area.chains[digit - 1] < 2) continue;
        PairedCells paired;
        number_chains(digit, area, paired);
        ColourReach reach;
        colour_reach(area.labels, paired, reach);
        const MultiVerdict verdict = compare_chains(reach, area.chains[digit - 1]);
        if (verdict.chain != 0) return apply_verdict(digit, verdict, area.labels, target, marks);
    }
    return 0;
}

}  // namespace engine
