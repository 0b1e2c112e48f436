/*
 * Implements the Board operations on the VAL, PUZZLE and STRIKEOUTS blocks it references in place,
 * with every redraw going through BoardView. Cells run 1-81 into the blocks and per-cell arrays,
 * while engine helpers take 0-based indices, hence the recurring k - 1. Cell changes end in
 * show_normal_candidates and a cell redraw. Refresh recomputes ORGTIP, conflict flags, highlights
 * and strike-outs, then snapshots. ClockCommand also recounts values and givens whenever it starts
 * the clock.
 */
#include "board/board.h"

#include <algorithm>
#include <cstring>

#include "board/value_text.h"

namespace board {

namespace {

// SetLevel keeps only these FLFLAGS bits and puts the level in the rest: 0x0FF00003 with level 5
// becomes 0x0FF00005.
constexpr std::int32_t kLevelKeptBits = 0x0FF00000;  // bits 20-27

// Trims spaces only; input made only of spaces gives an empty view.
std::string_view without_blanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

Board::Board(BoardView& view, PuzzleBlocks blocks, const BoardSwitches& switches)
    : view_(view),
      val_(blocks.val),
      puzzle_(blocks.puzzle),
      strikeouts_(blocks.strikeouts),
      switches_(switches) {}

void Board::InitBoard() {
    max_undo_ = 200;
    undo_.clear();
    clock_.stop();
    count_values_ = 0;
    // Forced, so the symbol keys are rebuilt even when the keyboard has not changed; need_focus_
    // below makes the next clock step with an active window focus a cell.
    KeyboardChanged(true);
    for (int k = 1; k <= kCells; ++k) show_normal_candidates(k);
    update_undo_buttons();
    need_focus_ = true;
}

void Board::SelectCell(int cell) {
    // Any selection starts the clock, even for an out-of-range cell; a running clock keeps its
    // last step.
    ClockCommand(clock_command::kStart);
    if (is_cell(cell)) last_selected_ = cell;
}

void Board::ClockCommand(int command) {
    switch (command) {
        case clock_command::kReset:
            clock_.reset(val_.DWTIME);
            return;
        case clock_command::kStop:
            clock_.stop();
            return;
        case clock_command::kRestart:
            // Restart zeroes the stored total, then falls through to Start.
            val_.DWTIME = 0;
            [[fallthrough]];
        case clock_command::kStart:
            clock_.start(view_.monotonic_centiseconds());
            RecountValues();
            RecountGivens();
            return;
        default:
            break;
    }
    // Only commands other than the four above, such as kStep, reach here.
    if (clock_.running()) {
        // Edit mode moves the last step along without counting, so entering
        // a puzzle never shows up as playing time.
        const bool counting = !is_edit_mode(puzzle_) && RecountValues() < kCells;
        clock_.step(view_.monotonic_centiseconds(), counting, val_.DWTIME);
    }
    if (need_focus_ && view_.window_active()) FocusCell(0, true);
}

void Board::set_value(int cell, int value) {
    // An unchanged value returns early, so nothing is redrawn.
    if (val_.V[cell] == value) return;
    val_.V[cell] = static_cast<std::uint8_t>(value);
    show_normal_candidates(cell);
    view_.redraw_cell(cell);
}

void Board::SetCellValue(int value) {
    // Value 0 clears the cell; with no current cell, an out-of-range value or a locked cell,
    // nothing changes.
    if (!is_cell(last_selected_) || value < 0 || value > 9) return;
    if (is_locked(puzzle_, last_selected_)) return;
    set_value(last_selected_, value);
}

int Board::CellStatus(int cell) const {
    // Cell 0 means the current cell. The result is 0 for an invalid or non-given cell, 4 for a
    // given in edit mode and 1 for a given in play.
    if (cell == 0) cell = last_selected_;
    if (!is_cell(cell) || !is_given(puzzle_, cell)) return 0;
    return is_edit_mode(puzzle_) ? 4 : 1;
}

void Board::SetStrikeOut(int digit_to_strike, bool redraw) {
    // A digit outside 0-9 becomes 0, which leaves all strike-outs cleared.
    const int d = digit_to_strike >= 0 && digit_to_strike <= 9 ? digit_to_strike : 0;
    const auto before = strikeouts_.V;
    strikeouts_.CUR = d;
    strikeouts_.V.fill(0);
    // Digit d in cell 1 sets the entries for row 0, column 0 and box box_of_cell[0].
    for (int k = 1; k <= kCells && d > 0; ++k) {
        if (digit(k) != d) continue;
        strikeouts_.V[kStrikeRows + engine::row_of(k - 1)] = 1;
        strikeouts_.V[kStrikeColumns + engine::column_of(k - 1)] = 1;
        strikeouts_.V[kStrikeBoxes + engine::box_of_cell[k - 1]] = 1;
    }
    so_changed_ = false;
    if (is_cell(last_selected_)) {
        const int row = kStrikeRows + engine::row_of(last_selected_ - 1);
        const int column = kStrikeColumns + engine::column_of(last_selected_ - 1);
        // Only the current cell's row and column entries count here; a change in its box alone
        // leaves so_changed_ false.
        so_changed_ = before[row] != strikeouts_.V[row] || before[column] != strikeouts_.V[column];
    }
    if (redraw) view_.repaint_all();
}

void Board::MarkGivens(int selector, int command) {
    int first = 1, last = kCells;
    if (selector == selector::kCurrent) {
        if (!is_cell(last_selected_)) return;
        first = last = last_selected_;
    } else if (selector != selector::kAll) {
        return;
    }
    for (int k = first; k <= last; ++k) {
        // Command 0 clears, 1 sets and 4 toggles the given flag; any other command changes nothing
        // but still redraws the cells.
        if (command == 0) puzzle_.FLAGS[k] &= ~kGiven;
        if (command == 1) puzzle_.FLAGS[k] |= kGiven;
        if (command == 4) puzzle_.FLAGS[k] ^= kGiven;
        view_.redraw_cell(k);
    }
    RecountGivens();
}

bool Board::MarkConflicts() {
    engine::mark_conflicts(digit_grid(), check_v_);
    bool any = false;
    for (int k = 1; k <= kCells; ++k) {
        const bool marked = check_v_[k - 1] != 0;
        any = any || marked;
        // A cell whose conflict flag already matches is neither toggled nor redrawn.
        if (marked == ((puzzle_.FLAGS[k] & kConflict) != 0)) continue;
        puzzle_.FLAGS[k] ^= kConflict;
        view_.redraw_cell(k);
    }
    return any;
}

void Board::compute_orgtip() {
    engine::CandidateGrid computed{};
    // ORGTIP is filled 1-81 from the 0-based computed grid.
    engine::compute_candidates(digit_grid(), computed);
    for (int k = 1; k <= kCells; ++k)
        puzzle_.ORGTIP[k] = static_cast<std::int32_t>(computed[k - 1]);
}

void Board::Refresh(bool clear_hints) {
    compute_orgtip();
    MarkConflicts();
    if (clear_hints) ClearHintColours();
    reapply_last_highlight();
    // Re-applying the current strike-out digit refreshes its lines and so_changed_, which the
    // block below reads.
    SetStrikeOut(strikeouts_.CUR, false);
    for (int k = 1; k <= kCells; ++k) show_normal_candidates(k);
    if (strikeouts_.CUR != 0 && so_changed_ && is_cell(last_selected_)) {
        // Their strike-out lines moved with the current cell's.
        const int current = last_selected_ - 1;
        for (int k = 1; k <= kCells; ++k)
            if (engine::row_of(k - 1) == engine::row_of(current) ||
                engine::column_of(k - 1) == engine::column_of(current) ||
                engine::box_of_cell[k - 1] == engine::box_of_cell[current])
                view_.redraw_cell(k);
    }
    update_undo_buttons();
    Snapshot(true);
}

void clear_puzzle_blocks(VAL& val, PUZZLE& puzzle, STRIKEOUTS& strikeouts, bool keep_letter_mode) {
    // Letter mode survives only when it is asked for and already on.
    const bool letter_mode = keep_letter_mode && is_letter_mode(puzzle);
    const std::int32_t show_tip = puzzle.SHOWTIP;
    const CString32 font_face = val.FONTFACE;
    const KeySequence symbols = val.KEYSEQUENCE;
    // Every block goes back to its defaults; the fields saved above are restored afterwards.
    val = VAL{};
    puzzle = PUZZLE{};
    // Candidate masks start at kNewPuzzleCandidates rather than zero.
    for (LeLong& mask : puzzle.CURTIP) mask = kNewPuzzleCandidates;
    for (LeLong& mask : puzzle.ORGTIP) mask = kNewPuzzleCandidates;
    strikeouts = STRIKEOUTS{};
    // A cleared puzzle is always in edit mode.
    puzzle.MODUS = kEditMode | (letter_mode ? kLetterMode : 0);
    puzzle.SHOWTIP = show_tip;
    val.FONTFACE = font_face;
    val.KEYSEQUENCE = symbols;
}

void Board::NewPuzzle(bool keep_letter_mode) {
    Snapshot(true);
    ClockCommand(clock_command::kReset);
    // The current puzzle goes into the undo history before its blocks are cleared.
    StoreCurrentPuzzleInUndo();
    clear_puzzle_blocks(val_, puzzle_, strikeouts_, keep_letter_mode);
    ColourMark(selector::kRemoveColour, kNoColour);
    RecountValues();
    RecountGivens();
    for (int k = 1; k <= kCells; ++k) show_normal_candidates(k);
    view_.repaint_all();
}

bool Board::RestoreOriginal() {
    // RecountGivens also refreshes the stored count of givens.
    if (is_edit_mode(puzzle_) || RecountGivens() == 0) return false;
    Snapshot(true);
    for (int k = 1; k <= kCells; ++k)
        if (!is_given(puzzle_, k)) set_value(k, 0);
    // Reset then Start: total zero and the clock running from now.
    ClockCommand(clock_command::kReset);
    ClockCommand(clock_command::kStart);
    ResetCandidates(true);
    return true;
}

void Board::ResetCandidates(bool refresh) {
    last_colour_value_ = 0;
    SetStrikeOut(0, false);
    for (int k = 1; k <= kCells; ++k) {
        // Only cells that had something to clear are redrawn, though every cell gets its
        // candidates reshown.
        const bool changed = puzzle_.COLOR[k] != 0 || fill_[k] != 0 || hint_[k] != 0 ||
                             puzzle_.CURTIP[k] != kAllCandidates;
        puzzle_.COLOR[k] = 0;
        fill_[k] = 0;
        hint_[k] = 0;
        puzzle_.CURTIP[k] = kAllCandidates;
        show_normal_candidates(k);
        if (changed) view_.redraw_cell(k);
    }
    if (refresh) Refresh(false);
}

void Board::CellNotify(int action, int value) {
    switch (action) {
        // -2 cycles the highlight up, -1 down.
        case -2:
            CycleHighlight(1, value);
            return;
        case -1:
            CycleHighlight(-1, value);
            return;
        case key::kCopy:
            // Copy renders the default format to the clipboard, since no buffer is given.
            RenderText("", nullptr, 0, true, false);
            return;
        case key::kPaste:
            ParseText(view_.clipboard_text(), true);
            return;
        default:
            // Any other action, including 0 from a key, starts the clock and refreshes with the
            // hint colours cleared.
            ClockCommand(clock_command::kStart);
            Refresh(true);
    }
}

int Board::RecountValues() {
    count_values_ = 0;
    for (int k = 1; k <= kCells; ++k) count_values_ += digit(k) != 0 ? 1 : 0;
    return count_values_;
}

int Board::RecountGivens() {
    org_count_values_ = 0;
    for (int k = 1; k <= kCells; ++k) org_count_values_ += is_given(puzzle_, k) ? 1 : 0;
    return org_count_values_;
}

int Board::SetLevel(int level) {
    // A level outside 1-9 leaves FLFLAGS as it is; the current level is returned either way.
    if (level >= 1 && level <= 9) val_.FLFLAGS = (val_.FLFLAGS & kLevelKeptBits) | level;
    return GetLevel();
}

int Board::GetLevel() const {
    return val_.FLFLAGS & kLevelBits;
}

void Board::SetLetterMode(bool on) {
    if (on == IsLetterMode()) return;
    // The XOR flips only the letter bit; the early return above ensures it moves to the requested
    // state.
    puzzle_.MODUS ^= kLetterMode;
    view_.repaint_all();
}

std::int32_t Board::CellColour(int cell) const {
    if (!is_cell(cell)) return kNoColour;
    // A hint colour takes precedence and is reported as -1; an invalid cell gives kNoColour.
    return hint_[cell] != 0 ? -1 : puzzle_.COLOR[cell].get();
}

void Board::FocusCell(int cell, bool show_caret) {
    // With the window inactive the focus is deferred to a later clock step.
    if (!view_.window_active()) {
        need_focus_ = true;
        return;
    }
    // Cell 0 means the current cell, or cell 1 when there is none.
    const int target = cell != 0 ? cell : (is_cell(last_selected_) ? last_selected_ : 1);
    if (!is_cell(target)) return;
    last_selected_ = target;
    need_focus_ = false;
    view_.focus_cell(target, show_caret);
}

std::string Board::FontName() const {
    const auto& face = val_.FONTFACE;
    const std::string_view name =
        without_blanks(std::string_view(face.data(), strnlen(face.data(), face.size())));
    return name.empty() ? std::string("Arial") : std::string(name);
}

void Board::SetFontFace(std::string_view face) {
    face = without_blanks(face);
    val_.FONTFACE.fill('\0');
    // At most size - 1 bytes are copied, so the last byte stays NUL and a longer name is cut
    // short.
    std::copy_n(face.begin(), std::min(face.size(), val_.FONTFACE.size() - 1),
                val_.FONTFACE.begin());
}

char Board::ValueText(int value) const {
    return value_char(value, IsLetterMode(), val_.KEYSEQUENCE);
}

engine::CellGrid Board::digit_grid() const {
    engine::CellGrid grid{};
    // The engine grid is 0-based, so cell k goes to index k - 1.
    for (int k = 1; k <= kCells; ++k) grid[k - 1] = static_cast<std::uint8_t>(digit(k));
    return grid;
}

void Board::update_undo_buttons() {
    view_.enable_undo_redo(undo_.can_undo(), undo_.can_redo());
}

}  // namespace board
