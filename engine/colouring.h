// Simple colouring (Colors) and multi-colouring (Multiple Colors).
#pragma once

#include <cstdint>

#include "engine/grid.h"

namespace engine {

// Cell states per digit.
inline constexpr std::uint16_t kColourNone = 0x4444;        // not a candidate; also "no partner"
inline constexpr std::uint16_t kColourUnpaired = 120;       // candidate without conjugate partner
inline constexpr std::uint16_t kColourPaired = 128;         // candidate with a conjugate partner
inline constexpr std::uint16_t kColourVisited = 129;        // paired and already coloured

// Label bits: chain number 1-15 in bits 0-3, colour A 0x10, colour B 0x20;
// both colours = proved false.
inline constexpr std::uint16_t kChainBits = 0x0F;
inline constexpr std::uint16_t kColourA = 0x10;
inline constexpr std::uint16_t kColourB = 0x20;
inline constexpr std::uint16_t kBothColours = kColourA | kColourB;

struct ColourCell {
    std::uint16_t state;
    std::uint16_t row_partner;
    std::uint16_t column_partner;
    std::uint16_t box_partner;
};

// Left by find_colors for find_multicolors on the same masks.
struct ColourArea {
    std::int32_t most_chains;
    std::int32_t chains[9];          // [digit - 1]
    ColourCell cells[9][kCellCount]; // [digit - 1][cell]
    std::uint16_t labels[kCellCount];
};

int build_conjugate_pairs(int digit, const CandidateGrid& masks, ColourArea& area);
// Colours on from a labelled cell; 0x30 when some cell had to take both colours.
int colour_chain(int digit, int cell, ColourArea& area);
// Conventions as in subsets.h; returns 1 when a verdict was found without marks.
int find_colors(const CandidateGrid& masks, ColourArea& area, CandidateGrid* target,
                MarkGrid* marks);
int find_multicolors(ColourArea& area, CandidateGrid* target, MarkGrid* marks);

}  // namespace engine
