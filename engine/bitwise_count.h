// Counting solutions where only the count and the solution are wanted: a
// search over bit sets, for each digit the cells where it may still go, with
// no technique counters.
#pragma once

#include <atomic>

#include "engine/grid.h"

namespace engine {

// Counts the solutions of the numeric `puzzle` up to `limit` (a limit below
// 2 counts as 2). After a result of 1, `solution` holds the solution;
// otherwise its content means nothing. Values above 9 or a repeated digit
// give 0. `cancel` (may be null) stops the count soon; the result then means
// nothing. Allocates nothing.
int count_by_bits(const CellGrid& puzzle, int limit, CellGrid& solution,
                  const std::atomic<bool>* cancel = nullptr);

// Whether the numeric `puzzle` has a solution in which the empty `cell` does
// not hold `digit` (1-9). With a known solution, a puzzle is unique when no
// emptied cell can differ from it: a search for one such solution ends far
// sooner than a count that must find two.
bool has_solution_without(const CellGrid& puzzle, int cell, int digit);

// Whether the givens alone put `digit` (1-9) in the empty `cell`: every other
// digit is among its peers, or a unit of the cell has no other place for it.
// Then no solution can differ there, and the cell is a single at the start of
// a solve. Most removals near the full grid are settled so, without a search.
bool forced_by_givens(const CellGrid& puzzle, int cell, int digit);

// Whether naked and hidden singles alone solve the numeric `puzzle`.
bool solved_by_singles(const CellGrid& puzzle);

enum class RemovalCheck {
    differs,  // another solution differs from `solution` in an emptied cell
    unique,
    // The two singles solve the puzzle: it is unique, and a solve with the
    // technique ladder never climbs past them, as they find a single at
    // every step.
    singles,
};

// The generator's removal test. `puzzle` (numeric) has `solution` for a
// solution and has just had `cell` and `mirror` (the same cell for one)
// emptied; any other solution differs from it there. With `try_singles`,
// first whether the singles solve the puzzle, which settles it sooner than
// a search that must rule out every other solution. When it differs, `other`
// holds the other solution.
RemovalCheck check_removal(const CellGrid& puzzle, const CellGrid& solution, int cell, int mirror,
                           bool try_singles, CellGrid& other);

}  // namespace engine
