// Solve singles: every naked single in turn, as one undo step.
#include "board/board.h"
#include "board/step_buffers.h"
#include "engine/singles.h"

namespace board {

int Board::solve_singles(int& cell, StepBuffers& b) {
    // The pre-run state becomes the current undo record, colours included, so
    // that one undo returns to it.
    Snapshot(true);
    StoreCurrentPuzzleInUndo();
    changes_settled_ = false;
    b.marks.fill(engine::kMarkNone);
    build_work_candidates(b);
    int count = 0;
    int last = 0;
    while ((cell = engine::find_naked_single(b.grid, b.work, &b.marks, true)) > 0) {
        ++count;
        last = cell;
        set_value(cell, b.grid[cell - 1]);
        compute_orgtip();
        build_work_candidates(b);
    }
    changes_settled_ = true;
    if (count > 0) {
        FocusCell(last, true);
        Refresh(true);
    }
    // The last search's marks: nothing, or the cell left without candidates.
    paint_marks(b.marks);
    return count;
}

}  // namespace board
