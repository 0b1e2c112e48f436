// Properties of the logical techniques over real puzzles with a known unique
// solution, stepping through them as the solver does: at every step the first
// rung of the ladder that fires is applied, then the ladder starts again.
//
// 1. No step places a wrong digit or removes the solution's digit from a cell,
//    and no rung allocates.
// 2. At every state on the way, each hint form reports the same result and
//    marks without a target as with one (separate or the masks themselves),
//    and without a target changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <iostream>
#include <string>

#include "engine/colouring.h"
#include "engine/fish.h"
#include "engine/grid.h"
#include "engine/locked_candidates.h"
#include "engine/search_area.h"
#include "engine/singles.h"
#include "engine/subsets.h"
#include "engine/xy_wing.h"
#include "tests/engine/allocation_counter.h"
#include "tests/support/data_sets.h"

namespace {

using engine::CandidateGrid;
using engine::CellGrid;
using engine::MarkGrid;

// What one solver step works on: the grid and working masks it changes, and
// the scratch that the rungs share within the step.
struct SolverState {
    CellGrid grid{};
    CandidateGrid masks{};
    engine::CandidateCounts counts{};
    MarkGrid marks{};
    engine::SearchArea area{};
    engine::FishTable fish{};
};

struct Rung {
    const char* name;
    // The search's result: non-zero when the rung fired.
    int (*step)(SolverState&);
};

// The solver's order.
const Rung kLadder[] = {
    {"naked_single", [](SolverState& s) { return engine::place_naked_single(s.grid, s.masks); }},
    {"hidden_single",
     [](SolverState& s) {
         return engine::find_hidden_single(s.grid, s.masks, s.area.unit_table, true, &s.marks);
     }},
    {"count_candidates",  // not a technique: prepares the counts and never fires
     [](SolverState& s) {
         engine::count_candidates(s.masks, s.counts);
         return 0;
     }},
    {"naked_pairs", [](SolverState& s) { return engine::apply_naked_pairs(s.masks, s.counts); }},
    {"hidden_pairs",
     [](SolverState& s) {
         return engine::find_hidden_pairs(s.masks, s.area.unit_table, &s.masks, &s.marks);
     }},
    {"locked_candidates",
     [](SolverState& s) { return engine::find_locked_candidates(s.masks, &s.marks, &s.masks); }},
    {"naked_triples",
     [](SolverState& s) {
         return engine::find_naked_triples(s.masks, &s.marks, s.counts, &s.masks);
     }},
    {"x_wing",
     [](SolverState& s) { return engine::find_x_wing(s.masks, s.marks, &s.masks, s.fish); }},
    {"hidden_triples",
     [](SolverState& s) {
         return engine::find_hidden_triples(s.masks, s.area.unit_table, &s.masks, &s.marks);
     }},
    {"swordfish",
     [](SolverState& s) { return engine::find_swordfish(s.masks, s.marks, &s.masks, s.fish); }},
    {"naked_quads",
     [](SolverState& s) {
         return engine::find_naked_quads(s.masks, &s.marks, s.counts, &s.masks);
     }},
    {"jellyfish",
     [](SolverState& s) { return engine::find_jellyfish(s.masks, s.marks, &s.masks, s.fish); }},
    {"hidden_quads",
     [](SolverState& s) {
         return engine::find_hidden_quads(s.masks, s.area.unit_table, &s.masks, &s.marks);
     }},
    {"xy_wing",
     [](SolverState& s) { return engine::find_xy_wing(s.masks, nullptr, s.counts, &s.masks); }},
    {"colors",
     [](SolverState& s) { return engine::find_colors(s.masks, s.area.colour, &s.masks, nullptr); }},
    {"multi_colors",  // only when Colors left a digit with two chains or more
     [](SolverState& s) {
         return s.area.colour.most_chains >= 2
                    ? engine::find_multicolors(s.area.colour, &s.masks, nullptr)
                    : 0;
     }},
};
constexpr int kRungCount = static_cast<int>(std::size(kLadder));

// Index of the rung that fired, -1 when none did. Stops the test on a
// contradiction, which a sound ladder never reaches on a unique puzzle.
int run_one_step(SolverState& state) {
    for (int i = 0; i < kRungCount; ++i) {
        const std::size_t allocations = allocation_counter::allocations();
        const int result = kLadder[i].step(state);
        EXPECT_EQ(allocation_counter::allocations(), allocations)
            << kLadder[i].name << " allocated";
        EXPECT_GE(result, 0) << kLadder[i].name << " met a cell without candidates";
        if (result != 0) return result > 0 ? i : -1;
    }
    return -1;
}

::testing::AssertionResult agrees_with_solution(const SolverState& state,
                                                const CellGrid& solution) {
    for (int k = 0; k < engine::kCellCount; ++k) {
        if (state.grid[k] != 0 && state.grid[k] != solution[k])
            return ::testing::AssertionFailure() << "cell " << k << " holds " << int{state.grid[k]}
                                                 << ", solution " << int{solution[k]};
        if (state.grid[k] == 0 && (state.masks[k] & engine::digit_bit(solution[k])) == 0)
            return ::testing::AssertionFailure()
                   << "cell " << k << " lost its solution digit " << int{solution[k]};
    }
    return ::testing::AssertionSuccess();
}

// A hint form called on copies of a state. `target` null = report only; for
// the singles a target means "apply".
struct HintCall {
    CellGrid grid;
    CandidateGrid masks;
    engine::CandidateCounts counts;
    engine::UnitTable table;
    MarkGrid marks;
};
using HintForm = int (*)(HintCall&, CandidateGrid* target);

struct Hint {
    const char* name;
    HintForm form;
    bool singles;  // apply flag instead of a target grid
};

const Hint kHints[] = {
    {"naked_single",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_naked_single(c.grid, c.masks, &c.marks, t != nullptr);
     },
     true},
    {"hidden_single",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_hidden_single(c.grid, c.masks, c.table, t != nullptr, &c.marks);
     },
     true},
    {"naked_pairs",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_naked_pairs(c.masks, &c.marks, c.counts, t);
     },
     false},
    {"hidden_pairs",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_hidden_pairs(c.masks, c.table, t, &c.marks);
     },
     false},
    {"locked_candidates",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_locked_candidates(c.masks, &c.marks, t);
     },
     false},
    {"naked_triples",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_naked_triples(c.masks, &c.marks, c.counts, t);
     },
     false},
    {"x_wing",
     [](HintCall& c, CandidateGrid* t) {
         engine::FishTable table;
         return engine::find_x_wing(c.masks, c.marks, t, table);
     },
     false},
    {"hidden_triples",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_hidden_triples(c.masks, c.table, t, &c.marks);
     },
     false},
    {"swordfish",  // reads the table of an X-Wing search on the same masks
     [](HintCall& c, CandidateGrid* t) {
         engine::FishTable table;
         engine::build_fish_table(c.masks, table);
         return engine::find_swordfish(c.masks, c.marks, t, table);
     },
     false},
    {"naked_quads",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_naked_quads(c.masks, &c.marks, c.counts, t);
     },
     false},
    {"jellyfish",
     [](HintCall& c, CandidateGrid* t) {
         engine::FishTable table;
         engine::build_fish_table(c.masks, table);
         return engine::find_jellyfish(c.masks, c.marks, t, table);
     },
     false},
    {"hidden_quads",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_hidden_quads(c.masks, c.table, t, &c.marks);
     },
     false},
    {"xy_wing",
     [](HintCall& c, CandidateGrid* t) {
         return engine::find_xy_wing(c.masks, &c.marks, c.counts, t);
     },
     false},
    {"colors",
     [](HintCall& c, CandidateGrid* t) {
         engine::ColourArea area;
         return engine::find_colors(c.masks, area, t, &c.marks);
     },
     false},
    {"multi_colors",  // as the hint service: Colors first builds the chains, reporting only
     [](HintCall& c, CandidateGrid* t) {
         engine::ColourArea area;
         c.marks.fill(engine::kMarkNone);
         if (engine::find_colors(c.masks, area, nullptr, nullptr) != 0 || area.most_chains < 2)
             return 0;
         return engine::find_multicolors(area, t, &c.marks);
     },
     false},
};

