#include "engine/solver.h"

#include "engine/colouring.h"
#include "engine/locked_candidates.h"
#include "engine/rating.h"
#include "engine/singles.h"
#include "engine/subsets.h"
#include "engine/unit_scan.h"
#include "engine/xy_wing.h"

namespace engine {

namespace {

enum class Kind { unique, count };
enum class Step { changed, nothing, dead };

// search_count gives up a branch after this many ladder steps.
constexpr int kMaxSteps = 500;

// The rungs a search may climb beyond the two singles.
struct Rungs {
    bool beyond_singles = true;
    bool level5 = true;  // triples, Jellyfish, XY-Wing, Colors
    bool level6 = true;  // Multiple Colors
    bool level7 = true;  // quads
    bool guessing = true;
};

Rungs rungs_for(Kind kind, const JobContext& job) {
    if (kind == Kind::count) return {};
    const int level = job.technique_level;
    if (job.singles_then_guess) return {false, false, false, false, true};
    return {true, level >= 5, level >= 6, level >= 7, level >= 7};
}

// Fields 0-16 go back to `saved`; the solutions found so far stay.
void forget_counters(SolveStats& stats, const SolveStats& saved) {
    const std::int32_t solutions = stats.solutions;
    stats = saved;
    stats.solutions = solutions;
}

// Invariant of every grid and mask pair handed around below: the masks are the
// working masks of the grid, already restricted by its computed masks (0 for a
// filled cell, a subset of the computed mask otherwise). Every placement keeps
// it by propagating, so recomputing the masks before a step would change
// nothing and is left out. `empty` is the number of empty cells of the grid.
template <Kind kind>
class Search {
  public:
    Search(SolveStats& stats, SolverWork& work, const JobContext& job, int start_cell, int limit)
        : stats_(stats),
          work_(work),
          job_(job),
          rungs_(rungs_for(kind, job)),
          start_cell_(start_cell),
          limit_(limit) {}

    // `nested` is true inside a guess, where a branch that has come to a dead
    // end may be left at once: its counters are forgotten and it adds no
    // solution, so nothing of it can be seen.
    int run(CellGrid& grid, CandidateGrid& masks, int empty, bool nested) {
        if (empty == 0) return count_if_solved(grid);
        for (int steps = 0; kind == Kind::unique || steps < kMaxSteps; ++steps) {
            switch (step(grid, masks, empty, nested)) {
                case Step::dead:
                    return stats_.solutions;
                case Step::nothing:
                    if (rungs_.guessing) return guess(grid, masks, empty);
                    // Not uniquely solvable at this level unless already solved.
                    return grid_solved(grid) ? ++stats_.solutions : 2;
                case Step::changed:
                    if (too_hard()) return 2;
                    // The full grid is seen by the next step, if there is one.
                    if (empty == 0 && (kind == Kind::unique || steps + 1 < kMaxSteps))
                        return settle_full(grid);
                    break;
            }
        }
        return stats_.solutions;
    }

  private:
    bool too_hard() const {
        return kind == Kind::unique && job_.stop_when_too_hard && !rungs_.guessing &&
               level_verdict(stats_, job_.technique_level) == 1;
    }

    int count_if_solved(const CellGrid& grid) {
        if (grid_solved(grid)) ++stats_.solutions;
        return stats_.solutions;
    }

    // The ladder has filled the grid: what its next step would conclude.
    int settle_full(const CellGrid& grid) {
        if (kind == Kind::count || rungs_.guessing || grid_solved(grid))
            return count_if_solved(grid);
        return 2;
    }

