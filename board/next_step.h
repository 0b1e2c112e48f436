// Result codes of the step and hint service (Board::NextStep) and the hint
// colour each mark code gets on the board.
#pragma once

#include <cstdint>

#include "engine/grid.h"

namespace board {

namespace step_code {
inline constexpr int kConflict = 1;  // a unit repeats a digit, or a cell has no candidate
inline constexpr int kNothing = 2;
inline constexpr int kSinglesFilled = 3;  // set by the caller of solve singles
inline constexpr int kNakedSingle = 4;
inline constexpr int kHiddenSingle = 5;
inline constexpr int kNakedPairs = 6;
inline constexpr int kLockedCandidates = 7;
inline constexpr int kNakedTriples = 8;
inline constexpr int kNakedQuads = 9;
inline constexpr int kHiddenPairs = 10;
inline constexpr int kXWing = 11;
inline constexpr int kColors = 12;
inline constexpr int kSwordfish = 13;
inline constexpr int kJellyfish = 14;
inline constexpr int kMulticolors = 15;
inline constexpr int kXYWing = 16;
inline constexpr int kHiddenTriples = 17;
inline constexpr int kHiddenQuads = 18;
}  // namespace step_code

// A technique's step (not a conflict, nothing, or the singles count).
constexpr bool is_technique_step(int code) {
    return code >= step_code::kNakedSingle && code <= step_code::kHiddenQuads;
}

constexpr std::int32_t rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// The frame colour of a cell marked `mark` by a search; 0 = no hint colour.
constexpr std::int32_t hint_colour_of(std::uint32_t mark) {
    switch (mark) {
        case engine::kMarkTarget:
            return rgb(252, 252, 0);
        case engine::kMarkPattern:
            return rgb(0, 252, 252);
        case engine::kMarkIntersection:
            return rgb(252, 153, 252);
        case engine::kMarkSecondChainA:
            return rgb(102, 252, 102);
        case engine::kMarkSecondChainB:
            return rgb(102, 153, 252);
        case engine::kMarkNoCandidate:
            return rgb(51, 51, 252);
        default:
            return 0;
    }
}

}  // namespace board