// The hint service's view of a solver state: counts and unit table made from
// the same masks (the table is valid only when no hidden single exists).
HintCall hint_call_for(const SolverState& state) {
    HintCall call{state.grid, state.masks, {}, {}, {}};
    engine::count_candidates(call.masks, call.counts);
    CellGrid grid = state.grid;
    CandidateGrid masks = state.masks;
    engine::find_hidden_single(grid, masks, call.table, false, nullptr);
    return call;
}

void expect_hint_forms_agree(const SolverState& state, const std::string& where) {
    const HintCall base = hint_call_for(state);
    for (const Hint& hint : kHints) {
        SCOPED_TRACE(where + ", " + hint.name);
        HintCall report_only = base;
        report_only.marks.fill(99);  // the search must clear them
        const int reported = hint.form(report_only, nullptr);
        EXPECT_EQ(report_only.grid, base.grid);
        EXPECT_EQ(report_only.masks, base.masks);

        HintCall separate = base;
        CandidateGrid target = base.masks;
        EXPECT_EQ(hint.form(separate, &target), reported);
        EXPECT_EQ(separate.marks, report_only.marks);
        if (hint.singles) continue;
        EXPECT_EQ(separate.masks, base.masks);
        EXPECT_EQ(reported != 0, target != base.masks) << "a finding must change the target";

        HintCall aliased = base;  // as the solvers call them
        EXPECT_EQ(hint.form(aliased, &aliased.masks), reported);
        EXPECT_EQ(aliased.marks, report_only.marks);
        EXPECT_EQ(aliased.masks, target);
    }
    // The solver form of naked pairs is the hint search applied to the masks.
    CandidateGrid solver_masks = base.masks;
    CandidateGrid hint_target = base.masks;
    EXPECT_EQ(engine::apply_naked_pairs(solver_masks, base.counts) != 0,
              engine::find_naked_pairs(base.masks, nullptr, base.counts, &hint_target) != 0);
    EXPECT_EQ(solver_masks, hint_target);
}

