// Multi-colouring (Multiple Colors): two chains of one digit compared at once.
#include "engine/colouring.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// Chain numbers live in the four label bits below the colours; a digit with
// more chains leaves the rest unnumbered, so they never reach the colour bits.
constexpr int kLastChainNumber = kChainBits;
// Only the first nine chains of a digit are compared.
constexpr int kComparedChains = 9;

// Every chain of the digit again, numbered from 1 in order of its first cell.
void number_chains(int digit, ColourArea& area) {
    ColourCell* cells = area.cells[digit - 1];
    std::fill(std::begin(area.labels), std::end(area.labels), std::uint16_t{0});
    for (int k = 0; k < kCellCount; ++k)
        if (cells[k].state == kColourVisited) cells[k].state = kColourPaired;
    std::int32_t& chains = area.chains[digit - 1];
    chains = 0;
    for (int k = 0; k < kCellCount && chains < kLastChainNumber; ++k) {
        if (cells[k].state != kColourPaired) continue;
        ++chains;
        area.labels[k] = static_cast<std::uint16_t>(chains | kColourA);
        colour_chain(digit, k, area);
    }
}

// One bit per colour of the compared chains: bit 2(g-1) colour A of chain g,
// the next bit its colour B. 0 for cells outside those chains.
std::uint32_t colour_key(std::uint16_t label) {
    const int chain = label & kChainBits;
    const int colour = label & kBothColours;
    if (chain == 0 || chain > kComparedChains) return 0;
    if (colour == kColourA) return 1u << (2 * (chain - 1));
    if (colour == kColourB) return 2u << (2 * (chain - 1));
    return 0;
}

std::uint32_t chain_keys(int chain) {
    return 3u << (2 * (chain - 1));
}

// sees[key] = the colours of other chains that some cell of that colour shares
// a row, column or box with.
void colour_sightings(const std::uint16_t* labels, std::uint32_t (&sees)[2 * kComparedChains]) {
    std::fill(std::begin(sees), std::end(sees), 0u);
    for (const auto& unit : unit_cells) {
        std::uint32_t present = 0;
        for (const std::uint8_t k : unit) present |= colour_key(labels[k]);
        if (std::popcount(present) < 2) continue;
        for (const std::uint8_t k : unit) {
            const std::uint32_t key = colour_key(labels[k]);
            if (key == 0) continue;
            const int index = std::countr_zero(key);
            sees[index] |= present & ~chain_keys(index / 2 + 1);
        }
    }
}

struct MultiVerdict {
    int chain = 0;  // its false colour is `colour`
    std::uint16_t colour = 0;
    int other = 0;  // the chain both of whose colours it sees
};

MultiVerdict compare_chains(const std::uint32_t (&sees)[2 * kComparedChains]) {
    for (int g = 1; g <= kComparedChains; ++g)
        for (int h = 1; h <= kComparedChains; ++h) {
            const std::uint32_t both = chain_keys(h);
            if ((sees[2 * (g - 1)] & both) == both) return {g, kColourA, h};
            if ((sees[2 * (g - 1) + 1] & both) == both) return {g, kColourB, h};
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
        number_chains(digit, area);
        std::uint32_t sees[2 * kComparedChains];
        colour_sightings(area.labels, sees);
        const MultiVerdict verdict = compare_chains(sees);
        if (verdict.chain != 0) return apply_verdict(digit, verdict, area.labels, target, marks);
    }
    return 0;
}

}  // namespace engine
