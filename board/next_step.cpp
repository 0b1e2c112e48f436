// The step and hint service: the next logical step over the board's values
// and shown candidates, shown as hint colours and, when asked, carried out.
#include "board/next_step.h"

#include "board/board.h"
#include "board/step_buffers.h"
#include "engine/colouring.h"
#include "engine/fish.h"
#include "engine/locked_candidates.h"
#include "engine/singles.h"
#include "engine/subsets.h"
#include "engine/xy_wing.h"

namespace board {

namespace {

// The searches after the singles, in the order a player is shown them (not
// the solver's order). Each reads the work candidates and removes from
// `target` (null when only hinting).
struct Rung {
    // The step code NextStep returns when this rung's search finds something.
    int code;
    // Returns the cell to focus (1-81) when the search found a step, and zero or less when it
    // found none; only a positive result stops the ladder.
    int (*search)(StepBuffers& b, engine::CandidateGrid* target);
};

// Tried top to bottom, and the first rung that returns a positive cell wins, so reordering changes
// which technique a player is shown first. The multicolour rung must stay directly after the
// colouring rung, because it reads the colouring state that rung left.
constexpr Rung kRungs[] = {
    {step_code::kNakedPairs,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_naked_pairs(b.work, &b.marks, b.counts, target);
     }},
    {step_code::kHiddenPairs,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_hidden_pairs(b.work, b.area.unit_table, target, &b.marks);
     }},
    {step_code::kLockedCandidates,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_locked_candidates(b.work, &b.marks, target);
     }},
    {step_code::kNakedTriples,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_naked_triples(b.work, &b.marks, b.counts, target);
     }},
    {step_code::kHiddenTriples,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_hidden_triples(b.work, b.area.unit_table, target, &b.marks);
     }},
    {step_code::kNakedQuads,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_naked_quads(b.work, &b.marks, b.counts, target);
     }},
    {step_code::kHiddenQuads,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_hidden_quads(b.work, b.area.unit_table, target, &b.marks);
     }},
    {step_code::kXWing,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_x_wing(b.work, b.marks, target, b.fish);
     }},
    {step_code::kSwordfish,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_swordfish(b.work, b.marks, target, b.fish);
     }},
    {step_code::kJellyfish,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_jellyfish(b.work, b.marks, target, b.fish);
     }},
    {step_code::kXYWing,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_xy_wing(b.work, &b.marks, b.counts, target);
     }},
    {step_code::kColors,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         return engine::find_colors(b.work, b.area.colour, target, &b.marks);
     }},
    // Reads the chains the failed colouring search just left in the area.
    {step_code::kMulticolors,
     [](StepBuffers& b, engine::CandidateGrid* target) {
         // With fewer than two chains no multicolour pattern can exist; the marks are cleared so
         // the grid NextStep hands back holds nothing from this rung.
         if (b.area.colour.most_chains < 2) {
             b.marks.fill(engine::kMarkNone);
             return 0;
         }
         return engine::find_multicolors(b.area.colour, target, &b.marks);
     }},
};

}  // namespace

// A null cell only clears the hint colours. Conflicts among the values are checked before any
// search, so a board that repeats a digit yields kConflict and no hint. When applying with
// all_singles, the whole singles run goes to solve_singles. The marks are copied out on every
// path.
int Board::NextStep(int* cell, bool apply, bool all_singles, engine::MarkGrid* marks) {
    StepBuffers buffers{};
    int result = step_code::kNothing;
    if (cell == nullptr) {
        ClearHintColours();
    } else if (engine::grid_has_conflict(digit_grid())) {
        ClearHintColours();
        result = step_code::kConflict;
    } else if (apply && all_singles) {
        result = solve_singles(*cell, buffers);
    } else {
        result = next_step(*cell, apply, buffers);
    }
    if (marks != nullptr) *marks = buffers.marks;
    return result;
}

// Cell k sits at index k-1 of each grid. The player's own candidates come from CURTIP only while
// candidates are shown; otherwise ORGTIP stands in for both sets, and restrict_candidates combines
// them with the values into the work grid.
void Board::build_work_candidates(StepBuffers& buffers) const {
    buffers.grid = digit_grid();
    engine::CandidateGrid computed{};
    engine::CandidateGrid own{};
    for (int k = 1; k <= kCells; ++k) {
        computed[k - 1] = static_cast<engine::Mask>(puzzle_.ORGTIP[k].get());
        own[k - 1] = static_cast<engine::Mask>(shows_candidates() ? puzzle_.CURTIP[k].get()
                                                                  : puzzle_.ORGTIP[k].get());
    }
    engine::restrict_candidates(buffers.grid, computed, own, buffers.work);
}

int Board::next_step(int& cell, bool apply, StepBuffers& b) {
    build_work_candidates(b);
    // A negative result is a conflict at the cell of that number: -23 means cell 23, which is
    // painted and reported instead of a step.
    int found = engine::find_naked_single(b.grid, b.work, &b.marks, apply);
    if (found < 0) {
        cell = -found;
        paint_marks(b.marks);
        return step_code::kConflict;
    }
    int code = step_code::kNakedSingle;
    // Hidden singles are searched only when no naked single exists, so a naked single always wins.
    if (found == 0) {
        found = engine::find_hidden_single(b.grid, b.work, b.area.unit_table, apply, &b.marks);
        code = step_code::kHiddenSingle;
    }
    if (found > 0) {
        if (apply) set_value(found, b.grid[found - 1]);
        return finish_step(cell, found, apply, b, code);
    }
    // Without candidates on screen a player could not follow the rest.
    if (!shows_candidates()) return step_code::kNothing;

    // The naked-subset and XY-wing rungs read these counts, so they must be filled before the
    // ladder runs.
    engine::count_candidates(b.work, b.counts);
    // When applying, the rungs remove candidates from this copy of CURTIP, which is written back
    // only after a rung succeeds; when hinting they get null and remove nothing.
    engine::CandidateGrid shown{};
    for (int k = 1; k <= kCells; ++k)
        shown[k - 1] = static_cast<engine::Mask>(puzzle_.CURTIP[k].get());
    for (const Rung& rung : kRungs) {
        found = rung.search(b, apply ? &shown : nullptr);
        if (found <= 0) continue;
        if (apply)
            for (int k = 1; k <= kCells; ++k)
                puzzle_.CURTIP[k] = static_cast<std::int32_t>(shown[k - 1]);
        return finish_step(cell, found, apply, b, rung.code);
    }
    // No technique found a step, so any stale hint colours are cleared.
    ClearHintColours();
    return step_code::kNothing;
}

// Hands the found cell back through `cell` and focuses it, redraws only after a change, then
// paints the search's marks.
int Board::finish_step(int& cell, int found, bool apply, const StepBuffers& buffers, int code) {
    cell = found;
    FocusCell(found, true);
    if (apply) Refresh(true);
    paint_marks(buffers.marks);
    return code;
}

void Board::paint_marks(const engine::MarkGrid& marks) {
    // Marks without a hint colour map to 0, the value for no hint colour.
    for (int k = 1; k <= kCells; ++k) SetHintColour(k, hint_colour_of(marks[k - 1]));
}

}  // namespace board