struct DataSet {
    const char* file;
    std::size_t sample;
};

class TechniqueLadder : public ::testing::TestWithParam<DataSet> {};

TEST_P(TechniqueLadder, StepsKeepTheSolutionAndHintFormsAgree) {
    REDIZI_LOAD_DATA_SET_OR_SKIP(puzzles, GetParam().file, GetParam().sample);
    std::array<int, kRungCount> fired{};
    int checked = 0;
    for (const auto& entry : puzzles) {
        if (entry.count != 1) continue;
        ++checked;
        SolverState state;
        state.grid = entry.puzzle;
        engine::compute_candidates(state.grid, state.masks);
        for (int step = 0;; ++step) {
            const std::string where =
                "puzzle " + std::to_string(checked) + " step " + std::to_string(step);
            expect_hint_forms_agree(state, where);
            const int rung = run_one_step(state);
            if (rung < 0) break;
            ++fired[rung];
            ASSERT_TRUE(agrees_with_solution(state, entry.solution))
                << where << " after " << kLadder[rung].name;
        }
    }
    ASSERT_GT(checked, 0) << "no puzzle with a unique solution in the sample";
    std::string tally;
    for (int i = 0; i < kRungCount; ++i)
        tally += std::string(kLadder[i].name) + "=" + std::to_string(fired[i]) + " ";
    RecordProperty("fired", tally);
    std::cout << GetParam().file << ": " << tally << "\n";
}

INSTANTIATE_TEST_SUITE_P(RealPuzzles, TechniqueLadder,
                         ::testing::Values(DataSet{"top1465.txt", 1000},
                                           DataSet{"exchange-diabolical.txt", 1000},
                                           DataSet{"17-clue.txt", 800}),
                         [](const auto& set) {
                             std::string name = set.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return "set_" + name;
                         });

}  // namespace
