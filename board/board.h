// The board model: the operations a player performs on the 81 cells (values,
// candidates, colour marks, strike-outs, givens), conflict marking, the
// playing clock, letter-mode symbols and the undo history, all over the three
// puzzle blocks the application owns. Everything visible goes through
// BoardView. Cells are numbered 1-81.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "board/board_clock.h"
#include "board/board_view.h"
#include "board/key_input.h"
#include "board/puzzle_blocks.h"
#include "board/symbols.h"
#include "board/undo_list.h"
#include "engine/grid.h"

namespace board {

struct StepBuffers;

// The blocks the board works on in place; owned by the application.
struct PuzzleBlocks {
    VAL& val;
    PUZZLE& puzzle;
    STRIKEOUTS& strikeouts;
};

// Application switches the board reads whenever it needs them.
struct BoardSwitches {
    bool mark_givens = true;  // option MarkOrig: givens drawn bold
    bool busy = false;        // a worker runs: cells ignore keys and the wheel
    int mouse_wheel = 3;      // option MouseWheel: 1 colour, 2 value, 3 both
};

// Selectors of CandidateCommand and ColourMark.
namespace selector {
inline constexpr int kAll = 0;
inline constexpr int kSync = 90;  // ColourMark: re-sync / re-apply; CandidateCommand: all cells
inline constexpr int kAllReset = 91;
inline constexpr int kCurrent = 92;
inline constexpr int kRow = 93;
inline constexpr int kColumn = 94;
inline constexpr int kBox = 95;
inline constexpr int kToggle = 96;
inline constexpr int kRemoveColour = 97;
}  // namespace selector

// CandidateCommand commands.
namespace candidate_command {
inline constexpr int kRemove = 0;
inline constexpr int kAdd = 5;
inline constexpr int kShowAll = 91;
inline constexpr int kToggle = 96;
}  // namespace candidate_command

// The blocks of an empty puzzle in edit mode: the candidate switch, the font
// face and the symbols stay, and letter mode with `keep_letter_mode`.
void clear_puzzle_blocks(VAL& val, PUZZLE& puzzle, STRIKEOUTS& strikeouts, bool keep_letter_mode);

// Clock commands.
namespace clock_command {
inline constexpr int kReset = 0;
inline constexpr int kStart = 1;
inline constexpr int kRestart = 2;
inline constexpr int kStop = 3;
inline constexpr int kStep = 8;
}  // namespace clock_command

inline constexpr std::int32_t kNoColour = 0;
inline constexpr std::int32_t kWhite = 16777215;
inline constexpr std::int32_t kInitialColour = 16776960;
inline constexpr int kPairColouring = 4;

// A cell's candidates: first the removed ones (possible but hidden by the
// player), then the shown ones.
struct CandidateListResult {
    std::array<std::uint8_t, 9> digits{};
    int size = 0;
    int removed = 0;
};

class Board {
  public:
    Board(BoardView& view, PuzzleBlocks blocks, const BoardSwitches& switches);
    virtual ~Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Operations the application overrides.
    virtual void ContextMenu() {}
    virtual void SelectCell(int cell);
    // Turns text into a puzzle (the recogniser); 0 = nothing recognised.
    virtual int ParseText(std::string_view text, bool clear_first);
    // step -1 undo, +1 redo; returns the step made, 0 when none was possible.
    virtual int UndoRedo(int step);
    virtual void Refresh(bool clear_hints);

    // The puzzle as text in `format` (see render_text.h). With `buffer` and
    // `to_buffer` the text goes to the buffer (at most `buffer_size` bytes),
    // otherwise to the clipboard with the grid's image. Result: its length.
    int RenderText(std::string_view format, std::string* buffer, std::size_t buffer_size,
                   bool default_flag, bool to_buffer);

    // The step and hint service; codes in next_step.h. Hint: apply false;
    // solve next step: apply; solve singles: apply and all_singles, which
    // returns the number of singles placed and leaves the last search's result
    // in `cell`. Otherwise `cell` receives the step's cell (1-81), and for a
    // cell without candidates that cell. `marks` (may be null) receives the
    // mark codes of the last search, the ones painted as hint colours.
    int NextStep(int* cell, bool apply, bool all_singles, engine::MarkGrid* marks = nullptr);

    void InitBoard();
    void ClockCommand(int command);
    void SetCellValue(int value);
    int CellStatus(int cell) const;
    int CandidateCommand(int selector, int digit, int command);
    int ColourMark(int selector, std::int32_t colour);
    void ColourCandidates(std::span<const int> digits, int rule, std::int32_t colour);
    int ColourPairs(std::int32_t colour, int cell);
    // Highlight cycling: step +1 up / -1 down, from a cell's value or -1 (last digit).
    void CycleHighlight(int step, int from_value);
    void SetStrikeOut(int digit, bool redraw);
    void MarkGivens(int selector, int command);
    bool MarkConflicts();
    void NewPuzzle(bool keep_letter_mode);
    void ResetCandidates(bool refresh);
    // Starts the puzzle over: only the givens keep their values, candidates
    // and colour marks are as new, the clock starts from zero; one undo step.
    // False (nothing changes) in edit mode or without givens.
    bool RestoreOriginal();
    void Snapshot(bool compare = true);
    void ResetUndo();
    bool CellChangedSinceSnapshot() const;
    void CellNotify(int action, int value);
    int RecountValues();
    int RecountGivens();
    int SetLevel(int level);
    int GetLevel() const;
    void SetLetterMode(bool on);
    bool IsLetterMode() const { return is_letter_mode(puzzle_); }
    CandidateListResult CandidateList(int cell) const;
    std::int32_t CellColour(int cell) const;
    void FocusCell(int cell, bool show_caret);
    // 0 when the nine entries were taken, else the position of the first bad one.
    int SetSymbols(std::string_view entries, int width = 1);
    // Rebuilds the display symbols and their keys from KEYSEQUENCE.
    void RebuildSymbols();
    void KeyboardChanged(bool force = false);
    std::string DefaultSymbols(int charset, int width, int count) const;
    std::string CurrentSymbols(int charset, int width, bool upper) const;
    std::string FontName() const;
    int FontCharset() const { return font_charset_; }
    char ValueText(int value) const;

