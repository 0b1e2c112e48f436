// Undo snapshots and moving through the undo history.
#include "board/board.h"

namespace board {

namespace {

// The parts of the state a snapshot compares, in the order compared.
template <class A, class B>
bool same_cells(const PerCell<A>& a, const PerCell<B>& b) {
    // Only cells 1 to kCells are compared; index 0 of a PerCell is ignored.
    for (int k = 1; k <= kCells; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

bool same_symbols(const KeySequence& a, const KeySequence& b) {
    for (int i = 0; i < 9; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

UndoRecord Board::make_record(UndoRecord::Type type) const {
    UndoRecord record;
    record.CURSEL = last_selected_;
    record.V = val_.V;
    record.FLFLAGS = val_.FLFLAGS;
    record.CAPTION = val_.CAPTION;
    record.FONTFACE = val_.FONTFACE;
    record.CHARSET = val_.CHARSET;
    record.KEYSEQUENCE = val_.KEYSEQUENCE;
    record.PUZZLE = puzzle_;
    record.UNDOTYPE = type;
    record.LASTCOLOR = last_colour_;
    record.LASTCOLORVALUE = last_colour_value_;
    return record;
}

void Board::Snapshot(bool compare) {
    // Nothing is recorded while changes are unsettled or undo is disabled. Each pending skip_undo_
    // swallows exactly one call.
    if (!changes_settled_ || max_undo_ <= 0) return;
    if (skip_undo_ > 0) {
        --skip_undo_;
        return;
    }
    // Pending control input is applied first, so the record holds what the user sees.
    view_.commit_pending_input();
    bool change = true;
    bool givens_only = false;
    // A comparison is made only against a record of the same MODUS. When the values, the user
    // candidates and the symbols are equal, a record is committed only if the givens FLAGS differ,
    // and then as a givens-only step.
    if (compare && !undo_.empty() && undo_.current().PUZZLE.MODUS == puzzle_.MODUS) {
        const UndoRecord& last = undo_.current();
        if (same_cells(last.V, val_.V) && same_cells(last.PUZZLE.CURTIP, puzzle_.CURTIP) &&
            same_symbols(last.KEYSEQUENCE, val_.KEYSEQUENCE)) {
            givens_only = !same_cells(last.PUZZLE.FLAGS, puzzle_.FLAGS);
            change = givens_only;
        }
    }
    if (change) {
        // Consecutive givens changes form one step.
        const bool merge =
            givens_only && !undo_.empty() && undo_.current().UNDOTYPE == UndoRecord::kGivensOnly;
        undo_.commit(make_record(givens_only ? UndoRecord::kGivensOnly : UndoRecord::kFull), merge,
                     max_undo_);
    }
    // The clock step and the button update run even when no record was committed.
    ClockCommand(clock_command::kStep);
    update_undo_buttons();
}

// Writes the live puzzle into the current record, so candidate and colour edits made since the
// last snapshot survive moving away from it.
void Board::StoreCurrentPuzzleInUndo() {
    if (!undo_.empty()) undo_.current().PUZZLE = puzzle_;
}

// Only steps of +1 or -1 within positions 1 to size are taken; anything else returns 0 with no
// change. At position 1, a step of -1 gives target 0 and is refused.
int Board::UndoRedo(int step) {
    if (step != 1 && step != -1) return 0;
    const int target = undo_.position() + step;
    if (target < 1 || target > undo_.size()) return 0;
    // Only the newest record can hold edits that are not in the history yet.
    if (undo_.position() == undo_.size()) StoreCurrentPuzzleInUndo();
    const int left = undo_.current().CURSEL;
    undo_.move(step);
    const UndoRecord& record = undo_.current();
    // Undo focuses the cell edited in the record being left; redo focuses the cell stored in the
    // record reached.
    const int focus = step < 0 ? left : record.CURSEL;
    if (is_cell(focus)) FocusCell(focus, true);
    restore(record);
    update_undo_buttons();
    return step;
}

// Copies a record back into the live state. KEYSEQUENCE must be set before RebuildSymbols, and
// FONTFACE before font_changed. Counts, strike-outs, fills and candidate windows are then derived
// again from the restored data.
void Board::restore(const UndoRecord& record) {
    const bool new_face = record.FONTFACE != val_.FONTFACE;
    val_.V = record.V;
    val_.FLFLAGS = record.FLFLAGS;
    val_.CAPTION = record.CAPTION;
    val_.FONTFACE = record.FONTFACE;
    val_.CHARSET = record.CHARSET;
    val_.KEYSEQUENCE = record.KEYSEQUENCE;
    RebuildSymbols();
    puzzle_ = record.PUZZLE;
    last_colour_ = record.LASTCOLOR;
    last_colour_value_ = record.LASTCOLORVALUE;
    if (new_face) view_.font_changed();
    RecountValues();
    RecountGivens();
    SetStrikeOut(strikeouts_.CUR, false);
    for (int k = 1; k <= kCells; ++k) {
        fill_[k] = puzzle_.COLOR[k];
        show_normal_candidates(k);
    }
    view_.repaint_all();
}

void Board::ResetUndo() {
    undo_.clear();
    // The history restarts with the current state, unless Snapshot returns early for its own
    // reasons.
    Snapshot(false);
}

bool Board::CellChangedSinceSnapshot() const {
    // False when no cell is selected or there is no record; otherwise compares only the selected
    // cell's value.
    if (!is_cell(last_selected_) || undo_.empty()) return false;
    return undo_.current().V[last_selected_] != val_.V[last_selected_];
}

}  // namespace board
