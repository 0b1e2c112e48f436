// Cells of a complete grid of which every puzzle with that one solution must
// keep a given: where another solution differs from it. A removal that would
// empty such a set leaves that solution open, which answers its test
// without a search.
#pragma once

#include <array>
#include <bitset>

#include "engine/grid.h"

namespace engine {

using CellSet = std::bitset<kCellCount>;

// The sets met most recently (older ones are overwritten), for one grid.
class UnavoidableSets {
  public:
    // Where `other`, a solution of a puzzle of `grid`, differs from `grid`.
    void add(const CellGrid& grid, const CellGrid& other) {
        CellSet set;
        for (int k = 0; k < kCellCount; ++k) set[k] = grid[k] != other[k];
        sets_[next_] = set;
        next_ = (next_ + 1) % kKept;
        if (count_ < kKept) ++count_;
    }

    // Whether the givens miss one of the sets: then the puzzle has another solution.
    bool missed_by(const CellSet& givens) const {
        for (int i = 0; i < count_; ++i)
            if ((sets_[i] & givens).none()) return true;
        return false;
    }

  private:
    static constexpr int kKept = 32;
    std::array<CellSet, kKept> sets_{};
    int count_ = 0;
    int next_ = 0;
};

}  // namespace engine
