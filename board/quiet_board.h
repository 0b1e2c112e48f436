// A board nobody looks at, for the engine tool and benchmarks: its view draws
// nothing, is always active and has nothing on the clipboard.
#pragma once

#include "board/board.h"
#include "board/board_view.h"
#include "engine/grid.h"

namespace board {

class QuietView final : public BoardView {
  public:
    void redraw_cell(int) override {}
    void repaint_all() override {}
    void font_changed() override {}
    bool window_active() const override { return true; }
    void focus_cell(int, bool) override {}
    void enable_undo_redo(bool, bool) override {}
    void beep(BeepKind) override {}
    bool right_button_down() const override { return false; }
    void pass_key(int) override {}
    void request_close() override {}
    void commit_pending_input() override {}
    void copy_to_clipboard(std::string_view) override {}
    std::string clipboard_text() override { return {}; }
    void open_document(const std::string&) override {}
    void run_program(const std::string&, const std::string&) override {}
    void show_message(std::string_view, std::string_view) override {}
    std::int64_t monotonic_centiseconds() override { return 0; }
    KeyboardLayout keyboard_layout() override { return {}; }
    int key_for_symbol(unsigned char) override { return 255; }
    int font_charset(int) override { return 0; }
    void symbols_changed() override {}
};

// A board in play mode holding the puzzle's digits as givens, every computed
// candidate shown.
struct QuietBoard {
    explicit QuietBoard(const engine::CellGrid& puzzle) {
        board.InitBoard();
        for (int k = 1; k <= kCells; ++k) {
            val.V[k] = puzzle[k - 1] <= 9 ? puzzle[k - 1] : 0;
            blocks.FLAGS[k] = val.V[k] != 0 ? kGiven : 0;
            blocks.CURTIP[k] = kAllCandidates;
        }
        blocks.SHOWTIP = 1;
        board.Refresh(true);
        board.ResetUndo();
    }

    VAL val{};
    PUZZLE blocks{};
    STRIKEOUTS strikeouts{};
    BoardSwitches switches{};
    QuietView view;
    Board board{view, {val, blocks, strikeouts}, switches};
};

}  // namespace board
