/*
 * Rates a puzzle and judges a solve against a generation level. rate_puzzle copies the puzzle,
 * rejects repeated givens, and counts solutions with the whole ladder. Only a unique solution gets
 * a difficulty, which difficulty_of takes from the technique counters. level_verdict reuses the
 * same predicates, so a level and a rating agree on each rung.
 */
#include "engine/rating.h"

#include <algorithm>

#include "engine/job_context.h"
#include "engine/solver.h"

namespace engine {

namespace {

// Five guesses are enough by themselves. Two need help: for example, guesses 2 with colors 1 is
// true, while guesses 4 alone is false and rates 7.
bool needs_super_xxl(const SolveStats& s) {
    return s.guesses >= 5 || (s.guesses >= 2 && (s.multicolors >= 1 || s.colors >= 1 ||
                                                 (s.x_wing >= 1 && s.swordfish >= 1)));
}
bool needs_fish(const SolveStats& s) {
    return s.x_wing >= 1 || s.swordfish >= 1;
}
bool needs_pairs(const SolveStats& s) {
    return s.naked_pairs >= 1 || s.hidden_pairs >= 1;
}
bool rates_middle(const SolveStats& s) {
    return s.hidden_pairs >= 5 || s.locked_candidates >= 1;
}
bool rates_hard(const SolveStats& s) {
    return s.locked_candidates >= 3 || needs_fish(s);
}
bool rates_very_hard(const SolveStats& s) {
    return s.jellyfish >= 1 || s.colors >= 1;
}

// Too hard wins over matching, so a solve that both exceeds and meets a level answers 1.
int verdict(bool too_hard, bool matches) {
    return too_hard ? 1 : matches ? 0 : -1;
}

int custom_verdict(const SolveStats& stats, const CounterRecord* minimum,
                   const CounterRecord* maximum) {
    const CounterRecord counters = counters_of(stats);
    bool too_hard = false;
    // With no minimum this starts false, so the answer can only be 1 or -1. With neither record it
    // is always -1.
    bool matches = minimum != nullptr;
    for (int i = 0; i < kCounterCount; ++i) {
        if (maximum != nullptr && counters[i] > (*maximum)[i]) too_hard = true;
        if (minimum != nullptr && counters[i] < (*minimum)[i]) matches = false;
    }
    return verdict(too_hard, matches);
}

}  // namespace

int rate_puzzle(const CellGrid& puzzle, const CandidateGrid* own, int limit, SolveStats& stats,
                const std::atomic<bool>* cancel) {
    CellGrid grid = puzzle;
    to_numeric_form(grid);
    CandidateGrid masks;
    if (own != nullptr)
        masks = *own;
    else
        masks.fill(kAllOnes);
    stats = SolveStats{};
    // Returns before any search, with stats cleared, so solutions stays 0.
    if (!solvable_givens(grid)) return 1;

    JobContext job;
    job.cancel = cancel;
    SolverWork work{};
    // Counting to at least 2 is what lets a second solution be seen, so that 1 means unique.
    search_count(grid, 0, std::max(limit, 2), masks, stats, work, job);
    if (stats.solutions != 1) return 1;
    stats.rating = difficulty_of(stats);
    return stats.rating;
}

// The first rung that holds wins, so order matters. For example, guesses 1 with colors 1 gives 7,
// not 5.
int difficulty_of(const SolveStats& s) {
    if (needs_super_xxl(s)) return 8;
    if (s.guesses >= 1) return 7;
    if (s.multicolors >= 1) return 6;
    if (rates_very_hard(s)) return 5;
    if (s.naked_triples >= 1 || s.hidden_triples >= 1 || rates_hard(s)) return 4;
    if (rates_middle(s)) return 3;
    if (needs_pairs(s)) return 2;
    return 1;
}

int level_verdict(const SolveStats& s, int level, const CounterRecord* minimum,
                  const CounterRecord* maximum) {
    switch (level) {
        case 1:
            // Any pair, locked candidate or fish already exceeds level 1. A match also needs at
            // least seven hidden singles.
            return verdict(needs_pairs(s) || s.locked_candidates >= 1 || needs_fish(s),
                           s.hidden_single >= 7);
        case 2:
            return verdict(s.hidden_pairs >= 5 || s.locked_candidates >= 1 || needs_fish(s),
                           needs_pairs(s));
        case 3:
            return verdict(rates_hard(s), rates_middle(s));
        case 4:
            return verdict(false, rates_hard(s));
        case 5:
            return verdict(false, rates_very_hard(s));
        case 6:
            return verdict(false, s.multicolors >= 1);
        case 7:
            return verdict(false, s.guesses >= 1);
        case 8:
            return verdict(false, needs_super_xxl(s));
        case 9:
            return custom_verdict(s, minimum, maximum);
        default:
            return -1;
    }
}

}  // namespace engine