    // One step of the ladder: the first technique that applies changes the
    // grid or the masks and is counted.
    Step step(CellGrid& grid, CandidateGrid& masks, int& empty, bool nested) {
        const int naked = place_naked_single(grid, masks);
        if (naked > 0) return placed(stats_.naked_single, empty);
        if (naked < 0 && nested) return Step::dead;
        // A digit that can no longer go anywhere in a unit ends the branch. A
        // hidden single is placed from the scan: the hidden-single search would
        // report the same one, and when the scan finds none, neither would
        // the search, which leaves only its unit table for the subsets.
        UnitScan& scan = work_.scan;
        scan_units(grid, masks, scan);
        if (scan.dead && nested) return Step::dead;
        if (const HiddenSingle single = first_hidden_single(scan, masks); single.cell >= 0) {
            grid[single.cell] = static_cast<std::uint8_t>(single.digit);
            place_and_propagate(grid, masks, single.cell);
            return placed(stats_.hidden_single, empty);
        }
        if (!rungs_.beyond_singles) return Step::nothing;
        UnitTable& table = work_.area.unit_table;
        build_unit_table(grid, masks, table);

        CandidateCounts& counts = work_.counts;
        count_candidates(masks, counts);
        if (apply_naked_pairs(masks, counts) > 0) return counted(stats_.naked_pairs);
        if (find_hidden_pairs(masks, table, &masks, nullptr) > 0)
            return counted(stats_.hidden_pairs);
        if (find_locked_candidates(masks, nullptr, &masks) > 0)
            return counted(stats_.locked_candidates);
        if (rungs_.level5 && find_naked_triples(masks, nullptr, counts, &masks) > 0)
            return counted(stats_.naked_triples);
        if (find_x_wing(masks, work_.fish_marks, &masks, work_.fish) > 0)
            return counted(stats_.x_wing);
        if (rungs_.level5 && find_hidden_triples(masks, table, &masks, nullptr) > 0)
            return counted(stats_.hidden_triples);
        if (find_swordfish(masks, work_.fish_marks, &masks, work_.fish) > 0)
            return counted(stats_.swordfish);
        if (rungs_.level7 && find_naked_quads(masks, nullptr, counts, &masks) > 0)
            return counted(stats_.naked_quads);
        if (rungs_.level5 && find_jellyfish(masks, work_.fish_marks, &masks, work_.fish) > 0)
            return counted(stats_.jellyfish);
        if (rungs_.level7 && find_hidden_quads(masks, table, &masks, nullptr) > 0)
            return counted(stats_.hidden_quads);
        if (rungs_.level5 && find_xy_wing(masks, nullptr, counts, &masks) > 0)
            return counted(stats_.xy_wing);
        ColourArea& colour = work_.area.colour;
        if (rungs_.level5 && find_colors(masks, colour, &masks, nullptr) > 0)
            return counted(stats_.colors);
        if (rungs_.level6 && colour.most_chains >= 2 &&
            find_multicolors(colour, &masks, nullptr) > 0)
            return counted(stats_.multicolors);
        return Step::nothing;
    }

    static Step placed(std::int32_t& counter, int& empty) {
        ++counter;
        --empty;
        return Step::changed;
    }
    static Step counted(std::int32_t& counter) {
        ++counter;
        return Step::changed;
    }

    // The first empty cell with at most two candidates (none counts too), else
    // the first with the fewest; -1 when no cell from the start cell on is empty.
    int choose_cell(const CellGrid& grid, const CandidateGrid& masks) const {
        int chosen = -1;
        int fewest = 10;
        for (int k = start_cell_; k < kCellCount; ++k) {
            if (grid[k] != 0) continue;
            const int n = popcount9(masks[k]);
            if (n <= 2) return k;
            if (n < fewest) {
                fewest = n;
                chosen = k;
            }
        }
        return chosen;
    }

    // Tries every candidate of one cell in a copy of the grid and masks. The
    // counters of a branch that finds nothing are forgotten; a cell at which
    // exactly one digit works is counted as a guess and its branch's grid kept.
    int guess(CellGrid& grid, const CandidateGrid& masks, int empty) {
        const int cell = choose_cell(grid, masks);
        if (cell < 0) return count_if_solved(grid);

        SolveStats saved = stats_;
        CellGrid kept;
        int successes = 0;
        for (Mask digits = masks[cell] & kDigitBits; digits != 0; digits &= digits - 1) {
            if (job_.cancelled()) break;
            CellGrid child = grid;
            child[cell] = static_cast<std::uint8_t>(lowest_digit(digits));
            CandidateGrid child_masks = masks;
            place_and_propagate(child, child_masks, cell);

            const int total = run(child, child_masks, empty - 1, true);
            if (kind == Kind::unique && total > 1) return 2;
            if (kind == Kind::count && total >= limit_) return stats_.solutions;
            if (stats_.solutions == saved.solutions) {
                forget_counters(stats_, saved);
            } else if (successes++ == 0) {
                saved = stats_;
                kept = child;
            } else {
                saved.solutions = stats_.solutions;
            }
        }
        if (successes == 1) {
            grid = kept;
            ++stats_.guesses;
        }
        return stats_.solutions;
    }

    SolveStats& stats_;
    SolverWork& work_;
    const JobContext& job_;
    const Rungs rungs_;
    const int start_cell_;
    const int limit_;
};

// Computes the masks of the grid and restricts the working masks by them
// (left alone when the grid is full); returns the number of empty cells.
int prepare(const CellGrid& grid, CandidateGrid& masks) {
    CandidateGrid computed;
    const int empty = compute_candidates(grid, computed);
    if (empty > 0) restrict_candidates(grid, computed, masks, masks);
    return empty;
}

}  // namespace

int search_unique(CellGrid& grid, int start_cell, CandidateGrid& masks, SolveStats& stats,
                  SolverWork& work, const JobContext& job) {
    const int empty = prepare(grid, masks);
    return Search<Kind::unique>(stats, work, job, start_cell, 2).run(grid, masks, empty, false);
}

int search_count(CellGrid& grid, int start_cell, int limit, CandidateGrid& masks, SolveStats& stats,
                 SolverWork& work, const JobContext& job) {
    const int empty = prepare(grid, masks);
    return Search<Kind::count>(stats, work, job, start_cell, limit).run(grid, masks, empty, false);
}

bool solvable_givens(const CellGrid& grid) {
    for (const std::uint8_t value : grid)
        if (value > 9) return false;
    return !grid_has_conflict(grid);
}

}  // namespace engine