    // Input on cell k; the cell need not be current.
    void HandleKey(int cell, const KeyInput& input);
    void HandleWheel(int cell, int direction);
    CellKeyState KeyStateOf(int cell) const;

    // Hint colours (frames) of the hint service; 0 = none.
    void SetHintColour(int cell, std::int32_t colour);
    void ClearHintColours();

    void SetMaxUndo(int max_records) { max_undo_ = max_records; }
    void SkipSnapshots(int count) { skip_undo_ = count; }
    void SetChangesSettled(bool settled) { changes_settled_ = settled; }
    // The current cell lost the keyboard focus: the next clock step while the
    // window is active gives it back.
    void FocusLost() { need_focus_ = true; }
    // Trims a new board font face and stores it (at most 31 bytes); the view
    // rebuilds its fonts.
    void SetFontFace(std::string_view face);
    void StoreCurrentPuzzleInUndo();

    // Read by the view and the application.
    int current_cell() const { return last_selected_; }
    bool needs_focus() const { return need_focus_; }
    std::int32_t last_colour() const { return last_colour_; }
    int last_colour_value() const { return last_colour_value_; }
    int last_tip_flags() const { return last_tip_flags_; }
    int count_values() const { return count_values_; }
    int count_givens() const { return org_count_values_; }
    int max_undo() const { return max_undo_; }
    const UndoList& undo_list() const { return undo_; }
    bool clock_running() const { return clock_.running(); }
    bool strike_outs_changed() const { return so_changed_; }
    std::int32_t shown_fill(int cell) const { return fill_[cell]; }
    std::int32_t hint_colour(int cell) const { return hint_[cell]; }
    // The candidate windows shown in a cell, bit d-1 for digit d.
    std::uint32_t shown_candidate_windows(int cell) const { return windows_[cell]; }
    const SymbolKeys& symbol_keys() const { return keys_; }
    const BoardSwitches& switches() const { return switches_; }
    const VAL& val() const { return val_; }
    const PUZZLE& puzzle() const { return puzzle_; }
    const STRIKEOUTS& strikeouts() const { return strikeouts_; }

  private:
    static bool is_cell(int cell) { return cell >= 1 && cell <= kCells; }
    int digit(int cell) const { return digit_of(val_, cell); }
    bool shows_candidates() const { return puzzle_.SHOWTIP != 0; }
    // Candidates of an empty cell the player sees: shown mask AND computed mask.
    std::uint32_t visible_candidates(int cell) const;
    engine::CellGrid digit_grid() const;
    void update_undo_buttons();
    void restore(const UndoRecord& record);
    UndoRecord make_record(UndoRecord::Type type) const;

    // Candidate windows.
    void show_normal_candidates(int cell);
    void set_candidate_windows(int cell, std::uint32_t windows);
    int candidate_command_on(int cell, int digit, int command);
    void after_candidate_change(int cell);

    // Colour marks.
    void set_mark(int cell, std::int32_t colour);
    void remove_colour(std::int32_t colour);
    void highlight_digit(int digit, std::int32_t colour, bool clear_first);
    void reapply_highlight(int cell);
    // Re-applies the last digit highlight to every cell; false (and the digit
    // forgotten) when there is none.
    bool reapply_last_highlight();
    bool holds_or_shows(int cell, int digit) const;
    int apply_pair_colouring(std::int32_t colour);

    // Step service.
    void compute_orgtip();
    void build_work_candidates(StepBuffers& buffers) const;
    int solve_singles(int& cell, StepBuffers& buffers);
    int next_step(int& cell, bool apply, StepBuffers& buffers);
    int finish_step(int& cell, int found, bool apply, const StepBuffers& buffers, int code);
    void paint_marks(const engine::MarkGrid& marks);

    void set_symbols(const Symbols& symbols);
    void set_value(int cell, int value);
    void apply(int cell, const KeyAction& action);

    BoardView& view_;
    VAL& val_;
    PUZZLE& puzzle_;
    STRIKEOUTS& strikeouts_;
    const BoardSwitches& switches_;

    UndoList undo_;
    BoardClock clock_;
    int max_undo_ = 100;
    int skip_undo_ = 0;
    bool changes_settled_ = true;

    int last_selected_ = 0;
    bool need_focus_ = false;
    std::int32_t last_colour_ = kInitialColour;
    int last_colour_value_ = 0;
    int cur_colour_value_ = 0;
    int last_tip_flags_ = 0;
    int count_values_ = 0;
    int org_count_values_ = 0;
    bool so_changed_ = false;

    SymbolKeys keys_{};
    std::int64_t keyboard_layout_ = -1;
    int font_charset_ = 0;

    engine::ConflictMarks check_v_{};
    PerCell<std::int32_t> fill_;
    PerCell<std::int32_t> hint_;
    PerCell<std::uint32_t> windows_;
};

}  // namespace board
