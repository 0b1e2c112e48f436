// X-Wing, Swordfish and Jellyfish, row and column forms.
#pragma once

#include <array>
#include <cstdint>

#include "engine/grid.h"

namespace engine {

// Per row/column and digit: how many cells hold the digit, and where.
//   [  0..80 ] row counts      9*row + digit-1
//   [ 81..161] column counts   81 + 9*column + digit-1
//   [162..242] row places      bit c = column c holds it
//   [243..323] column places   bit r = row r holds it
// Built by find_x_wing; find_swordfish and find_jellyfish read it as X-Wing
// left it, so they must follow a failed X-Wing search on the same masks.
// Owned by the caller for a whole job.
struct FishTable {
    std::array<std::uint16_t, 324> values;
};

int build_fish_table(const CandidateGrid& masks, FishTable& table);

// Conventions as in subsets.h, except that `marks` is required: the fish
// searches use their marks while searching.
int find_x_wing(const CandidateGrid& masks, MarkGrid& marks, CandidateGrid* target,
                FishTable& table);
int find_swordfish(const CandidateGrid& masks, MarkGrid& marks, CandidateGrid* target,
                   FishTable& table);
int find_jellyfish(const CandidateGrid& masks, MarkGrid& marks, CandidateGrid* target,
                   FishTable& table);

}  // namespace engine
